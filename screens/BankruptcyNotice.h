// The bankruptcy notice: which company went bankrupt.
#pragma once

#include "GameWindow.h"

class QLabel;

namespace screens {

class BankruptcyNotice : public GameWindow {
    Q_OBJECT
public:
    // The notice in its design state: `yritys` reads "Label1" until a name
    // is written into it.
    explicit BankruptcyNotice(WindowRegistry& windows);

    // Writes the bankrupt company's name into `yritys`; it stays there,
    // hidden or shown, until the next name replaces it.
    void setCompanyName(const QString& name);

private:
    QLabel* yritys_ = nullptr;
};

} // namespace screens
