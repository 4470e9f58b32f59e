// The notice, loss and win requests of the month step.
#include "GameRequests.h"

#include "BankruptcyNotice.h"
#include "screens/kit/QtText.h"

namespace screens {

void GameRequests::bankruptcyNotice(std::string_view companyName) {
    if (auto* notice = windows_.showAs<BankruptcyNotice>(WindowId::Bankruptcy))
        notice->setCompanyName(toQString(companyName));
}

void GameRequests::loss() {
    windows_.hide(WindowId::Board);
    windows_.show(WindowId::Loss);
}

void GameRequests::win() {
    windows_.hide(WindowId::Board);
    windows_.show(WindowId::Win);
}

} // namespace screens
