// A program that does what a user of the program did: records a window with the GUI spy, as the
// main frame's command runs it, then opens a dialog and presses Escape there. The toolkit's
// bridge to the accessibility bus is on, as in the program. Arguments: a screen point on the
// window to record, and a left edge for the spy's window clear of that window. Ends with 0 once
// the dialog answered the key; a test stops it should it hang.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "capture/wx/GuiSpyDlgUi.h"
#include "model/GUIBuilderList.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "platform/atspi/X11Pointing.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/gui/GuiTest.h"

// LeakSanitizer reads this at start-up: fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

enum Outcome : int { kAnswered = 0, kNoCapture = 2, kNotCancelled = 3, kNoBuilders = 4 };

GuiSpyDlgUi* FindSpyWindow() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* spy = dynamic_cast<GuiSpyDlgUi*>(window)) return spy;
    }
    return nullptr;
}

// Drags the spy's cross-hair to the point, releases it there and presses OK.
void RecordAt(int x, int y, int clearLeft) {
    GuiSpyDlgUi* window = nullptr;
    if (!WaitUntil([&] { return (window = FindSpyWindow()) && window->IsShownOnScreen(); })) return;
    window->Move(clearLeft, 40);
    if (!WaitUntil([x, y] { return ProcessAtPoint(x, y) != getpid(); })) return;
    CGuiSpyDlg& spy = window->Spy();
    spy.OnLButtonDown(true);
    spy.OnMouseMove(x, y);
    spy.OnLButtonUp();
    PressButton(window, wxID_OK);
}

int KeyADialog(wxWindow* parent) {
    wxDialog dialog(parent, wxID_ANY, "Generate Test Cases");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxTextCtrl(&dialog, wxID_ANY, "Name"), wxSizerFlags().Expand().Border(wxALL, 8));
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border(wxALL, 8));
    dialog.SetSizerAndFit(sizer);
    dialog.CallAfter([&dialog] {
        if (ShowAndActivate(&dialog)) PressKey(WXK_ESCAPE);
    });
    return dialog.ShowModal() == wxID_CANCEL ? kAnswered : kNotCancelled;
}

class SpyThenDialogApp : public wxApp {
public:
    bool OnInit() override {
        if (argc != 4) return false;
        const int x = std::atoi(argv[1].utf8_str()), y = std::atoi(argv[2].utf8_str());
        const int clearLeft = std::atoi(argv[3].utf8_str());
        auto* frame = new wxFrame(nullptr, wxID_ANY, "KAVRO");
        frame->Show();
        CallAfter([this, frame, x, y, clearLeft] {
            outcome_ = Run(frame, x, y, clearLeft);
            frame->Destroy();
        });
        return true;
    }
    int OnRun() override {
        wxApp::OnRun();
        return outcome_;
    }

private:
    static int Run(wxFrame* frame, int x, int y, int clearLeft) {
        if (!CXMLDataManager().LoadPredefinedGuiBuilders()) {
            std::fprintf(stderr, "%s\n", GetGlobalMessageBuffer().c_str());
            return kNoBuilders;
        }
        TestProject project;
        frame->CallAfter([x, y, clearLeft] { RecordAt(x, y, clearLeft); });
        if (!RunGuiSpy(frame, project.App(), {})) return kNoCapture;
        return KeyADialog(frame);
    }

    int outcome_ = kNoCapture;
};

}  // namespace

wxIMPLEMENT_APP(SpyThenDialogApp);
