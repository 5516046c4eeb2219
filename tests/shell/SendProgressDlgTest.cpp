// The rules of the close's progress window: what it says of the bytes VORNAK's side took, its bar,
// and Stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/SendProgressDlg.h"

TEST(SendProgressDlgTest, TheWindowCountsWhatVornaksSideTookInKilobytes) {
    struct Case {
        std::uint64_t acknowledged;
        std::uint64_t total;
        const char* text;
        int position;
        int range;
    };
    const Case cases[] = {
        {0, 0, "Sending to VORNAK Test Manager: 0 of 0 KB", 0, 1},
        {0, 1023, "Sending to VORNAK Test Manager: 0 of 0 KB", 0, 1},
        {2u << 20, 24u << 20, "Sending to VORNAK Test Manager: 2048 of 24576 KB", 2048, 24577},
        // All taken: the bar stops short of its end, which would close the window by itself.
        {24u << 20, 24u << 20, "Sending to VORNAK Test Manager: 24576 of 24576 KB", 24576, 24577},
        // Beyond what an int counts.
        {std::uint64_t{1} << 50, std::uint64_t{1} << 51, "Sending to VORNAK Test Manager: 2147483646 of 2147483646 KB",
         2147483646, 2147483647},
    };
    for (const Case& c : cases) {
        CSendProgressDlg dialog;
        dialog.OnReport(c.acknowledged, c.total);
        EXPECT_EQ(dialog.GetText(), c.text);
        EXPECT_EQ(dialog.GetPosition(), c.position) << c.text;
        EXPECT_EQ(dialog.GetRange(), c.range) << c.text;
        EXPECT_LT(dialog.GetPosition(), dialog.GetRange()) << c.text;
    }
}

TEST(SendProgressDlgTest, StopHoldsForTheRestOfTheWait) {
    CSendProgressDlg dialog;
    EXPECT_EQ(dialog.GetTitle(), "Save/Send Changes");
    EXPECT_STREQ(CSendProgressDlg::kStopLabel, "Stop");
    dialog.OnReport(1024, 4096);
    EXPECT_FALSE(dialog.IsStopped());
    dialog.OnStop();
    dialog.OnReport(2048, 4096);
    EXPECT_TRUE(dialog.IsStopped());
    EXPECT_EQ(dialog.GetText(), "Sending to VORNAK Test Manager: 2 of 4 KB");
}
