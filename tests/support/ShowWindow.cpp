// The X-server tests' view of the game's windows: one window shown alone as the
// game shows it, or what every window is, as its table builds it.
//
//   show_window NAME   shows the window NAME (Form1, Form2, Konkka, Form4,
//                      voitto or helppi) and runs until the program ends;
//                      exits with 0 when the window ends the program and
//                      prints "hidden NAME" each time the window leaves the
//                      screen without ending it
//   show_window --describe
//                      prints every window as JSON, in the game's order, and
//                      exits: its object name, whether a close from its frame
//                      ends the program, its client area's first place and
//                      size, and each control's box in the client area, all
//                      in pixels at 96 dpi:
//                      {"windows": [{"name": "Form1", "frameCloseEnds": true,
//                        "client": {"x": ..., "y": ..., "width": ..., ...},
//                        "controls": {"Command1": {"x": 64, ...}, ...}}, ...]}
#include "market/RandomSource.h"
#include "screens/Game.h"
#include "screens/GameApplication.h"
#include "screens/widgets/GameWindow.h"
#include "screens/widgets/QtText.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstring>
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

QJsonObject box(const QRect& rect) {
    return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

QJsonObject describe(const screens::GameWindow& window) {
    QJsonObject controls;
    for (QObject* child : window.clientArea()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && !control->objectName().isEmpty())
            controls.insert(control->objectName(), box(control->geometry()));
    }
    return {{"name", window.objectName()},
            {"frameCloseEnds", window.frameClose() == screens::FrameClose::EndProgram},
            {"client", box(window.firstClientArea())},
            {"controls", controls}};
}

} // namespace

int main(int, char* argv[]) {
    const bool describing = argv[1] != nullptr && std::strcmp(argv[1], "--describe") == 0;
    if (describing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    screens::GameApplication app(qtArgc, argv);
    screens::Game game([] { return std::make_unique<market::ClockRandomSource>(); },
                       [] { QCoreApplication::exit(0); });
    screens::WindowRegistry& windows = game.windows();
    if (describing) {
        QJsonArray described;
        for (screens::WindowId id : screens::AllWindows)
            described.append(describe(*windows.showAs<screens::GameWindow>(id)));
        std::fputs(QJsonDocument(QJsonObject{{"windows", described}}).toJson().constData(), stdout);
        return 0;
    }
    const QString name = QString::fromLocal8Bit(argv[1] ? argv[1] : "");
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
