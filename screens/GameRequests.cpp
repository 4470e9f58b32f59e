// The notice, loss and win requests of the month step.
#include "GameRequests.h"

#include "Controls.h"
#include "Konkka.h"
#include "Windows.h"

namespace screens {

void GameRequests::bankruptcyNotice(std::string_view companyName) {
    if (auto* notice = windows_.showAs<Konkka>(WindowId::Konkka))
        notice->setCompanyName(toQString(companyName));
}

void GameRequests::loss() {
    windows_.hide(WindowId::Form2);
    windows_.show(WindowId::Form4);
}

void GameRequests::win() {
    windows_.hide(WindowId::Form2);
    windows_.show(WindowId::voitto);
}

} // namespace screens
