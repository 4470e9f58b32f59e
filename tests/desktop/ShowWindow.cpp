// One window of the game, shown alone as the game shows it, for checks of how
// a window manager frames, places and closes it.
//
//   show_window NAME   shows the window NAME (Form1, Form2, Konkka, Form4,
//                      voitto or helppi) and runs until the program ends;
//                      exits with 0 when the window ends the program and
//                      prints "hidden NAME" each time the window leaves the
//                      screen without ending it
#include "market/RandomSource.h"
#include "screens/Controls.h"
#include "screens/GameApplication.h"
#include "screens/WindowRegistry.h"

#include <QEvent>
#include <cstdio>
#include <memory>

namespace {

// Reports each time the watched window is hidden.
class HideReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            std::printf("hidden %s\n", qPrintable(watched->objectName()));
            std::fflush(stdout);
        }
        return false;
    }
};

} // namespace

int main(int, char* argv[]) {
    int qtArgc = 1;
    screens::GameApplication app(qtArgc, argv);
    const QString name = QString::fromLocal8Bit(argv[1] ? argv[1] : "");
    screens::WindowRegistry windows([] { return std::make_unique<market::ClockRandomSource>(); },
                                    [] { QCoreApplication::exit(0); });
    for (screens::WindowId id : screens::AllWindows) {
        if (name == screens::toQString(screens::windowName(id))) {
            HideReporter reporter;
            windows.show(id)->installEventFilter(&reporter);
            return QApplication::exec();
        }
    }
    std::fprintf(stderr, "no window named %s\n", qPrintable(name));
    return 2;
}
