// The sheets that show each test case with its task's data and, per test step, the building
// blocks it was generated from: the general one and the ESA variant.
#include "conversion/framework/BlockRecordEntry.h"
#include "conversion/plaintext/PlainTextConverter.h"
#include "conversion/plaintext/SheetRow.h"
#include "conversion/xml/StepFieldTexts.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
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

// The texts of a test case's task that the sheets show, read again only when the task changes:
// a task's test cases follow each other. Those of no task are empty.
class TaskTexts {
public:
    const TaskTexts& Of(const CTaskKav* task) {
        if (task == task_ && read_) return *this;
        task_ = task;
        read_ = true;
        requirements = task ? RequirementIds(*task) : std::string();
        const auto text = [task](std::string (CTaskKav::*get)() const) { return task ? (task->*get)() : std::string(); };
        goal = text(&CTaskKav::GetTestGoal);
        level = text(&CTaskKav::GetTestLevel);
        category = text(&CTaskKav::GetTestType);
        configuration = text(&CTaskKav::GetConfiguration);
        precondition = text(&CTaskKav::GetPrecondition);
        description = text(&CTaskKav::GetDescription);
        postcondition = text(&CTaskKav::GetPostcondition);
        return *this;
    }

    std::string requirements, goal, level, category, configuration, precondition, description, postcondition;

private:
    const CTaskKav* task_ = nullptr;
    bool read_ = false;
};

// The row that opens a test case, its title made in title's room.
void WriteTestCaseRow(ScriptFile& file, const CTestCase& testCase, std::string& title) {
    title.assign("Test Case ");
    testCase.AppendDisplayName(title);
    SheetRow(file).Text(title).End();
}

void WriteLabelRow(ScriptFile& file, std::string_view label, std::string_view value, bool quoted) {
    SheetRow row(file);
    row.Empty(3).Label(label);
    if (quoted) row.Quoted(value);
    else row.Text(value);
    row.End();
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
    TaskTexts taskTexts;
    // The title and the joined parameters, their room used again record after record.
    std::string title, names, values;
    for (const CTestCase* testCase : list) {
        if (!filter.Accepts(*testCase)) continue;
        ++count;
        WriteTestCaseRow(file, *testCase, title);
        if (const CTaskKav* task = testCase->GetTask()) {
            const TaskTexts& texts = taskTexts.Of(task);
            WriteLabelRow(file, "Requirements:", texts.requirements, false);
            WriteLabelRow(file, "Number of Atomic Steps:", std::to_string(testCase->GetSteps().size()), false);
            WriteLabelRow(file, "Test Goal:", texts.goal, false);
            WriteLabelRow(file, "Test Level:", texts.level, false);
            WriteLabelRow(file, "Test Category:", texts.category, false);
            WriteLabelRow(file, "Configuration:", texts.configuration, false);
            WriteLabelRow(file, "Precondition:", texts.precondition, true);
            WriteLabelRow(file, "Description:", texts.description, true);
            WriteLabelRow(file, "Postcondition:", texts.postcondition, true);
        }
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
    TaskTexts taskTexts;
    // The fields of an executable step's commands and the texts made of them, their room used
    // again step after step.
    std::string title, first, second, instruction, parameters;
    std::vector<std::string> names, values;
    const CTaskKav* previousDesign = nullptr;
    for (const CTestCase* testCase : list) {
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
        const TaskTexts& texts = taskTexts.Of(task);
        WriteLabelRow(file, "Test Case Source / Requirements:", texts.requirements, false);
        WriteLabelRow(file, "Number of Atomic Steps:", std::to_string(testCase->GetSteps().size()), false);
        WriteLabelRow(file, "Test Category:", texts.category, false);
        WriteLabelRow(file, "Test Case Title:", texts.goal, false);
        WriteLabelRow(file, "Description:", texts.description, true);
        WriteLabelRow(file, "Assembly / Configuration:", texts.configuration, false);
        WriteLabelRow(file, "Required Tool / Input:", texts.precondition, true);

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
