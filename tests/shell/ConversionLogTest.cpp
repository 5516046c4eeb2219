// The interactive conversion reports where the user reads it, as batch mode reports on its
// console: a converter that reports as it goes runs inside the message log window, and the
// notes that another converter leaves behind are shown in the message log window after the run.
#include <gtest/gtest.h>

#include "conversion/framework/TestcaseConverterDlg.h"
#include "platform/Progress.h"
#include "platform/Registry.h"
#include "platform/UserFolders.h"
#include "shell/ConversionLog.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"
#include "FrameDoubles.h"

namespace {

// Reports its start and, when given one, leaves a note as it finishes.
class ReportingConverter : public CTestcaseConverter {
public:
    ReportingConverter(Progress* progress, std::string start, std::string note)
        : progress_(progress), start_(std::move(start)), note_(std::move(note)) {}

    int Init(std::string projectName, std::string scriptFolder, std::string exePath, std::string workingFolder,
             std::string parameters) override {
        if (progress_ && !start_.empty()) progress_->AddLogText(start_);
        return CTestcaseConverter::Init(projectName, scriptFolder, exePath, workingFolder, parameters);
    }
    int Finish() override {
        if (progress_ && !note_.empty()) progress_->AddLogText(note_);
        return 1;
    }

private:
    Progress* progress_;
    std::string start_;
    std::string note_;
};

constexpr int kLoggingFormat = 7;
constexpr int kNotingFormat = 1;
constexpr int kQuietFormat = 2;
const std::string kNote = "3 character(s) that the 8-bit file Main.t cannot hold were written as \"?\".";

class ConversionLogTest : public ProjectTest {
protected:
    ConversionLogTest() {
        const auto make = [](std::string start, std::string note) {
            return [start, note](const ConverterSettings& settings) {
                return std::make_unique<ReportingConverter>(settings.progress, start, note);
            };
        };
        UserFolders folders;
        folders.scripts = scripts_.Path();
        SetUserFolders(folders);
        table_ = {
            {{kLoggingFormat}, ConversionRoad::PerPackage, make("Starting UFT", ""), nullptr, nullptr, true},
            {{kNotingFormat}, ConversionRoad::PerPackage, make("", kNote)},
            {{kQuietFormat}, ConversionRoad::PerPackage, make("", "")},
        };
    }

    int Convert(int format) {
        // The format of the last conversion comes first.
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "TCC_OUTPUT_FORMAT",
                            std::to_string(format), kRegistryText);
        CTestcaseConverterDlg driver(table_);
        return ConvertWithMessageLog(driver, [this](CMessageLogDlg& log) { return window_.RunMessageLog(log); }, nullptr, nullptr);
    }

    ScratchFolder scripts_;
    ConverterTable table_;
    FakeWindow window_;
};

const std::vector<std::string> kNoTestCases = {
    "There are no test cases for the selected object.",
    "You have to generate test cases before you can convert them! [W0516]",
};

}  // namespace

TEST_F(ConversionLogTest, AConverterThatReportsAsItGoesRunsInsideTheLogWindow) {
    EXPECT_EQ(Convert(kLoggingFormat), 1);
    EXPECT_EQ(window_.logTitles, std::vector<std::string>{"UFT Export Status"});
    std::vector<std::string> lines = {"Starting UFT"};
    lines.insert(lines.end(), kNoTestCases.begin(), kNoTestCases.end());
    EXPECT_EQ(window_.logLines, lines);
    EXPECT_TRUE(TestInteraction().Texts().empty());
}

TEST_F(ConversionLogTest, TheNotesOfAnotherConverterFollowInTheLogWindowAndAQuietOneOpensNone) {
    EXPECT_EQ(Convert(kNotingFormat), 1);
    EXPECT_EQ(window_.logTitles, std::vector<std::string>{"Test Case Conversion Status"});
    EXPECT_EQ(window_.logLines, std::vector<std::string>{kNote});
    // Its closing report stays a message box, as without a note.
    EXPECT_EQ(TestInteraction().Texts().size(), 1u);

    window_.logTitles.clear();
    EXPECT_EQ(Convert(kQuietFormat), 1);
    EXPECT_TRUE(window_.logTitles.empty());
}
