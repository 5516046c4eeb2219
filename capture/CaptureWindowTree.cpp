#include <algorithm>
#include <cstdint>

#include "capture/GuiSpyDlg.h"
#include "model/windows/WindowTypes.h"
#include "platform/Coordinates.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kIllegalWindowClass = 44368;
constexpr int kRecordingErrorCaption = 47368;
constexpr int kPlaceUnknown = 45841;
constexpr int kIllegalWindows = 45843;
constexpr int kNoBuilderGuiId = 999;
constexpr int kFormsGuiId = 990;

void ShowRecordingError(const std::string& text) {
    GetInteraction().ShowMessage({text, LoadMessage(kRecordingErrorCaption), MessageButtons::Ok, MessageIcon::Warning});
}

WindowRect SizeAt(int left, int top, std::int64_t width, std::int64_t height) {
    return {left, top, CoordinateSum(left, width), CoordinateSum(top, height)};
}

std::int64_t Width(const ScreenRect& r) { return std::max<std::int64_t>(0, std::int64_t{r.right} - r.left); }
std::int64_t Height(const ScreenRect& r) { return std::max<std::int64_t>(0, std::int64_t{r.bottom} - r.top); }

}  // namespace

WindowRect CGuiSpyDlg::RecordedRect(WindowHandle window) const {
    const ScreenRect rect = source_->GetRect(window);
    const WindowHandle parent = source_->GetParent(window);
    if (!parent) return SizeAt(0, 0, Width(rect), Height(rect));
    const ScreenRect outer = source_->GetRect(parent);
    // Where its program does not say where a window lies, it is kept, at its size as far as its
    // parent holds it, in the parent's corner.
    if (IsPlaceUnknown(rect) || IsPlaceUnknown(outer)) {
        captureLog_.push_back(FormatMessageId(kPlaceUnknown, source_->GetText(window), source_->GetClassName(window)));
        return SizeAt(0, 0, std::min(Width(rect), Width(outer)), std::min(Height(rect), Height(outer)));
    }
    // A window never starts above or left of its parent.
    const int left = std::max(0, CoordinateDifference(rect.left, outer.left));
    const int top = std::max(0, CoordinateDifference(rect.top, outer.top));
    return {left, top, std::max(left, CoordinateDifference(rect.right, outer.left)),
            std::max(top, CoordinateDifference(rect.bottom, outer.top))};
}

bool CGuiSpyDlg::Attach(CWindowKav* parent, CWindowKav* child) {
    if (parent->AddChild(child)) return true;
    ShowRecordingError(GetGlobalMessageBuffer());
    return false;
}

CWindowKav* CGuiSpyDlg::CreateCapturedWindow(WindowHandle window, int childIndex, bool top) const {
    int guiId = 0;
    std::string className;
    const int type = ClassifyWindow(window, childIndex, guiId, className);
    if (type == kWndMenu || type == kWndMenuItem || !IsWindowTypeCode(type)) {
        // A program may hold dozens of hidden pop-up menus: those below the window are counted,
        // and named in one warning when the capture is done.
        if (top) ShowRecordingError(LoadMessage(kIllegalWindowClass));
        else ++illegalChildren_;
        return nullptr;
    }
    const std::uint32_t style = source_->GetStyle(window);
    CWindowKav* captured = CreateWindowOfType(
        type, {.numId = guiId == kFormsGuiId ? 0 : source_->GetControlId(window),
               .guiId = guiId,
               .className = className,
               .method = (style & win32::WS_CAPTION) == win32::WS_CAPTION ? 1 : 0,
               .caption = FitTextBuffer(source_->GetText(window)),
               .style = style,
               .exStyle = source_->GetExStyle(window),
               .tabNr = childIndex});
    captured->SetFile(mainFile_);
    captured->SetRect(RecordedRect(window));
    return captured;
}

CWindowKav* CGuiSpyDlg::CaptureWindowTree(WindowHandle window, CWindowKav* modelParent, int childIndex) const {
    if (!window) return nullptr;
    if (!modelParent) captureLog_.clear();
    illegalChildren_ = 0;
    CWindowKav* captured = CaptureSubtree(window, modelParent, childIndex, true);
    if (illegalChildren_ == 1) ShowRecordingError(LoadMessage(kIllegalWindowClass));
    if (illegalChildren_ > 1) ShowRecordingError(FormatMessageId(kIllegalWindows, illegalChildren_));
    return captured;
}

CWindowKav* CGuiSpyDlg::CaptureSubtree(WindowHandle window, CWindowKav* modelParent, int childIndex, bool top) const {
    CWindowKav* captured = CreateCapturedWindow(window, childIndex, top);
    if (!captured) return nullptr;
    if (modelParent && !Attach(modelParent, captured)) {
        DeleteWindowTree(captured);
        return nullptr;
    }
    // A combo box's edit field and list are parts of it, not windows of the model.
    if (captured->GetType() != kWndComboBox) {
        int index = 0;
        for (WindowHandle child = source_->GetFirstChild(window); child; child = source_->GetNextSibling(child)) {
            CaptureSubtree(child, captured, index++, false);
        }
    }
    if (!source_->GetParent(window) && !CaptureMenuBar(window, captured)) {
        if (modelParent) modelParent->RemoveChild(captured);
        DeleteWindowTree(captured);
        return nullptr;
    }
    return captured;
}

bool CGuiSpyDlg::CaptureMenuBar(WindowHandle window, CWindowKav* captured) const {
    const MenuHandle menu = source_->GetMenu(window);
    if (!menu) return true;
    auto* menuBar = new CMenuKav("", 0, kNoBuilderGuiId, "");
    menuBar->SetFile(mainFile_);
    if (!Attach(captured, menuBar)) {
        delete menuBar;
        return false;
    }
    return CaptureMenu(menu, menuBar);
}

bool CGuiSpyDlg::CaptureMenu(MenuHandle menu, CWindowKav* modelParent) const {
    if (!menu) return false;
    const int count = source_->GetMenuItemCount(menu);
    if (count < 0) return false;
    for (int position = 0; position < count; ++position) {
        auto* item = new CMenuItemKav("", 0, kNoBuilderGuiId, "", "", 0, 0, position + 1);
        item->SetFile(mainFile_);
        const std::uint32_t state = source_->GetMenuState(menu, position);
        if (state & win32::MF_POPUP) {
            item->SetCaption(source_->GetMenuString(menu, position));
            item->SetPopup(true);
            // A sub-menu that cannot be read leaves the popup empty.
            CaptureMenu(source_->GetSubMenu(menu, position), item);
        } else if (state & win32::MF_SEPARATOR) {
            item->SetCaption("Separator");
            item->SetSeparator(true);
        } else {
            item->SetNumID(source_->GetMenuItemId(menu, position));
            item->SetCaption(source_->GetMenuString(menu, position));
            item->SetStyle(state);
        }
        if (!Attach(modelParent, item)) {
            DeleteWindowTree(item);
            return false;
        }
    }
    return true;
}
