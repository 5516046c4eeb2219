/*
 * Fills the frame's editor hooks with lambdas. When a hook is called, its lambda builds a dialog
 * on the stack, runs it on the given model object and returns the dialog's result. Every lambda
 * captures the frame by reference, so the frame must outlive its services, and most dialogs also
 * get the frame's root. Installing the hooks opens nothing: a dialog exists only while its hook
 * runs.
 */
#include "editors/FrameEditorDialogs.h"

#include "editors/project/FoundTransDlg.h"
#include "editors/project/SearchTaskDlg.h"
#include "editors/project/SearchTransDlg.h"
#include "editors/project/SearchWndDlg.h"
#include "editors/steps/ConditionAdmin.h"
#include "editors/steps/ParameterDlg.h"
#include "editors/steps/StepApiEditorDlg.h"
#include "editors/steps/StepEditorDlg.h"
#include "editors/steps/StepSubtaskEditorDlg.h"
#include "editors/steps/TaskEditorDlg.h"
#include "editors/windows/ChangeWintypeDlg.h"
#include "editors/windows/PropertiesDlg.h"
#include "editors/windows/ReplaceWndDlg.h"
#include "editors/windows/TagGenerationDlg.h"
#include "editors/windows/TagMissingDlg.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "shell/MainFrame.h"

void GiveFrameTheEditorDialogs(CMainFrame& frame) {
    FrameEditors& editors = frame.Services().editors;
    editors.editTask = [&frame](CTaskKav& task) { return CTaskEditorDlg(frame, frame.Root()).EditTask(&task); };
    editors.editWindowProperties = [&frame](CWindowKav& window) {
        // The properties dialog is chosen by window type. A type without a dialog gives -1, which
        // the caller can tell apart from 0 (nothing written) and 1 (changed).
        const std::unique_ptr<CPropertiesDlg> dialog = CPropertiesDlg::CreateForType(frame, frame.Root(), window.GetType());
        if (!dialog) return -1;
        // A rename is a change like any other to the frame.
        return dialog->EditWindow(window) == CPropertiesDlg::kNothingWritten ? 0 : 1;
    };
    // isNew and the owning task pass straight through to the step dialog, which decides what a new
    // step means.
    editors.editStep = [&frame](CStepKav& step, bool isNew, CTaskKav* task) {
        return CStepEditorDlg(frame, frame.Root()).EditStep(&step, isNew, task);
    };
    editors.editSubtaskStep = [&frame](CTaskStep& step, CTaskKav* task) {
        return CStepSubtaskEditorDlg(frame, frame.Root()).EditSubtaskStep(&step, task);
    };
    editors.editApiStep = [&frame](CStepKav& step, CTaskKav* task) {
        return CStepApiEditorDlg(frame, frame.Root()).EditApiStep(&step, task);
    };
    editors.editParameters = [&frame](OwningList<CAttributeKav>& list, int kind, bool readOnly,
                                      const std::string& title) {
        // The hook carries the list kind as a plain int. Here it is cast to the dialog's enum.
        return CParameterDlg(frame, frame.Root())
            .EditParameters(list, static_cast<ParameterListKind>(kind), readOnly, title);
    };
    editors.editMetaConditions = [&frame] {
        // The dialog needs a place to put the chosen id. The hook returns nothing, so the id is
        // dropped when the lambda ends.
        std::string chosenId;
        CConditionAdmin(frame, frame.Root()).EditMetaConditions(chosenId);
    };
    editors.chooseWindowType = [&frame](CWindowKav& window) { return CChangeWintypeDlg(frame).SelectWindowType(window); };
    editors.chooseReplacement = [&frame](CWindowKav*& replaced, CWindowKav*& replacement) {
        // SelectWindows fills both pointers through the references. Only a result of 1 counts as a
        // confirmed choice.
        return CReplaceWndDlg(frame).SelectWindows(replaced, replacement) == 1;
    };
    editors.generateWindowTags = [&frame](CWindowKav& window) {
        return CTagGenerationDlg(frame, frame.Root()).Execute(&window);
    };
    // The dialog lists what the project's tool lacks and lets the user type tags; the
    // conversion goes on whatever was typed.
    editors.checkMissingTags = [&frame](CWindowKav*, CTaskKav*) {
        CTagMissingDlg(frame, frame.Root()).CheckMissingTags();
        return true;
    };
    // The start object and scope are handed on unchanged; either may be null as the caller passes
    // them.
    editors.searchWindows = [&frame](CWindowKav* start, CFileKav* scope) {
        return CSearchWndDlg(frame, frame.Root()).Search(start, scope);
    };
    editors.searchTasks = [&frame](CTaskKav* start, CFileKav* scope) {
        return CSearchTaskDlg(frame, frame.Root()).Search(start, scope);
    };
    editors.askReferenceDesignation = [&frame](CKavroObj& object) {
        // dynamic_cast yields null when the object is not a window, and the dialog then gets null
        // instead of the object.
        return CSearchTransDlg(frame, frame.Root()).AskWindowId(dynamic_cast<CWindowKav*>(&object));
    };
    editors.showReferences = [&frame](const std::string& designation) {
        // The designation is only shown; the hook returns nothing to its caller.
        CFoundTransDlg(frame, frame.Root()).ShowReferences(designation);
    };
}
