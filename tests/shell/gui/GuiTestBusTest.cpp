// GTK starts a session bus for its display where none is given and dbus-x11 is installed
// (dbus-launch --autolaunch); that bus ends with the display's server, and the toolkit's
// connection to it then ends the test program. A GUI test program and the programs it starts
// get no session bus but one the runner gave them, on any machine.
#include <gtest/gtest.h>

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScratchFolder.h"

TEST(GuiTestBusTest, NoSessionBusIsStartedForTheTestsDisplay) {
    // A dbus-launch first on the path, as dbus-x11 installs it, notes each start.
    const ScratchFolder folder;
    const std::filesystem::path launcher = folder.Path() / "dbus-launch";
    const std::filesystem::path started = folder.Path() / "started";
    std::ofstream(launcher) << "#!/bin/sh\ntouch '" << started.string() << "'\nexit 1\n";
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.Path().string() + ":" + path).c_str(), 1);

    GError* error = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    setenv("PATH", path.c_str(), 1);
    g_free(address);
    if (error) g_error_free(error);
    EXPECT_FALSE(std::filesystem::exists(started));
    // The programs a test starts take the same road.
    EXPECT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
}
