/*
 * Turns a live window and its descendants into a tree of new model windows. CaptureWindowTree sets
 * up the state one capture shares through mutable members (log, recorded places, class lookups,
 * count of left-out children). CaptureSubtree then walks the descendants depth first from an
 * explicit list, each through CaptureOne, which builds the window with CreateCapturedWindow and
 * attaches it. A window with no live parent then gets its menu bar, read by CaptureMenu from
 * another explicit list.
 */
#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "capture/GuiSpyDlg.h"
#include "model/windows/WindowTypes.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kIllegalWindowClass = 44368;
constexpr int kRecordingErrorCaption = 47368;
constexpr int kPlaceUnknown = 45841;
constexpr int kIllegalWindows = 45843;
constexpr int kNoBuilderGuiId = 999;
// Gui id of Windows Forms windows that no builder maps; such windows get numeric id 0.
constexpr int kFormsGuiId = 990;

void ShowRecordingError(const std::string& text) {
    GetInteraction().ShowMessage({text, LoadMessage(kRecordingErrorCaption), MessageButtons::Ok, MessageIcon::Warning});
}

}  // namespace

bool CGuiSpyDlg::Attach(CWindowKav* parent, CWindowKav* child) {
    // On refusal, the model's reason is expected in the global message buffer, which becomes the
    // warning's text.
    if (parent->AddChild(child)) return true;
    ShowRecordingError(GetGlobalMessageBuffer());
    return false;
}

CWindowKav* CGuiSpyDlg::CreateCapturedWindow(WindowHandle window, int childIndex, bool top) const {
    int guiId = 0;
    std::string className;
    const int type = ClassifyWindow(window, childIndex, guiId, className);
    // Windows classified as menus or menu items are left out; the menu bar is read from the menu
    // handle in CaptureMenuBar instead.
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
    const RecordedPlaces::Place place = places_->RecordedRect(window);
    // An unrecorded place is logged by caption and class, and the window still takes whatever rect
    // the place holds.
    if (!place.known)
        captureLog_.push_back(FormatMessageId(kPlaceUnknown, source_->GetText(window), source_->GetClassName(window)));
    captured->SetRect(place.rect);
    return captured;
}

CWindowKav* CGuiSpyDlg::CaptureWindowTree(WindowHandle window, CWindowKav* modelParent, int childIndex) const {
    if (!window) return nullptr;
    // Only a capture started without a model parent clears the log, so a capture into an existing
    // parent adds to the earlier lines.
    if (!modelParent) captureLog_.clear();
    places_.emplace(*source_, window);
    illegalChildren_ = 0;
    // The lookup lives only for this capture and is reset right after it, so ClassifyWindow called
    // outside a capture goes to the builder list directly.
    classLookup_.emplace(builders_);
    CWindowKav* captured = CaptureSubtree(window, modelParent, childIndex);
    classLookup_.reset();
    // Left-out children are reported once at the end: 1 gives the plain illegal-class message, 3
    // give the counted one with 3.
    if (illegalChildren_ == 1) ShowRecordingError(LoadMessage(kIllegalWindowClass));
    if (illegalChildren_ > 1) ShowRecordingError(FormatMessageId(kIllegalWindows, illegalChildren_));
    return captured;
}

CWindowKav* CGuiSpyDlg::CaptureSubtree(WindowHandle window, CWindowKav* modelParent, int childIndex) const {
    CWindowKav* captured = CaptureOne(window, modelParent, childIndex, true);
    if (!captured) return nullptr;
    // Each window below before its children, the children in the program's order; from a list,
    // as a program's windows may nest deeper than the stack.
    struct Waiting {
        WindowHandle window;
        CWindowKav* modelParent;
        int childIndex;
    };
    std::vector<Waiting> waiting;
    const auto addChildren = [&](WindowHandle parent, CWindowKav* modelParent) {
        // A combo box's edit field and list are parts of it, not windows of the model.
        if (modelParent->GetType() == kWndComboBox) return;
        const std::size_t first = waiting.size();
        int index = 0;
        for (WindowHandle child = source_->GetFirstChild(parent); child; child = source_->GetNextSibling(child))
            waiting.push_back({child, modelParent, index++});
        // Reversing just this batch puts the first child at the back. Children A, B, C are popped
        // A first, and A's own children, pushed next, are all taken before B.
        std::reverse(waiting.begin() + static_cast<std::ptrdiff_t>(first), waiting.end());
    };
    addChildren(window, captured);
    while (!waiting.empty()) {
        const Waiting next = waiting.back();
        waiting.pop_back();
        // A child that is left out or refused takes its descendants with it, as they are never
        // pushed.
        if (CWindowKav* child = CaptureOne(next.window, next.modelParent, next.childIndex, false))
            addChildren(next.window, child);
    }
    // Only a window with no live parent gets a menu bar; when that fails, the whole new tree is
    // taken off the model parent and deleted.
    if (!source_->GetParent(window) && !CaptureMenuBar(window, captured)) {
        if (modelParent) modelParent->RemoveChild(captured);
        DeleteWindowTree(captured);
        return nullptr;
    }
    return captured;
}

CWindowKav* CGuiSpyDlg::CaptureOne(WindowHandle window, CWindowKav* modelParent, int childIndex, bool top) const {
    CWindowKav* captured = CreateCapturedWindow(window, childIndex, top);
    if (!captured) return nullptr;
    if (modelParent && !Attach(modelParent, captured)) {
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
    // The menus being read, from a list, as a program's menus may nest deeper than the stack. A
    // popup's item is attached once its sub-menu is read; a sub-menu that cannot be read, or that
    // is being read above it (a program's menus may loop), leaves the popup empty.
    struct Reading {
        MenuHandle menu;
        CWindowKav* modelParent;
        int count;
        // position is the next item to read, 0-based; the model numbers items position + 1, so the
        // third item gets 3.
        int position = 0;
        CWindowKav* popup = nullptr;
    };
    std::vector<Reading> reading;
    std::unordered_set<MenuHandle> open;
    const auto startReading = [&](MenuHandle each, CWindowKav* parent) {
        // open holds the menus on the list, so a null handle, or a sub-menu already being read
        // above, starts nothing and its popup stays empty.
        if (!each || open.contains(each)) return false;
        const int count = source_->GetMenuItemCount(each);
        if (count < 0) return false;
        reading.push_back({each, parent, count});
        open.insert(each);
        return true;
    };
    const auto stopReading = [&] {
        open.erase(reading.back().menu);
        reading.pop_back();
    };
    if (!startReading(menu, modelParent)) return false;
    while (!reading.empty()) {
        Reading& at = reading.back();
        // exchange clears the popup so it is attached only once, after its sub-menu's frame has
        // been popped.
        CWindowKav* item = std::exchange(at.popup, nullptr);
        if (!item) {
            if (at.position == at.count) {
                stopReading();
                continue;
            }
            auto* menuItem = new CMenuItemKav("", 0, kNoBuilderGuiId, "", "", 0, 0, at.position + 1);
            menuItem->SetFile(mainFile_);
            const std::uint32_t state = source_->GetMenuState(at.menu, at.position);
            if (state & win32::MF_POPUP) {
                menuItem->SetCaption(source_->GetMenuString(at.menu, at.position));
                menuItem->SetPopup(true);
                at.popup = menuItem;
                // startReading may grow the list and move at, so at is not touched again before
                // the loop goes round; a failed start leaves at.popup to be attached empty next
                // time.
                startReading(source_->GetSubMenu(at.menu, at.position), menuItem);
                continue;
            }
            if (state & win32::MF_SEPARATOR) {
                menuItem->SetCaption("Separator");
                menuItem->SetSeparator(true);
            } else {
                menuItem->SetNumID(source_->GetMenuItemId(at.menu, at.position));
                menuItem->SetCaption(source_->GetMenuString(at.menu, at.position));
                menuItem->SetStyle(state);
            }
            item = menuItem;
        }
        // A refused item ends the reading of its menu; of the menu bar, the capture's.
        if (!Attach(at.modelParent, item)) {
            DeleteWindowTree(item);
            // A refusal in the menu bar itself returns false. In a sub-menu, only that menu's
            // reading stops, and its popup is still attached to the menu above with the items it
            // already got.
            if (reading.size() == 1) return false;
            stopReading();
            continue;
        }
        ++at.position;
    }
    return true;
}
