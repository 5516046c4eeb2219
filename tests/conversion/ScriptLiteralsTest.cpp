// Texts of the model in the string literals of the tools' script languages: each literal, read
// back by its language's rule, is the text it was made from.
#include <gtest/gtest.h>

#include "ConversionFixture.h"
#include "conditions/EventParser.h"
#include "conversion/framework/ConverterTable.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/ScriptLiterals.h"
#include "model/TransitionKav.h"

namespace {

enum class Language { DoubledQuotes, Tsl };

// The literals of a line, from the first quote after the start on, each read by the language's
// rule; "<open>" for a literal that the line ends in.
std::vector<std::string> ReadLiterals(const std::string& line, size_t start, Language language) {
    std::vector<std::string> texts;
    for (size_t at = line.find('"', start); at != std::string::npos; at = line.find('"', at)) {
        std::string text;
        bool closed = false;
        for (++at; at < line.size() && !closed; ++at) {
            const char c = line[at];
            if (language == Language::Tsl && c == '\\' && at + 1 < line.size()) {
                const char next = line[++at];
                text += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
            } else if (c == '"' && language == Language::DoubledQuotes && at + 1 < line.size() && line[at + 1] == '"') {
                text += '"';
                ++at;
            } else if (c == '"') {
                closed = true;
            } else {
                text += c;
            }
        }
        texts.push_back(closed ? text : "<open>");
    }
    return texts;
}

std::string Literal(const std::string& text, Language language) {
    return "\"" + (language == Language::Tsl ? EscapeTslString(text) : EscapeDoubledQuotes(text)) + "\"";
}

TEST(ScriptLiterals, EachLiteralReadsBackAsItsText) {
    const std::string texts[] = {"-config \"C:\\My Files\\shop.cfg\" -v", "C:\\", "\"\"", "a\\\"b", "tab\tend", ""};
    for (const std::string& text : texts)
        for (const Language language : {Language::DoubledQuotes, Language::Tsl})
            EXPECT_EQ(ReadLiterals(Literal(text, language), 0, language), std::vector<std::string>{text}) << text;
    EXPECT_EQ(VbLiteral("say \"hi\""), "\"say \"\"hi\"\"\"");
    // TSL writes a line break as its escape; the others leave it out, so that the literal stays on its line.
    EXPECT_EQ(Literal("one\r\ntwo\rthree\n", Language::Tsl), "\"one\\r\\ntwo\\rthree\\n\"");
    EXPECT_EQ(Literal("one\r\ntwo\rthree\n", Language::DoubledQuotes), "\"onetwothree\"");
}

class ScriptLiteralsTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        CWindowKav* main = AddCaptionedWindow("Main", nullptr, kWndMain);
        app.SetStartWindow(main);
        AddTaskTestCase(project.AddTask("SignIn", root_), 1, 0);
    }

    // The line of a file below the project folder that holds the text, as UTF-8; "" when none does.
    std::string FindLine(const std::string& text) const {
        for (const std::string& name : FilesBelow(ProjectFolder())) {
            const std::filesystem::path path = ProjectFolder() / name;
            const std::string bytes = ReadBytes(path);
            const std::string content = bytes.starts_with("\xFF\xFE") ? ReadUtf16(path) : bytes;
            const size_t at = content.find(text);
            if (at == std::string::npos) continue;
            const size_t begin = content.rfind('\n', at);
            const size_t end = content.find_first_of("\r\n", at);
            return content.substr(begin == std::string::npos ? 0 : begin + 1,
                                  end == std::string::npos ? std::string::npos : end - begin - 1);
        }
        return {};
    }

    struct Expected {
        int format;
        std::string lineStart;
        Language language;
        std::vector<std::string> texts;
    };
    // Converts the project in each format, with that format's tags, and reads the literals that
    // follow the line start in the line of the output that holds it.
    void ExpectLiterals(const std::vector<Expected>& cases) {
        int converted = 0;
        for (const auto& [format, lineStart, language, texts] : cases) {
            if (format != converted) {
                std::filesystem::remove_all(ProjectFolder());
                GenerateTags(format);
                ConvertInBatch(format);
                converted = format;
            }
            const std::string line = FindLine(lineStart);
            EXPECT_EQ(ReadLiterals(line, line.find(lineStart) + lineStart.size(), language), texts)
                << format << ": " << line << ::testing::PrintToString(TestInteraction().Texts());
        }
    }
};

TEST_F(ScriptLiteralsTest, ProgramTextsAreLiteralsOfEachLanguage) {
    const std::string exe = "C:\\My \"Shop\"\\shop.exe";
    const std::string parameters = "-config \"C:\\My Files\\shop.cfg\" -v";
    const std::string folder = "C:\\My Files\\";
    app.SetExePath(exe);
    app.SetExeParams(parameters);
    app.SetExeDir(folder);
    ExpectLiterals({
        {kFormatSilkTest, "const sCmdLine = ", Language::DoubledQuotes, {exe + " " + parameters}},
        {kFormatSilkTest, "const sDir = ", Language::DoubledQuotes, {folder}},
        {kFormatWinRunner, "aut_name \t= ", Language::Tsl, {exe}},
        {kFormatWinRunner, "aut_param \t= ", Language::Tsl, {parameters}},
        {kFormatWinRunner, "work_dir \t= ", Language::Tsl, {folder}},
        {kFormatUft, "SystemUtil.Run ", Language::DoubledQuotes, {exe, parameters, folder, "open"}},
    });
}

// A command line has no line break: each break of the parameters, CR LF or either alone, is one
// blank, as a command line reads it, in every tool alike.
TEST_F(ScriptLiteralsTest, ALineBreakInTheParametersIsOneBlank) {
    app.SetExePath("shop");
    app.SetExeParams("-a\r\nb\nc\rd");
    app.SetExeDir("C:\\work");
    ExpectLiterals({
        {kFormatSilkTest, "const sCmdLine = ", Language::DoubledQuotes, {"shop -a b c d"}},
        {kFormatWinRunner, "aut_param \t= ", Language::Tsl, {"-a b c d"}},
        {kFormatUft, "SystemUtil.Run ", Language::DoubledQuotes, {"shop", "-a b c d", "C:\\work", "open"}},
    });
}

// A record value of several lines becomes an input event with its line breaks inside the quotes;
// the statement of every tool stays on its line, the value's lines joined.
TEST_F(ScriptLiteralsTest, AValueOfSeveralLinesKeepsTheStatementOnItsLine) {
    CWindowKav* login = AddCaptionedWindow("Login");
    CWindowKav* name = project.AddWindow("Name", login, kWndInputField);
    CTestStep* step = AddEventStep(app.GetTestCases()[0], "Enter", name, "Input(\"one\r\ntwo\")");
    const std::pair<int, const char*> cases[] = {
        {kFormatUft, ".Set \"onetwo\""},
        {kFormatTestPartner, ".SetText \"onetwo\""},
        {kFormatWinRunner, "edit_set(\"Name\", \"onetwo\");"},
        {kFormatSilkTest, ".SetText(\"onetwo\")"},
        {kFormatRanorex, "<attrvalue>onetwo</attrvalue>"},
    };
    for (const auto& [format, statement] : cases) {
        GenerateTags(format);
        const ConverterEntry* entry = FindConverterEntry(StandardConverterTable(), format);
        ASSERT_TRUE(entry && entry->createParser) << format;
        std::string out;
        ASSERT_EQ(entry->createParser()->TranslateEventString(step->GetEventWithoutLineFeeds(), name, out), 1)
            << format;
        EXPECT_NE(out.find(statement), std::string::npos) << format << ": " << out;
        EXPECT_EQ(out.find('\r'), std::string::npos) << format << ": " << out;
    }
}

TEST_F(ScriptLiteralsTest, OnlyANameThatIsNoIdentifierIsMapped) {
    const std::string longName = std::string(100, 'T') + "_001";
    const std::pair<std::string, std::string> cases[] = {
        {"SignIn_001", "SignIn_001"}, {longName, longName}, {"Trans\"<&>", "Trans"},
        {"1st", "ID1st"},             {"", "ID"},           {"Grüße", "Gre"},
    };
    for (const auto& [name, identifier] : cases) EXPECT_EQ(MakeScriptIdentifier(name), identifier) << name;
}

// A transition's name, which the loader takes unchecked, names the test cases of the transition:
// where a script makes it a test case or a function it is an identifier, mapped as task names are.
TEST_F(ScriptLiteralsTest, ATestCaseNameIsAnIdentifierOfTheScript) {
    CWindowKav* login = AddCaptionedWindow("Login");
    project.AddTestCase(1, kTestCaseTransition, nullptr, login, project.AddTransition(login, "Trans\"<&>"));
    const std::pair<int, std::vector<std::string>> cases[] = {
        {kFormatSilkTest, {"[-] testcase Trans ()", "\t\t[ ] testcase: Trans"}},
        {kFormatWinRunner, {" \ttc_arr[1]\t= \"Trans\";", "public function Trans ()"}},
    };
    for (const auto& [format, lines] : cases) {
        std::filesystem::remove_all(ProjectFolder());
        GenerateTags(format);
        ConvertInBatch(format);
        for (const std::string& line : lines) EXPECT_EQ(FindLine(line), line) << format;
    }
}

}  // namespace
