// The notice, loss and win requests of the month step.
#include "GameRequests.h"

#include "Announcer.h"
#include "BankruptcyNotice.h"
#include "Controls.h"
#include "WindowRegistry.h"

#include <QLabel>

namespace screens {

void GameRequests::bankruptcyNotice(std::string_view companyName) {
    if (auto* notice = windows_.showAs<BankruptcyNotice>(WindowId::Bankruptcy)) {
        notice->setCompanyName(toQString(companyName));
        shown(notice);
    }
}

void GameRequests::loss() {
    windows_.hide(WindowId::Board);
    shown(windows_.show(WindowId::Loss));
}

void GameRequests::win() {
    windows_.hide(WindowId::Board);
    shown(windows_.show(WindowId::Win));
}

void GameRequests::startMonth() {
    said_.clear();
    lastShown_ = nullptr;
}

void GameRequests::shown(QWidget* window) {
    if (window == nullptr)
        return;
    // The texts of its labels, in the window's own order.
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!Announcer::isNotice(*label) && !label->text().isEmpty())
            texts << label->text().trimmed();
    }
    said_ << texts.join(QLatin1Char(' '));
    lastShown_ = window;
}

} // namespace screens
