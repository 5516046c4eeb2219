#pragma once
// The toolkit's critical warnings (a check inside GTK or GLib that failed, such as a widget laid
// out with a size below zero) and GTK's own warnings (a widget drawn before it was laid out) still
// go to standard error; each one also fails the GUI test during which it came, or the run when it
// came outside any test, so that a new one shows at once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Starts noting them in GLib's log and adds the listener that fails the test.
void WatchToolkitCriticals(::testing::TestEventListeners& listeners);
// The ones noted since the last call, each as "<domain>: <message>" (a warning as "<domain>
// warning: <message>"); the list starts anew.
std::vector<std::string> TakeToolkitCriticals();
// A failure of the current test (or of the run) for each one noted since the last call.
void FailOnToolkitCriticals(const char* when);
