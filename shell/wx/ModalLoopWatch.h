#pragma once
// Every modal dialog of the program, as its loop starts and as it returns, told to the main frame
// that watches; and the innermost one ended as its Cancel ends it.
class CMainFrame;

// The frame told of the loops from now on; null: none.
void WatchModalLoops(CMainFrame* frame);
// Ends the innermost modal dialog with Cancel's result; a box's loop or a file chooser's is left
// to the user's answer.
void EndInnermostModalDialog();
