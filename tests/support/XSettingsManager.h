// The X server's settings manager of the XSETTINGS protocol, as a desktop's
// settings daemon is one: GNOME's gives a new display scale or Large Text as
// the fonts' resolution, Xft/DPI; Cinnamon's, MATE's and Xfce's give the GTK
// theme their Themes dialogs choose as Net/ThemeName. Qt follows the first,
// GTK and Qt's GTK platform theme the second. The test that holds one is the
// manager itself, before the game's application starts.
#pragma once

#include <QByteArray>
#include <QSysInfo>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <xcb/xcb.h>

namespace testing_support {

// An atom of the X server, interned.
inline xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Returns once the server has carried out every request sent before.
inline void roundTrip(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

class XSettingsManager {
public:
    // A setting's value: a string, or an integer (Xft/DPI is the resolution
    // times 1024).
    using Value = std::variant<std::string, std::int32_t>;

    // Owns the screen's settings selection, with the settings given.
    explicit XSettingsManager(std::map<std::string, Value> settings)
        : connection_(xcb_connect(nullptr, nullptr)), settings_(std::move(settings)) {
        if (xcb_connection_has_error(connection_) != 0) {
            std::printf("no X display for the settings manager\n");
            std::exit(2);
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        publish();
        const xcb_atom_t selection = internAtom(connection_, "_XSETTINGS_S0");
        xcb_set_selection_owner(connection_, window_, selection, XCB_CURRENT_TIME);
        // The protocol's word that a manager has come.
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.window = screen->root;
        manager.type = internAtom(connection_, "MANAGER");
        manager.format = 32;
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = window_;
        xcb_send_event(connection_, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&manager));
        roundTrip(connection_);
    }
    ~XSettingsManager() { xcb_disconnect(connection_); }
    XSettingsManager(const XSettingsManager&) = delete;
    XSettingsManager& operator=(const XSettingsManager&) = delete;

    // Changes one setting, as the daemon does when the player chooses.
    void set(const std::string& name, Value value) { set({{name, std::move(value)}}); }

    // Changes some settings in one new serial, as a daemon does for one choice.
    void set(const std::map<std::string, Value>& changes) {
        for (const auto& [name, value] : changes)
            settings_[name] = value;
        publish();
    }

    // The settings as a manager's property holds them, in this client's byte
    // order: order, serial and count; then each setting as its type (0 an
    // integer, 1 a string), its name's length and name, its serial, and its
    // value (an integer, or a string's length and the string), each part
    // padded to four bytes.
    static QByteArray encoded(const std::map<std::string, Value>& settings, std::uint32_t serial) {
        QByteArray data(12, '\0');
        data[0] = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 0 : 1;
        auto card = [&data](std::uint32_t value, int bytes) {
            data.append(reinterpret_cast<const char*>(&value), bytes);
        };
        auto padded = [&data](const std::string& text) {
            data.append(text.data(), qsizetype(text.size()));
            data.append(qsizetype((4 - text.size() % 4) % 4), '\0');
        };
        std::memcpy(data.data() + 4, &serial, 4);
        const auto count = std::uint32_t(settings.size());
        std::memcpy(data.data() + 8, &count, 4);
        for (const auto& [name, value] : settings) {
            const auto* text = std::get_if<std::string>(&value);
            data.append(char(text != nullptr ? 1 : 0)).append('\0');
            card(std::uint32_t(name.size()), 2);
            padded(name);
            card(serial, 4);
            if (text != nullptr) {
                card(std::uint32_t(text->size()), 4);
                padded(*text);
            } else {
                card(std::uint32_t(std::get<std::int32_t>(value)), 4);
            }
        }
        return data;
    }

private:
    // Every setting in a new serial of the property.
    void publish() {
        const QByteArray data = encoded(settings_, ++serial_);
        const xcb_atom_t property = internAtom(connection_, "_XSETTINGS_SETTINGS");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, property, property, 8,
                            std::uint32_t(data.size()), data.constData());
        roundTrip(connection_);
    }

    xcb_connection_t* connection_;
    std::map<std::string, Value> settings_;
    xcb_window_t window_ = 0;
    std::uint32_t serial_ = 0;
};

} // namespace testing_support
