// A critical warning of the toolkit fails the GUI test during which it came.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <glib.h>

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
    EXPECT_NONFATAL_FAILURE(FailACheckAndEndTheTest(), "GTK critical warning during the test: GLib: g_hash_table_size");
}
