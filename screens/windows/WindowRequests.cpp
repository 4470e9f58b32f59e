// The notice, loss and win requests of the month step.
#include "WindowRequests.h"

#include "BankruptcyNotice.h"
#include "screens/widgets/QtText.h"

namespace screens {

void WindowRequests::bankruptcyNotice(std::string_view companyName) {
    if (auto* notice = windows_.showAs<BankruptcyNotice>(WindowId::Bankruptcy))
        notice->setCompanyName(toQString(companyName));
}

void WindowRequests::loss() {
    windows_.hide(WindowId::Board);
    windows_.show(WindowId::Loss);
}

void WindowRequests::win() {
    windows_.hide(WindowId::Board);
    windows_.show(WindowId::Win);
}

} // namespace screens
