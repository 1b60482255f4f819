// SPDX-License-Identifier: MIT
// A desktop's settings daemon reduced to one setting: it owns the screen's
// XSETTINGS selection and announces the GTK theme name Net/ThemeName, first
// THEME, then, each time it is sent SIGHUP, the last line of THEME_FILE.
// Prints "ready" once it owns the selection and "announced NAME" for each
// name it announces. Usage: xsettings_theme THEME THEME_FILE
#include <xcb/xcb.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t nextTheme = 0;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

void append32(std::vector<std::uint8_t> &data, std::uint32_t value)
{
    for (int byte = 0; byte < 4; ++byte)
        data.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

void appendPadded(std::vector<std::uint8_t> &data, const std::string &text)
{
    data.insert(data.end(), text.begin(), text.end());
    data.resize((data.size() + 3) / 4 * 4, 0);
}

// The settings as the XSETTINGS protocol lays them out, least
// significant byte first: one string setting.
std::vector<std::uint8_t> settings(std::uint32_t serial, const std::string &theme)
{
    const std::string name = "Net/ThemeName";
    std::vector<std::uint8_t> data = {0, 0, 0, 0}; // byte order LSBFirst, 3 unused
    append32(data, serial);
    append32(data, 1);
    data.push_back(1); // a string
    data.push_back(0);
    data.push_back(static_cast<std::uint8_t>(name.size()));
    data.push_back(static_cast<std::uint8_t>(name.size() >> 8));
    appendPadded(data, name);
    append32(data, serial); // last changed
    append32(data, static_cast<std::uint32_t>(theme.size()));
    appendPadded(data, theme);
    return data;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s THEME THEME_FILE\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    xcb_screen_t *screen = screens.data;

    const xcb_window_t owner = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t selection = atom(connection, ("_XSETTINGS_S" + std::to_string(screenNumber)).c_str());
    const xcb_atom_t property = atom(connection, "_XSETTINGS_SETTINGS");
    std::uint32_t serial = 0;
    const auto announce = [&](const std::string &theme) {
        const std::vector<std::uint8_t> data = settings(serial++, theme);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, owner, property, property, 8,
                            static_cast<std::uint32_t>(data.size()), data.data());
        xcb_flush(connection);
        std::printf("announced %s\n", theme.c_str());
        std::fflush(stdout);
    };
    announce(argv[1]);

    xcb_set_selection_owner(connection, owner, selection, XCB_CURRENT_TIME);
    // Clients waiting for a settings manager learn of this one from the root.
    xcb_client_message_event_t manager{};
    manager.response_type = XCB_CLIENT_MESSAGE;
    manager.format = 32;
    manager.window = screen->root;
    manager.type = atom(connection, "MANAGER");
    manager.data.data32[0] = XCB_CURRENT_TIME;
    manager.data.data32[1] = selection;
    manager.data.data32[2] = owner;
    xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&manager));
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner == owner;
    std::free(reply);
    if (!owned) {
        std::fprintf(stderr, "another settings manager owns the selection\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::signal(SIGHUP, [](int) { nextTheme = 1; });
    for (;;) {
        pause();
        if (!nextTheme)
            continue;
        nextTheme = 0;
        std::ifstream themes(argv[2]);
        std::string line, theme;
        while (std::getline(themes, line))
            theme = line;
        if (!theme.empty())
            announce(theme);
    }
}
