// Reads GNOME's text size and makes it Qt's scale factor on native Wayland.
#include "TextSize.h"

// Before Qt's headers, which make "signals" a word of their own.
#include <gio/gio.h>

#include "GnomeDesktop.h"

#include <QByteArray>
#include <QtGlobal>

namespace screens::platform {

namespace {

// GNOME's text size, 1 where it cannot be read. Read in the game's own
// process, as GNOME's settings are read by its programs: a gsettings
// process of its own cost the start 10 ms (GNOME 50).
double gnomeTextSize() {
    constexpr const char* Schema = "org.gnome.desktop.interface";
    constexpr const char* Key = "text-scaling-factor";
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source != nullptr ? g_settings_schema_source_lookup(source, Schema, TRUE) : nullptr;
    if (schema == nullptr)
        return 1.0;
    const bool known = g_settings_schema_has_key(schema, Key);
    g_settings_schema_unref(schema);
    if (!known)
        return 1.0;
    GSettings* settings = g_settings_new(Schema);
    const double factor = g_settings_get_double(settings, Key);
    g_object_unref(settings);
    // The range GNOME's settings allow.
    return factor >= 0.5 && factor <= 3.0 ? factor : 1.0;
}

} // namespace

void scaleByTextSize() {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("wayland") || !onGnome() ||
        !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    const double factor = gnomeTextSize();
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

} // namespace screens::platform
