// Follows the desktop's colour scheme: the portal's, or Qt's style hints'.
#include "DesktopColours.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QStyleHints>
#include <QVariant>

namespace screens::platform {

namespace {

constexpr auto PortalService = "org.freedesktop.portal.Desktop";
constexpr auto PortalPath = "/org/freedesktop/portal/desktop";
constexpr auto SettingsInterface = "org.freedesktop.portal.Settings";
constexpr auto AppearanceNamespace = "org.freedesktop.appearance";
constexpr auto ColourSchemeKey = "color-scheme";
// How long the start waits for the portal's first answer: a running portal
// answers at once, and the windows then open in the chosen colours.
constexpr int PortalWaitMs = 500;

// The player's light or dark choice.
enum class Scheme { None, Light, Dark };

// The player's choice as the portal's color-scheme gives it: 1 dark, 2
// light, 0 or anything else none.
Scheme fromPortal(const QVariant& value) {
    QVariant inner = value;
    // Read() wraps the value in a second variant, ReadOne() in one.
    while (inner.canConvert<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    switch (inner.toUInt()) {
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

class ColourFollower : public QObject {
    Q_OBJECT
public:
    explicit ColourFollower(QObject* parent) : QObject(parent) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
                &ColourFollower::follow);
#endif
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            bus.connect(QLatin1String(PortalService), QLatin1String(PortalPath),
                        QLatin1String(SettingsInterface), QStringLiteral("SettingChanged"), this,
                        SLOT(settingChanged(QString, QString, QDBusVariant)));
            readPortal(bus);
        }
        follow();
    }

private:
    // The portal's first answer, asked by ReadOne and, from portals before
    // it, by Read.
    void readPortal(QDBusConnection& bus) {
        for (const char* method : {"ReadOne", "Read"}) {
            QDBusMessage ask = QDBusMessage::createMethodCall(
                QLatin1String(PortalService), QLatin1String(PortalPath),
                QLatin1String(SettingsInterface), QLatin1String(method));
            ask << QLatin1String(AppearanceNamespace) << QLatin1String(ColourSchemeKey);
            const QDBusMessage answer = bus.call(ask, QDBus::Block, PortalWaitMs);
            if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
                portal_ = fromPortal(answer.arguments().constFirst());
                return;
            }
            if (answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
                return;
        }
    }

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
        if (group != QLatin1String(AppearanceNamespace) || key != QLatin1String(ColourSchemeKey))
            return;
        portal_ = fromPortal(QVariant::fromValue(value));
        follow();
    }

private:
    // The portal's choice where it gives one, else Qt's.
    Scheme choice() const {
        return portal_ != Scheme::None ? portal_ : fromStyleHints();
    }

    // Takes the game's own palette away, so that the desktop's shows, and
    // gives it again where the choice asks for one the desktop does not give.
    void follow() {
        if (given_) {
            QApplication::setPalette(QPalette());
            given_ = false;
        }
        if (choice() == Scheme::Dark && !isDark(QApplication::palette())) {
            QApplication::setPalette(darkPalette());
            given_ = true;
        }
    }

    Scheme portal_ = Scheme::None;
    bool given_ = false;
};

} // namespace

void followDesktopColours() {
    // Qt 6.4 has no colour scheme, and the game makes none up for it.
    if (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))
        new ColourFollower(qApp);
}

} // namespace screens::platform

#include "DesktopColours.moc"
