// Plays into every window and measures, from the drawn pixels, how far each
// text stands out from its own ground, on a light and a dark palette.
//
//   palette_check builtin [FOLDER]  under a light and a dark palette of its own
//   palette_check desktop [FOLDER]  under the palette the desktop gives, which
//                                   must be dark (say, GTK's Adwaita:dark)
//   palette_check gnome [FOLDER]    under GNOME's Dark style as its desktop
//                                   portal gives it, which the test stands
//                                   in for on the session bus: at start, and
//                                   chosen again while the board is open
//                                   (Qt 6.5 on; before, exits with 77)
//   palette_check contrast [FOLDER] under GNOME's High Contrast, likewise from
//                                   the stand-in portal: at start, chosen
//                                   again while the board is open, and in
//                                   the Dark style (Qt 6.10 on; before, 77)
//   palette_check gtk-theme [FOLDER] under Qt's GTK theme while the player
//                                   chooses GTK's dark theme with the board
//                                   open, as a settings daemon gives it: the
//                                   stand-in portal's colour scheme turns
//                                   dark, then the theme's name in the X
//                                   settings (this program is their
//                                   manager); then the light theme while
//                                   the scheme stays dark; then the light
//                                   scheme (Qt 6.5 on; before, 77)
//
// Fails when a text's contrast is below 4.5:1, except the loss window's text
// (black on its dark picture by design) and the captions of disabled buttons,
// or a line's below 3:1; in High Contrast, when a text, a line or a button's
// outline is below 20:1 (black on white is 21:1; the help's text box, with its
// scroll bar, 15:1), or a disabled button's caption or outline is not
// between 4.5:1 (3:1 for the outline) and 12:1. Under a dark or a light
// theme chosen while playing, also when a text, a line or the window itself
// stands on a ground of the other kind: a light ground is one that black
// text stands out from at 4.5:1, a dark one one that white text does; the
// fields, white by design, and the outcome windows' pictures apart. With
// FOLDER, every window's picture is saved there as PALETTE-WINDOW.png.
#include "LentRandom.h"
#include "ScriptedRandom.h"
#include "XSettingsManager.h"
#include "market/CompanyTable.h"
#include "screens/Game.h"
#include "screens/GameApplication.h"
#include "screens/WindowRegistry.h"
#include "screens/speech/Announcer.h"
#include "screens/widgets/ControlMaker.h"
#include "screens/widgets/FieldLabel.h"
#include "screens/widgets/QtText.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"
#include "screens/windows/StartWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using screens::WindowId;

// What each palette is held to, as contrasts of a text's ink (or a line's,
// or a button's outline) against its ground; 0 where it is not measured.
struct Rules {
    double text = 4.5;
    // A line is no text: WCAG asks 3:1 of what is not text.
    double line = 3.0;
    // The greyed caption and outline of a disabled button: readable, yet
    // plainly fainter than an enabled one's. Exempt where 0.
    double greyedLeast = 0;
    double greyedMost = 0;
    double greyedOutlineLeast = 0;
    // An enabled button's outline.
    double outline = 0;
    // The help's text box, whose measure takes in its scroll bar, drawn in
    // the desktop style's shades.
    double textBox = 4.5;
    // What the window's ground and each text's must be, where it matters.
    enum class Grounds { Any, Dark, Light } grounds = Grounds::Any;
};

// A dark or a light theme chosen while playing: the default rules, on
// grounds of the theme's kind.
constexpr Rules DarkRules{4.5, 3.0, 0, 0, 0, 0, 4.5, Rules::Grounds::Dark};
constexpr Rules LightRules{4.5, 3.0, 0, 0, 0, 0, 4.5, Rules::Grounds::Light};

// High contrast: texts, lines and outlines at full contrast (black on white
// is 21:1; on GTK's light grey 20:1 is missed), and a disabled button told
// apart at a glance.
constexpr Rules HighContrastRules{20.0, 20.0, 4.5, 12.0, 3.0, 20.0, 15.0};

// WCAG's relative luminance of an opaque colour, 0 to 1.
double luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark ground is one that white text stands out from at 4.5:1 or more, a
// light one one that black text does; any ground where it does not matter.
bool groundIs(Rules::Grounds kind, QRgb ground) {
    switch (kind) {
    case Rules::Grounds::Dark:
        return contrast(qRgb(255, 255, 255), ground) >= 4.5;
    case Rules::Grounds::Light:
        return contrast(qRgb(0, 0, 0), ground) >= 4.5;
    default:
        return true;
    }
}

// A text of a control as drawn: its ink (the drawn pixel that stands out most
// from the ground beneath it) and its contrast, the ink's against the
// faintest ground anywhere under the text. No drawn pixel is contrast 1.
struct Measure {
    QRgb ink = 0;
    QRgb ground = 0;
    double contrast = 1.0;
    int pixels = 0;
};

// Compares `area` of two pictures of one window, with and without a text.
Measure measure(const QImage& drawn, const QImage& bare, QRect area) {
    Measure found;
    area &= drawn.rect();
    std::vector<QPoint> text;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (drawn.pixel(x, y) != bare.pixel(x, y))
                text.emplace_back(x, y);
    found.pixels = int(text.size());
    if (text.empty())
        return found;
    double best = 0;
    for (QPoint p : text) {
        const double c = contrast(drawn.pixel(p), bare.pixel(p));
        if (c > best) {
            best = c;
            found.ink = drawn.pixel(p);
        }
    }
    found.contrast = best;
    for (QPoint p : text) {
        const double c = contrast(found.ink, bare.pixel(p));
        if (c <= found.contrast) {
            found.contrast = c;
            found.ground = bare.pixel(p);
        }
    }
    return found;
}

QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A line of a window's table: a plain widget filled with its ground.
bool isLine(const QWidget* control) {
    return control->metaObject() == &QWidget::staticMetaObject &&
           screens::paintsItsGround(*control) && !control->objectName().isEmpty();
}

// Takes the control's text away (a line: the line) for one drawing and puts it back: a label
// loses its text; any other control draws its texts in a transparent colour,
// which keeps its layout.
QImage pictureWithoutText(QWidget* top, QWidget* control) {
    if (isLine(control)) {
        control->hide();
        QImage bare = picture(top);
        control->show();
        return bare;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QString text = label->text();
        label->setText(QString());
        QImage bare = picture(top);
        label->setText(text);
        return bare;
    }
    const QPalette saved = control->palette();
    QPalette clear = saved;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::HighlightedText, QPalette::BrightText})
        clear.setColor(role, Qt::transparent);
    control->setPalette(clear);
    QImage bare = picture(top);
    control->setPalette(saved);
    return bare;
}

// The controls of a top-level widget that show a text the player reads, and its lines.
std::vector<QWidget*> textControls(QWidget* top) {
    std::vector<QWidget*> found;
    if (qobject_cast<QMenu*>(top) != nullptr)
        found.push_back(top);
    for (QWidget* child : top->findChildren<QWidget*>()) {
        // A control of no size draws nothing (a screen reader's notification
        // on an older Qt stands so for a moment).
        if (!child->isVisibleTo(top) || child->size().isEmpty())
            continue;
        const auto* label = qobject_cast<QLabel*>(child);
        if ((label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(child) ||
            qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QMenuBar*>(child) || isLine(child))
            found.push_back(child);
    }
    return found;
}

// Where the game's design fixes a text's colour on a dark ground.
bool exempt(QWidget* top, QWidget* control) {
    return top->objectName() == screens::toQString(screens::windowName(WindowId::Loss)) &&
           qobject_cast<QLabel*>(control);
}

// The outcome windows, whose texts and buttons stand on their pictures: a
// fixed ground, on which the texts stay black whatever the palette.
bool onPicture(QWidget* top) {
    return top->objectName() == screens::toQString(screens::windowName(WindowId::Loss)) ||
           top->objectName() == screens::toQString(screens::windowName(WindowId::Win));
}

bool greyed(QWidget* control) {
    return qobject_cast<QAbstractButton*>(control) && !control->isEnabled();
}

class Checker {
public:
    Checker(QString paletteName, QString folder, const Rules& rules)
        : paletteName_(std::move(paletteName)), folder_(std::move(folder)), rules_(rules) {}

    // Measures every text control of this top-level widget, and where the
    // rules ask, every button's outline.
    void check(QWidget* top) {
        QCoreApplication::processEvents();
        const QImage drawn = picture(top);
        if (!folder_.isEmpty())
            drawn.save(QDir(folder_).filePath(paletteName_ + "-" + top->objectName() + ".png"));
        // On a picture the palette's contrast cannot hold: the default rules do.
        const Rules rules = onPicture(top) ? Rules{} : rules_;
        if (rules.grounds != Rules::Grounds::Any) {
            // The window's own ground, in its bottom right corner.
            const QRgb ground = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
            const bool wrong = !groundIs(rules.grounds, ground);
            std::printf("%-7s %s: ground #%06x%s\n", qPrintable(paletteName_),
                        qPrintable(top->objectName()), ground & 0xffffff,
                        wrong ? "  <-- a ground of the other kind" : "");
            faults_ += wrong ? 1 : 0;
        }
        for (QWidget* control : textControls(top)) {
            const QRect area(control->mapTo(top, QPoint(0, 0)), control->size());
            const Measure m = measure(drawn, pictureWithoutText(top, control), area);
            // The fields are white by design.
            if (m.pixels > 0 && !groundIs(rules.grounds, m.ground) &&
                qobject_cast<screens::FieldLabel*>(control) == nullptr) {
                std::printf("%-7s %s/%s: on #%06x  <-- a ground of the other kind\n",
                            qPrintable(paletteName_), qPrintable(top->objectName()),
                            qPrintable(nameOf(control)), m.ground & 0xffffff);
                ++faults_;
            }
            if (exempt(top, control))
                report(top, control, "", m, 0, 0);
            else if (greyed(control))
                report(top, control, "", m, rules.greyedLeast, rules.greyedMost);
            else if (qobject_cast<QPlainTextEdit*>(control))
                report(top, control, "", m, rules.textBox, 0);
            else
                report(top, control, "", m, isLine(control) ? rules.line : rules.text, 0);
            if (rules.outline > 0 && qobject_cast<QAbstractButton*>(control)) {
                // The outline's top edge against the ground beneath the button.
                control->hide();
                const QImage bare = picture(top);
                control->show();
                const Measure edge =
                    measure(drawn, bare, QRect(area.topLeft(), QSize(area.width(), 1)));
                if (greyed(control))
                    report(top, control, " outline", edge, rules.greyedOutlineLeast,
                           rules.greyedMost);
                else
                    report(top, control, " outline", edge, rules.outline, 0);
            }
        }
    }

    int faults() const { return faults_; }
    void holdTo(const Rules& rules) { rules_ = rules; }

private:
    static QString nameOf(const QWidget* control) {
        return control->objectName().isEmpty()
                   ? QString::fromLatin1(control->metaObject()->className())
                   : control->objectName();
    }

    // Prints a measure; a fault where it is below least, or above a most
    // that is not 0. With least 0 the measure is exempt.
    void report(QWidget* top, QWidget* control, const char* part, const Measure& m, double least,
                double most) {
        const bool fault = least > 0 && (m.contrast < least || (most > 0 && m.contrast > most));
        const QString name = nameOf(control);
        std::printf("%-7s %s/%s%s: %.2f:1, ink #%06x on #%06x, %d pixels%s\n",
                    qPrintable(paletteName_), qPrintable(top->objectName()), qPrintable(name), part,
                    m.contrast, m.ink & 0xffffff, m.ground & 0xffffff, m.pixels,
                    least <= 0           ? " (exempt)"
                    : !fault             ? ""
                    : m.contrast < least ? "  <-- too faint"
                                         : "  <-- not told apart from enabled");
        faults_ += fault ? 1 : 0;
    }

    QString paletteName_;
    QString folder_;
    Rules rules_;
    int faults_ = 0;
};

void click(QWidget* window, std::string_view name) {
    auto* button = window->findChild<QAbstractButton*>(screens::toQString(name));
    if (button == nullptr) {
        std::printf("no button %s in %s\n", std::string(name).c_str(),
                    qPrintable(window->objectName()));
        std::exit(2);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

// A game through every window: the start screen, the board after three
// shares bought and a month in which Karkki King Oy goes bankrupt (with
// the notice open), the help window and its menu, and both outcome windows.
// Before the board is measured, `meanwhile` runs, with the board open; the
// rules hold from then on, and before it the default ones.
int playAndCheck(const QString& paletteName, const QString& folder,
                 const std::function<void()>& meanwhile = {}, const Rules& rules = {}) {
    testing_support::ScriptedRandom random;
    const std::vector<int> still(market::CompanyCount, 0);
    const std::vector<bool> rise(market::CompanyCount, true);
    std::vector<bool> fall = rise;
    fall[0] = false;
    random.addMonth({199, 0, 0, 0, 0, 0}, fall);
    random.addMonth({37, 0, 0, 0, 0, 0}, fall);
    random.addMonth(still, rise);
    screens::Game game(testing_support::lend(random), [] {});
    screens::WindowRegistry& windows = game.windows();
    Checker checker(paletteName, folder, meanwhile ? Rules{} : rules);

    QWidget* start = windows.show(WindowId::Start);
    checker.check(start);
    click(start, screens::StartWindow::PlayButton);

    QWidget* board = windows.find(WindowId::Board);
    using screens::BoardWindow;
    using screens::CompanyControls;
    for (std::string_view name :
         {CompanyControls[0].buy, CompanyControls[0].buy, CompanyControls[0].buy,
          CompanyControls[1].buy, BoardWindow::MonthButton, BoardWindow::MonthButton})
        click(board, name);
    click(board, BoardWindow::MonthButton);
    if (meanwhile) {
        meanwhile();
        checker.holdTo(rules);
    }
    checker.check(board);
    auto* menu = board->findChild<QMenu*>(screens::toQString(screens::BoardWindow::GameMenu));
    menu->adjustSize();
    checker.check(menu);
    for (WindowId id : {WindowId::Bankruptcy, WindowId::Help, WindowId::Loss, WindowId::Win})
        checker.check(windows.show(id));
    return checker.faults();
}

// A dark palette as desktops give it: light text on dark grounds.
QPalette darkPalette() {
    const QColor text(240, 240, 240);
    const QColor window(53, 53, 53);
    QPalette dark(window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    const QColor greyed(128, 128, 128);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, greyed);
    return dark;
}

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 &&
           palette.color(QPalette::WindowText).lightness() > 128;
}

// The desktop portal's settings as GNOME's portal gives them, standing in on
// the session bus in a process of its own: the appearance's colour scheme (1
// dark, 2 light) and contrast (1 high), which a test may change while the
// game runs; each change is signalled as the real portal signals it.
class SettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
    Q_PROPERTY(uint version READ version)
public:
    using Namespaces = QMap<QString, QVariantMap>;

    SettingsPortal(uint colourScheme, uint contrast) {
        appearance_[QStringLiteral("color-scheme")] = colourScheme;
        appearance_[QStringLiteral("contrast")] = contrast;
    }
    uint version() const { return 2; }

public Q_SLOTS:
    Q_SCRIPTABLE Namespaces ReadAll(const QStringList& namespaces) {
        Namespaces found;
        if (namespaces.isEmpty() || namespaces.contains(Appearance))
            found[Appearance] = appearance_;
        return found;
    }
    Q_SCRIPTABLE QDBusVariant ReadOne(const QString& group, const QString& key) {
        return QDBusVariant(group == Appearance ? appearance_.value(key, 0u) : QVariant(0u));
    }
    Q_SCRIPTABLE QDBusVariant Read(const QString& group, const QString& key) {
        return QDBusVariant(QVariant::fromValue(ReadOne(group, key)));
    }
    // The test's own: changes a setting of the appearance, as the desktop's settings do.
    Q_SCRIPTABLE void Change(const QString& key, uint value) {
        appearance_[key] = value;
        emit SettingChanged(Appearance, key, QDBusVariant(value));
    }

Q_SIGNALS:
    Q_SCRIPTABLE void SettingChanged(const QString& group, const QString& key,
                                     const QDBusVariant& value);

public:
    static constexpr auto Appearance = "org.freedesktop.appearance";

private:
    QVariantMap appearance_;
};

// Starts the stand-in portal in a child process, with the colour scheme and
// contrast given; returns once it is on the bus.
pid_t startPortal(int argc, char* argv[], uint colourScheme, uint contrast) {
    int ready[2];
    if (pipe(ready) != 0)
        std::exit(2);
    const pid_t child = fork();
    if (child != 0) {
        close(ready[1]);
        char answer = 0;
        if (read(ready[0], &answer, 1) != 1 || answer != '+') {
            std::printf("the stand-in portal did not start\n");
            std::exit(2);
        }
        close(ready[0]);
        return child;
    }
    close(ready[0]);
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<QVariantMap>();
    qDBusRegisterMetaType<SettingsPortal::Namespaces>();
    SettingsPortal portal(colourScheme, contrast);
    QDBusConnection bus = QDBusConnection::sessionBus();
    const bool up = bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportScriptableContents |
                                           QDBusConnection::ExportAllProperties) &&
                    bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    const char answer = up ? '+' : '-';
    const bool told = write(ready[1], &answer, 1) == 1;
    close(ready[1]);
    if (!told)
        std::_Exit(2);
    std::_Exit(up ? app.exec() : 2);
}

// The application's palette as it stands.
QString paletteText() {
    return QStringLiteral("text #%1 on #%2")
        .arg(QApplication::palette().color(QPalette::WindowText).rgb() & 0xffffff, 6, 16,
             QLatin1Char('0'))
        .arg(QApplication::palette().color(QPalette::Window).rgb() & 0xffffff, 6, 16,
             QLatin1Char('0'));
}

// Changes a setting of the stand-in portal, and waits until the game's
// palette is as asked.
bool changePortal(const QString& key, uint value, const std::function<bool()>& reached) {
    QDBusMessage change = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Change"));
    change << key << value;
    QDBusConnection::sessionBus().call(change);
    if (QTest::qWaitFor(reached, 5000))
        return true;
    std::printf("%s %u leaves %s\n", qPrintable(key), value, qPrintable(paletteText()));
    return false;
}

bool paletteIsDark() {
    return isDark(QApplication::palette());
}

bool paletteIsLight() {
    return !isDark(QApplication::palette());
}

// Black on white, or white on black.
bool paletteIsFull() {
    const QPalette palette = QApplication::palette();
    const QColor text = palette.color(QPalette::WindowText),
                 ground = palette.color(QPalette::Window);
    return (text == Qt::black && ground == Qt::white) || (text == Qt::white && ground == Qt::black);
}

bool paletteIsNotFull() {
    return !paletteIsFull();
}

// GNOME's Dark style, which the portal gives and Qt's GTK theme does not: at
// start; then the light style, and the dark again while the board is open.
int checkGnomeStyles(pid_t portal, const QString& folder) {
    if (portal == 0)
        return 1;
    int faults = 0;
    if (!paletteIsDark()) {
        std::printf("the Dark style leaves %s at start\n", qPrintable(paletteText()));
        ++faults;
    }
    faults += playAndCheck(QStringLiteral("gnome-dark"), folder);
    faults += changePortal(QStringLiteral("color-scheme"), 2, paletteIsLight) ? 0 : 1;
    faults += playAndCheck(QStringLiteral("gnome-live"), folder, [&faults] {
        faults += changePortal(QStringLiteral("color-scheme"), 1, paletteIsDark) ? 0 : 1;
    });
    return faults;
}

// GNOME's High Contrast as its portal gives it and Qt reports it (Qt 6.10
// on): at start; then none, and again while the board is open; and in the
// Dark style.
int checkHighContrast(pid_t portal, const QString& folder) {
    if (portal == 0)
        return 1;
    int faults = 0;
    if (!paletteIsFull()) {
        std::printf("High Contrast leaves %s at start\n", qPrintable(paletteText()));
        ++faults;
    }
    // Qt reports the portal's contrast a moment after the start, with the
    // start window and the board open, and its theme changes then.
    faults += playAndCheck(
        QStringLiteral("contrast"), folder,
        [&faults] {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
            if (!QTest::qWaitFor(
                    [] {
                        return QGuiApplication::styleHints()
                                   ->accessibility()
                                   ->contrastPreference() == Qt::ContrastPreference::HighContrast;
                    },
                    5000)) {
                std::printf("Qt does not report High Contrast\n");
                ++faults;
            }
#endif
        },
        HighContrastRules);
    faults += changePortal(QStringLiteral("contrast"), 0, paletteIsNotFull) ? 0 : 1;
    faults += playAndCheck(
        QStringLiteral("contrast-live"), folder,
        [&faults] { faults += changePortal(QStringLiteral("contrast"), 1, paletteIsFull) ? 0 : 1; },
        HighContrastRules);
    faults += changePortal(QStringLiteral("color-scheme"), 1,
                           [] { return paletteIsFull() && paletteIsDark(); })
                  ? 0
                  : 1;
    faults += playAndCheck(QStringLiteral("contrast-dark"), folder, {}, HighContrastRules);
    return faults;
}

// The palette Qt's GTK theme gives now.
QPalette themePalette() {
    const QPalette* given = QGuiApplicationPrivate::platformTheme()->palette();
    return given != nullptr ? *given : QPalette();
}

// Whether the application's palette is the theme's.
bool paletteIsTheThemes() {
    const QPalette theme = themePalette(), application = QApplication::palette();
    return application.color(QPalette::Window) == theme.color(QPalette::Window) &&
           application.color(QPalette::WindowText) == theme.color(QPalette::WindowText);
}

// Changes the GTK theme's name in the X settings, as a settings daemon does
// when the player chooses a theme, and waits until the game's palette is as
// asked.
bool changeTheme(testing_support::XSettingsManager& settings, const char* name,
                 const std::function<bool()>& reached) {
    settings.set("Net/ThemeName", std::string(name));
    if (QTest::qWaitFor(reached, 5000))
        return true;
    std::printf("the theme %s leaves %s, where the theme gives text #%06x on #%06x\n", name,
                qPrintable(paletteText()),
                themePalette().color(QPalette::WindowText).rgb() & 0xffffff,
                themePalette().color(QPalette::Window).rgb() & 0xffffff);
    return false;
}

// GTK's dark theme chosen while the board is open, under Qt's GTK theme, as
// a desktop's settings give it: Cinnamon's turn the portal's colour scheme
// dark a moment before the theme's name. Every window, the board open
// through the change and those opened after it, must then be dark
// throughout; with the light theme back while the portal's scheme is still
// dark, dark again, in the game's own palette; and light throughout with
// the portal's light scheme.
int checkThemeChange(pid_t portal, testing_support::XSettingsManager& settings,
                     const QString& folder) {
    if (portal == 0)
        return 1;
    int faults = 0;
    if (!paletteIsLight()) {
        std::printf("the light theme leaves %s at start\n", qPrintable(paletteText()));
        ++faults;
    }
    faults += playAndCheck(
        QStringLiteral("theme-dark"), folder,
        [&] {
            faults += changePortal(QStringLiteral("color-scheme"), 1, paletteIsDark) ? 0 : 1;
            faults += changeTheme(settings, "Adwaita-dark",
                                  [] { return isDark(themePalette()) && paletteIsTheThemes(); })
                          ? 0
                          : 1;
        },
        DarkRules);
    faults += playAndCheck(
        QStringLiteral("theme-light-scheme-dark"), folder,
        [&] {
            faults += changeTheme(settings, "Adwaita",
                                  [] { return !isDark(themePalette()) && paletteIsDark(); })
                          ? 0
                          : 1;
        },
        DarkRules);
    faults += playAndCheck(
        QStringLiteral("theme-light"), folder,
        [&] { faults += changePortal(QStringLiteral("color-scheme"), 2, paletteIsLight) ? 0 : 1; },
        LightRules);
    return faults;
}

} // namespace

int main(int argc, char* argv[]) {
    // The portal stands in before the application starts, which asks it: in
    // the Dark style, or in High Contrast.
    const bool gnome = argc > 1 && std::strcmp(argv[1], "gnome") == 0;
    const bool contrast = argc > 1 && std::strcmp(argv[1], "contrast") == 0;
    const bool theme = argc > 1 && std::strcmp(argv[1], "gtk-theme") == 0;
    if (((gnome || theme) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)) ||
        (contrast && QT_VERSION < QT_VERSION_CHECK(6, 10, 0))) {
        std::printf("Qt %s reports no %s\n", qVersion(), contrast ? "contrast" : "colour scheme");
        return 77;
    }
    const pid_t portal = gnome      ? startPortal(argc, argv, 1, 0)
                         : contrast ? startPortal(argc, argv, 0, 1)
                         : theme    ? startPortal(argc, argv, 2, 0)
                                    : 0;
    // The X settings' manager likewise, in the light theme.
    std::optional<testing_support::XSettingsManager> settings;
    if (theme)
        settings.emplace(std::map<std::string, testing_support::XSettingsManager::Value>{
            {"Net/ThemeName", std::string("Adwaita")}});
    screens::GameApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!folder.isEmpty())
        QDir().mkpath(folder);

    int faults = 0;
    if (mode == QLatin1String("builtin")) {
        const std::array<std::pair<QString, QPalette>, 2> palettes{{
            {QStringLiteral("light"), QApplication::style()->standardPalette()},
            {QStringLiteral("dark"), darkPalette()},
        }};
        for (const auto& [name, palette] : palettes) {
            QApplication::setPalette(palette);
            faults += playAndCheck(name, folder);
        }
    } else if (mode == QLatin1String("desktop")) {
        if (!isDark(QApplication::palette())) {
            std::printf("the desktop's palette is not dark: text #%06x on #%06x\n",
                        QApplication::palette().color(QPalette::WindowText).rgb() & 0xffffff,
                        QApplication::palette().color(QPalette::Window).rgb() & 0xffffff);
            return 1;
        }
        faults += playAndCheck(QStringLiteral("desktop"), folder);
    } else if (mode == QLatin1String("gnome")) {
        faults += checkGnomeStyles(portal, folder);
    } else if (mode == QLatin1String("contrast")) {
        faults += checkHighContrast(portal, folder);
    } else if (theme) {
        faults += checkThemeChange(portal, *settings, folder);
    } else {
        std::printf("usage: palette_check builtin|desktop|gnome|contrast|gtk-theme [FOLDER]\n");
        return 2;
    }
    if (portal != 0) {
        kill(portal, SIGTERM);
        waitpid(portal, nullptr, 0);
    }
    std::printf("%d faults\n", faults);
    return faults == 0 ? 0 : 1;
}

#include "PaletteCheck.moc"
