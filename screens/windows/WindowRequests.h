// Carries out the rules' three requests with the window operations.
#pragma once

#include "market/ScreenRequests.h"
#include "screens/widgets/WindowOperations.h"

namespace screens {

class WindowRequests final : public market::ScreenRequests {
public:
    explicit WindowRequests(WindowOperations& windows) : windows_(windows) {}

    // Shows the notice (creating it on its first show) and writes the
    // company's name into it before it is drawn.
    void bankruptcyNotice(std::string_view companyName) override;
    // Hides the board, then shows the loss window.
    void loss() override;
    // Hides the board, then shows the win window.
    void win() override;

private:
    WindowOperations& windows_;
};

} // namespace screens
