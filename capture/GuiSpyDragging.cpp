// The drag of the spy's cross-hair: what lies under the pointer is framed and listed, and the
// release captures it.
#include <optional>
#include <utility>

#include "capture/GuiSpyDlg.h"
#include "model/WindowKav.h"
#include "platform/Coordinates.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kBrowserErrorCaption = 47029;
constexpr int kReadTimedOut = 45844, kReadFailed = 45845, kNoWindowsOnBus = 45846, kWindowsUnplaced = 45847;
constexpr int kHtmlTagLine = 49157, kHtmlClassLine = 49158, kHtmlCaptionLine = 49159, kHtmlRectLine = 49160;
constexpr int kIdLine = 49161, kHandleLine = 49162, kClassLine = 49163, kCaptionLine = 49164, kRectLine = 49165;
// The text buffers of the window data lines.
constexpr std::size_t kClassBuffer = 99, kCaptionBuffer = 199;

}  // namespace

void CGuiSpyDlg::OnLButtonDown(bool onTargetImage) {
    // A read in progress still uses what a new drag would forget.
    if (!onTargetImage || reading_) return;
    host_->CaptureMouse();
    dragging_ = true;
    last_ = {};
    web_ = false;
    lastPointX_ = lastPointY_ = 0;
    DeleteWindowTree(captured_);
    captured_ = nullptr;
    // Programs may have changed since the last drag.
    locator_->Forget();
    html_->Forget();
    host_->SetCursor(SpyCursor::CrossHair);
}

void CGuiSpyDlg::OnMouseMove(int x, int y) {
    if (!dragging_) return;
    pointerX_ = x;
    pointerY_ = y;
    // A move that comes while a read goes on is answered when it ends, for where the pointer is then.
    if (reading_) {
        movedWhileReading_ = true;
        return;
    }
    PointedWindow pointed;
    do {
        movedWhileReading_ = false;
        bool read = false;
        pointed = LocateWindow(pointerX_, pointerY_, read);
        // The moves made during a read need not have reached the spy: where the pointer rests as
        // it ends is asked, unless it was released where it was told.
        const std::optional<SpyPoint> now = read && !releasedWhileReading_ ? host_->PointerPosition() : std::nullopt;
        if (now && *now != SpyPoint{pointerX_, pointerY_}) {
            pointerX_ = now->x;
            pointerY_ = now->y;
            movedWhileReading_ = true;
        }
    } while (movedWhileReading_);
    ShowPointed(pointed, pointerX_, pointerY_);
    // The release that came during the read takes what lies where it was.
    if (std::exchange(releasedWhileReading_, false)) OnLButtonUp();
}

void CGuiSpyDlg::ShowPointed(const PointedWindow& pointed, int x, int y) {
    if (pointed.read != WindowRead::Done && pointed.read != WindowRead::Stopped) {
        ShowReadFailure(pointed.read);
        return;
    }
    web_ = pointed.window && IsWebDocumentClass(pointed.source->GetClassName(pointed.window));
    ScreenRect elementRect;
    if (web_ && !ProbePage(pointed, x, y, elementRect)) return;
    const PickedWindow here{pointed.source, pointed.window};
    if (!web_ && here == last_) return;
    if (last_.window) host_->RemoveHighlight();
    // The program's own windows are never framed or captured.
    if (pointed.own) {
        last_ = {};
        return;
    }
    if (!pointed.window) {
        SetInformation({});
        last_ = {};
        return;
    }
    host_->ShowHighlight(web_ ? elementRect : pointed.source->GetRect(pointed.window));
    if (!web_) ListWindowData(pointed);
    last_ = here;
}

PointedWindow CGuiSpyDlg::LocateWindow(int x, int y, bool& read) {
    reading_ = true;
    stopRead_ = false;
    std::optional<ReadSoFar> shown;
    const PointedWindow pointed = locator_->WindowAt(x, y, [this, &shown](const ReadSoFar& soFar) {
        // The list shows how far the read got in place of the window's data.
        if (shown != soFar) {
            host_->ShowInformation({soFar.secondsWaited > 0 ? FormatWaitProgress(soFar.secondsWaited)
                                                            : FormatReadProgress(soFar.controls)});
        }
        shown = soFar;
        host_->HandlePendingEvents();
        return !stopRead_;
    });
    reading_ = false;
    read = shown.has_value();
    if (shown) host_->ShowInformation(information_);
    return pointed;
}

std::string CGuiSpyDlg::FormatReadProgress(std::size_t controlsRead) {
    return "Reading windows: " + std::to_string(controlsRead) + " controls (Esc stops)";
}

std::string CGuiSpyDlg::FormatWaitProgress(int secondsWaited) {
    return "Reading windows: the program is still answering after " + std::to_string(secondsWaited) + " s (Esc stops)";
}

void CGuiSpyDlg::ShowReadFailure(WindowRead read) {
    if (last_.window) host_->RemoveHighlight();
    last_ = {};
    const int message = read == WindowRead::TimedOut ? kReadTimedOut
                        : read == WindowRead::Failed ? kReadFailed
                        : read == WindowRead::Unplaced ? kWindowsUnplaced
                                                       : kNoWindowsOnBus;
    SetInformation({LoadMessage(message)});
}

bool CGuiSpyDlg::ProbePage(const PointedWindow& pointed, int x, int y, ScreenRect& elementRect) {
    const ScreenRect view = pointed.source->GetRect(pointed.window);
    lastBrowser_ = {pointed.process, pointed.topWindow, x, y};
    CWindowKav* probe = nullptr;
    WindowRect rect;
    const int clientX = CoordinateDifference(x, view.left), clientY = CoordinateDifference(y, view.top);
    const int result = html_->CaptureAt(clientX, clientY, false, false, lastBrowser_, probe, rect);
    if (result == -1) {
        // A browser that fails while probing would fail on every move.
        EndDrag();
        ShowBrowserError();
        return false;
    }
    lastPointX_ = clientX;
    lastPointY_ = clientY;
    // The page itself comes without a rectangle: it fills the view.
    if (rect == WindowRect{}) rect = {0, 0, CoordinateDifference(view.right, view.left), CoordinateDifference(view.bottom, view.top)};
    SetInformation({FormatMessageId(kHtmlTagLine, probe->GetName()), FormatMessageId(kHtmlClassLine, probe->GetClass()),
                    FormatMessageId(kHtmlCaptionLine, probe->GetCaption()),
                    FormatMessageId(kHtmlRectLine, rect.left, rect.top, rect.right, rect.bottom)});
    DeleteWindowTree(probe);
    elementRect = {CoordinateSum(rect.left, view.left), CoordinateSum(rect.top, view.top), CoordinateSum(rect.right, view.left),
                   CoordinateSum(rect.bottom, view.top)};
    return true;
}

void CGuiSpyDlg::ListWindowData(const PointedWindow& pointed) {
    const WindowSource& source = *pointed.source;
    const ScreenRect r = source.GetRect(pointed.window);
    SetInformation({FormatMessageId(kIdLine, source.GetControlId(pointed.window)),
                    FormatMessageId(kHandleLine, pointed.topWindow),
                    FormatMessageId(kClassLine, FitTextBuffer(source.GetClassName(pointed.window), kClassBuffer)),
                    FormatMessageId(kCaptionLine, FitTextBuffer(source.GetText(pointed.window), kCaptionBuffer)),
                    FormatMessageId(kRectLine, r.left, r.top, r.right, r.bottom)});
}

void CGuiSpyDlg::SetInformation(std::vector<std::string> lines) {
    information_ = std::move(lines);
    host_->ShowInformation(information_);
}

void CGuiSpyDlg::OnLButtonUp() {
    if (!dragging_) return;
    if (reading_) {
        // The read in progress ends first; the drag ends after it.
        releasedWhileReading_ = true;
        return;
    }
    EndDrag();
    if (!last_.window) return;
    if (!web_) {
        source_ = last_.source;
        captured_ = CaptureWindowTree(last_.window, nullptr, 0);
        ListCaptureLog(captureLog_);
        return;
    }
    host_->SetCursor(SpyCursor::Wait);
    WindowRect rect;
    const int result = html_->CaptureAt(lastPointX_, lastPointY_, completePage_, true, lastBrowser_, captured_, rect);
    host_->SetCursor(SpyCursor::Arrow);
    if (result == -1) ShowBrowserError();
    else ListCaptureLog(html_->GetCaptureLog());
}

void CGuiSpyDlg::ListCaptureLog(const std::vector<std::string>& log) {
    if (log.empty()) return;
    std::vector<std::string> lines = information_;
    lines.insert(lines.end(), log.begin(), log.end());
    SetInformation(std::move(lines));
}

void CGuiSpyDlg::EndDrag() {
    host_->SetCursor(SpyCursor::Arrow);
    host_->ReleaseMouse();
    dragging_ = false;
    if (last_.window) host_->RemoveHighlight();
}

void CGuiSpyDlg::ShowBrowserError() {
    GetInteraction().ShowMessage(
        {GetGlobalMessageBuffer(), LoadMessage(kBrowserErrorCaption), MessageButtons::Ok, MessageIcon::Error});
}
