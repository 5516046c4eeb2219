#pragma once
// The few calls into GTK that wxWidgets does not offer. They are looked up at run time (the
// toolkit's headers are not among the build's) and do nothing on another toolkit.
class wxWindow;

// Paints what is invalid in the window's top-level window now. GTK first lays out the changes it
// has pending (a tab just added, a pane just shown), which its own painting does but a paint
// forced at once would skip, drawing them with sizes below zero. Nothing paints while the top-
// level window is not on screen yet.
void PaintNow(wxWindow& window);

// GTK draws a list's scroll bars as overlays that show only while the pointer moves over it; the
// list keeps them in sight instead.
void KeepScrollBarsInSight(wxWindow& list);

// Takes the page out of the notebook that is its parent window. An assistive technology that
// follows the notebook asks the state of the page's tab once the page is out, and GTK then looks
// for the tab's label among the pages left and fails a check: the page leaves while the notebook
// shows no tabs, where GTK looks for no label.
void TakePageOutOfNotebook(wxWindow& page);
