// The converter base: the folders of a run and the names of the files written into them.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "conversion/framework/OutputFormats.h"
#include "platform/CommandLineSettings.h"
#include "platform/MessageBuffer.h"

namespace {

// Opens the base's file naming to the test.
class NamingConverter : public CTestcaseConverter {
public:
    using CTestcaseConverter::ClaimPackageFile;
    using CTestcaseConverter::PackageFilePath;
};

using ConverterBaseTest = ConversionTest;

// Neither "a" nor "b" exists beforehand, so Init must create the whole chain down to the project
// folder "Demo"; the second Init shows that folders already there are accepted.
TEST_F(ConverterBaseTest, InitMakesTheProjectFolderInsideTheScriptFolder) {
    NamingConverter converter;
    const std::filesystem::path scripts = folder_ / "a" / "b";
    ASSERT_EQ(converter.Init("Demo", scripts.string(), "exe", "dir", "-p"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(scripts / "Demo"));
    EXPECT_EQ(converter.GetProjectFolder(), scripts / "Demo");
    EXPECT_EQ(converter.Init("Demo", scripts.string(), "exe", "dir", "-p"), 1) << "existing folders are taken";
}

// Each case makes Init fail at a different step, and the code in the message names it: W0773 when
// a plain file stands where a parent folder must be made, W0774 when the script folder is a file,
// W0776 when the project folder is a file.
TEST_F(ConverterBaseTest, FoldersThatCannotBeMadeOrEnteredAreRefused) {
    std::ofstream(folder_ / "file") << "x";
    std::filesystem::create_directories(folder_ / "scripts" / "Blocked");
    std::ofstream(folder_ / "scripts" / "Plain") << "x";
    const struct {
        std::filesystem::path scripts;
        std::string project;
        std::string message;
    } cases[] = {
        {folder_ / "file" / "sub", "Demo", "Cannot create directory " + (folder_ / "file" / "sub").string() + "! [W0773]"},
        {folder_ / "file", "Demo", "Cannot change into directory " + (folder_ / "file").string() + "! [W0774]"},
        {folder_ / "scripts", "Plain", "Cannot change into directory Plain! [W0776]"},
    };
    for (const auto& c : cases) {
        NamingConverter converter;
        // On failure Init returns 0, leaves its message in the global buffer and sets no project
        // folder.
        EXPECT_EQ(converter.Init(c.project, c.scripts.string(), "", "", ""), 0) << c.message;
        EXPECT_EQ(GetGlobalMessageBuffer(), c.message);
        EXPECT_TRUE(converter.GetProjectFolder().empty());
    }
    // Skipped when running as root, because root ignores the removed write bit; otherwise "New"
    // cannot be made inside the read-only folder and the message names the script folder with
    // W0774.
    if (::geteuid() != 0) {
        std::filesystem::permissions(folder_ / "scripts", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        NamingConverter converter;
        EXPECT_EQ(converter.Init("New", (folder_ / "scripts").string(), "", "", ""), 0);
        EXPECT_EQ(GetGlobalMessageBuffer(), "Cannot change into directory " + (folder_ / "scripts").string() +
                                                "! [W0774]");
    }
}

// SilkTest's test plan and WinRunner's suite name the package files by their whole path in the
// tools' 8-bit code page: a folder that the code page cannot write is refused before anything is
// written. Tools whose files are Unicode take it.
TEST_F(ConverterBaseTest, AFolderTheCodePageCannotNameIsRefusedWhereScriptsNameFilesInIt) {
    // The folder name holds characters that the expected text says code page 1252 cannot hold all
    // of.
    const std::filesystem::path scripts = folder_ / "o \u03a9 \"q\" \u00e4";
    const std::string why =
        "\nThe test scripts name their files by this path in code page 1252, which cannot hold all of its "
        "characters.";
    // Both tools report a creation failure followed by the code-page reason, SilkTest with W0773
    // and WinRunner with W0782.
    const std::pair<int, std::string> refusals[] = {
        {kFormatSilkTest, "Cannot create directory " + (scripts / "Demo").string() + "! [W0773]" + why},
        {kFormatWinRunner, "Cannot create directory " + (scripts / "Demo").string() + "! [W0782]" + why},
    };
    // Exactly one message per format and no folder left behind show that the check runs before any
    // directory is made.
    for (const auto& [format, message] : refusals) {
        TestInteraction().messages.clear();
        GetCommandLineSettings().scriptPath = scripts.string();
        ConvertInBatch(format);
        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{message}) << format;
        EXPECT_FALSE(std::filesystem::exists(scripts)) << format;
    }
    // Ranorex, whose files are Unicode, accepts the same path and creates the project folder in
    // it.
    GetCommandLineSettings().scriptPath = scripts.string();
    ConvertInBatch(kFormatRanorex);
    EXPECT_TRUE(std::filesystem::is_directory(scripts / "Demo"));
}

// Every tool makes its folders and files from the project's name by the one mapping.
TEST_F(ConverterBaseTest, EveryToolMapsTheProjectNameAlike) {
    // The quotes and angle brackets each become an underscore, so "Shop \"<v2>\"" maps to "Shop
    // __v2__".
    app.SetName("Shop \"<v2>\"");
    for (const int format : {kFormatSilkTest, kFormatWinRunner, kFormatRanorex, kFormatUft, kFormatTestPartner}) {
        // The script folder is emptied before each format so the listing holds only that format's
        // output.
        std::filesystem::remove_all(Scripts());
        ConvertInBatch(format);
        std::vector<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(Scripts())) made.push_back(entry.path().filename());
        EXPECT_EQ(made, std::vector<std::string>{"Shop __v2__"}) << format;
        // Ranorex also makes a folder of the same mapped name inside its project folder.
        if (format == kFormatRanorex) {
            EXPECT_TRUE(std::filesystem::is_directory(Scripts() / "Shop __v2__" / "Shop __v2__")) << format;
        }
    }
}

TEST_F(ConverterBaseTest, PackageFilesStayInTheProjectFolderAndNeverShareAName) {
    NamingConverter converter;
    // The slash becomes an underscore, so "../Demo" becomes ".._Demo" and the project folder stays
    // directly under the script folder.
    ASSERT_EQ(converter.Init("../Demo", Scripts().string(), "", "", ""), 1);
    const std::filesystem::path project = Scripts() / ".._Demo";
    EXPECT_EQ(converter.GetProjectFolder(), project);

    // Package names are mapped the same way; a bare ".." turns into "_" so it cannot name the
    // parent folder.
    EXPECT_EQ(converter.PackageFilePath("../../etc/passwd", ".txt"), project / ".._.._etc_passwd.txt");
    EXPECT_EQ(converter.PackageFilePath("..", ".txt"), project / "_.txt");
    // ClaimPackageFile reserves the name; PackageFilePath only proposes the next free one, which
    // is why "LOGIN" can still take "_2" afterwards, and names compare without regard to case.
    EXPECT_EQ(converter.ClaimPackageFile("Login", ".txt"), project / "Login.txt");
    EXPECT_EQ(converter.PackageFilePath("Login", ".txt"), project / "Login_2.txt") << "the next package";
    EXPECT_EQ(converter.ClaimPackageFile("LOGIN", ".txt"), project / "LOGIN_2.txt");
    // "Login_2" is already taken by "LOGIN_2" under case-insensitive comparison, so it receives
    // its own suffix; the ".csv" file does not clash because its extension differs.
    EXPECT_EQ(converter.ClaimPackageFile("Login_2", ".txt"), project / "Login_2_2.txt");
    EXPECT_EQ(converter.ClaimPackageFile("Login", ".csv"), project / "Login.csv");

    // A second Init forgets all claimed names.
    ASSERT_EQ(converter.Init("../Demo", Scripts().string(), "", "", ""), 1);
    EXPECT_EQ(converter.PackageFilePath("Login", ".txt"), project / "Login.txt") << "a new run starts afresh";
}

// Many packages of one name (a test case per file, named after its transition) take the
// suffixes in turn, past one that a package of that very name took first, whatever the case,
// and a new run starts again at the first.
TEST_F(ConverterBaseTest, PackagesOfOneNameTakeTheSuffixesInTurn) {
    NamingConverter converter;
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(converter.Init("Demo", Scripts().string(), "", "", ""), 1);
        const std::filesystem::path project = converter.GetProjectFolder();
        // Trace: "Case_3" is claimed first, so the third "Case" skips 3 and gets 4; "CASE.XML"
        // gets 5, the comparison ignoring case in the extension too; "Case_6" takes 6 itself; the
        // proposal for "case" skips to 7 without reserving it, so the loop starts its claims at 7.
        EXPECT_EQ(converter.ClaimPackageFile("Case_3", ".xml"), project / "Case_3.xml");
        EXPECT_EQ(converter.ClaimPackageFile("Case", ".xml"), project / "Case.xml");
        EXPECT_EQ(converter.ClaimPackageFile("Case", ".xml"), project / "Case_2.xml");
        EXPECT_EQ(converter.ClaimPackageFile("Case", ".xml"), project / "Case_4.xml");
        EXPECT_EQ(converter.ClaimPackageFile("CASE", ".XML"), project / "CASE_5.XML");
        EXPECT_EQ(converter.ClaimPackageFile("Case_6", ".xml"), project / "Case_6.xml");
        EXPECT_EQ(converter.PackageFilePath("case", ".xml"), project / "case_7.xml");
        EXPECT_EQ(converter.ClaimPackageFile("Case", ".txt"), project / "Case.txt");
        for (int suffix = 7; suffix <= 40; ++suffix)
            EXPECT_EQ(converter.ClaimPackageFile("Case", ".xml"), project / ("Case_" + std::to_string(suffix) + ".xml"));
    }
}

}  // namespace
