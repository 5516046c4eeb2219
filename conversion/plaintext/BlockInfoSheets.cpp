// The sheets that show each test case with its task's data and, per test step, the building
// blocks it was generated from: the general one and the ESA variant.
#include <span>

#include "conversion/framework/BlockRecordEntry.h"
#include "conversion/plaintext/PlainTextConverter.h"
#include "conversion/plaintext/SheetRow.h"
#include "conversion/xml/StepFieldTexts.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/TestCaseLookahead.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"

namespace {

// Test cases generated without building-block records are left out; the user hears of it
// once per sheet.
class BlockInfoFilter {
public:
    bool Accepts(const CTestCase& testCase) {
        const auto& steps = testCase.GetSteps();
        if (!steps.empty() && !steps.front()->GetBBInfos().empty()) return true;
        if (!warned_) GetInteraction().Inform(FormatMessageId(44753), MessageIcon::Warning);
        warned_ = true;
        return false;
    }

private:
    bool warned_ = false;
};

// The row of a record begun with its Step ID, Depth, Library and Step Name.
void BeginStepRow(SheetRow& row, const BlockRecordEntry& entry) {
    row.Text(entry.stepId).Number(entry.depth).Text(entry.library).Text(entry.name);
}

std::string RequirementIds(const CTaskKav& task) {
    std::string ids;
    for (const CRequirement* requirement : task.GetRequirements()) {
        if (!ids.empty()) ids += ", ";
        ids += requirement->GetID();
    }
    return ids;
}

// The parameters as lines "name = value", made in lines' room.
const std::string& ParameterLines(const std::vector<std::string>& names, const std::vector<std::string>& values,
                                  std::string& lines) {
    lines.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) lines += '\n';
        lines.append(names[i]).append(" = ").append(values[i]);
    }
    return lines;
}

// The texts as lines, made in joined's room.
const std::string& JoinLines(const std::vector<std::string>& lines, std::string& joined) {
    joined.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += '\n';
        joined += lines[i];
    }
    return joined;
}

// The texts of a task that the sheets show; those of no task are empty.
struct TaskTexts {
    explicit TaskTexts(const CTaskKav* task) {
        if (!task) return;
        requirements = RequirementIds(*task);
        goal = task->GetTestGoal();
        level = task->GetTestLevel();
        category = task->GetTestType();
        configuration = task->GetConfiguration();
        precondition = task->GetPrecondition();
        description = task->GetDescription();
        postcondition = task->GetPostcondition();
    }

    std::string requirements, goal, level, category, configuration, precondition, description, postcondition;
};

// A row of a task's text after its label, quoted where users write the text over several lines.
struct TaskTextRow {
    std::string_view label;
    std::string TaskTexts::*text;
    bool quoted;
};

void WriteLabelRow(SheetText& text, std::string_view label, std::string_view value, bool quoted) {
    BasicSheetRow<SheetText> row(text);
    row.Empty(3).Label(label);
    if (quoted) row.Quoted(value);
    else row.Text(value);
    row.End();
}

// The rows that show a test case's task: the first of the sheet's table before the test case's
// count of steps, the rest after it. Made again only when the task changes (a task's test cases
// follow each other) and copied under each of its test cases.
class TaskRows {
public:
    TaskRows(LineEnd lineEnd, std::span<const TaskTextRow> table) : table_(table), before_(lineEnd), after_(lineEnd) {}

    void Write(ScriptFile& file, const CTestCase& testCase) {
        if (const CTaskKav* task = testCase.GetTask(); task != task_ || !made_) Make(task);
        file.Write(before_.View());
        SheetRow(file)
            .Empty(3)
            .Label("Number of Atomic Steps:")
            .Number(static_cast<int>(testCase.GetSteps().size()))
            .End();
        file.Write(after_.View());
    }

private:
    void Make(const CTaskKav* task) {
        task_ = task;
        made_ = true;
        before_.Clear();
        after_.Clear();
        const TaskTexts texts(task);
        for (const TaskTextRow& row : table_)
            WriteLabelRow(&row == table_.data() ? before_ : after_, row.label, texts.*row.text, row.quoted);
    }

    std::span<const TaskTextRow> table_;
    SheetText before_, after_;
    const CTaskKav* task_ = nullptr;
    bool made_ = false;
};

constexpr TaskTextRow kTaskRows[] = {{"Requirements:", &TaskTexts::requirements, false},
                                     {"Test Goal:", &TaskTexts::goal, false},
                                     {"Test Level:", &TaskTexts::level, false},
                                     {"Test Category:", &TaskTexts::category, false},
                                     {"Configuration:", &TaskTexts::configuration, false},
                                     {"Precondition:", &TaskTexts::precondition, true},
                                     {"Description:", &TaskTexts::description, true},
                                     {"Postcondition:", &TaskTexts::postcondition, true}};

constexpr TaskTextRow kEsaTaskRows[] = {{"Test Case Source / Requirements:", &TaskTexts::requirements, false},
                                        {"Test Category:", &TaskTexts::category, false},
                                        {"Test Case Title:", &TaskTexts::goal, false},
                                        {"Description:", &TaskTexts::description, true},
                                        {"Assembly / Configuration:", &TaskTexts::configuration, false},
                                        {"Required Tool / Input:", &TaskTexts::precondition, true}};

// The row that opens a test case, its title made in title's room.
void WriteTestCaseRow(ScriptFile& file, const CTestCase& testCase, std::string& title) {
    title.assign("Test Case ");
    testCase.AppendDisplayName(title);
    SheetRow(file).Text(title).End();
}

// A titled row with a quoted text in the fifth column, when there is one.
void WriteTitleRow(ScriptFile& file, const std::string& title, const std::string& text, bool textAlways) {
    SheetRow row(file);
    row.Text(title);
    if (textAlways || !text.empty()) row.Empty(3).Quoted(text);
    row.End();
}

}  // namespace

int CPlainTextConverter::WriteBlockInfoSheet(ScriptFile& file, const TestCaseList& list, int& count) const {
    WriteSheetHeader(file, {"Step ID", "Depth", "Library", "Step Name", "Description / Instruction",
                            "Input / Precondition", "Expected Result / Postcondition", "Parameters",
                            "Parameter Values", "Delay", "Internal ID"});
    const CApplicationKav& app = *CurrentApplication;
    const std::string projectName = app.GetName();
    WriteTitleRow(file, "Project " + projectName, app.GetDescription(), false);

    BlockInfoFilter filter;
    BlockRecordEntry entry;
    TaskRows taskRows(file.GetLineEnd(), kTaskRows);
    // The title and the joined parameters, their room used again record after record.
    std::string title, names, values;
    for (const CTestCase* testCase : TestCaseLookahead(list)) {
        if (!filter.Accepts(*testCase)) continue;
        ++count;
        WriteTestCaseRow(file, *testCase, title);
        // A test case without task shows no task rows here.
        if (testCase->GetTask()) taskRows.Write(file, *testCase);
        for (const CTestStep* step : testCase->GetSteps()) {
            for (const CTestStepBBInfo* record : step->GetBBInfos()) {
                if (!ReadBlockRecord(*record, projectName, entry)) return 0;
                SheetRow row(file);
                BeginStepRow(row, entry);
                if (entry.executable) {
                    row.Quoted(step->GetDescriptionRef())
                        .Quoted(step->GetInputRef())
                        .Quoted(step->GetExpectedResultRef())
                        .Empty(2)
                        .Number(step->GetDelay())
                        .Text(step->GetId());
                } else {
                    row.Quoted(record->GetDescription())
                        .Quoted(record->GetPrecondition())
                        .Quoted(record->GetPostcondition())
                        .Quoted(JoinLines(entry.parameterNames, names))
                        .Quoted(JoinLines(entry.parameterValues, values))
                        .Empty()
                        .Text(entry.internalId);
                }
                row.End();
            }
        }
    }
    return 1;
}

int CPlainTextConverter::WriteEsaBlockInfoSheet(ScriptFile& file, const TestCaseList& list, int& count) const {
    WriteSheetHeader(file, {"Step ID", "Depth", "Library", "Step Name", "Input", "Output", "Detailed Information",
                            "Instruction", "Expected Result Value", "Criticality", "Timeout", "Internal ID"});
    const CApplicationKav& app = *CurrentApplication;
    const std::string projectName = app.GetName();
    WriteTitleRow(file, "Test Item " + projectName, app.GetDescription(), false);

    BlockInfoFilter filter;
    BlockRecordEntry entry;
    TaskRows taskRows(file.GetLineEnd(), kEsaTaskRows);
    // The fields of an executable step's commands and the texts made of them, their room used
    // again step after step.
    std::string title, first, second, instruction, parameters;
    std::vector<std::string> names, values;
    const CTaskKav* previousDesign = nullptr;
    for (const CTestCase* testCase : TestCaseLookahead(list)) {
        if (!filter.Accepts(*testCase)) continue;
        ++count;
        const CTaskKav* task = testCase->GetTask();
        const CTaskKav* design = task ? task->GetParent() : nullptr;
        if (design && design != previousDesign) {
            std::string text = design->GetDescription();
            const std::string requirements = RequirementIds(*design);
            if (!text.empty() && !requirements.empty()) text += '\n';
            if (!requirements.empty()) text += "Requirements: " + requirements;
            WriteTitleRow(file, "Test Design " + design->GetName(), text, true);
        }
        previousDesign = design;

        WriteTestCaseRow(file, *testCase, title);
        // A test case without task leaves the task's rows empty.
        taskRows.Write(file, *testCase);

        for (const CTestStep* step : testCase->GetSteps()) {
            for (const CTestStepBBInfo* record : step->GetBBInfos()) {
                if (!ReadBlockRecord(*record, projectName, entry)) return 0;
                SheetRow row(file);
                BeginStepRow(row, entry);
                if (entry.executable) {
                    ParseNameValueList(step->GetCommandsRef(), first, second, names, values);
                    instruction = second;
                    if (second.empty() || second.front() != '_') instruction.append("\n(").append(first).append(")");
                    row.Quoted(step->GetDescriptionRef())
                        .Quoted(step->GetExpectedResultRef())
                        .Quoted(ParameterLines(names, values, parameters))
                        .Quoted(instruction)
                        .Text(step->GetResultValueRef())
                        .Text(GetCriticalityName(step->GetCriticality()))
                        .Number(step->GetDelay())
                        .Text(step->GetId());
                } else {
                    row.Quoted(record->GetPrecondition())
                        .Quoted(record->GetPostcondition())
                        .Quoted(ParameterLines(entry.parameterNames, entry.parameterValues, parameters))
                        .Empty(4)
                        .Text(entry.internalId);
                }
                row.End();
            }
        }
    }
    return 1;
}
