// Reads GNOME's text size and makes it Qt's scale factor on native Wayland.
#include "TextSize.h"

#include "GnomeDesktop.h"
#include "ScreenScale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <gio/gio.h>
#include <optional>

namespace screens::platform {

namespace {

constexpr const char* Schema = "org.gnome.desktop.interface";
constexpr const char* Key = "text-scaling-factor";

// GNOME's interface settings, where they hold the text size; none elsewhere.
GSettings* gnomeInterfaceSettings() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source != nullptr ? g_settings_schema_source_lookup(source, Schema, TRUE) : nullptr;
    if (schema == nullptr)
        return nullptr;
    const bool known = g_settings_schema_has_key(schema, Key);
    g_settings_schema_unref(schema);
    return known ? g_settings_new(Schema) : nullptr;
}

// The text size the settings hold, 1 outside the range GNOME's settings allow.
double textSizeOf(GSettings* settings) {
    const double factor = g_settings_get_double(settings, Key);
    return factor >= 0.5 && factor <= 3.0 ? factor : 1.0;
}

// GNOME's text size, 1 where it cannot be read. Read in the game's own
// process, as GNOME's settings are read by its programs: a gsettings
// process of its own cost the start 10 ms (GNOME 50).
double gnomeTextSize() {
    GSettings* settings = gnomeInterfaceSettings();
    if (settings == nullptr)
        return 1.0;
    const double factor = textSizeOf(settings);
    g_object_unref(settings);
    return factor;
}

// The text size the windows were zoomed by at start, where the game zooms
// them; none where it does not (X11, another desktop, the player's factor).
std::optional<double> startTextSize;

// Zooms every screen by the text size as it is now, against the start's.
void zoomScreens(double textSize) {
    for (QScreen* screen : QGuiApplication::screens())
        setScreenScale(*screen, textSize / *startTextSize);
}

void textSizeChanged(GSettings* settings, const char*, gpointer) {
    zoomScreens(textSizeOf(settings));
}

} // namespace

void scaleByTextSize() {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("wayland") || !onGnome() ||
        !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    const double factor = gnomeTextSize();
    startTextSize = factor;
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

void followTextSize() {
    if (!startTextSize || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Kept for the whole run: GLib's main loop, which Qt's event loop runs,
    // hands it each change.
    GSettings* settings = gnomeInterfaceSettings();
    if (settings == nullptr)
        return;
    g_signal_connect(settings, "changed::text-scaling-factor", G_CALLBACK(textSizeChanged),
                     nullptr);
    // A screen that comes later takes the text size as it stands.
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp,
                     [settings](QScreen*) { zoomScreens(textSizeOf(settings)); });
}

} // namespace screens::platform
