// Carries out the rules' three requests with the window operations.
#pragma once

#include "market/ScreenRequests.h"

#include <QStringList>

class QWidget;

namespace screens {

class WindowRegistry;

class GameRequests final : public market::ScreenRequests {
public:
    explicit GameRequests(WindowRegistry& windows) : windows_(windows) {}

    // Shows the notice (creating it on its first show) and writes the
    // company's name into it before it is drawn.
    void bankruptcyNotice(std::string_view companyName) override;
    // Hides the board, then shows the loss window.
    void loss() override;
    // Hides the board, then shows the win window.
    void win() override;

    // Forgets the windows shown so far; call before a month step.
    void startMonth();
    // What the windows shown since startMonth said, each notice as it read
    // when shown, in the order shown.
    const QStringList& windowsSaid() const { return said_; }
    // The window shown last since startMonth, or null.
    QWidget* lastShown() const { return lastShown_; }

private:
    void shown(QWidget* window);

    WindowRegistry& windows_;
    QStringList said_;
    QWidget* lastShown_ = nullptr;
};

} // namespace screens
