/*
 * Builds the spy dialog with wxWidgets and connects it to CGuiSpyDlg, which makes the decisions
 * while this code only carries them out. The dialog owns a Host that implements GuiSpyHost: it
 * turns the spy's requests into wx calls on the dialog's controls, such as showing the main
 * window, taking the mouse, setting cursors, drawing or removing the highlight frame, filling the
 * information list and handling pending events. Mouse events on the cross-hair target are
 * converted to screen coordinates and passed to the spy, which then calls back into the Host.
 * Members are built in declaration order, so highlight_ and host_ exist before spy_ is given the
 * host. RunGuiSpy connects the AT-SPI reader, locator and HTML source to a dialog and runs one
 * capture.
 */
#include "capture/wx/GuiSpyDlgUi.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "model/GUIBuilderList.h"
#include "platform/atspi/AtspiReaderProcess.h"
#include "platform/atspi/AtspiWindowLocator.h"
#include "platform/atspi/ReaderHtmlSource.h"
#include "shell/Help.h"

namespace {

// The cross-hair target that the user drags out of the dialog.
class SpyTarget : public wxWindow {
public:
    static constexpr int kSize = 32;

    SpyTarget(wxWindow* parent, int id) : wxWindow(parent, id, wxDefaultPosition, wxSize(kSize, kSize)) {
        // wxBG_STYLE_PAINT tells wx that the paint handler draws the whole background, so the
        // handler clears it itself in the parent's colour.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(GetParent()->GetBackgroundColour());
            dc.Clear();
            dc.SetPen(wxPen(*wxBLACK, 2));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            // With kSize 32 the circle is centred at (16, 16) with radius 12, and both lines run
            // from 1 to 31 across it.
            dc.DrawCircle(kSize / 2, kSize / 2, kSize / 2 - 4);
            dc.DrawLine(kSize / 2, 1, kSize / 2, kSize - 1);
            dc.DrawLine(1, kSize / 2, kSize - 1, kSize / 2);
        });
    }
};

// A program may say its window reaches far past the display: the frame round it is drawn as far
// as the display reaches, its sides beyond it out of sight.
wxRect ToWx(const ScreenRect& r) {
    const wxSize display = wxGetDisplaySize();
    const auto clip = [](int coordinate, int size) {
        // Worked example: if a program reports a right edge of 100000 on a display 1920 wide, the
        // edge becomes 1920 plus the frame width, and a left edge of -50000 becomes minus the
        // frame width.
        return std::clamp(coordinate, -HighlightFrame::kWidth, size + HighlightFrame::kWidth);
    };
    const int left = clip(r.left, display.x), top = clip(r.top, display.y);
    // Width and height come from the clamped corners, so they stay small even when the program's
    // rectangle spans nearly the whole int range.
    return {left, top, clip(r.right, display.x) - left, clip(r.bottom, display.y) - top};
}

}  // namespace

// What the spy asks of its window.
class GuiSpyDlgUi::Host final : public GuiSpyHost {
public:
    Host(GuiSpyDlgUi& dialog, wxWindow* mainWindow) : dialog_(dialog), mainWindow_(mainWindow) {}
    ~Host() override {
        // wxBeginBusyCursor calls nest, so a busy cursor still begun must be ended once here.
        if (busy_) wxEndBusyCursor();
    }

    void ShowMainWindow(bool show) override {
        if (mainWindow_) mainWindow_->Show(show);
    }
    // Only wxID_OK maps to kOk; any other return from ShowModal, such as Cancel or closing the
    // dialog, maps to kCancel.
    int RunModal() override { return dialog_.ShowModal() == wxID_OK ? CGuiSpyDlg::kOk : CGuiSpyDlg::kCancel; }
    void CaptureMouse() override {
        // Checking HasCapture first stops the target from taking the capture twice. The release is
        // also guarded, because wx asserts when a window releases a mouse it does not hold.
        if (!dialog_.target_->HasCapture()) dialog_.target_->CaptureMouse();
    }
    void ReleaseMouse() override {
        if (dialog_.target_->HasCapture()) dialog_.target_->ReleaseMouse();
    }
    void SetCursor(SpyCursor cursor) override {
        // busy_ records whether a busy cursor is begun, so Wait begins it once and any other
        // cursor ends it once; Wait, Wait, CrossHair gives one begin and one end.
        if (busy_ != (cursor == SpyCursor::Wait)) {
            busy_ = !busy_;
            busy_ ? wxBeginBusyCursor() : wxEndBusyCursor();
        }
        // wxNullCursor gives the target back its default cursor.
        dialog_.target_->SetCursor(cursor == SpyCursor::CrossHair ? wxCursor(wxCURSOR_CROSS) : wxNullCursor);
    }
    void ShowHighlight(const ScreenRect& rect) override { dialog_.highlight_.Show(ToWx(rect)); }
    void RemoveHighlight() override { dialog_.highlight_.Hide(); }
    void ShowInformation(const std::vector<std::string>& lines) override {
        wxArrayString items;
        for (const std::string& line : lines) items.Add(wxString::FromUTF8(line));
        dialog_.information_->Set(items);
    }
    // Passing true makes Yield do nothing, without complaint, when it is called while already
    // yielding.
    void HandlePendingEvents() override { wxTheApp->Yield(true); }
    std::optional<SpyPoint> PointerPosition() const override {
        const wxPoint at = wxGetMousePosition();
        // The result is always set, and it is in screen coordinates, the same space that
        // OnMouseMove receives.
        return SpyPoint{at.x, at.y};
    }

private:
    GuiSpyDlgUi& dialog_;
    wxWindow* mainWindow_;
    bool busy_ = false;
};

GuiSpyDlgUi::GuiSpyDlgUi(wxWindow* mainWindow, WindowLocator& locator, HtmlDocumentSource& documents,
                         CApplicationKav& root, const CGUIBuilderList& builders)
    : wxDialog(nullptr, wxID_ANY, "GUI Spy"),
      highlight_(this),
      host_(std::make_unique<Host>(*this, mainWindow)),
      spy_(std::make_unique<CGuiSpyDlg>(*host_, locator, documents, root, builders)) {
    // In the order of the dialog's controls.
    auto* prompt = new wxStaticText(this, wxID_ANY,
                                    "Drag this image over the window you want to record, then release the mouse button:");
    target_ = new SpyTarget(this, CGuiSpyDlg::kTargetImage);
    auto* heading = new wxStaticText(this, wxID_ANY, "Window Information:");
    // ConvertDialogToPixels scales the 200 by 70 dialog units by the font, so the list grows with
    // the font size.
    information_ = new wxListBox(this, CGuiSpyDlg::kWindowInformation, wxDefaultPosition,
                                 ConvertDialogToPixels(wxSize(200, 70)), 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL);
    completePage_ = new wxCheckBox(this, CGuiSpyDlg::kCompletePage, "Record complete webpage");
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(prompt, wxSizerFlags().Border(wxALL, 8));
    top->Add(target_, wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));
    top->Add(heading, wxSizerFlags().Border(wxALL, 8));
    top->Add(information_, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 8));
    top->Add(completePage_, wxSizerFlags().Border(wxALL, 8));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    // Sizes the dialog to the minimum its sizers need.
    SetSizerAndFit(top);

    // While the cross-hair is dragged the target holds the mouse, so every move comes to it.
    target_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { spy_->OnLButtonDown(true); });
    target_->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        // The event's position is relative to the target; ClientToScreen turns it into screen
        // coordinates, because while the mouse is captured the pointer can be anywhere on the
        // desktop.
        const wxPoint screen = target_->ClientToScreen(event.GetPosition());
        spy_->OnMouseMove(screen.x, screen.y);
    });
    // The release takes what lies where it is, which the moves before it may not have reached.
    target_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        const wxPoint screen = target_->ClientToScreen(event.GetPosition());
        spy_->OnMouseMove(screen.x, screen.y);
        spy_->OnLButtonUp();
    });
    // A lost capture counts as a release, so the spy ends the drag. wx also requires this event to
    // be handled by any window that captures the mouse.
    target_->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { spy_->OnLButtonUp(); });
    completePage_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { spy_->SetCompletePage(event.IsChecked()); });
    // The char hook sees keys before the controls do. Escape stops a running read instead of
    // closing the dialog, and Skip passes every other key on to normal handling.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1) ShowHelp(CGuiSpyDlg::HelpTopic());
        else if (event.GetKeyCode() == WXK_ESCAPE && spy_->IsReading()) spy_->StopRead();
        else event.Skip();
    });
}

GuiSpyDlgUi::~GuiSpyDlgUi() {
    // The spy may still hold the mouse or the frame.
    if (target_->HasCapture()) target_->ReleaseMouse();
    // The spy is destroyed first, while the host, the highlight and the controls still exist.
    spy_.reset();
}

CWindowKav* RunGuiSpy(wxWindow* mainWindow, CApplicationKav& root, TagGenerator tagGenerator) {
    // The reader, locator and documents are declared before the dialog, so they are destroyed
    // after it and outlive the references the dialog holds.
    AtspiReaderProcess reader(AtspiReaderProcess::InstalledProgram());
    AtspiWindowLocator locator(reader);
    ReaderHtmlSource documents(reader);
    GuiSpyDlgUi dialog(mainWindow, locator, documents, root, GetGuiBuilderDatabase());
    dialog.Spy().SetTagGenerator(std::move(tagGenerator));
    return dialog.Spy().RunCapture();
}
