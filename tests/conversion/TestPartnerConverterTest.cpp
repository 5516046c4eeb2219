// The TestPartner converter: asset files in UTF-16 with a Base64 script per test case, the test
// suite with the custom functions and the main script, and what a run reports.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "SilkTestWindows.h"
#include "XmlLint.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/testpartner/TestPartnerTCC.h"
#include "model/TransitionKav.h"
#include "model/Win32Styles.h"
#include "platform/InstallationData.h"
#include "platform/MessageBuffer.h"
#include "platform/Registry.h"
#include "platform/TextUtil.h"
#include "tests/support/Refusal.h"

namespace {

// Passed as the guiId of the browser, the frame and the page button that the attach test builds.
constexpr int kWeb = 995;

// One script or shared module of an asset file, its Base64 text decoded.
struct Asset {
    // The element's tag as it appears before the Name attribute, such as Script or SharedModule in
    // the expected lists below.
    std::string kind;
    // The raw Name attribute value, still XML-escaped, which is why the suite test compares it
    // with EscapeText.
    std::string name;
    // Decoded from the Base64 body into UTF-8, so the expected scripts can be written as plain
    // strings with \n line ends.
    std::string text;
    // Memberwise equality lets EXPECT_EQ compare whole vectors of assets. With the printer below,
    // a mismatch shows each asset's kind, name and full text.
    bool operator==(const Asset&) const = default;
};

// gtest uses this to print an Asset when a vector comparison fails, so the failure shows readable
// script text.
std::ostream& operator<<(std::ostream& out, const Asset& asset) {
    return out << asset.kind << " " << asset.name << ":\n" << asset.text;
}

// Decodes Base64 whose bytes are UTF-16 code units, low byte first, and returns the text as UTF-8.
// Characters outside the alphabet are skipped, so the '=' padding and the '\r' breaks that the
// encoder inserts need no handling of their own.
std::string DecodeBase64(const std::string& encoded) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    // Only the lowest count bits of bits are still unread, so bits shifted beyond them never
    // matter.
    unsigned bits = 0;
    int count = 0;
    for (const char c : encoded) {
        const size_t value = alphabet.find(c);
        if (value == std::string::npos) continue;
        // Each character adds six bits, and once eight or more are pending the oldest eight become
        // a byte. Four characters give three bytes: 6 pending, then 12 (a byte, 4 left), 10 (a
        // byte, 2 left), 8 (a byte, 0 left).
        bits = bits << 6 | static_cast<unsigned>(value);
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8) & 0xFF);
    }
    // Bytes pair up low byte first, so 0x41 then 0x00 give the unit 0x0041. An odd last byte is
    // dropped, and a surrogate pair stays as two units for Utf16ToUtf8 to join.
    std::u16string units;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    return Utf16ToUtf8(units);
}

// Returns the text between the first begin at or after from and the next end after it. It is empty
// when begin is missing. When end is missing it is the rest of the text, because substr clamps the
// oversized length that npos produces.
std::string Between(const std::string& text, const std::string& begin, const std::string& end, size_t from = 0) {
    const size_t start = text.find(begin, from);
    if (start == std::string::npos) return {};
    return text.substr(start + begin.size(), text.find(end, start + begin.size()) - start - begin.size());
}

// Builds the dialog Login with a button, an input field and a captioned child dialog, and tags
// them. It also adds the task SignIn, so every test converts into Folder() under the project name
// My Proj.
class TestPartnerConverterTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        // Fixes the clock so that the conversion time in each script header and in the asset dates
        // is the same on every run; the exact-text expectations rely on this.
        InstallFixedClock();
        app.SetName("My Proj");
        app.SetKeyboard(1);
        login_ = AddSpecWindow(project, "Login", nullptr,
                               {.type = kWndDialogBox, .caption = "Log in", .style = win32::WS_CAPTION});
        ok_ = AddSpecWindow(project, "OK", login_, {.caption = "OK"});
        // The numId 1001 becomes the control's identification, ID='1001', in the statements.
        name_ = AddSpecWindow(project, "Name", login_, {.type = kWndInputField, .numId = 1001});
        // Sub is a captioned child dialog with a control id, which the attach test expects to be
        // reached through Login with tpAttachChild.
        sub_ = AddSpecWindow(project, "Sub", login_,
                             {.type = kWndDialogBox, .caption = "Sub", .numId = 5, .style = win32::WS_CAPTION});
        // Only the Login tree is tagged here. Tests that add other top windows tag those
        // themselves before converting.
        GenerateTestPartnerTags(*login_, 0);
        // Test cases of this task are named SignIn_001, SignIn_002 and so on by their number, and
        // they go into the package file SignIn.xml.
        task_ = project.AddTask("SignIn", root_);
    }

    // The output folder keeps the project name's space, unlike the module names inside the
    // scripts, which turn it into an underscore.
    std::filesystem::path Folder() const { return Scripts() / "My Proj"; }

    // The comment is written after the statement. A non-zero delay in milliseconds adds a Pause
    // line labelled with the comment.
    CTestStep* AddEventStep(CTestCase* testCase, const std::string& name, CWindowKav* window, const std::string& event,
                            const std::string& comment = {}, int delay = 0) {
        CTestStep* step = AddStep(testCase, name, window);
        step->SetEvent(event);
        step->SetComment(comment);
        step->SetDelay(delay);
        return step;
    }

    // The assets of the file in order.
    static std::vector<Asset> Assets(const std::filesystem::path& file) {
        // The file is UTF-16 and is read back as UTF-8 so that plain string searches work on it.
        const std::string text = ReadUtf16(file);
        std::vector<Asset> assets;
        // Every ' Name="' attribute marks one asset. The leading space keeps ProjectName="..."
        // from matching, and ++at makes the next search start past this match.
        for (size_t at = 0; (at = text.find(" Name=\"", at)) != std::string::npos; ++at) {
            // The nearest '<' before the attribute opens the asset's element, whose tag runs up to
            // the space.
            const size_t open = text.rfind('<', at);
            // The Base64 body that follows this Name attribute is taken as this asset's text.
            assets.push_back({text.substr(open + 1, at - open - 1), Between(text, " Name=\"", "\"", open),
                              DecodeBase64(Between(text, "Encoding=\"Base64\">", "</Text>", at))});
        }
        return assets;
    }

    // The script's text from its steps on: the lines after the header.
    static std::string Steps(const std::string& script) {
        // This marker ends the header of each test-case script, so the returned text starts with
        // the first attach statement.
        const std::string begin = "\t'-- Execute Testcase --\n";
        const size_t start = script.find(begin);
        // When the marker is missing, the whole script comes back behind a prefix, so a failing
        // EXPECT_EQ shows what was written instead.
        return start == std::string::npos ? "no steps in " + script : script.substr(start + begin.size());
    }

    CWindowKav* login_ = nullptr;
    CWindowKav* ok_ = nullptr;
    CWindowKav* name_ = nullptr;
    CWindowKav* sub_ = nullptr;
    CTaskKav* task_ = nullptr;
};

// Two test cases of one task become two scripts in SignIn.xml. The suite file holds the custom
// functions as a shared module and a main script that runs every script in order.
TEST_F(TestPartnerConverterTest, EachPackageIsAnAssetFileAndTheSuiteRunsEveryScript) {
    CTestCase* first = AddTaskTestCase(task_, 1, 0);
    // The comment and the 500 ms delay give the statement a trailing comment and a Pause line
    // labelled 'Delay of wait'.
    AddEventStep(first, "Press", ok_, "Click", "wait", 500);
    // The CR LF in the comment becomes a space, so the comment stays on the statement's line.
    AddEventStep(first, "Enter", name_, "Input(\"ann\")", "Type the\r\nname");
    // Commands without a window become a user-defined block. <enter> is rewritten to {Enter}, and
    // each following line gets a further indent, as the expected text shows.
    AddStep(first, "Own code", nullptr)->SetCommands("Foo <enter>\r\nBar");
    // A step on a window without an event writes no statement.
    AddStep(first, "Nothing", name_);
    AddEventStep(first, "Again", ok_, "Click");
    AddEventStep(AddTaskTestCase(task_, 2, 0), "Press", ok_, "Click");
    app.SetExePath("C:\\App\\app.exe");
    ConvertInBatch(kFormatTestPartner);
    // No message means the run succeeded. ASSERT stops here so that the file checks below do not
    // fail for an unrelated reason.
    ASSERT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    // FilesBelow lists every file under the folder, so any extra output file would show up here.
    EXPECT_EQ(FilesBelow(Folder()), (std::vector<std::string>{"SignIn.xml", "TESTSUITE.xml"}));
    // The project name's space becomes an underscore in My_Proj_INCLUDES. The path from SetExePath
    // is started by a Shell line before the first test step.
    const std::string header = "Sub Main()\n \n \n'Converted by KAVRO on 17.05.2024 at 09:30:00\n \n "
                               "\t'-- Include KAVRO Custom VB Functions --\n\tInclude \"My_Proj_INCLUDES\"\n \n"
                               "\t'-- Start new instance of the application under test --\n"
                               "\tShell \"C:\\App\\app.exe\", vbNormalFocus\n \n \t'-- Execute Testcase --\n";
    // All steps of both scripts lie in the Login dialog, so each script attaches to it once and
    // every step shares that attach.
    const std::string attachLogin = "\n\tWindow(\"Caption='Log in'\").Attach\n";
    const std::string trailer = "\n \nEnd Sub\n \n \n";
    EXPECT_EQ(Assets(Folder() / "SignIn.xml"),
              (std::vector<Asset>{
                  {"Script", "SignIn_001",
                   header + attachLogin +
                       "\t\tButton(\"Caption='OK'\").Click\t\t' wait\n"
                       "\t\tPause 500, tpPauseMilliSeconds\t\t' Delay of wait\n"
                       "\t\tEditBox(\"ID='1001'\").SetText \"ann\"\t\t' Type the name\n"
                       "\t\t'-- BEGIN User-defined code -----------\n \tFoo {Enter}\n \t \tBar\n"
                       " \t \t'-- END User-defined code -------------\n\t\t' \n"
                       "\t\tButton(\"Caption='OK'\").Click\t\t' \n" +
                       trailer},
                  {"Script", "SignIn_002", header + attachLogin + "\t\tButton(\"Caption='OK'\").Click\t\t' \n" + trailer},
              }));

    // The shared module must equal the installed functions file byte for byte. The file is read in
    // binary so that no line-end translation happens.
    std::ifstream functionsFile(GetInstallationDataFile("TpIncludes.vb"), std::ios::binary);
    const std::string functions{std::istreambuf_iterator<char>(functionsFile), {}};
    // Guards against an empty functions file, which would let an empty shared module match too.
    ASSERT_FALSE(functions.empty());
    // The shared module comes first. The main script then includes it and runs the scripts in
    // test-case order.
    EXPECT_EQ(Assets(Folder() / "TESTSUITE.xml"),
              (std::vector<Asset>{
                  {"SharedModule", "My_Proj_INCLUDES", functions},
                  {"Script", "My_Proj_MAIN",
                   "Sub Main ()\n \n\t'-- Include KAVRO Custom VB Functions --\n\tInclude \"My_Proj_INCLUDES\"\n \n"
                   "\t'-- Execute Testscripts --\n\tRun \"SignIn_001\"\n\tRun \"SignIn_002\"\n\n \nEnd Sub"},
              }));

    // Both files share the envelope: a little-endian byte order mark, the XML declaration and
    // project elements, LF line ends only, and a document that the XML checker accepts.
    for (const char* file : {"SignIn.xml", "TESTSUITE.xml"}) {
        const std::string bytes = ReadBytes(Folder() / file);
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << file;
        const std::string text = ReadUtf16(Folder() / file);
        EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"Unicode\"?>\n<TestPartnerAssets version=\"6.1.0.251\" "
                                     "xmlns:dt=\"urn:schemas-microsoft-com:datatypes\">\n<Projects>\n"
                                     "<Project ProjectName=\"My Proj\">\n"))
            << text;
        // The Base64 bodies break their lines with a lone '\r' (see the Base64 test), so no CR LF
        // pair occurs anywhere in the file.
        EXPECT_EQ(text.find("\r\n"), std::string::npos) << file;
        EXPECT_TRUE(text.ends_with("</Project>\n</Projects>\n</TestPartnerAssets>\n")) << file;
        EXPECT_TRUE(PassesXmlLint(Folder() / file));
    }
    const std::string package = ReadUtf16(Folder() / "SignIn.xml");
    // Each script element carries a fixed metadata block before its Base64 body. It holds the
    // creator, the fixed clock's time as creation and modification date, and the project name.
    EXPECT_NE(package.find("<Script Name=\"SignIn_001\" ActiveVersion=\"1\" Version=\"1\">\n<CTPObject>\n"
                           "<CreatorName dt:dt=\"string\" xml:space=\"preserve\">KAVRO-Converter</CreatorName>\n"
                           "<CreationDate dt:dt=\"string\" xml:space=\"preserve\">2024-05-17T09:30:00</CreationDate>\n"
                           "<LastModifierName dt:dt=\"string\" xml:space=\"preserve\">KAVRO-Converter</LastModifierName>\n"
                           "<LastModifiedDate dt:dt=\"string\" xml:space=\"preserve\">2024-05-17T09:30:00</LastModifiedDate>\n"
                           "<Type dt:dt=\"i4\">3</Type>\n"
                           "<ProjectName dt:dt=\"string\" xml:space=\"preserve\">My Proj</ProjectName>\n"
                           "<Flags dt:dt=\"i4\">2</Flags>\n<CreatedBySchema dt:dt=\"i4\">84</CreatedBySchema>\n"
                           "<Description dt:dt=\"string\"/>\n</CTPObject>\n<CTPScript>\n<ScriptParams>\n"
                           "<InputParameterCount dt:dt=\"ui4\">0</InputParameterCount>\n"
                           "<OutputParameterCount dt:dt=\"ui4\">0</OutputParameterCount>\n</ScriptParams>\n"
                           "<Text dt:dt=\"string\" Encoding=\"Base64\">"),
              std::string::npos)
        << package;
    // An empty References element closes each script after its body.
    EXPECT_NE(package.find("</Text>\n<References dt:dt=\"string\" xml:space=\"preserve\"/>\n</CTPScript>\n</Script>\n"),
              std::string::npos);
    // In the suite, the shared modules come before the scripts.
    EXPECT_NE(ReadUtf16(Folder() / "TESTSUITE.xml").find("</SharedModule>\n</SharedModules>\n<Scripts>\n<Script "),
              std::string::npos);
    // The external reader of this asset format must accept the whole output folder.
    ExpectOutsideReaderAccepts("testpartner_assets.py", Folder());
}

// A window's statements run after the attach statements of its captioned window; they are
// written again only when the captioned window changes.
TEST_F(TestPartnerConverterTest, StepsInOneWindowShareItsAttachStatements) {
    // Shop and Cart are captioned custom windows with the web guiId, so a button below them is
    // reached through a browser attach and a frame attach.
    CWindowKav* browser = AddSpecWindow(project, "Shop", nullptr,
                                        {.type = kWndCustom, .caption = "Shop", .guiId = kWeb, .className = "html_frame",
                                         .style = win32::WS_CAPTION});
    CWindowKav* frame = AddSpecWindow(project, "Cart", browser,
                                      {.type = kWndCustom, .caption = "Cart", .guiId = kWeb, .className = "html_frame",
                                       .style = win32::WS_CAPTION});
    CWindowKav* pay = AddSpecWindow(project, "Pay", frame, {.caption = "Pay", .guiId = kWeb});
    // The browser tree is tagged here, because SetUp only tagged the Login tree.
    GenerateTestPartnerTags(*browser, 0);
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    AddEventStep(testCase, "Press", ok_, "Click");
    // A code step on OK keeps Login's attach, so the Name step after it needs none.
    AddStep(testCase, "Code", ok_)->SetCommands("Beep");
    AddEventStep(testCase, "Enter", name_, "Type(\"x\")");
    AddEventStep(testCase, "Sub", sub_, "Close");
    AddEventStep(testCase, "Pay", pay, "Click");
    AddEventStep(testCase, "Back", ok_, "Click");
    ConvertInBatch(kFormatTestPartner);

    const std::vector<Asset> assets = Assets(Folder() / "SignIn.xml");
    ASSERT_EQ(assets.size(), 1u);
    // Login is attached once for OK, the code and Name. Sub's own caption makes a new attach pair.
    // The page button attaches the browser, then the frame. Returning to OK attaches Login again,
    // because the captioned window changed.
    EXPECT_EQ(Steps(assets[0].text),
              "\n\tWindow(\"Caption='Log in'\").Attach\n"
              "\t\tButton(\"Caption='OK'\").Click\t\t' \n"
              "\t\t'-- BEGIN User-defined code -----------\n \tBeep\n \t \t'-- END User-defined code -------------\n"
              "\t\t' \n"
              "\t\tWindow.Type \"x\"\t\t' \n"
              // A captioned child with a control id is attached through its top window.
              "\n\tWindow(\"Caption='Log in'\").Attach\n\n\tWindow(\"Caption='Sub'\", tpAttachChild).Attach\n"
              "\t\tWindow.Close\t\t' \n"
              // A web page part through every window from the browser down.
              "\n \n\tHTMLBrowser(\"Caption='*Shop - Microsoft Internet Explorer*'\").Attach"
              "\n\tHTMLFrame(\"Name='Cart'\").Attach\n"
              "\t\tHTMLButton(\"Caption='Pay'\").Click\t\t' \n"
              "\n\tWindow(\"Caption='Log in'\").Attach\n"
              "\t\tButton(\"Caption='OK'\").Click\t\t' \n"
              "\n \nEnd Sub\n \n \n");
}

// A web test starts the browser that the machine registers, with the start page.
TEST_F(TestPartnerConverterTest, TheScriptStartsTheApplicationOrTheBrowser) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    // The registered open command of the browser executable, read from the machine hive. Each case
    // writes it, so an empty value clears the one before.
    const std::string key = "SOFTWARE\\Classes\\Applications\\iexplore.exe\\shell\\open\\command";
    // webTest selects the browser launch. exePath is the application path or, for a web test, the
    // start page. start is the expected launch text and is empty when nothing is launched.
    const struct {
        int webTest;
        std::string exePath;
        std::string openCommand;
        std::string start;
    } cases[] = {
        {0, "", "", ""},
        {0, "C:\\a b\\app.exe", "", "\tShell \"C:\\a b\\app.exe\", vbNormalFocus\n \n "},
        {0, "C:\\\"a\"\\app.exe", "", "\tShell \"C:\\\"\"a\"\"\\app.exe\", vbNormalFocus\n \n "},
        {1, "http://shop", "", "\tShell \"iexplore http://shop\", vbNormalFocus\n \n "},
        {1, "http://shop", "\"C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE\" -nohome",
         "\tShell \"C:\\Program Files\\Internet Explorer\\iexplore http://shop\", vbNormalFocus\n \n "},
    };
    // In case 1 no path writes no launch section at all. In case 3 the quotes in the path are
    // doubled inside the literal. In case 5 the folder of the quoted executable in the registered
    // command is kept, the program name is written as in case 4, and the -nohome argument is
    // dropped.
    for (const auto& [webTest, exePath, openCommand, start] : cases) {
        app.SetWebTest(webTest);
        app.SetExePath(exePath);
        WriteRegistryString(SettingsHive::LocalMachine, key, "", openCommand, kRegistryText);
        ConvertInBatch(kFormatTestPartner);
        const std::vector<Asset> assets = Assets(Folder() / "SignIn.xml");
        ASSERT_EQ(assets.size(), 1u);
        const std::string launch = "\t'-- Start new instance of the application under test --\n" + start;
        // Between isolates the text from the Include line to the test-case marker, which is the
        // launch section or nothing.
        EXPECT_EQ(Between(assets[0].text, "\"My_Proj_INCLUDES\"\n \n", "\t'-- Execute Testcase --\n"),
                  start.empty() ? "" : launch)
            << exePath;
    }
}

// Names the loader takes unchecked reach the scripts as literals: the project's in the Include
// lines, a transition's in the suite's Run line.
TEST_F(TestPartnerConverterTest, NamesInScriptsAreLiterals) {
    // The quotes in the project name become underscores in the folder name. The module name keeps
    // them, and its literal doubles them.
    app.SetName("My \"Proj\"");
    app.SetStartWindow(login_);
    // The transition name holds a quote and XML markup characters. Only the quote is doubled in
    // the script text, because the Base64 body keeps the markup away from the XML.
    CTransitionKav* transition = project.AddTransition(login_, "Trans\"<&>");
    project.AddTestCase(1, kTestCaseTransition, nullptr, login_, transition);
    ConvertInBatch(kFormatTestPartner);
    ASSERT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
    const std::filesystem::path folder = Scripts() / "My _Proj_";
    // The space became an underscore and each quote is doubled.
    const std::string include = "\tInclude \"My_\"\"Proj\"\"_INCLUDES\"\n";
    const std::vector<Asset> package = Assets(folder / "Login.xml");
    ASSERT_EQ(package.size(), 1u);
    EXPECT_NE(package[0].text.find(include), std::string::npos) << package[0].text;
    const std::vector<Asset> suite = Assets(folder / "TESTSUITE.xml");
    // The suite holds the shared module and then the main script, so the Run line is in the second
    // asset.
    ASSERT_EQ(suite.size(), 2u);
    EXPECT_NE(suite[1].text.find(include + " \n\t'-- Execute Testscripts --\n\tRun \"Trans\"\"<&>\"\n"),
              std::string::npos)
        << suite[1].text;
    ExpectOutsideReaderAccepts("testpartner_assets.py", folder);
}

// The part before the last underscore is cut to 27 characters and the number is attached again.
// 'Login_with_a_very_long_name' is exactly 27 characters, so _17 follows it. Characters are
// counted, not UTF-8 bytes: in the last case the first 27 characters end with the underscore
// before 'und', so two underscores precede _3. A name without any underscore is left whole.
TEST_F(TestPartnerConverterTest, ScriptNamesKeepTheirNumberWithinTwentySevenCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Login_with_a_very_long_name_of_the_case_17", "Login_with_a_very_long_name_17"},
        {"Login_001", "Login_001"},
        {"Exactly_twentyseven_letters_1", "Exactly_twentyseven_letters_1"},
        {"Longer_than_twentyseven_chars_1", "Longer_than_twentyseven_cha_1"},
        {"NoUnderscoreAtAllInThisVeryLongName", "NoUnderscoreAtAllInThisVeryLongName"},
        {"\u00C4rger_mit_\u00FCberlangen_Namen_und_so_3", "\u00C4rger_mit_\u00FCberlangen_Namen__3"},
    };
    for (const auto& [displayName, expected] : cases)
        EXPECT_EQ(CTestPartnerTCC::ScriptName(displayName), expected) << displayName;
}

// Encode turns the text into UTF-16 code units, low byte first, and encodes those bytes. 'abc' is
// 6 bytes and so 8 characters; a single character is 2 bytes and so one padded group of four.
TEST_F(TestPartnerConverterTest, ScriptsAreBase64OfTheirUtf16UnitsInLinesOfSeventySix) {
    CTPBase64 base64;
    EXPECT_EQ(base64.Encode("abc"), "YQBiAGMA");
    EXPECT_EQ(base64.Encode(""), "");
    EXPECT_EQ(base64.Encode("a"), "YQA=");
    // Characters beyond Latin-1 keep their code units.
    EXPECT_EQ(base64.Encode("\u20AC\u6F22"), "rCAibw==");
    EXPECT_EQ(base64.Encode("ab\u20AC\u20AC"), "YQBiAKwgrCA=") << "a tail of two bytes keeps its second";
    // A character outside the basic plane becomes a surrogate pair of two units and must survive
    // the round trip through the test's decoder.
    EXPECT_EQ(DecodeBase64(base64.Encode("\U0001F600 ok")), "\U0001F600 ok");

    // The breaks fall inside a group of four and inside the padding ("=") at the end; none
    // ends the text.
    const struct {
        // The input length in characters; each character becomes two bytes.
        size_t characters;
        // The encoded length, which counts one character for each break.
        size_t size;
        // The positions of the '\r' characters, 76 apart.
        std::vector<size_t> breaks;
    } lengths[] = {{120, 320 + 4, {76, 152, 228, 304}}, {57, 152 + 2, {76, 152}}, {56, 152 + 2, {76, 152}},
                   {28, 76, {}}};
    // 120 characters are 240 bytes, which give 320 Base64 characters and 4 breaks. 56 characters
    // are 112 bytes, which give 38 groups ending in padding: 152 characters plus 2 breaks, the
    // last break at 152 inside the padding. 28 characters give exactly 76, and a break there would
    // end the text, so there is none.
    for (const auto& [characters, size, breaks] : lengths) {
        const std::string text(characters, 'x');
        const std::string encoded = base64.Encode(text);
        ASSERT_EQ(encoded.size(), size) << characters;
        std::vector<size_t> found;
        for (size_t at = 0; at < encoded.size(); ++at)
            if (encoded[at] == '\r') found.push_back(at);
        EXPECT_EQ(found, breaks) << characters;
        // The decoder skips the breaks, so the text comes back whole.
        EXPECT_EQ(DecodeBase64(encoded), text) << characters;
    }
}

// A step that cannot be translated, or a specification error, drops its test case, shows exactly
// one message and stops the run before the suite. The other test case is still written, and its
// file is properly closed.
TEST_F(TestPartnerConverterTest, ATestCaseThatCannotBeConvertedIsLeftOutAndStopsTheRun) {
    // Menu windows are refused by this converter. Bare is a top-level window without WS_CAPTION,
    // which the specification check reports.
    CWindowKav* menu = AddSpecWindow(project, "Menu", login_, {.type = kWndMenu});
    CWindowKav* bare = AddSpecWindow(project, "Bare", nullptr, {.type = kWndMain});
    const struct {
        CWindowKav* window;
        std::string message;
    } cases[] = {
        {menu,
         "Error while translating event of step 'Broken' in task 'SignIn':\nThe type of window Menu is not supported "
         "by the test tool! [W0283] [W1117]"},
        {bare, "Specification Error: Window Bare is a top-level window but has no titlebar! [W1033]"},
    };
    for (const auto& [window, message] : cases) {
        // Each case starts from empty test cases and messages, so exactly one message and one
        // script are checked per case.
        app.GetTestCases().DeleteAll();
        TestInteraction().messages.clear();
        CTestCase* broken = AddTaskTestCase(task_, 1, 0);
        AddEventStep(broken, "Press", ok_, "Click");
        AddEventStep(broken, "Broken", window, "Click");
        // Test case 2 follows the broken one to show that a later test case is still converted.
        AddEventStep(AddTaskTestCase(task_, 2, 0), "Press", ok_, "Click");
        ConvertInBatch(kFormatTestPartner);

        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{message});
        const std::vector<Asset> assets = Assets(Folder() / "SignIn.xml");
        ASSERT_EQ(assets.size(), 1u);
        EXPECT_EQ(assets[0].name, "SignIn_002");
        // The package still ends with all its closing elements, though one script was left out.
        EXPECT_TRUE(ReadUtf16(Folder() / "SignIn.xml").ends_with("</Scripts>\n</Project>\n</Projects>\n</TestPartnerAssets>\n"));
        // No suite is written once a message has stopped the run.
        EXPECT_FALSE(std::filesystem::exists(Folder() / "TESTSUITE.xml"));
    }
}

// The suite is written only when the custom functions can be read; the folder is emptied
// first either way.
TEST_F(TestPartnerConverterTest, WithoutTheCustomFunctionsNoSuiteIsWritten) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    // A stale file in a subfolder shows that the folder is emptied before the run writes.
    std::filesystem::create_directories(Folder() / "old");
    std::ofstream(Folder() / "old" / "stale.xml") << "stale";
    // The installation folder named under the machine's product key does not exist, so the
    // functions file in its Bin folder cannot be opened.
    const std::filesystem::path installation = folder_ / "installation";
    WriteRegistryString(SettingsHive::LocalMachine, std::string(kProductKey), "InstallationDir", installation.string(),
                        kRegistryText);
    ConvertInBatch(kFormatTestPartner);

    EXPECT_EQ(TestInteraction().Texts(),
              std::vector<std::string>{"Could not open custom-functions file " +
                                       (installation / "Bin" / "TpIncludes.vb").string() + "! [W1050]"});
    // Only the package remains: the stale folder is gone and no TESTSUITE.xml was written.
    EXPECT_EQ(FilesBelow(Folder()), std::vector<std::string>{"SignIn.xml"});
}

// A task named TESTSUITE would collide with the suite file, so its package takes TESTSUITE_2.xml.
// The project name is escaped in three ways: as an XML attribute, as a folder name and as a quoted
// literal.
TEST_F(TestPartnerConverterTest, TheSuiteKeepsItsNameAndEveryNameIsEscaped) {
    const struct {
        // The name given to the application.
        std::string projectName;
        // The name as it must appear in ProjectName, with &, quotes and angle brackets escaped.
        std::string projectAttribute;
        // The name with spaces turned into underscores, before any XML escaping. It begins the
        // module names.
        std::string modulePrefix;
        std::string include;  // the literal of the Include line
        // The folder name, where quotes and angle brackets become underscores while & and spaces
        // stay.
        std::string folderName;
    } cases[] = {
        {"My Proj", "My Proj", "My_Proj", "\"My_Proj_INCLUDES\"", "My Proj"},
        {"A&B \"x\" <y>", "A&amp;B &quot;x&quot; &lt;y&gt;", "A&B_\"x\"_<y>", "\"A&B_\"\"x\"\"_<y>_INCLUDES\"",
         "A&B _x_ _y_"},
    };
    // The task's name equals the suite's file name, and its single test case becomes
    // TESTSUITE_001.
    AddEventStep(AddTaskTestCase(project.AddTask("TESTSUITE", root_), 1, 0), "Press", ok_, "Click");
    for (const auto& [projectName, projectAttribute, modulePrefix, include, folderName] : cases) {
        app.SetName(projectName);
        ConvertInBatch(kFormatTestPartner);
        const std::filesystem::path folder = Scripts() / folderName;
        // A package of the suite's name takes the next free name.
        EXPECT_EQ(FilesBelow(folder), (std::vector<std::string>{"TESTSUITE.xml", "TESTSUITE_2.xml"})) << projectName;
        for (const char* file : {"TESTSUITE.xml", "TESTSUITE_2.xml"}) {
            EXPECT_TRUE(PassesXmlLint(folder / file));
            EXPECT_NE(ReadUtf16(folder / file).find("<Project ProjectName=\"" + projectAttribute + "\">\n"),
                      std::string::npos);
        }
        const std::vector<Asset> suite = Assets(folder / "TESTSUITE.xml");
        ASSERT_EQ(suite.size(), 2u);
        // Assets returns the Name attribute as written, so it is compared with the escaped form of
        // the module name.
        EXPECT_EQ(suite[1].name, CXMLInterface::EscapeText(modulePrefix + "_MAIN", true));
        EXPECT_NE(suite[1].text.find("\tInclude " + include + "\n"), std::string::npos);
        // The Run line names the script by its test case, not by the renamed package file.
        EXPECT_NE(suite[1].text.find("\tRun \"TESTSUITE_001\"\n"), std::string::npos);
    }
}

// A file that cannot be replaced stops the run with the script folder's name.
TEST_F(TestPartnerConverterTest, AnAssetFileThatCannotBeWrittenIsReported) {
    // The converter is driven directly, without the dialog, to reach the write failures of Convert
    // and Finish.
    CTestPartnerTCC converter;
    ASSERT_EQ(converter.Init("My Proj", Scripts().string(), "", "", ""), 1);
    TestCaseList none;
    // A folder stands where Blocked.xml and TESTSUITE.xml would be written, so creating either
    // file fails.
    std::filesystem::create_directories(Folder() / "Blocked.xml" / "inside");
    std::filesystem::create_directories(Folder() / "TESTSUITE.xml" / "inside");
    int count = -1;
    std::string path;
    // Even an empty list makes Convert create the package file. The failure names the scripts
    // root, not the file.
    const std::string message = Refusal([&] { return converter.Convert(none, "Blocked", count, path); });
    EXPECT_EQ(message, "Could not create file " + Scripts().string() + "! [W1031]");
    // After the failure, count is 0 though it started at -1.
    EXPECT_EQ(count, 0);
    // Finish writes the suite and fails on its blocked name with a code of its own.
    EXPECT_EQ(Refusal([&] { return converter.Finish(); }), "Could not create file " + Scripts().string() + "! [W1038]");

    // A free name succeeds, and the returned path is the scripts root.
    ASSERT_EQ(converter.Convert(none, "Open", count, path), 1);
    EXPECT_EQ(path, Scripts().string());
    // 'open' differs from the converted Open only in case, and it still gets the suffix _2.
    EXPECT_EQ(converter.PlannedFiles(none, "open")[0], Folder() / "open_2.xml");
}

// Outside batch mode a run that converted something offers the import into TestPartner.
TEST_F(TestPartnerConverterTest, AnInteractiveRunOffersTheImport) {
    app.SetOutputFormat(kFormatTestPartner);
    std::vector<std::pair<std::string, std::string>> offers;
    // Runs the dialog with a hook in place of the import offer. The hook records its arguments,
    // leaves a message and returns importResult as the offer's outcome.
    const auto convert = [&](bool batch, int importResult) {
        TestInteraction().messages.clear();
        CTestcaseConverterDlg dialog;
        dialog.showTPImport = [&](const std::string& projectName, const std::string& folder) {
            offers.emplace_back(projectName, folder);
            SetGlobalMessage("Could not find TPImport.exe. [W1053]");
            return importResult;
        };
        dialog.ConvertTestCases(nullptr, nullptr, batch);
    };
    // With no test cases nothing is converted, so no import is offered.
    convert(false, 1);
    EXPECT_TRUE(offers.empty()) << "nothing converted";

    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    // Batch mode never offers the import.
    convert(true, 1);
    EXPECT_TRUE(offers.empty()) << "batch mode";
    convert(false, 1);
    // The offer receives the project name and the project's output folder.
    EXPECT_EQ(offers, (std::vector<std::pair<std::string, std::string>>{{"My Proj", Folder().string()}}));
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"1 Test Case(s) converted! [I0012]"});
    // When the import reports 0, the message the hook left is shown after the count message, under
    // the export-failure caption.
    convert(false, 0);
    ASSERT_EQ(TestInteraction().messages.size(), 2u);
    EXPECT_EQ(TestInteraction().messages[1].text, "Could not find TPImport.exe. [W1053]");
    EXPECT_EQ(TestInteraction().messages[1].caption, "TestPartner Export Failed");
}

}  // namespace
