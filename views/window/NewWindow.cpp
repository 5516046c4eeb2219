/*
 * Turns a palette type into a new model window. Each row of the table gives a type's name pattern,
 * whether its caption repeats the name, and its style bits. CreateNewWindow looks up the row,
 * takes the first free numbered name from the application's window table, builds and tags the
 * window, then attaches it to the parent and afterwards to the table, undoing the parent link when
 * the table refuses. The size checks run apart from creation and show their own warning before
 * returning false. The tag generator is shared state, set through SetTagGenerator and consulted on
 * each creation.
 */
#include "views/window/NewWindow.h"

#include <algorithm>
#include <memory>

#include "model/ApplicationKav.h"
#include "model/GUIBuilderList.h"
#include "model/WindowList.h"
#include "model/windows/WindowTypes.h"
#include "platform/Format.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"

namespace {

// Ids in the message catalogue: the first three are warning texts, the last three are captions.
constexpr int kWindowSizeRefused = 44279;      // [W0279]
constexpr int kTooSmallForChildren = 44280;    // [W0280]
constexpr int kChildRefused = 44277;           // [W0277]
constexpr int kFatalErrorCaption = 47001;
constexpr int kInvalidWindowCaption = 47013;
constexpr int kTagGenerationCaption = 47062;

// One row for each type the view creates. A type missing here makes FindNewWindowStyle return
// null, and creation then fails before anything is allocated. Each nameFormat takes the single
// integer that MakeNewWindowName passes.
constexpr NewWindowStyle kNewWindowStyles[] = {
    {kWndMain, "Main%d", true, 0x10C80000},         {kWndChild, "Child%d", true, 0x10C80000},
    {kWndDialogBox, "Dialog%d", true, 0x90C80080},  {kWndCustom, "Custom%d", true, 0x10C80000},
    {kWndStaticText, "Text%d", true, 0x10000000},   {kWndInputField, "Edit%d", false, 0x10010000},
    {kWndGroupBox, "Group%d", true, 0x10000007},    {kWndPushButton, "Button%d", true, 0x10010000},
    {kWndCheckBox, "Checkbox%d", true, 0x10010003}, {kWndRadioButton, "Radio%d", true, 0x10000009},
    {kWndComboBox, "Combobox%d", false, 0x10010102}, {kWndListBox, "Listbox%d", false, 0x10010002},
    {kWndTabControl, "Tab%d", false, 0x10000000},   {kWndToolBar, "Toolbar%d", false, 0x10000000},
    {kWndListView, "Listview%d", false, 0x10010000}, {kWndHeader, "Header%d", false, 0x10000000},
    {kWndTreeControl, "Tree%d", false, 0x10010000}, {kWndTable, "Table%d", false, 0x10010000},
    {kWndLink, "Link%d", false, 0x10000000},        {kWndImage, "Image%d", false, 0x10000000},
};

// Being a function-local static, it exists before first use whatever order statics are initialised
// in. It starts empty, and an empty std::function tests false in CreateNewWindow.
TagGenerator& Tags() {
    static TagGenerator generator;
    return generator;
}

// Always a box with only an Ok button; the icon is a warning unless the caller passes another.
void Warn(const std::string& text, const std::string& caption, MessageIcon icon = MessageIcon::Warning) {
    GetInteraction().ShowMessage({text, caption, MessageButtons::Ok, icon});
}

// The class that the GUI builder gives the type; "" without such a builder.
std::string BuilderClass(int guiId, int type) {
    const CGUIBuilder* builder = GetGuiBuilderDatabase().FindByGuiID(guiId);
    return builder ? builder->GetClassNameForType(type) : "";
}

}  // namespace

// Linear scan of the twenty rows. The returned pointer points into the static table, so it stays
// valid.
const NewWindowStyle* FindNewWindowStyle(int type) {
    for (const NewWindowStyle& row : kNewWindowStyles)
        if (row.type == type) return &row;
    return nullptr;
}

std::string MakeNewWindowName(const NewWindowStyle& row, const CWindowList& windows) {
    // Gaps are reused and there is no upper bound. With Edit1 and Edit3 taken, the loop returns
    // Edit2 at n = 2.
    for (int n = 1;; ++n) {
        std::string name = Fmt(row.nameFormat, n);
        if (!windows.FindByName(name, nullptr)) return name;
    }
}

bool CheckWindowSize(int type, int width, int height, const WindowSizeLimits& limits) {
    // Only the three top-level types are limited; every other type returns true without any
    // message.
    if (type != kWndMain && type != kWndChild && type != kWndDialogBox) return true;
    // All bounds are inclusive: with the default limits, a width of 136 passes and 135 is refused.
    if (width >= limits.minWidth && width <= limits.maxWidth && height >= limits.minHeight && height <= limits.maxHeight)
        return true;
    GetInteraction().ShowMessage({LoadMessage(kWindowSizeRefused), "", MessageButtons::Ok, MessageIcon::Warning});
    return false;
}

bool CheckChildrenFit(const CWindowKav& window, int width, int height) {
    // Starting at zero, a window without children fits any non-negative size. Edges are compared
    // directly with the new width and height. With children ending at right 120 and bottom 80, a
    // width of 119 is refused and 120 accepted.
    int right = 0, bottom = 0;
    for (const CWindowKav* child : window.GetChildren()) {
        right = std::max(right, child->GetRect().right);
        bottom = std::max(bottom, child->GetRect().bottom);
    }
    if (width >= right && height >= bottom) return true;
    GetInteraction().ShowMessage({LoadMessage(kTooSmallForChildren), "", MessageButtons::Ok, MessageIcon::Warning});
    return false;
}

void SetTagGenerator(TagGenerator generator) { Tags() = std::move(generator); }

CWindowKav* CreateNewWindow(int type, const WindowRect& rect, CWindowKav* parent, CApplicationKav& application) {
    const NewWindowStyle* row = FindNewWindowStyle(type);
    if (!row) return nullptr;
    // A control takes its parent's GUI builder id; a top-level window takes the application's.
    const int guiId = parent ? parent->GetGuiID() : application.GetGuiId();
    const std::string name = MakeNewWindowName(*row, application.GetWindowList());
    // When captionIsName is false the caption is empty, except for a link, whose caption is the
    // word Link.
    const std::string caption = row->captionIsName ? name : type == kWndLink ? "Link" : "";
    // Every return before the release at the end frees the window.
    std::unique_ptr<CWindowKav> window(CreateWindowOfType(
        type, {.id = name, .guiId = guiId, .className = BuilderClass(guiId, type), .caption = caption, .style = row->style}));
    // The cast requires CreateWindowOfType to produce a CLinkKav for kWndLink.
    if (type == kWndLink) static_cast<CLinkKav&>(*window).SetInitialValue("http://");
    window->SetFile(application.GetMainFile());
    window->SetRect(rect);

    // A failed tag generation only warns and the window is still created. The warning text is read
    // from the global message buffer.
    if (Tags() && !Tags()(*window)) Warn(GetGlobalMessageBuffer(), LoadMessage(kTagGenerationCaption));
    if (parent) {
        // The caption is turned off before AddChild, so the parent receives the child already
        // without a title bar.
        window->SetHasCaption(false);
        if (!parent->AddChild(window.get(), &application)) {
            Warn(LoadMessage(kChildRefused), LoadMessage(kInvalidWindowCaption));
            return nullptr;
        }
    }
    // The table is joined after the parent, so a refusal here has to undo the parent link. If that
    // removal also fails, the fatal-error caption and error icon are shown, and null is still
    // returned.
    if (!application.GetWindowList().Add(window.get())) {
        Warn(GetGlobalMessageBuffer(), LoadMessage(kInvalidWindowCaption));
        if (parent && !parent->RemoveChild(window.get()))
            Warn(GetGlobalMessageBuffer(), LoadMessage(kFatalErrorCaption), MessageIcon::Error);
        return nullptr;
    }
    // A band drawn past the parent's edge grows the ancestors, as loading would grow them.
    CWindowList::FitParents(window.get());
    // From here the window is no longer deleted by this function; the parent and the window table
    // keep the raw pointer.
    return window.release();
}
