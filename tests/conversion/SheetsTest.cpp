// The tab-separated sheets: the ALM import sheet and the block-information sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "ConversionFixture.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/plaintext/SheetRow.h"
#include "model/AttributeKav.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TestStepBBInfo.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

// The rows of the file as Python's csv reader sees them (UTF-16, tab-separated).
std::vector<std::vector<std::string>> RowsByPython(const std::filesystem::path& file) {
    // Fields and rows are told apart by the ASCII separators, which no sheet holds.
    const std::string command =
        "python3 -c \"import csv,sys; f=open(sys.argv[1],encoding='utf-16',newline=''); "
        "sys.stdout.buffer.write('\\x1e'.join('\\x1f'.join(r) for r in csv.reader(f, delimiter='\\t'))"
        ".encode())\" '" +
        file.string() + "' 2>&1";
    std::string output;
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        status = ::pclose(pipe);
    }
    EXPECT_EQ(status, 0) << output;
    std::vector<std::vector<std::string>> rows;
    if (status != 0 || output.empty()) return rows;
    rows.emplace_back(1);
    for (char c : output) {
        if (c == '\x1e') rows.emplace_back(1);
        else if (c == '\x1f') rows.back().emplace_back();
        else rows.back().back() += c;
    }
    return rows;
}

// The field count of every row as Python's csv reader sees the file.
std::string ColumnsByPython(const std::filesystem::path& file) {
    std::string counts;
    for (const std::vector<std::string>& row : RowsByPython(file))
        counts += (counts.empty() ? "" : " ") + std::to_string(row.size());
    return counts;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last row ends in CR LF";
    return lines;
}

// A field in quotes as a reader of marks one by one would make it: quotes doubled, CR LF as LF.
std::string QuotedMarkByMark(const std::string& field) {
    std::string quoted = "\"";
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '"') quoted += "\"\"";
        else if (!(field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n')) quoted += field[i];
    }
    return quoted + "\"";
}

class SheetsTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        folder = project.AddTask("Folder", root_, kTaskFolder);
        sub = project.AddTask("Sub", folder, kTaskFolder);
        task = project.AddTask("Task", sub);
    }

    // A step with the building blocks it lies in: a block record (reference "@Block") and the
    // step's own record (reference "@Task:<step name>").
    CTestStep* AddBlockStep(CTestCase* testCase, const std::string& name, const std::string& library = {}) {
        CTestStep* step = AddStep(testCase, name, nullptr, "desc of " + name, "result of " + name);
        step->SetInput("input of " + name);
        step->SetDelay(250);
        step->SetId("sid_" + name);
        const std::string prefix = library.empty() ? "" : "^" + library + ":";
        auto* block = step->GetBBInfos().Add(new CTestStepBBInfo("1", "t_block", "goal", "config", "pre\r\nblock",
                                                                 "instruction", "post", 1, prefix + "@Block"));
        block->GetAttributes().Add(new CAttributeKav("User", 4, "ann"));
        block->GetAttributes().Add(new CAttributeKav("Mode", 4, "fast"));
        step->GetBBInfos().Add(new CTestStepBBInfo("1.1", "", "", "", "", "", "", 2, "@Task:" + name));
        return step;
    }

    std::string Sheet(const std::string& package) const { return ReadUtf16(ProjectFolder() / (package + ".csv")); }

    CTaskKav* folder = nullptr;
    CTaskKav* sub = nullptr;
    CTaskKav* task = nullptr;
};

TEST_F(SheetsTest, TheAlmSheetHasOneRowPerStepInEightColumns) {
    task->SetDescription("a \"b\"\r\nc");
    CTestCase* testCase = AddTaskTestCase(task, 1, 0);
    AddStep(testCase, "First", nullptr, "do\tthis", "ok");
    AddStep(testCase, "Sec\tond", nullptr, "", "line 1\nline 2");
    AddTaskTestCase(task, 2, 0);
    app.SetOutputFormat(kFormatUft);

    ConvertInBatch(kFormatAlmSheet);
    const std::filesystem::path file = ProjectFolder() / "Task.csv";
    EXPECT_EQ(ReadBytes(file).substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(Lines(ReadUtf16(file)),
              (std::vector<std::string>{
                  "Subject\tTest Name\tDescription\tType\tStatus\tStep Name\tStep Description\tExpected Results",
                  "Folder\\Sub\\Task\tTask_001\t\"a \"\"b\"\"\nc\"\tQUICKTEST_TEST\tImported\tFirst\t\"do\tthis\"\t\"ok\"",
                  "Folder\\Sub\\Task\tTask_001\t\"a \"\"b\"\"\nc\"\tQUICKTEST_TEST\tImported\t\"Sec\tond\"\t\"\"\t"
                  "\"line 1\nline 2\"",
              }));
    EXPECT_EQ(ColumnsByPython(file), "8 8 8");
    EXPECT_EQ(app.GetTestScripts()[0]->GetSumTC(), 2) << "a test case without steps counts but has no row";
}

// A window's package may hold test cases of several tasks and of none, in the order of their
// names: each row names its own test case's task.
TEST_F(SheetsTest, EachAlmRowNamesTheTaskOfItsOwnTestCase) {
    CWindowKav* window = AddCaptionedWindow("Win");
    CTaskKav* other = project.AddTask("A_1", folder);
    task->SetDescription("mine");
    other->SetDescription("other's");
    const auto add = [&](CTaskKav* owner, int number) {
        AddStep(project.AddTestCase(number, 0, owner, window), "s" + std::to_string(number));
    };
    task->SetName("A");
    add(task, 1);
    add(other, 1);
    add(task, 2000);
    add(nullptr, 3);
    add(task, 4);
    app.SetOutputFormat(kFormatUft);

    ConvertInBatch(kFormatAlmSheet);
    const std::vector<std::string> lines = Lines(Sheet("Win"));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{
                  "\t\t\tQUICKTEST_TEST\tImported\ts3\t\"\"\t\"\"",
                  "Folder\\Sub\\A\tA_001\t\"mine\"\tQUICKTEST_TEST\tImported\ts1\t\"\"\t\"\"",
                  "Folder\\Sub\\A\tA_004\t\"mine\"\tQUICKTEST_TEST\tImported\ts4\t\"\"\t\"\"",
                  "Folder\\A_1\tA_1_001\t\"other's\"\tQUICKTEST_TEST\tImported\ts1\t\"\"\t\"\"",
                  "Folder\\Sub\\A\tA_2000\t\"mine\"\tQUICKTEST_TEST\tImported\ts2000\t\"\"\t\"\"",
              }));
}

TEST_F(SheetsTest, TheAlmTypeFollowsTheProjectsOwnFormat) {
    AddTaskTestCase(project.AddTask("Top", root_), 1);
    const std::pair<int, const char*> cases[] = {{7, "QUICKTEST_TEST"}, {8, "WR-AUTOMATED"}, {2, "MANUAL"},
                                                 {9, "MANUAL"},         {12, "MANUAL"},      {13, "MANUAL"},
                                                 {1, "SYSTEM-TEST"},    {0, "SYSTEM-TEST"}};
    for (const auto& [format, type] : cases) {
        app.SetOutputFormat(format);
        ConvertInBatch(kFormatAlmSheet);
        EXPECT_EQ(Lines(Sheet("Top"))[1], std::string("Top\tTop_001\t\"\"\t") + type + "\tImported\tTop step 1\t\"\"\t\"\"")
            << format;
    }
}

// A text that starts with a double quote is quoted even without a tab or line break in it, or a
// reader would take its quotes for the field's own: the reader gets each such text as written.
TEST_F(SheetsTest, TextsWithQuotesReadBackAsWritten) {
    const std::string pressed = "\"OK\" pressed";
    task->SetTestGoal(pressed);
    task->SetConfiguration(pressed);
    CTestCase* testCase = AddTaskTestCase(task, 1, 0);
    AddBlockStep(testCase, "Enter");
    AddStep(testCase, pressed, nullptr, "", "");
    const auto timesRead = [&](const std::string& package) {
        int times = 0;
        for (const std::vector<std::string>& row : RowsByPython(ProjectFolder() / (package + ".csv")))
            times += static_cast<int>(std::count(row.begin(), row.end(), pressed));
        return times;
    };
    struct Sheet {
        int format;
        int projectFormat;
        const char* package;
        int times;  // step name; test goal and configuration
    };
    const Sheet sheets[] = {{kFormatAlmSheet, kFormatUft, "Task", 1},
                            {kFormatBlockInfoSheet, kFormatUft, "Demo", 2},
                            {kFormatBlockInfoSheet, kFormatEsaDovaXml, "Demo", 2}};
    for (const Sheet& sheet : sheets) {
        app.SetOutputFormat(sheet.projectFormat);
        ConvertInBatch(sheet.format);
        EXPECT_EQ(timesRead(sheet.package), sheet.times) << sheet.format << " in a project of " << sheet.projectFormat;
    }
}

// The fields of a row at their edges: empty texts, a CR alone (kept), a CR before a LF (dropped),
// quotes, and characters of several bytes next to what is quoted.
TEST_F(SheetsTest, ARowQuotesItsFieldsAtTheEdges) {
    const std::filesystem::path path = folder_ / "row.csv";
    ScriptFile file(path, ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    SheetRow(file).Empty(2).Text("").Quoted("").Number(-5).End();
    SheetRow(file).Text("a\rb").Quoted("\r").Quoted("a\r").Quoted("x\r\r\ny").Quoted("\r\n").End();
    SheetRow(file).Text("say \"hi\"").Text("\"").Quoted("\"\"").Text("a\tb").Text("\n").End();
    SheetRow(file)
        .Text("\xC3\xA4")
        .Quoted("\xC3\xA4\r\n\xE2\x82\xAC")
        .Quoted("\xF0\x9F\x98\x80\"")
        .Text("\xC3\xA4\"")
        .End();
    SheetRow(file).End();
    ASSERT_TRUE(file.Commit());
    // A CR alone before a CR LF stays: the field holds CR LF, inside its quotes.
    EXPECT_EQ(ReadUtf16(path),
              "\t\t\t\"\"\t-5\r\n"
              "\"a\rb\"\t\"\r\"\t\"a\r\"\t\"x\r\ny\"\t\"\n\"\r\n"
              "\"say \"\"hi\"\"\"\t\"\"\"\"\t\"\"\"\"\"\"\t\"a\tb\"\t\"\n\"\r\n"
              "\xC3\xA4\t\"\xC3\xA4\n\xE2\x82\xAC\"\t\"\xF0\x9F\x98\x80\"\"\"\t\"\xC3\xA4\"\"\"\r\n"
              "\r\n");
}

// Each empty field but a row's first takes its tab, however many there are in a row.
TEST_F(SheetsTest, EmptyFieldsTakeOneTabEachWhereverTheyStand) {
    const std::filesystem::path path = folder_ / "empty.csv";
    ScriptFile file(path, ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    SheetRow(file).Empty(0).Text("a").Empty(0).Text("b").End();
    SheetRow(file).Empty(1).End();
    SheetRow(file).Empty(20).Text("c").End();
    SheetRow(file).Text("d").Empty(17).Number(1).End();
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadUtf16(path), "a\tb\r\n\r\n" + std::string(20, '\t') + "c\r\nd" + std::string(18, '\t') + "1\r\n");
}

// Fields are searched sixteen bytes at a time: a quote, tab, line break or CR LF standing at
// each place of a field shorter than sixteen and around the ends of the first and second
// sixteen, or none, and multi-byte characters across those ends, come out alike; so does a NUL,
// as the bytes after the last sixteen are looked at padded with NULs.
TEST_F(SheetsTest, ARowQuotesAlikeWhereverInAFieldTheMarkStands) {
    const std::filesystem::path path = folder_ / "long.csv";
    ScriptFile file(path, ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    std::string expected;
    const std::pair<std::string, std::string> marks[] = {
        {"", ""},     {"\"", "\"\""}, {"\t", "\t"}, {"\n", "\n"}, {"\r", "\r"}, {"\r\n", "\n"}, {"\xE2\x82\xAC", ""},
        {std::string("\0\"", 2), std::string("\0\"\"", 3)}};
    for (const auto& [mark, quoted] : marks) {
        for (const size_t after : {size_t{0}, size_t{17}}) {
            for (size_t before = 0; before <= 34; ++before) {
                const std::string head(before, 'a');
                const std::string tail = "\xC3\xA4" + std::string(after, 'z');
                const std::string field = head + mark + tail;
                SheetRow(file).Text(field).Quoted(field).End();
                const std::string inQuotes = "\"" + head + (quoted.empty() ? mark : quoted) + tail + "\"";
                expected += (quoted.empty() ? field : inQuotes) + "\t" + inQuotes + "\r\n";
            }
        }
    }
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadUtf16(path), expected);
}

// The bytes after a field's last sixteen are read in overlapping moves: a field of every length
// up to three sixteens, with a mark as its first byte, its last one or none, and two-byte
// characters along it, keeps each byte where it stands.
TEST_F(SheetsTest, FieldsOfEveryLengthKeepEveryByteWithAMarkAtEitherEnd) {
    const std::filesystem::path path = folder_ / "lengths.csv";
    ScriptFile file(path, ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    std::string expected;
    for (size_t length = 1; length <= 48; ++length) {
        // Letters of their own places, so that a byte moved or lost shows.
        std::string plain;
        while (plain.size() < length)
            plain += plain.size() % 5 == 1 ? "\xC3\xA9" : std::string(1, static_cast<char>('A' + plain.size() % 26));
        plain.resize(length);
        for (const char mark : {'\0', '"', '\t', '\n', '\r'}) {
            for (const size_t at : {size_t{0}, length - 1}) {
                std::string field = plain;
                if (mark) field[at] = mark;
                SheetRow(file).Text(field).Quoted(field).End();
                const bool breaks = field.find_first_of("\t\"\r\n") != std::string::npos;
                expected += (breaks ? QuotedMarkByMark(field) : field) + "\t" + QuotedMarkByMark(field) + "\r\n";
            }
        }
    }
    ASSERT_TRUE(file.Commit());
    // A mark in place of a character's second byte leaves its first alone, as the file does.
    EXPECT_EQ(ReadUtf16(path), SanitizeUtf8(expected));
}

// Fields are filled in place in the file's text: rows with runs of marks across the sixteens,
// written until the text has gone out in several pieces, hold what a field read mark by mark
// would.
TEST_F(SheetsTest, RowsFilledAcrossTheFilesPiecesComeOutWhole) {
    const auto quote = QuotedMarkByMark;
    const std::filesystem::path path = folder_ / "pieces.csv";
    ScriptFile file(path, ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    std::string expected;
    const std::string runs[] = {"\"\"\"", "\r\r\n\r", "\"\r\n\"", "\xE2\x82\xAC\"\xC3\xA4", "plain text"};
    for (int row = 0; expected.size() < 700'000; ++row) {
        std::string field(static_cast<size_t>(row % 37), 'x');
        for (int run = 0; run <= row % 4; ++run) field += runs[static_cast<size_t>(row + run) % 5] + "y";
        SheetRow(file).Number(row).Text(field).Quoted(field).Empty(row % 3).Text("\xF0\x9F\x98\x80").End();
        const bool plain = field.find_first_of("\t\"\r\n") == std::string::npos;
        expected += std::to_string(row) + "\t" + (plain ? field : quote(field)) + "\t" + quote(field) +
                    std::string(static_cast<size_t>(row % 3), '\t') + "\t\xF0\x9F\x98\x80\r\n";
    }
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(file.Size(), expected.size());
    // The first difference only: a whole diff of texts this long takes minutes.
    const std::string written = ReadUtf16(path);
    const size_t differs = static_cast<size_t>(
        std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first - written.begin());
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_EQ(written.substr(differs, 40), expected.substr(std::min(differs, expected.size()), 40))
        << "from byte " << differs;
}

TEST_F(SheetsTest, TheBlockInformationSheetShowsTestCasesWithTheirBuildingBlocks) {
    app.SetDescription("The demo\r\nproject");
    task->SetTestGoal("Goal");
    task->SetTestLevel("System");
    task->SetTestType("Functional");
    task->SetConfiguration("Linux");
    task->SetPrecondition("Logged out");
    task->SetDescription("Logs in");
    task->SetPostcondition("Logged in");
    task->GetRequirements().push_back(project.AddRequirement("R1"));
    task->GetRequirements().push_back(project.AddRequirement("R2"));
    CTestCase* testCase = AddTaskTestCase(task, 1, 0);
    AddBlockStep(testCase, "Enter");
    AddBlockStep(testCase, "Leave", "Lib");

    ConvertInBatch(kFormatBlockInfoSheet);
    const std::filesystem::path file = ProjectFolder() / "Demo.csv";
    const std::vector<std::string> lines = Lines(ReadUtf16(file));
    const std::vector<std::string> expected = {
        "Step ID\tDepth\tLibrary\tStep Name\tDescription / Instruction\tInput / Precondition\t"
        "Expected Result / Postcondition\tParameters\tParameter Values\tDelay\tInternal ID",
        "Project Demo\t\t\t\t\"The demo\nproject\"",
        "Test Case Task_001",
        "\t\t\tRequirements:\tR1, R2",
        "\t\t\tNumber of Atomic Steps:\t2",
        "\t\t\tTest Goal:\tGoal",
        "\t\t\tTest Level:\tSystem",
        "\t\t\tTest Category:\tFunctional",
        "\t\t\tConfiguration:\tLinux",
        "\t\t\tPrecondition:\t\"Logged out\"",
        "\t\t\tDescription:\t\"Logs in\"",
        "\t\t\tPostcondition:\t\"Logged in\"",
        "1\t1\tDemo\tBlock\t\"instruction\"\t\"pre\nblock\"\t\"post\"\t\"User\nMode\"\t\"ann\nfast\"\t\tt_block",
        "1.1\t2\tDemo\tEnter\t\"desc of Enter\"\t\"input of Enter\"\t\"result of Enter\"\t\t\t250\tsid_Enter",
        "1\t1\tLib\tBlock\t\"instruction\"\t\"pre\nblock\"\t\"post\"\t\"User\nMode\"\t\"ann\nfast\"\t\tt_block",
        "1.1\t2\tDemo\tLeave\t\"desc of Leave\"\t\"input of Leave\"\t\"result of Leave\"\t\t\t250\tsid_Leave",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ColumnsByPython(file), "11 5 1 5 5 5 5 5 5 5 5 5 11 11 11 11");
    EXPECT_TRUE(TestInteraction().messages.empty());
}

// A task's rows are made once and shown again under each of its test cases: test cases of two
// tasks taking turns each show their own task's texts and their own count of steps, in both
// sheets.
TEST_F(SheetsTest, EachTestCaseShowsItsOwnTasksRowsAndStepCount) {
    task->SetName("A");
    task->SetTestGoal("goal of A");
    task->SetDescription("says \"A\"");
    CTaskKav* other = project.AddTask("A_1", sub);
    other->SetTestGoal("goal of A_1");
    other->SetDescription("two\r\nlines");
    const auto addTestCase = [&](CTaskKav* owner, int number, int steps) {
        CTestCase* testCase = AddTaskTestCase(owner, number, 0);
        for (int step = 0; step < steps; ++step) AddBlockStep(testCase, "s" + std::to_string(step));
    };
    addTestCase(task, 1, 1);
    addTestCase(other, 1, 2);
    addTestCase(task, 2000, 3);
    // Each test case's name, goal, description as quoted and count of steps; the rows of task
    // texts this test leaves empty are left out of the comparison.
    struct Shown {
        const char* name;
        const char* goal;
        const char* description;
        int steps;
    };
    const Shown shown[] = {{"A_001", "goal of A", "\"says \"\"A\"\"\"", 1},
                           {"A_1_001", "goal of A_1", "\"two\nlines\"", 2},
                           {"A_2000", "goal of A", "\"says \"\"A\"\"\"", 3}};
    const auto taskRows = [&] {
        std::vector<std::string> rows;
        for (const std::string& line : Lines(Sheet("Demo")))
            if (line.starts_with("Test Case ") || line.starts_with("\t\t\tNumber") || line.starts_with("\t\t\tTest Goal") ||
                line.starts_with("\t\t\tTest Case Title") || line.starts_with("\t\t\tDescription"))
                rows.push_back(line);
        return rows;
    };

    // The general sheet, then the ESA one, which names the goal otherwise.
    for (const auto& [projectFormat, goalLabel] : {std::pair{kFormatUft, "Test Goal:"},
                                                   std::pair{kFormatEsaDovaXml, "Test Case Title:"}}) {
        app.SetOutputFormat(projectFormat);
        ConvertInBatch(kFormatBlockInfoSheet);
        std::vector<std::string> expected;
        for (const Shown& testCase : shown) {
            expected.push_back(std::string("Test Case ") + testCase.name);
            expected.push_back("\t\t\tNumber of Atomic Steps:\t" + std::to_string(testCase.steps));
            expected.push_back(std::string("\t\t\t") + goalLabel + "\t" + testCase.goal);
            expected.push_back(std::string("\t\t\tDescription:\t") + testCase.description);
        }
        EXPECT_EQ(taskRows(), expected) << goalLabel;
    }
}

// Fields far longer than the room held so far, after short ones of the same row, stay in place
// and in order while the room grows under the row.
TEST_F(SheetsTest, ARowLongerThanItsRoomKeepsEveryFieldInOrder) {
    const std::filesystem::path path = folder_ / "grow.csv";
    ScriptFile file(path, ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    std::string expected;
    for (const size_t length : {size_t{300}, size_t{5'000}, size_t{70'000}}) {
        const std::string plain(length, 'p');
        const std::string quoted = std::string(length / 2, '"') + "\xC3\xA4";
        SheetRow(file).Label("x").Text(plain).Quoted(quoted).Number(7).Text(plain + "\t").End();
        expected += "x\t" + plain + "\t" + QuotedMarkByMark(quoted) + "\t7\t" + QuotedMarkByMark(plain + "\t") + "\r\n";
    }
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(ReadUtf16(path) == expected) << "the rows differ";
}

TEST_F(SheetsTest, TestCasesWithoutBlockRecordsAreLeftOutWithOneWarning) {
    AddTaskTestCase(task, 1);
    AddTaskTestCase(task, 2, 0);
    AddBlockStep(AddTaskTestCase(task, 3, 0), "Enter");
    ConvertInBatch(kFormatBlockInfoSheet);
    const std::string warning =
        "One or more test cases include no building block information and will not be exported. Please "
        "re-generate them using the option 'Save Building Block Information for Test Steps'! [W0753]";
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{warning});
    EXPECT_EQ(Lines(Sheet("Demo"))[2], "Test Case Task_003");

    TestInteraction().messages.clear();
    app.GetTestCases().Delete(app.GetTestCases().back());
    ConvertInBatch(kFormatBlockInfoSheet);
    EXPECT_EQ(Lines(Sheet("Demo")).size(), 2u) << "header and project rows only";
    EXPECT_EQ(TestInteraction().Texts(),
              (std::vector<std::string>{warning, FormatMessageId(44516)}))
        << "nothing was converted";
}

TEST_F(SheetsTest, AReferenceThatDoesNotSplitStopsTheSheetAndKeepsTheOldFile) {
    CTestCase* testCase = AddTaskTestCase(task, 1, 0);
    AddBlockStep(testCase, "Enter");
    ConvertInBatch(kFormatBlockInfoSheet);
    const std::string before = ReadBytes(ProjectFolder() / "Demo.csv");

    testCase->GetSteps()[0]->GetBBInfos()[0]->GetAttributes().DeleteAll();
    auto* broken = new CTestStepBBInfo("2", "t_x", "", "", "", "", "", 1, "^NoColon");
    testCase->GetSteps()[0]->GetBBInfos().Add(broken);
    TestInteraction().messages.clear();
    ConvertInBatch(kFormatBlockInfoSheet);
    EXPECT_EQ(TestInteraction().Texts(),
              std::vector<std::string>{"Invalid Designator: ':' missing after library name '^NoColon' [W1207]"});
    EXPECT_EQ(ReadBytes(ProjectFolder() / "Demo.csv"), before);
}

TEST_F(SheetsTest, TheEsaSheetGroupsTestCasesByTestDesign) {
    app.SetOutputFormat(kFormatEsaDovaXml);
    sub->SetDescription("Design text");
    sub->GetRequirements().push_back(project.AddRequirement("REQ-1"));
    task->SetTestType("Functional");
    task->SetTestGoal("Login works");
    task->SetDescription("Logs in");
    task->SetConfiguration("Rack 2");
    task->SetPrecondition("Tool \"X\"");
    CTestCase* first = AddTaskTestCase(task, 1, 0);
    CTestStep* step = AddBlockStep(first, "Enter");
    step->SetCommands("Press\nButton\nname=OK\nnot a pair\nwait=2");
    step->SetResultValue("1");
    step->SetCriticality(3);
    CTestCase* second = AddTaskTestCase(task, 2, 0);
    AddBlockStep(second, "Leave")->SetCommands("Cmd\n_Underscored");

    ConvertInBatch(kFormatBlockInfoSheet);
    const std::filesystem::path file = ProjectFolder() / "Demo.csv";
    const std::vector<std::string> lines = Lines(ReadUtf16(file));
    // Both test cases lie in the same test design, which is named once.
    const auto testCaseRows = [](const std::string& name) {
        return std::vector<std::string>{
            "Test Case " + name,
            "\t\t\tTest Case Source / Requirements:\t",
            "\t\t\tNumber of Atomic Steps:\t1",
            "\t\t\tTest Category:\tFunctional",
            "\t\t\tTest Case Title:\tLogin works",
            "\t\t\tDescription:\t\"Logs in\"",
            "\t\t\tAssembly / Configuration:\tRack 2",
            "\t\t\tRequired Tool / Input:\t\"Tool \"\"X\"\"\"",
            "1\t1\tDemo\tBlock\t\"pre\nblock\"\t\"post\"\t\"User = ann\nMode = fast\"\t\t\t\t\tt_block",
        };
    };
    std::vector<std::string> expected = {
        "Step ID\tDepth\tLibrary\tStep Name\tInput\tOutput\tDetailed Information\tInstruction\t"
        "Expected Result Value\tCriticality\tTimeout\tInternal ID",
        "Test Item Demo",
        "Test Design Sub\t\t\t\t\"Design text\nRequirements: REQ-1\"",
    };
    for (const std::string& row : testCaseRows("Task_001")) expected.push_back(row);
    expected.push_back(
        "1.1\t2\tDemo\tEnter\t\"desc of Enter\"\t\"result of Enter\"\t\"name = OK\nwait = 2\"\t\"Button\n(Press)\"\t1\t"
        "CRITICAL\t250\tsid_Enter");
    for (const std::string& row : testCaseRows("Task_002")) expected.push_back(row);
    expected.push_back(
        "1.1\t2\tDemo\tLeave\t\"desc of Leave\"\t\"result of Leave\"\t\"\"\t\"_Underscored\"\t0\tMAJOR\t250\tsid_Leave");
    EXPECT_EQ(lines, expected);
    const std::string columns = ColumnsByPython(file);
    EXPECT_EQ(columns.substr(0, 2), "12");
    EXPECT_EQ(columns.substr(columns.size() - 5), "12 12");
}

}  // namespace
