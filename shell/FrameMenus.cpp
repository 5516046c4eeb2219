/*
 * Builds the main frame's menu bar once, as a fixed tree of items made by small helper functions,
 * and searches that tree by command number. Items are plain values: a command or check item
 * carries its number and text, a separator is a default item, and a sub-menu holds its own item
 * list with command 0. FindFrameMenuItem walks the menus in bar order and descends depth first
 * into sub-menus. The pointers it returns point into the one static table and stay valid for as
 * long as the program runs.
 */
#include "shell/FrameMenus.h"

#include "shell/CommandIds.h"

namespace {

// A plain command item; the help text defaults to empty, and only the two Tools entries that pass
// one get status bar help.
FrameMenuItem Item(int command, std::string text, std::string help = {}) {
    return {MenuItemKind::Command, command, std::move(text), std::move(help), {}};
}

// An item with a check mark: a switch, or a command that starts a pick operation.
FrameMenuItem Check(int command, std::string text) { return {MenuItemKind::Check, command, std::move(text), {}, {}}; }

// A default-constructed item, whose kind is Separator and whose command is 0.
FrameMenuItem Separator() { return {}; }

// Command stays 0: a sub-menu is never the target of a command, and FindIn looks inside it rather
// than at it.
FrameMenuItem SubMenu(std::string text, std::vector<FrameMenuItem> items) {
    return {MenuItemKind::SubMenu, 0, std::move(text), {}, std::move(items)};
}

// Searches depth first, in menu order: an item in a sub-menu is returned before any item after
// that sub-menu, and when a command appears twice the first occurrence wins. For example, kEnglish
// is found by descending into View's Language sub-menu.
const FrameMenuItem* FindIn(const std::vector<FrameMenuItem>& items, int command) {
    for (const FrameMenuItem& item : items) {
        // A sub-menu is only searched into; if nothing inside it matches, the loop moves on to the
        // next sibling.
        if (item.kind == MenuItemKind::SubMenu) {
            if (const FrameMenuItem* found = FindIn(item.items, command)) return found;
        } else if (item.kind != MenuItemKind::Separator && item.command == command) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

// The table is a function-local static, built on the first call and never changed afterwards, so
// references and item pointers into it stay valid.
const std::vector<FrameMenu>& FrameMenus() {
    using namespace command;
    // View's switches and the pick commands in Model and Tasks are Check items, so the frame can
    // show their state with a check mark; the Sort and Show-in commands are plain items.
    static const std::vector<FrameMenu> menus = {
        {"&Project",
         {
             Item(kNewProject, "&New...\tCtrl+N"),
             Item(kOpenProject, "&Open...\tCtrl+O"),
             Item(kCloseProject, "&Close"),
             Separator(),
             Item(kSaveProject, "&Save\tCtrl+S"),
             Item(kSaveProjectAs, "Save &As..."),
             Separator(),
             Item(kProjectProperties, "Project &Properties..."),
             SubMenu("&Import",
                     {
                         Item(kImportProjectData, "&Project Data"),
                         Item(kImportUftRepository, "Import &Object Repository"),
                         Item(kImportRanorexRepository, "&Ranorex Object Repository"),
                         Item(kImportJavaGui, "&Java-GUI Info"),
                         Item(kImportXmi, "&XMI Model Data"),
                         Item(kImportTestData, "Test &Data"),
                     }),
             SubMenu("&Export", {Item(kExportEsaObjectMaps, "&ESA ART Object Maps")}),
             Separator(),
             Item(kPrint, "&Print...\tCtrl+P"),
             Item(kPrintPreview, "Print Pre&view"),
             Item(kPrintDirect, "&Quick Print"),
             Item(kPrinterSetUp, "P&rint Setup..."),
             Separator(),
             Separator(),
             Item(kExit, "E&xit"),
         }},
        {"&Edit",
         {
             Item(kUndo, "&Undo\tCtrl+Z"),
             Item(kRedo, "&Redo\tCtrl+Y"),
             Separator(),
             Item(kCut, "Cu&t\tCtrl+X"),
             Item(kCopy, "&Copy\tCtrl+C"),
             Item(kPaste, "&Paste\tCtrl+V"),
             Item(kDelete, "&Delete\tDel"),
             Separator(),
             Item(kSearchObject, "&Search Object..."),
             Item(kSearchReferences, "Search Re&ferences..."),
         }},
        {"&View",
         {
             Check(kWorkspace, "&Workspace"),
             Check(kGeneralToolBar, "&General Tool Bar"),
             Check(kEditorToolBar, "&Editor Tool Bar"),
             Check(kDrawToolBar, "&Draw Tool Bar"),
             Check(kWindowToolBar, "&Window Tool Bar"),
             Separator(),
             Check(kShowTransitions, "Show T&ransitions"),
             Check(kShowCoverage, "Show &Coverage"),
             Check(kShowGrandchildren, "Show Grandchi&ldren"),
             Check(kShowStepInfo, "Show &Step Info"),
             Check(kVerticalDiagrams, "&Vertical Diagrams"),
             Separator(),
             Item(kShowInTaskTree, "Show in Task Tree"),
             Item(kShowInWindowTree, "Show in Window Tree"),
             Separator(),
             Item(kSortByName, "Sort by Name"),
             Item(kSortByType, "Sort by Type"),
             Item(kSortByUftClass, "Sort by UFT Class"),
             Separator(),
             SubMenu("&Language", {Check(kEnglish, "&English"), Check(kGerman, "&German")}),
         }},
        {"&Model",
         {
             Item(kWindowEditor, "&Window Editor"),
             Item(kMenuEditor, "&Menu Editor"),
             Item(kPropertiesEditor, "&Properties Editor"),
             Item(kAttributesEditor, "&Attributes Editor"),
             Item(kMetaConditionEditor, "Meta-&Condition Editor"),
             Item(kUserDefinedFields, "&User-Defined Fields Editor"),
             Separator(),
             Item(kNewMenu, "New &Menu"),
             Item(kNewMenuItem, "New Menu &Item"),
             Item(kSetStartWindow, "Set as Start &Window"),
             Item(kChangeWindowType, "Change Window T&ype"),
             Item(kReplaceWindow, "Rep&lace Window"),
             Item(kGenerateWindowTags, "Generate Window &Tags"),
             Separator(),
             Check(kNewTransition, "&New Transition"),
             Item(kRedirectTransition, "&Redirect Transition"),
             Item(kEditTransition, "Edit Trans&ition"),
             Separator(),
             Item(kNewRequirement, "New &Requirement"),
             Item(kNewDataSet, "New &Data Set"),
             Item(kNewDataField, "New Data Fi&eld"),
         }},
        {"T&asks",
         {
             Item(kNewTask, "New &Task"),
             Item(kNewBuildingBlock, "New &Building Block"),
             Item(kNewFolder, "New &Folder"),
             Item(kTaskFlowEditor, "Task &Flow Editor"),
             Separator(),
             Item(kNewStep, "New &Step"),
             Item(kEditStep, "&Edit Step"),
             Check(kConnectSteps, "&Connect Steps"),
             Check(kAssignObject, "Assign &Object to Step"),
             Check(kCreateWindowBuildingBlock, "Create &Window Building Block"),
             Separator(),
             Item(kShowLoadErrors, "Show Load &Errors"),
         }},
        {"&Generate",
         {
             Item(kGenerateTestCases, "&Generate Test Cases"),
             Item(kConvertTestCases, "&Convert Test Cases"),
             Item(kViewTestCases, "&View Test Cases"),
             Item(kDeleteAllTestCases, "&Delete All Test Cases"),
             Separator(),
             Item(kGenerateDataRecords, "Generate Data &Records"),
             Item(kGenerateHtml, "Generate &HTML Documentation"),
         }},
        {"&Tools",
         {
             Item(kGuiSpy, "GUI Sp&y"),
             Item(kWindowWizard, "Window Wi&zard", "Create a Pre-Defined Window with the Window Wizard"),
             Item(kGuiBuilderEditor, "&GUI Builder Editor", "Edit the GUI Builder Database"),
             Separator(),
             Item(kInitializeRepositoryOptions, "&Initialize Repository Options"),
             Item(kResetRepositoryOptions, "&Reset Repository Options"),
         }},
        {"&Help",
         {
             Item(kHelp, "&Help Topics\tF1"),
             Separator(),
             Item(kAbout, "&About KAVRO..."),
         }},
    };
    return menus;
}

// Tries each top-level menu in bar order and returns the first match. It returns null when no menu
// holds the command, for example kSelectTool or kRecentFile1, which no item here carries.
const FrameMenuItem* FindFrameMenuItem(int command) {
    for (const FrameMenu& menu : FrameMenus())
        if (const FrameMenuItem* found = FindIn(menu.items, command)) return found;
    return nullptr;
}
