#pragma once
// The families of a session's actions, one file each; RunAction hands an action to its family.
#include "Session.h"

Session::Outcome RunAction(Session& session, const Action& action);

// FrameEditActions.cpp: new, rename, copy, cut, paste and delete on the pages, views and flows.
Session::Outcome RunFrameEdit(Session& session, const Action& action);
// ProjectFileActions.cpp: Save, Save As, Close and Open, Exit.
Session::Outcome RunProjectFileAction(Session& session, const Action& action);
// AdministrationActions.cpp: Project Properties with its libraries.
Session::Outcome RunProjectProperties(Session& session, const Action& action);
// GenerationActions.cpp: test cases with the dialog's choices, and data records.
Session::Outcome RunGeneration(Session& session, const Action& action);
// EditorActions.cpp: the editor dialogs of windows, tasks, steps, requirements and test data.
Session::Outcome RunEditorDialog(Session& session, const Action& action);
// ImportActions.cpp: Import Project Data.
Session::Outcome RunImport(Session& session, const Action& action);
// TreeDragActions.cpp: drag and drop in the Tasks and Windows trees.
Session::Outcome RunTreeDrag(Session& session, const Action& action);
// DrawingActions.cpp: the window view's drawing edits.
Session::Outcome RunDrawing(Session& session, const Action& action);
// VornakActions.cpp: VORNAK starts the program with its project and replaces it, also under a
// running dialog.
Session::Outcome RunVornakReplace(Session& session, const Action& action);
