// The X server's settings manager of the XSETTINGS protocol, as a desktop's
// settings daemon is one (Cinnamon's, MATE's and Xfce's write the GTK theme
// their Themes dialogs choose as Net/ThemeName): GTK follows its settings,
// and so does Qt's GTK platform theme. The test that holds one is the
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
#include <xcb/xcb.h>

namespace testing_support {

class XSettingsManager {
public:
    // Owns the screen's settings selection, with the string settings given.
    explicit XSettingsManager(std::map<std::string, std::string> settings)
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
        const xcb_atom_t selection = atom("_XSETTINGS_S0");
        xcb_set_selection_owner(connection_, window_, selection, XCB_CURRENT_TIME);
        // The protocol's word that a manager has come.
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.format = 32;
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = window_;
        xcb_send_event(connection_, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&manager));
        roundTrip();
    }
    ~XSettingsManager() { xcb_disconnect(connection_); }
    XSettingsManager(const XSettingsManager&) = delete;
    XSettingsManager& operator=(const XSettingsManager&) = delete;

    // Changes one string setting, as the daemon does when the player chooses.
    void set(const std::string& name, const std::string& value) {
        settings_[name] = value;
        publish();
    }

private:
    // Every setting in a new serial of the property, in this client's byte
    // order: order, serial and count; then each string setting as its type
    // (1), its name's length and name, its serial, its value's length and
    // value, each padded to four bytes.
    void publish() {
        ++serial_;
        QByteArray data(12, '\0');
        data[0] = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 0 : 1;
        auto card = [&data](std::uint32_t value, int bytes) {
            data.append(reinterpret_cast<const char*>(&value), bytes);
        };
        auto padded = [&data](const std::string& text) {
            data.append(text.data(), qsizetype(text.size()));
            data.append(qsizetype((4 - text.size() % 4) % 4), '\0');
        };
        std::memcpy(data.data() + 4, &serial_, 4);
        const auto count = std::uint32_t(settings_.size());
        std::memcpy(data.data() + 8, &count, 4);
        for (const auto& [name, value] : settings_) {
            data.append(char(1)).append('\0');
            card(std::uint32_t(name.size()), 2);
            padded(name);
            card(serial_, 4);
            card(std::uint32_t(value.size()), 4);
            padded(value);
        }
        const xcb_atom_t property = atom("_XSETTINGS_SETTINGS");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, property, property, 8,
                            std::uint32_t(data.size()), data.constData());
        roundTrip();
    }

    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    // Returns once the server has carried out every request sent before.
    void roundTrip() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    std::map<std::string, std::string> settings_;
    xcb_window_t window_ = 0;
    std::uint32_t serial_ = 0;
};

} // namespace testing_support
