// Reads the X settings and zooms every screen by the window scaling Qt leaves out.
#include "WindowScaling.h"

#include "ScreenScale.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace screens::platform {

namespace {

constexpr int IntegerSetting = 0;
constexpr int StringSetting = 1;
constexpr int ColourSetting = 2;
constexpr std::int32_t MostScaling = 8;
// A daemon gives the scaled resolution rounded: MATE's 200 % is 204875 for
// an unscaled 102437, a hair short of twice. Nearer 1 than this is 1; and
// below 1 (a fonts' resolution scaled beyond GTK's own scale) Qt's larger
// scale stands.
constexpr double Unscaled = 0.02;
// A daemon may give one choice in more than one change of the settings (the
// window scaling first, the fonts' resolution next): they are read once they
// have stood this long.
constexpr int SettledMs = 100;
// How often, and for how long, a new settings manager is looked for.
constexpr int LookoutMs = 500;
constexpr int MostLookouts = 60;
// Xft/DPI at 96 dots per inch, Qt's scale 1: the settings give it in 1024ths.
constexpr double XftDpiOf96 = 96.0 * 1024;

std::uint32_t readCard(const QByteArray& data, qsizetype at, int bytes, bool bigEndian) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const auto byte = std::uint8_t(data[at + (bigEndian ? i : bytes - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

qsizetype padded(qsizetype length) {
    return (length + 3) / 4 * 4;
}

xcb_atom_t atom(xcb_connection_t* connection, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()),
        nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The X settings' manager, their property on its window, and the scale the
// game gave every screen from them.
class WindowScalingFollower : public QObject, public QAbstractNativeEventFilter {
public:
    WindowScalingFollower(xcb_connection_t* connection, int screenNumber)
        : QObject(qApp), connection_(connection),
          selection_(atom(connection, "_XSETTINGS_S" + QByteArray::number(screenNumber))),
          settings_(atom(connection, "_XSETTINGS_SETTINGS")) {
        findManager();
        apply();
        settled_.setSingleShot(true);
        settled_.setInterval(SettledMs);
        connect(&settled_, &QTimer::timeout, this, &WindowScalingFollower::apply);
        lookout_.setInterval(LookoutMs);
        connect(&lookout_, &QTimer::timeout, this, &WindowScalingFollower::lookForManager);
        qApp->installNativeEventFilter(this);
        connect(qApp, &QGuiApplication::screenAdded, this,
                [this](QScreen* screen) { setScreenScale(*screen, scale_); });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & ~0x80;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
            if (notify->window == manager_ && notify->atom == settings_)
                settled_.start();
        } else if (type == XCB_DESTROY_NOTIFY &&
                   static_cast<const xcb_destroy_notify_event_t*>(message)->window == manager_) {
            // The settings daemon has ended; its session may start it anew.
            manager_ = XCB_WINDOW_NONE;
            lookouts_ = 0;
            lookout_.start();
        }
        return false;
    }

private:
    // The manager's window, whose property and end the game hears of. Qt's
    // own reading of the settings asks the same events of it.
    void findManager() {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, selection_), nullptr);
        manager_ = reply != nullptr ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        if (manager_ == XCB_WINDOW_NONE)
            return;
        const std::uint32_t events =
            XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, manager_, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
    }

    // A new manager, looked for a while after the last one ended. Qt's own
    // reading of the settings stays with the manager that ended: from a new
    // one on, the game takes every screen's whole scale from the settings.
    void lookForManager() {
        findManager();
        if (manager_ != XCB_WINDOW_NONE)
            zooming_ = true;
        if (manager_ != XCB_WINDOW_NONE || ++lookouts_ >= MostLookouts) {
            lookout_.stop();
            apply();
        }
    }

    QByteArray property() const {
        if (manager_ == XCB_WINDOW_NONE)
            return {};
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, manager_, settings_, settings_, 0, 1 << 16), nullptr);
        QByteArray value;
        if (reply != nullptr)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    // Qt's scale of a screen, once set, stands in place of the one it takes
    // from the fonts' resolution: from the first window scaling Qt leaves
    // out on, every screen's scale is the whole of GTK's, the fonts'
    // resolution's included, at every change of the settings.
    void apply() {
        const std::map<std::string, std::int32_t> integers = xsettingsIntegers(property());
        const double beyond = scaleBeyondFontResolution(integers);
        if (!zooming_ && beyond == 1.0)
            return;
        zooming_ = true;
        const auto dpi = integers.find("Xft/DPI");
        const double whole =
            beyond * (dpi != integers.end() && dpi->second > 0 ? dpi->second / XftDpiOf96 : 1.0);
        if (whole == scale_)
            return;
        scale_ = whole;
        for (QScreen* screen : QGuiApplication::screens())
            setScreenScale(*screen, scale_);
    }

    xcb_connection_t* connection_;
    xcb_atom_t selection_;
    xcb_atom_t settings_;
    xcb_window_t manager_ = XCB_WINDOW_NONE;
    QTimer settled_;
    QTimer lookout_;
    int lookouts_ = 0;
    bool zooming_ = false;
    double scale_ = 1.0;
};

// The screen of the X display the game runs on (DISPLAY's ".N"), 0 by default.
int displayScreen() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon + 1);
    return colon >= 0 && dot > colon ? display.mid(dot + 1).toInt() : 0;
}

} // namespace

std::map<std::string, std::int32_t> xsettingsIntegers(const QByteArray& property) {
    std::map<std::string, std::int32_t> integers;
    if (property.size() < 12)
        return integers;
    const bool bigEndian = property[0] != 0;
    const std::uint32_t count = readCard(property, 8, 4, bigEndian);
    qsizetype at = 12;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 4 > property.size())
            break;
        const int type = std::uint8_t(property[at]);
        const qsizetype nameLength = readCard(property, at + 2, 2, bigEndian);
        const qsizetype nameAt = at + 4;
        // The name, padded, then the setting's serial.
        at = nameAt + padded(nameLength) + 4;
        qsizetype valueLength = 0;
        if (type == IntegerSetting || type == ColourSetting)
            valueLength = type == IntegerSetting ? 4 : 8;
        else if (type == StringSetting && at + 4 <= property.size())
            valueLength = 4 + padded(readCard(property, at, 4, bigEndian));
        else
            break;
        if (at + valueLength > property.size())
            break;
        if (type == IntegerSetting)
            integers[property.mid(nameAt, nameLength).toStdString()] =
                std::int32_t(readCard(property, at, 4, bigEndian));
        at += valueLength;
    }
    return integers;
}

double scaleBeyondFontResolution(const std::map<std::string, std::int32_t>& integers) {
    const auto setting = [&](const char* name) {
        const auto found = integers.find(name);
        return found != integers.end() ? found->second : 0;
    };
    const std::int32_t scaling = setting("Gdk/WindowScalingFactor");
    const std::int32_t dpi = setting("Xft/DPI");
    const std::int32_t unscaled = setting("Gdk/UnscaledDPI");
    if (scaling < 1 || scaling > MostScaling || dpi <= 0)
        return 1.0;
    const double scale = double(scaling) * (unscaled > 0 ? unscaled : dpi) / dpi;
    return scale < 1.0 + Unscaled ? 1.0 : scale;
}

void followWindowScaling() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
        qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") ||
        qEnvironmentVariableIsSet("QT_FONT_DPI"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    new WindowScalingFollower(x11->connection(), displayScreen());
}

} // namespace screens::platform
