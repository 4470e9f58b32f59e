// The bankruptcy notice: the company's name over the sentence that it went bankrupt.
#include "BankruptcyNotice.h"

#include "MessageWindowTexts.h"
#include "screens/widgets/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace screens {

namespace {

// The name's box reaches past the right edge and is cut off there.
// clang-format off
constexpr std::array<ControlRow, 3> Controls{{
    {BankruptcyNotice::CompanyName, Kind::Label, {120, 120, 3495, 495}, "Label1", {"", "Konkurssiin mennyt yhtiö"}, 0,
     Face::Comic12BoldUnderlined},
    {"Label1", Kind::Label, {120, 600, 3255, 1095}, BankruptcyText},
    {BankruptcyNotice::OkButton, Kind::Button, {840, 1800, 1575, 495}, "Ok", {"", "Sulkee ilmoituksen"}, 1},
}};
// clang-format on

} // namespace

BankruptcyNotice::BankruptcyNotice(WindowOperations& windows)
    : GameWindow(windows, WindowId::Bankruptcy, twipsSize(3555, 2370), twipsPoint(4485, 3840),
                 FrameClose::HideWindow) {
    addControls(this, Controls);
    companyName_ = control<QLabel>(CompanyName);
    connect(control<QPushButton>(OkButton), &QPushButton::clicked, this,
            [this] { this->windows().hide(id()); });
}

void BankruptcyNotice::setCompanyName(const QString& name) {
    companyName_->setText(name);
}

} // namespace screens
