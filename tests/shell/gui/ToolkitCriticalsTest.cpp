// A critical warning of the toolkit, or a warning of GTK itself, fails the GUI test during which it
// came.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <glib.h>

#include <string>
#include <vector>

#include "tests/support/gui/ToolkitCriticals.h"

namespace {

// A check inside GLib that fails, as one inside GTK does: it logs a critical and goes on.
void FailACheckOfTheToolkit() { g_hash_table_size(nullptr); }

// What the end of a test does after such a check.
void FailACheckAndEndTheTest() {
    FailACheckOfTheToolkit();
    FailOnToolkitCriticals("during the test");
}

}  // namespace

TEST(ToolkitCriticalsTest, ACriticalIsNotedWithItsDomainAndText) {
    FailACheckOfTheToolkit();
    EXPECT_THAT(TakeToolkitCriticals(),
                testing::ElementsAre("GLib: g_hash_table_size: assertion 'hash_table != NULL' failed"));
    EXPECT_TRUE(TakeToolkitCriticals().empty());
}

TEST(ToolkitCriticalsTest, EachCriticalFailsTheTestItCameIn) {
    EXPECT_NONFATAL_FAILURE(FailACheckAndEndTheTest(), "GTK complaint during the test: GLib: g_hash_table_size");
}

// GTK's and GDK's warnings count (a widget drawn before it was laid out); other domains' warnings
// tell of the machine (no settings store to write to) and do not.
TEST(ToolkitCriticalsTest, WarningsCountOnlyInTheToolkitsOwnDomains) {
    const struct {
        const char* domain;
        std::vector<std::string> noted;
    } cases[] = {
        {"Gtk", {"Gtk warning: a gadget drawn too small"}},
        {"Gdk", {"Gdk warning: a gadget drawn too small"}},
        {"dconf", {}},
        {"GLib-GIO", {}},
    };
    for (const auto& c : cases) {
        g_log(c.domain, G_LOG_LEVEL_WARNING, "a gadget drawn too small");
        EXPECT_EQ(TakeToolkitCriticals(), c.noted) << c.domain;
    }
}
