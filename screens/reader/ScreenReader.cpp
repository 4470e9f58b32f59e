// Installs the screen reader's views and the front-window filter.
#include "ScreenReader.h"

#include "FieldReaderView.h"
#include "MenuItemReaderView.h"
#include "WindowReaderView.h"
#include "screens/speech/ReaderVoice.h"

#include <QAccessible>
#include <utility>

namespace screens::reader {

void install() {
    // Each factory answers null for objects that are not its own, and Qt then asks another, so the
    // four do not get in each other's way.
    QAccessible::installFactory(&fieldReaderView);
    QAccessible::installFactory(&WindowReaderView::readerView);
    QAccessible::installFactory(&MenuItemReaderView::readerView);
    QAccessible::installFactory(&ReaderVoice::readerView);
    // The filter sits on the event path, apart from the factories, which only supply views.
    BehindWindowFilter::install();
}

void follow(BehindWindowFilter::FrontWindow front) {
    BehindWindowFilter::follow(std::move(front));
}

} // namespace screens::reader
