// The commands the frame handles and the one place that says whether each can be given: the
// window palette, the bar switches, the recent files, the pages' own commands, and the table of
// the frame's own commands with their handlers and states.
#include <algorithm>
#include <iterator>

#include "model/ShellServices.h"
#include "platform/Interaction.h"
#include "platform/Registry.h"
#include "resources/MessageCatalogue.h"
#include "shell/CommandIds.h"
#include "shell/FrameBars.h"
#include "shell/Help.h"
#include "shell/HtmlDocumentation.h"
#include "shell/MainFrame.h"

namespace {

// The message shown after the language value has been rewritten, with its caption on the next
// line; both are loaded from the catalogue by number.
constexpr int kLanguageChanged = 42032;        // [I0032]
constexpr int kLanguageSettingsCaption = 47241;

// Linear search of the palette table that returns the first entry for the command, or null.
// OnCommand and GetCommandState treat null as "not a palette command" and try the next kind of
// command.
const PaletteButton* FindPaletteButton(int command) {
    for (const PaletteButton& button : kPaletteButtons)
        if (button.command == command) return &button;
    return nullptr;
}

// Ties a command to the one bar it shows or hides; its state is checked while that bar is shown.
struct BarSwitch {
    int command;
    FrameBar bar;
};

// The workspace command counts as a bar switch too: it toggles the Application bar just as the
// four toolbar commands toggle theirs.
constexpr BarSwitch kBarSwitches[] = {
    {command::kWorkspace, FrameBar::Application},       {command::kGeneralToolBar, FrameBar::General},
    {command::kEditorToolBar, FrameBar::Editors},       {command::kDrawToolBar, FrameBar::Drawing},
    {command::kWindowToolBar, FrameBar::WindowPalette},
};

// Same first-match search as FindPaletteButton; null means the command is not a bar switch.
const BarSwitch* FindBarSwitch(int command) {
    for (const BarSwitch& entry : kBarSwitches)
        if (entry.command == command) return &entry;
    return nullptr;
}

// The registry value name shared by GermanInForce, which reads it, and SwitchLanguage, which
// writes it, so both use the same value under the product key.
const std::string kLanguageValue = "Language";

// The language module loads only for the exact text "German"; every other value keeps English.
bool GermanInForce() {
    return ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), kLanguageValue) == "German";
}

// A half-open range of command ids: if kRecentFileCount were 4, kRecentFile1 to kRecentFile1 + 3
// would match and kRecentFile1 + 4 would not.
bool IsRecentFileCommand(int command) {
    return command >= command::kRecentFile1 &&
           command < command::kRecentFile1 + static_cast<int>(CMainFrame::kRecentFileCount);
}

// The Test Data page carries these out on its own selection.
constexpr int kTestDataPageCommands[] = {command::kNewDataSet,          command::kNewDataField,
                                         command::kPropertiesEditor,    command::kDelete,
                                         command::kGenerateDataRecords, command::kImportTestData};

// Checks membership in the list only. It does not check whether the page exists or is active, so
// AnswersCommand claims these ids even when no test data page is open.
bool IsOneOfTestDataPageCommands(int command) {
    return std::find(std::begin(kTestDataPageCommands), std::end(kTestDataPageCommands), command) !=
           std::end(kTestDataPageCommands);
}

// kPropertiesEditor is also in the test data list and in the frame table. Which handler runs
// depends on OnCommand's order: the test data page first, then the requirements page, then the
// frame table.
bool IsRequirementCommand(int command) {
    return command == command::kNewRequirement || command == command::kPropertiesEditor;
}

}  // namespace

// Turns a palette position into its command, so a tool chosen by index gets the same tool change
// and refresh as a click.
void CMainFrame::SelectWindowTool(int index) {
    // A negative index, or one at or past the table size, is ignored without any effect.
    if (index < 0 || index >= static_cast<int>(std::size(kPaletteButtons))) return;
    OnCommand(kPaletteButtons[index].command);
}

// Needs both a test data page and a listed command. Every listed command except the import also
// needs the test data page to be the active pane.
bool CMainFrame::IsTestDataPageCommand(int command) const {
    if (!testDataPage_ || !IsOneOfTestDataPageCommands(command)) return false;
    // The import works on the page's selection from whichever pane is active.
    return command == command::kImportTestData || GetActivePane().kind == PaneKind::TestDataPage;
}

// Only while the requirements page exists and is the active pane. Otherwise kPropertiesEditor
// falls through to the frame table.
bool CMainFrame::IsRequirementsPageCommand(int command) const {
    return IsRequirementCommand(command) && requirementsPage_ && GetActivePane().kind == PaneKind::RequirementsPage;
}

// Reports whether any route knows the id, without the page, pane or state checks. kDelete answers
// true even with no test data page, because membership alone is enough here.
bool CMainFrame::AnswersCommand(int command) {
    return FindFrameCommand(command) || FindPaletteButton(command) || FindBarSwitch(command) ||
           IsRecentFileCommand(command) || IsOneOfTestDataPageCommands(command) || IsRequirementCommand(command);
}

// The table is a function-local static, built once on first use. Entries with a null handler
// supply only a state, and OnCommand returns false for them so the window or view carries them
// out.
const CMainFrame::FrameCommand* CMainFrame::FindFrameCommand(int command) {
    // Exit, Printer Set-up and About are the window's own; the frame only answers their state.
    static const FrameCommand kCommands[] = {
        // Project
        {command::kNewProject, &CMainFrame::RunNewProject, &CMainFrame::NewProjectState},
        {command::kOpenProject, &CMainFrame::OpenProject, &CMainFrame::OpenProjectState},
        {command::kSaveProject, &CMainFrame::SaveProject, &CMainFrame::SaveProjectState},
        {command::kSaveProjectAs, &CMainFrame::SaveProjectAs, &CMainFrame::SaveProjectState},
        {command::kCloseProject, &CMainFrame::CloseProjectCommand, &CMainFrame::ProjectOpenState},
        {command::kProjectProperties, &CMainFrame::EditProjectProperties, &CMainFrame::ProjectPropertiesState},
        {command::kExit, nullptr, &CMainFrame::Enabled},
        {command::kPrinterSetUp, nullptr, &CMainFrame::Enabled},
        // The active view carries out the printing commands.
        {command::kPrint, nullptr, &CMainFrame::PrintState},
        {command::kPrintDirect, nullptr, &CMainFrame::PrintState},
        {command::kPrintPreview, nullptr, &CMainFrame::PrintState},
        // Edit
        {command::kUndo, &CMainFrame::Undo, &CMainFrame::UndoState},
        {command::kRedo, &CMainFrame::Redo, &CMainFrame::RedoState},
        {command::kCut, &CMainFrame::Cut, &CMainFrame::CutState},
        {command::kCopy, &CMainFrame::Copy, &CMainFrame::CopyState},
        {command::kPaste, &CMainFrame::Paste, &CMainFrame::PasteState},
        {command::kDelete, &CMainFrame::Delete, &CMainFrame::DeleteState},
        {command::kDeleteAllTestCases, &CMainFrame::DeleteAllTestCases, &CMainFrame::OpenAndIdleState},
        {command::kSearchObject, &CMainFrame::SearchObject, &CMainFrame::SearchObjectState},
        {command::kSearchReferences, &CMainFrame::SearchReferences, &CMainFrame::SearchReferencesState},
        // View
        {command::kShowTransitions, &CMainFrame::ShowTransitions, &CMainFrame::ShowTransitionsState},
        {command::kShowCoverage, &CMainFrame::ShowCoverage, &CMainFrame::ShowCoverageState},
        {command::kShowGrandchildren, &CMainFrame::ShowGrandchildren, &CMainFrame::ShowGrandchildrenState},
        {command::kShowStepInfo, &CMainFrame::ShowStepInfo, &CMainFrame::ShowStepInfoState},
        {command::kVerticalDiagrams, &CMainFrame::VerticalDiagrams, &CMainFrame::VerticalDiagramsState},
        {command::kShowInTaskTree, &CMainFrame::ShowInTaskTree, &CMainFrame::ShowInTaskTreeState},
        {command::kShowInWindowTree, &CMainFrame::ShowInWindowTree, &CMainFrame::ShowInWindowTreeState},
        {command::kShowLoadErrors, &CMainFrame::ShowLoadErrors, &CMainFrame::ShowLoadErrorsState},
        {command::kSortByName, &CMainFrame::SortByName, &CMainFrame::SortState},
        {command::kSortByType, &CMainFrame::SortByType, &CMainFrame::SortState},
        {command::kSortByUftClass, &CMainFrame::SortByUftClass, &CMainFrame::SortByUftClassState},
        {command::kEnglish, &CMainFrame::SwitchLanguage, &CMainFrame::EnglishState},
        {command::kGerman, &CMainFrame::SwitchLanguage, &CMainFrame::GermanState},
        // Windows
        {command::kWindowEditor, &CMainFrame::WindowEditor, &CMainFrame::WindowEditorState},
        {command::kMenuEditor, &CMainFrame::MenuEditor, &CMainFrame::MenuEditorState},
        {command::kWindowWizard, &CMainFrame::WindowWizard, &CMainFrame::WindowWizardState},
        {command::kNewMenu, &CMainFrame::NewMenu, &CMainFrame::NewMenuState},
        {command::kNewMenuItem, &CMainFrame::NewMenuItem, &CMainFrame::NewMenuItemState},
        {command::kChangeWindowType, &CMainFrame::ChangeWindowType, &CMainFrame::ChangeWindowTypeState},
        {command::kReplaceWindow, &CMainFrame::ReplaceWindow, &CMainFrame::ReplaceWindowState},
        {command::kSetStartWindow, &CMainFrame::SetStartWindow, &CMainFrame::SetStartWindowState},
        {command::kGenerateWindowTags, &CMainFrame::GenerateWindowTags, &CMainFrame::GenerateWindowTagsState},
        {command::kNewTransition, &CMainFrame::NewTransition, &CMainFrame::NewTransitionState},
        {command::kRedirectTransition, &CMainFrame::RedirectTransitionCommand, &CMainFrame::RedirectTransitionState},
        {command::kEditTransition, &CMainFrame::EditSelectedTransition, &CMainFrame::EditTransitionState},
        {command::kCreateWindowBuildingBlock, &CMainFrame::CreateWindowBuildingBlock,
         &CMainFrame::CreateWindowBuildingBlockState},
        // Tasks
        {command::kNewTask, &CMainFrame::NewTask, &CMainFrame::NewTaskState},
        {command::kNewBuildingBlock, &CMainFrame::NewBuildingBlock, &CMainFrame::NewBuildingBlockState},
        {command::kNewFolder, &CMainFrame::NewFolder, &CMainFrame::NewFolderState},
        {command::kTaskFlowEditor, &CMainFrame::TaskFlowEditor, &CMainFrame::TaskFlowEditorState},
        {command::kNewStep, &CMainFrame::NewStep, &CMainFrame::NewStepState},
        {command::kEditStep, &CMainFrame::EditSelectedStep, &CMainFrame::EditStepState},
        {command::kConnectSteps, &CMainFrame::ConnectSteps, &CMainFrame::ConnectStepsState},
        {command::kAssignObject, &CMainFrame::AssignObjectToStep, &CMainFrame::AssignObjectState},
        // Editors
        {command::kAttributesEditor, &CMainFrame::AttributesEditor, &CMainFrame::AttributesEditorState},
        {command::kPropertiesEditor, &CMainFrame::PropertiesEditor, &CMainFrame::PropertiesEditorState},
        {command::kMetaConditionEditor, &CMainFrame::MetaConditionEditor, &CMainFrame::MetaConditionEditorState},
        {command::kUserDefinedFields, &CMainFrame::UserDefinedFields, &CMainFrame::UserDefinedFieldsState},
        {command::kGuiBuilderEditor, &CMainFrame::GuiBuilderEditor, &CMainFrame::GuiBuilderEditorState},
        {command::kGuiSpy, &CMainFrame::GuiSpy, &CMainFrame::GuiSpyState},
        // Generation and conversion
        {command::kGenerateTestCases, &CMainFrame::GenerateTestCases, &CMainFrame::GenerateTestCasesState},
        {command::kConvertTestCases, &CMainFrame::ConvertTestCases, &CMainFrame::ConvertTestCasesState},
        {command::kViewTestCases, &CMainFrame::ViewTestCases, &CMainFrame::ViewTestCasesState},
        {command::kGenerateHtml, &CMainFrame::GenerateHtmlDocumentation, &CMainFrame::HtmlDocumentationState},
        {command::kInitializeRepositoryOptions, &CMainFrame::InitializeRepositoryOptions,
         &CMainFrame::RepositoryOptionsState},
        {command::kResetRepositoryOptions, &CMainFrame::ResetRepositoryOptions, &CMainFrame::RepositoryOptionsState},
        // Imports and the export
        {command::kImportJavaGui, &CMainFrame::ImportJavaGui, &CMainFrame::ImportJavaGuiState},
        {command::kImportProjectData, &CMainFrame::ImportProjectData, &CMainFrame::ImportProjectDataState},
        {command::kImportUftRepository, &CMainFrame::ImportUftRepository, &CMainFrame::ImportUftRepositoryState},
        {command::kImportRanorexRepository, &CMainFrame::ImportRanorexRepository,
         &CMainFrame::ImportRanorexRepositoryState},
        {command::kImportXmi, &CMainFrame::ImportXmi, &CMainFrame::ImportXmiState},
        {command::kExportEsaObjectMaps, &CMainFrame::ExportEsaObjectMaps, &CMainFrame::ExportEsaObjectMapsState},
        // Help
        {command::kHelp, &CMainFrame::ShowFrameHelp, &CMainFrame::Enabled},
        {command::kContextHelp, &CMainFrame::ShowFrameHelp, &CMainFrame::Enabled},
        {command::kAbout, nullptr, &CMainFrame::Enabled},
    };
    // Returns the first entry with the command id. Some state functions serve several commands:
    // SaveProjectState covers Save and Save As, and SortState covers both sorts.
    for (const FrameCommand& entry : kCommands)
        if (entry.command == command) return &entry;
    return nullptr;
}

// Returns true when the frame has dealt with the command, even if its state refused it. It returns
// false only for unknown ids and handler-less entries, which leaves them to the caller.
bool CMainFrame::OnCommand(int command) {
    if (IsTestDataPageCommand(command)) {
        // Going through GetCommandState applies the frame's pick-mode and open-project rules on
        // top of the page's own enabled check.
        if (GetCommandState(command).enabled) testDataPage_->RunDataCommand(command);
        return true;
    }
    if (IsRequirementsPageCommand(command)) {
        if (GetCommandState(command).enabled) requirementsPage_->RunRequirementCommand(command);
        return true;
    }
    // A palette command only changes the current drawing tool. RefreshAll then redraws everything
    // that shows which tool is checked.
    if (const PaletteButton* button = FindPaletteButton(command)) {
        drawingTool_ = button->tool;
        RefreshAll();
        return true;
    }
    if (const BarSwitch* entry = FindBarSwitch(command)) {
        // Each bar switch toggles its bar: if it is shown it is hidden, and if it is hidden it is
        // shown.
        window_.ShowBar(entry->bar, !window_.IsBarShown(entry->bar));
        return true;
    }
    if (IsRecentFileCommand(command)) {
        // The offset from kRecentFile1 is the list index: kRecentFile1 + 2 opens entry 2.
        OpenRecentFile(static_cast<std::size_t>(command - command::kRecentFile1));
        return true;
    }
    const FrameCommand* entry = FindFrameCommand(command);
    // Unknown ids and the window's own commands (a null handler) are not the frame's to run.
    if (!entry || !entry->run) return false;
    // A command that its state refuses is not given (a key or a stale menu may still send it).
    if ((this->*entry->state)().enabled) (this->*entry->run)();
    return true;
}

// The result is {enabled, checked}. A closed frame gets the default state for every command.
CommandState CMainFrame::GetCommandState(int command) const {
    if (IsClosed()) return {};
    // Palette buttons are always enabled, and a button is checked when its tool is the current
    // drawing tool.
    if (const PaletteButton* button = FindPaletteButton(command)) return {true, button->tool == drawingTool_};
    if (const BarSwitch* entry = FindBarSwitch(command)) {
        bool enabled = true;
        // The window palette bar can only be toggled while a window view is active and pick_.mode
        // is none of 6, 7 or 8. The other bars can always be toggled.
        if (entry->bar == FrameBar::WindowPalette) {
            const FrameView* active = window_.GetActiveView();
            enabled = active && active->Kind() == PaneKind::WindowView && pick_.mode != 6 && pick_.mode != 7 &&
                      pick_.mode != 8;
        }
        return {enabled, window_.IsBarShown(entry->bar)};
    }
    if (IsTestDataPageCommand(command)) {
        // The import needs an open project only; a pending pick leaves it open.
        const bool allowed = command == command::kImportTestData ? IsProjectOpen() : pick_.mode == 0;
        return {allowed && testDataPage_->IsDataCommandEnabled(command), false};
    }
    if (IsRequirementsPageCommand(command))
        return {pick_.mode == 0 && requirementsPage_->IsRequirementCommandEnabled(command), false};
    // Disabled in VornakMode. Otherwise an entry is enabled only if it exists: with two recent
    // files, kRecentFile1 and kRecentFile1 + 1 are enabled and kRecentFile1 + 2 is not.
    if (IsRecentFileCommand(command))
        return {!VornakMode && static_cast<std::size_t>(command - command::kRecentFile1) < recentFiles_.Size(), false};
    // Calls the table's state member function on this frame through a member pointer.
    if (const FrameCommand* entry = FindFrameCommand(command)) return (this->*entry->state)();
    return {};
}

// Builds the documentation command object and calls it at once.
void CMainFrame::GenerateHtmlDocumentation() { HtmlDocumentationCommand()(); }

void CMainFrame::CloseProjectCommand() {
    // VORNAK started the program for this project: closing it ends the program.
    if (VornakMode) window_.RequestFrameClose();
    else CloseProject(true);
}

// Opens help at the main frame's context. Both kHelp and kContextHelp arrive here.
void CMainFrame::ShowFrameHelp() { ::ShowHelp(kMainFrameHelpContext); }

// The item of the language in force is checked and disabled; the other one switches to its
// language.
CommandState CMainFrame::GetLanguageState(bool german) const {
    // Example: for the English item (german false) while German is in force, inForce is false, so
    // the item is enabled and unchecked. For the German item it is true, so the item is disabled
    // and checked.
    const bool inForce = GermanInForce() == german;
    return {!inForce, inForce};
}

// Both kEnglish and kGerman run this. It flips the stored language whichever item was chosen, and
// relies on GetLanguageState disabling the item of the language already in force.
void CMainFrame::SwitchLanguage() {
    // Writes the opposite of the language now in force. Any value other than "German" counts as
    // English, so it becomes "German".
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), kLanguageValue,
                        GermanInForce() ? "English" : "German", kRegistryText);
    // Only the stored value changes here. The message tells the user, and the language module is
    // chosen from this value when it loads.
    GetInteraction().ShowMessage({LoadMessage(kLanguageChanged), LoadMessage(kLanguageSettingsCaption),
                                  MessageButtons::Ok, MessageIcon::Information});
}
