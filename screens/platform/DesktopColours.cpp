// Follows the desktop's colour scheme: the portal's, or Qt's style hints'.
#include "DesktopColours.h"

#include "OutlinedStyle.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif
#include <QTimer>
#include <QVariant>
#include <optional>

namespace screens::platform {

namespace {

constexpr auto PortalService = "org.freedesktop.portal.Desktop";
constexpr auto PortalPath = "/org/freedesktop/portal/desktop";
constexpr auto SettingsInterface = "org.freedesktop.portal.Settings";
constexpr auto AppearanceNamespace = "org.freedesktop.appearance";
constexpr auto ColourSchemeKey = "color-scheme";
constexpr auto ContrastKey = "contrast";
// How long the start waits for the portal's first answer: a running portal
// answers at once, and the windows then open in the chosen colours.
constexpr int PortalWaitMs = 500;

// The player's light or dark choice.
enum class Scheme { None, Light, Dark };

// A setting's value from the portal, which Read() wraps in two variants
// and ReadOne() and the change signal in one.
uint portalValue(const QVariant& value) {
    QVariant inner = value;
    while (inner.canConvert<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    return inner.toUInt();
}

// The player's choice as the portal's color-scheme gives it: 1 dark, 2
// light, 0 or anything else none.
Scheme fromPortal(const QVariant& value) {
    switch (portalValue(value)) {
    case 1:
        return Scheme::Dark;
    case 2:
        return Scheme::Light;
    default:
        return Scheme::None;
    }
}

// The choice as Qt's platform theme reports it, or as the program set it.
Scheme fromStyleHints() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return Scheme::Dark;
    case Qt::ColorScheme::Light:
        return Scheme::Light;
    default:
        return Scheme::None;
    }
#else
    return Scheme::None;
#endif
}

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 &&
           palette.color(QPalette::WindowText).lightness() > 128;
}

// GNOME's own dark style (libadwaita's): light text on dark grounds, the
// greyed texts at half strength, and its blue for what is chosen.
QPalette darkPalette() {
    const QColor text(0xff, 0xff, 0xff);
    const QColor window(0x24, 0x24, 0x24);
    const QColor button(0x3a, 0x3a, 0x3a);
    QPalette dark(text, button, QColor(0x4a, 0x4a, 0x4a), QColor(0x1a, 0x1a, 0x1a),
                  QColor(0x2e, 0x2e, 0x2e), text, text, QColor(0x1e, 0x1e, 0x1e), window);
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::Link, QColor(0x78, 0xae, 0xed));
    dark.setColor(QPalette::LinkVisited, QColor(0xc0, 0x61, 0xcb));
    dark.setColor(QPalette::ToolTipBase, QColor(0x38, 0x38, 0x38));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    const QColor greyed(0x9d, 0x9d, 0x9d);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(QPalette::Disabled, role, greyed);
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4a, 0x4a));
    return dark;
}

// Whether Qt reports that the player asked for high contrast (Qt 6.10 on).
bool qtReportsHighContrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() ==
           Qt::ContrastPreference::HighContrast;
#else
    return false;
#endif
}

// Full contrast: black on white, or in the dark style white on black, texts
// and outlines alike; the greyed texts still readable (7:1 and more) yet
// plainly fainter than the rest (21:1).
QPalette highContrastPalette(bool dark) {
    const QColor ink = dark ? Qt::white : Qt::black;
    const QColor ground = dark ? Qt::black : Qt::white;
    QPalette full(ink, ground, ground, ink, ink, ink, ink, ground, ground);
    full.setColor(QPalette::Midlight, ground);
    full.setColor(QPalette::Shadow, ink);
    full.setColor(QPalette::AlternateBase, ground);
    full.setColor(QPalette::Highlight, ink);
    full.setColor(QPalette::HighlightedText, ground);
    full.setColor(QPalette::ToolTipBase, ground);
    full.setColor(QPalette::ToolTipText, ink);
    full.setColor(QPalette::Link, ink);
    full.setColor(QPalette::LinkVisited, ink);
    const QColor greyed = dark ? QColor(0xa6, 0xa6, 0xa6) : QColor(0x59, 0x59, 0x59);
    full.setColor(QPalette::PlaceholderText, greyed);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::HighlightedText, QPalette::Mid, QPalette::Dark})
        full.setColor(QPalette::Disabled, role, greyed);
    full.setColor(QPalette::Disabled, QPalette::Highlight, greyed);
    return full;
}

// The widget classes of the game to which Qt gives palettes of the desktop's theme.
constexpr const char* ThemedClasses[] = {"QAbstractButton", "QLabel",    "QMenu",       "QMenuBar",
                                         "QPlainTextEdit",  "QTextEdit", "QTextControl"};

class ColourFollower : public QObject {
    Q_OBJECT
public:
    explicit ColourFollower(QObject* parent) : QObject(parent) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
                &ColourFollower::follow);
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
        connect(QGuiApplication::styleHints()->accessibility(),
                &QAccessibilityHints::contrastPreferenceChanged, this, &ColourFollower::follow);
#endif
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            bus.connect(QLatin1String(PortalService), QLatin1String(PortalPath),
                        QLatin1String(SettingsInterface), QStringLiteral("SettingChanged"), this,
                        SLOT(settingChanged(QString, QString, QDBusVariant)));
            if (const auto scheme = readPortal(bus, ColourSchemeKey))
                portal_ = fromPortal(*scheme);
            // Qt 6.10 and later report the portal's contrast too, but only
            // after the windows have opened.
            if (QT_VERSION >= QT_VERSION_CHECK(6, 10, 0))
                if (const auto contrast = readPortal(bus, ContrastKey))
                    portalHighContrast_ = portalValue(*contrast) == 1;
        }
        // The desktop's theme gives new palettes as it changes (Qt's GTK
        // theme as the player chooses another GTK theme, or GNOME's Dark
        // style), the classes' too, whatever the game gave: the choice is
        // followed anew once Qt is done.
        themeChanged_.setSingleShot(true);
        themeChanged_.setInterval(0);
        connect(&themeChanged_, &QTimer::timeout, this, &ColourFollower::follow);
        qApp->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && watched->isWindowType())
            themeChanged_.start();
        return QObject::eventFilter(watched, event);
    }

private:
    // The portal's first answer for the appearance's key, asked by ReadOne
    // and, from portals before it, by Read; none where it does not answer.
    static std::optional<QVariant> readPortal(QDBusConnection& bus, const char* key) {
        for (const char* method : {"ReadOne", "Read"}) {
            QDBusMessage ask = QDBusMessage::createMethodCall(
                QLatin1String(PortalService), QLatin1String(PortalPath),
                QLatin1String(SettingsInterface), QLatin1String(method));
            ask << QLatin1String(AppearanceNamespace) << QLatin1String(key);
            const QDBusMessage answer = bus.call(ask, QDBus::Block, PortalWaitMs);
            if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty())
                return answer.arguments().constFirst();
            if (answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
                return std::nullopt;
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
        if (group != QLatin1String(AppearanceNamespace))
            return;
        if (key == QLatin1String(ColourSchemeKey))
            portal_ = fromPortal(QVariant::fromValue(value));
        else if (key == QLatin1String(ContrastKey) && QT_VERSION >= QT_VERSION_CHECK(6, 10, 0))
            portalHighContrast_ = portalValue(QVariant::fromValue(value)) == 1;
        else
            return;
        follow();
    }

private:
    // The portal's choice where it gives one, else Qt's.
    Scheme choice() const {
        return portal_ != Scheme::None ? portal_ : fromStyleHints();
    }

    // Takes the game's own colours away, so that the desktop's show, and
    // gives them again where the choice asks for what the desktop does not
    // give: high contrast, or a dark style on a light palette. Nothing of
    // the desktop's is kept to be given back: as the application's palette
    // is taken back, Qt gives every class its palette from the theme as it
    // stands now, where one kept from before may be a theme's gone since (a
    // light GTK theme's, over Adwaita-dark chosen while playing).
    void follow() {
        if (outlined_) {
            QApplication::setStyle(QStyleFactory::create(desktopStyle_));
            outlined_ = false;
        }
        if (given_) {
            QApplication::setPalette(QPalette());
            given_ = false;
        }
        const bool dark = choice() == Scheme::Dark;
        if (portalHighContrast_ || qtReportsHighContrast()) {
            desktopStyle_ = QApplication::style()->name();
            QApplication::setStyle(new OutlinedStyle(QStyleFactory::create(desktopStyle_)));
            outlined_ = true;
            const QPalette full = highContrastPalette(dark || isDark(QApplication::palette()));
            QApplication::setPalette(full);
            // A new style gives the classes their palettes from the desktop's
            // theme again (Qt's GTK theme has its own for labels, buttons and
            // menus), over the application's: those classes take it too.
            // Going back to the desktop's style gives them the theme's again.
            for (const char* themed : ThemedClasses)
                QApplication::setPalette(full, themed);
            given_ = true;
        } else if (dark && !isDark(QApplication::palette())) {
            const QPalette darkened = darkPalette();
            QApplication::setPalette(darkened);
            // The theme's palettes of the classes stand over the
            // application's: darkened too.
            for (const char* themed : ThemedClasses)
                QApplication::setPalette(darkened, themed);
            given_ = true;
        }
    }

    Scheme portal_ = Scheme::None;
    // Whether the portal gives high contrast (read from Qt 6.10 on).
    bool portalHighContrast_ = false;
    // Whether the application and the classes have the game's palette.
    bool given_ = false;
    QTimer themeChanged_;
    // Whether the outlined style stands over the desktop's, and the name of
    // the desktop's.
    bool outlined_ = false;
    QString desktopStyle_;
};

} // namespace

void followDesktopColours() {
    // Qt 6.4 has no colour scheme, and the game makes none up for it.
    if (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))
        new ColourFollower(qApp);
}

} // namespace screens::platform

#include "DesktopColours.moc"
