// The one enabling function of the frame, row by row: whether a command can be given in a
// situation, and its check mark. Commands whose part a later folder installs are disabled
// until it is there.
#include <gtest/gtest.h>

#include <functional>

#include "model/ShellServices.h"
#include "platform/Registry.h"
#include "shell/CommandIds.h"
#include "CommandFixture.h"

namespace {

// Declared ahead because EnablingRow's setup takes the fixture by reference, while the fixture
// itself derives from WithParamInterface<EnablingRow>.
class CommandEnablingTest;

// One table row: setup brings the fixture into a situation, and then the state of command is
// compared with expected. The name only labels the generated test, see RowName.
struct EnablingRow {
    const char* name;
    std::function<void(CommandEnablingTest&)> setup;
    int command;
    CommandState expected;
};

// The public helpers below give the row lambdas, which are written outside the class, a way to
// reach the frame, the project, the views and the focus of the fixture.
class CommandEnablingTest : public CommandFixture, public ::testing::WithParamInterface<EnablingRow> {
public:

    CMainFrame& Frame() { return frame_; }
    FrameServices& Services() { return frame_.Services(); }
    // The frame's pick mode is the waiting-pick state that many rows set to a number and that can
    // switch commands off, check them, or both.
    void SetPickMode(int mode) { frame_.Pick().mode = mode; }
    void SetOutputFormat(int format) { Project().SetOutputFormat(format); }
    // The language is read from the current user's settings under the product key; the rows that
    // write "German" expect the English and German check marks to swap.
    void SetLanguage(const char* language) {
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Language", language, kRegistryText);
    }
    // The parts installed as doubles that do nothing.
    void InstallParts() {
        // Each slot only has to be filled with a lambda of the right signature. The rows in
        // PartRows show a command disabled while its slot is empty and enabled once it is filled;
        // what the lambda returns plays no part.
        FrameServices& services = frame_.Services();
        services.run.generateTestCases = [](CWindowKav*, CTransitionKav*, CTaskKav*) {};
        services.run.convertTestCases = [](CWindowKav*, CTaskKav*) { return 1; };
        services.run.selectTestCase = [](CWindowKav*, CStepKav*, CTaskKav*, const std::vector<CTestCase*>&) {};
        services.run.setRepositoryOptions = [](int, MessageLog&) { return 1; };
        services.editors.editMetaConditions = [] {};
        services.editors.editParameters = [](OwningList<CAttributeKav>&, int, bool, const std::string&) { return 0; };
        services.capture.runGuiSpy = [] { return std::vector<CWindowKav*>{}; };
        services.capture.editGuiBuilders = [] {};
        services.capture.runWindowWizard = [] { return static_cast<CWindowKav*>(nullptr); };
        services.importers.javaGuiInfo = [] {};
        services.importers.importUftRepository = [](const std::string&, MessageLog&) { return 1; };
        services.importers.importRanorexRepository = [](const std::string&, MessageLog&) { return 1; };
        services.importers.importProjectData = [](const std::string&, MessageLog&) { return 1; };
        services.importers.xmiModelData = [] {};
    }
    // The view is made active and returned, so that a row can go on to set its fields, such as
    // selectedControls or prints.
    FakeView& View(PaneKind kind, CKavroObj* object) { return ActiveView(kind, object); }
    void FocusTasksPage() { Focus(tasks_); }
    CWindowKav* WindowNamed(const std::string& name) { return Window(name); }
};

// gtest builds a fresh fixture for every row, so whatever one row's setup changes on the frame is
// gone before the next row runs.
TEST_P(CommandEnablingTest, FollowsItsRow) {
    const EnablingRow& row = GetParam();
    row.setup(*this);
    EXPECT_EQ(frame_.GetCommandState(row.command), row.expected);
}

using Fixture = CommandEnablingTest;
// CommandState holds enabled first and checked second. kCheckedOff is a check mark on a disabled
// command, as English shows while English is the language.
constexpr CommandState kOff{false, false};
constexpr CommandState kOn{true, false};
constexpr CommandState kChecked{true, true};
constexpr CommandState kCheckedOff{false, true};

// Setup for rows that test the frame just as the fixture leaves it.
void Nothing(Fixture&) {}

// Each part-dependent command: disabled without its part, enabled with it.
std::vector<EnablingRow> PartRows() {
    // Fifteen commands, each served by one of the slots that InstallParts fills.
    const struct {
        const char* name;
        int command;
    } commands[] = {
        {"GenerateTestCases", command::kGenerateTestCases},   {"ConvertTestCases", command::kConvertTestCases},
        {"ViewTestCases", command::kViewTestCases},           {"MetaConditionEditor", command::kMetaConditionEditor},
        {"AttributesEditor", command::kAttributesEditor},     {"UserDefinedFields", command::kUserDefinedFields},
        {"GuiSpy", command::kGuiSpy},                         {"GuiBuilderEditor", command::kGuiBuilderEditor},
        {"WindowWizard", command::kWindowWizard},             {"ImportJavaGui", command::kImportJavaGui},
        {"ImportUftRepository", command::kImportUftRepository}, {"ImportProjectData", command::kImportProjectData},
        {"ImportXmi", command::kImportXmi},                   {"InitializeRepositoryOptions", command::kInitializeRepositoryOptions},
        {"ImportRanorexRepository", command::kImportRanorexRepository},
    };
    std::vector<EnablingRow> rows;
    for (const auto& c : commands) {
        // Each command gets three rows, 45 in all: off without its part, on with it, and off again
        // with the part present while pick mode 4 waits.
        rows.push_back({c.name, Nothing, c.command, kOff});
        rows.push_back({c.name, [](Fixture& f) { f.InstallParts(); }, c.command, kOn});
        rows.push_back({c.name, [](Fixture& f) {
                             f.InstallParts();
                             f.SetPickMode(4);
                         },
                        c.command, kOff});
    }
    return rows;
}

std::vector<EnablingRow> Rows() {
    std::vector<EnablingRow> rows = {
        {"NewTransitionWhileItsPickWaits", [](Fixture& f) { f.SetPickMode(1); }, command::kNewTransition, kChecked},
        {"NewTransitionInAWindowView",
         [](Fixture& f) {
             // Both window-view rows fill the step editor slot; pick mode 6 is the only difference
             // between them, and it turns New Transition off.
             f.Services().editors.editStep = [](CStepKav&, bool, CTaskKav*) { return 1; };
             f.View(PaneKind::WindowView, f.WindowNamed("Insurance"));
         },
         command::kNewTransition, kOn},
        {"NewTransitionWhileAnObjectIsAssigned",
         [](Fixture& f) {
             f.Services().editors.editStep = [](CStepKav&, bool, CTaskKav*) { return 1; };
             f.View(PaneKind::WindowView, f.WindowNamed("Insurance"));
             f.SetPickMode(6);
         },
         command::kNewTransition, kOff},
        {"UndoAfterAChange", [](Fixture& f) { f.Frame().SetModified("Create Window"); }, command::kUndo, kOn},
        {"UndoWhileAPickWaits",
         [](Fixture& f) {
             // The same change that enables Undo leaves it disabled while pick mode 1 waits.
             f.Frame().SetModified("Create Window");
             f.SetPickMode(1);
         },
         command::kUndo, kOff},
        {"OpenOutsideVornakMode", Nothing, command::kOpenProject, kOn},
        {"OpenInVornakMode", [](Fixture&) { VornakMode = true; }, command::kOpenProject, kOff},
        {"ProjectDataInVornakModeWithoutPermission",
         [](Fixture& f) {
             // Even with its part installed, project data import stays disabled in VornakMode.
             f.InstallParts();
             VornakMode = true;
         },
         command::kImportProjectData, kOff},
        {"SortByUftClassForOtherFormats", Nothing, command::kSortByUftClass, kOff},
        {"SortByUftClassForUft", [](Fixture& f) { f.SetOutputFormat(7); }, command::kSortByUftClass, kOn},
        {"SortByName", Nothing, command::kSortByName, kOn},
        {"SortByTypeWhileAPickWaits", [](Fixture& f) { f.SetPickMode(2); }, command::kSortByType, kOff},
        {"EsaObjectMapsForOtherFormats", Nothing, command::kExportEsaObjectMaps, kOff},
        {"EsaObjectMapsForEsa", [](Fixture& f) { f.SetOutputFormat(14); }, command::kExportEsaObjectMaps, kOn},
        {"EnglishWhileEnglish", Nothing, command::kEnglish, kCheckedOff},
        {"GermanWhileEnglish", Nothing, command::kGerman, kOn},
        {"EnglishWhileGerman", [](Fixture& f) { f.SetLanguage("German"); }, command::kEnglish, kOn},
        {"GermanWhileGerman", [](Fixture& f) { f.SetLanguage("German"); }, command::kGerman, kCheckedOff},
        {"ShowTransitionsByTheViewMode", Nothing, command::kShowTransitions, kChecked},
        {"ShowCoverageByTheViewMode", Nothing, command::kShowCoverage, kOn},
        {"VerticalDiagramsByTheViewMode", Nothing, command::kVerticalDiagrams, kOn},
        {"ShowStepInfoWhileAPickWaits", [](Fixture& f) { f.SetPickMode(8); }, command::kShowStepInfo, kCheckedOff},
        {"ShowLoadErrorsWithoutErrors", Nothing, command::kShowLoadErrors, kOff},
        {"DeleteAllTestCases", Nothing, command::kDeleteAllTestCases, kOn},
        {"ConnectStepsWhileItsPickWaits", [](Fixture& f) { f.SetPickMode(5); }, command::kConnectSteps, kChecked},
        {"AssignWhileATestCaseViewWaits", [](Fixture& f) { f.SetPickMode(7); }, command::kAssignObject, kChecked},
        {"WindowBuildingBlockWhileItsPickWaits", [](Fixture& f) { f.SetPickMode(8); },
         command::kCreateWindowBuildingBlock, kChecked},
        {"WindowBuildingBlockOutsideEsa",
         [](Fixture& f) { f.View(PaneKind::WindowView, f.WindowNamed("Insurance")).selectedControls = {f.WindowNamed("Age")}; },
         command::kCreateWindowBuildingBlock, kOff},
        {"CutWhileACutWaits", [](Fixture& f) { f.SetPickMode(9); }, command::kCut, kOn},
        {"CopyWithNothingSelected", Nothing, command::kCopy, kOff},
        {"PasteWithAnEmptyClipboard",
         [](Fixture& f) { f.View(PaneKind::TaskFlowView, f.Frame().Root().GetRootTask()); }, command::kPaste, kOff},
        {"NewStepInAFlowWithoutSelection",
         [](Fixture& f) { f.View(PaneKind::TaskFlowView, f.Frame().Root().FindTask("CalculatePremiums", false)); },
         command::kNewStep, kOff},
        {"NewMenuItemOutsideAMenuView", Nothing, command::kNewMenuItem, kOff},
        {"SearchReferencesInAnEmptyPane", Nothing, command::kSearchReferences, kOn},
        {"SearchObjectWithoutTheSearchDialogs", Nothing, command::kSearchObject, kOff},
        {"PrintWithoutAView", Nothing, command::kPrint, kOff},
        {"PreviewOfAViewThatDoesNotPrint",
         [](Fixture& f) { f.View(PaneKind::TaskFlowView, f.Frame().Root().GetRootTask()); }, command::kPrintPreview,
         kOff},
    };
    // The printing commands go to the active view, wherever the focus is and whatever waits.
    for (int command : {command::kPrint, command::kPrintDirect, command::kPrintPreview}) {
        // These three rows share the name PrintingView. The focus on the tasks page and pick mode
        // 2 must not change the answer, because a printing menu view is active.
        rows.push_back({"PrintingView",
                        [](Fixture& f) {
                            f.View(PaneKind::MenuView, f.WindowNamed("Insurance")).prints = true;
                            f.FocusTasksPage();
                            f.SetPickMode(2);
                        },
                        command, kOn});
    }
    // The part rows are appended after the hand-written rows and moved in, since the vector
    // returned by PartRows is a temporary.
    for (EnablingRow& row : PartRows()) rows.push_back(std::move(row));
    return rows;
}

// Names repeat in the table, so the index keeps every test name unique. The table holds 37 rows
// and PrintingView takes indices 37 to 39, so the part rows begin with GenerateTestCases_40, _41
// and _42.
std::string RowName(const ::testing::TestParamInfo<EnablingRow>& info) {
    return std::string(info.param.name) + "_" + std::to_string(info.index);
}

// Rows() runs once, when the suite is registered, and each element becomes one instance of
// FollowsItsRow.
INSTANTIATE_TEST_SUITE_P(Table, CommandEnablingTest, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
