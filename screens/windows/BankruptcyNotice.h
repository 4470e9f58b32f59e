// The bankruptcy notice: which company went bankrupt.
#pragma once

#include "screens/widgets/GameWindow.h"

class QLabel;

namespace screens {

class BankruptcyNotice : public GameWindow {
    Q_OBJECT
public:
    // The notice in its design state: the company's name reads "Label1"
    // until a name is written into it.
    explicit BankruptcyNotice(WindowOperations& windows);

    // Object names of the controls.
    static constexpr std::string_view CompanyName = "yritys";
    static constexpr std::string_view OkButton = "Command1";

    // Writes the bankrupt company's name into the notice; it stays there,
    // hidden or shown, until the next name replaces it.
    void setCompanyName(const QString& name);

private:
    QLabel* companyName_ = nullptr;
};

} // namespace screens
