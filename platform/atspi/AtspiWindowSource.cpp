#include "platform/atspi/AtspiWindowSource.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

#include "platform/atspi/AtspiCachedTree.h"
#include "platform/atspi/AtspiLiveTree.h"
#include "platform/atspi/AtspiObjects.h"

namespace {

// Role numbers as the capture knows them.
constexpr int kRoleMenuPopup = 11, kRoleMenuItem = 12, kRoleApplication = kApplicationRole, kRoleDocument = 15, kRolePane = 16,
              kRoleDialog = kDialogRole, kRoleGrouping = 20, kRoleToolBar = 22, kRoleTable = 24, kRoleColumnHeader = 25,
              kRoleRowHeader = 26, kRoleRow = 28, kRoleCell = 29, kRoleLink = 30, kRoleList = 33, kRoleOutline = 35,
              kRoleOutlineItem = 36, kRolePageTab = 37, kRoleStaticText = kStaticTextRole, kRoleText = 42, kRolePushButton = kPushButtonRole,
              kRoleCheckButton = 44, kRoleRadioButton = 45, kRoleComboBox = 46, kRolePageTabList = 60, kRoleOther = 9;

// Style bits the capture reads, with their Win32 values.
constexpr std::uint32_t kDisabled = 0x08000000, kTabStop = 0x00010000,
                        kFrame = 0x00C80000, kDefaultButton = 1, kCheckBox = 3, kRadioButton = 9,
                        kMultiLine = 0x4, kReadOnly = 0x800;
constexpr std::uint32_t kMenuGrayed = 0x1, kMenuChecked = 0x8, kMenuPopup = 0x10, kMenuSeparator = 0x800;

// The prefixes of the type names of GTK and libadwaita.
constexpr std::string_view kToolkitTypePrefixes[] = {"Gtk", "Adw"};

// Reports how many controls a read has so far at every that many.
constexpr std::size_t kProgressEvery = 100;
// How deep the read follows a program's objects: the walk and the capture after it go one call
// deeper per level, and a program may nest its objects without end.
constexpr int kMaxObjectDepth = 1000;

// An object of the tree being read; what its role number may need to ask of it.
struct TreeObject {
    AtspiObjectTree& tree;
    AtspiNode node;
};

bool IsDialogWindow(const TreeObject& object) { return object.tree.IsDialogWindow(object.node); }

// Every role of the bus that stands for one of the capture's roles; a top window's own.
int RoleNumber(const TreeObject& accessible, AtspiRole role, const std::string& name, bool top) {
    switch (role) {
    // Only a top window is a main window or a dialog: a frame inside one (Qt calls a box with a
    // border so) is a group of what it holds.
    case ATSPI_ROLE_FRAME: return !top ? kRoleGrouping : IsDialogWindow(accessible) ? kRoleDialog : kRoleApplication;
    case ATSPI_ROLE_DIALOG: return top ? kRoleDialog : kRoleGrouping;
    // Dialogs that the bus calls after what they show; inside a dialog the chooser is its pane.
    case ATSPI_ROLE_FILE_CHOOSER: case ATSPI_ROLE_COLOR_CHOOSER: case ATSPI_ROLE_FONT_CHOOSER:
        return top ? kRoleDialog : kRolePane;
    // A message box; inside a window an alert is a live region of a page.
    case ATSPI_ROLE_ALERT: return top ? kRoleDialog : kRoleOther;
    case ATSPI_ROLE_PANEL: return name.empty() ? kRoleOther : kRoleGrouping;
    case ATSPI_ROLE_GROUPING: return kRoleGrouping;
    case ATSPI_ROLE_ROOT_PANE: case ATSPI_ROLE_LAYERED_PANE: case ATSPI_ROLE_GLASS_PANE: case ATSPI_ROLE_SPLIT_PANE:
    case ATSPI_ROLE_OPTION_PANE: case ATSPI_ROLE_INTERNAL_FRAME:
        return kRolePane;
    case ATSPI_ROLE_DOCUMENT_FRAME: case ATSPI_ROLE_DOCUMENT_WEB: case ATSPI_ROLE_DOCUMENT_TEXT:
    case ATSPI_ROLE_DOCUMENT_SPREADSHEET: case ATSPI_ROLE_DOCUMENT_PRESENTATION: case ATSPI_ROLE_DOCUMENT_EMAIL:
        return kRoleDocument;
    case ATSPI_ROLE_PUSH_BUTTON: case ATSPI_ROLE_TOGGLE_BUTTON: return kRolePushButton;
    case ATSPI_ROLE_CHECK_BOX: return kRoleCheckButton;
    case ATSPI_ROLE_RADIO_BUTTON: return kRoleRadioButton;
    case ATSPI_ROLE_COMBO_BOX: return kRoleComboBox;
    case ATSPI_ROLE_TEXT: case ATSPI_ROLE_ENTRY: case ATSPI_ROLE_PASSWORD_TEXT: return kRoleText;
    case ATSPI_ROLE_LABEL: case ATSPI_ROLE_STATIC: return kRoleStaticText;
    case ATSPI_ROLE_LIST: case ATSPI_ROLE_LIST_BOX: return kRoleList;
    case ATSPI_ROLE_TABLE: return kRoleTable;
    case ATSPI_ROLE_TABLE_ROW: return kRoleRow;
    case ATSPI_ROLE_TABLE_CELL: return kRoleCell;
    case ATSPI_ROLE_COLUMN_HEADER: case ATSPI_ROLE_TABLE_COLUMN_HEADER: return kRoleColumnHeader;
    case ATSPI_ROLE_ROW_HEADER: case ATSPI_ROLE_TABLE_ROW_HEADER: return kRoleRowHeader;
    case ATSPI_ROLE_TREE: case ATSPI_ROLE_TREE_TABLE: return kRoleOutline;
    case ATSPI_ROLE_TREE_ITEM: return kRoleOutlineItem;
    case ATSPI_ROLE_PAGE_TAB_LIST: return kRolePageTabList;
    case ATSPI_ROLE_PAGE_TAB: return kRolePageTab;
    case ATSPI_ROLE_TOOL_BAR: return kRoleToolBar;
    case ATSPI_ROLE_LINK: return kRoleLink;
    case ATSPI_ROLE_MENU: case ATSPI_ROLE_POPUP_MENU: return kRoleMenuPopup;
    case ATSPI_ROLE_MENU_ITEM: case ATSPI_ROLE_CHECK_MENU_ITEM: case ATSPI_ROLE_RADIO_MENU_ITEM:
    case ATSPI_ROLE_TEAROFF_MENU_ITEM:
        return kRoleMenuItem;
    default: return kRoleOther;
    }
}

std::uint32_t StyleOf(AtspiStates states, int role) {
    const auto has = [states](AtspiStateType state) { return HasState(states, state); };
    std::uint32_t style = 0;
    if (has(ATSPI_STATE_SHOWING)) style |= kVisibleWindowStyle;
    if (!has(ATSPI_STATE_SENSITIVE)) style |= kDisabled;
    if (has(ATSPI_STATE_FOCUSABLE)) style |= kTabStop;
    switch (role) {
    case kRoleApplication: case kRoleDialog: style |= kFrame; break;
    case kRolePushButton: if (has(ATSPI_STATE_IS_DEFAULT)) style |= kDefaultButton; break;
    case kRoleCheckButton: style |= kCheckBox; break;
    case kRoleRadioButton: style |= kRadioButton; break;
    case kRoleText:
        if (has(ATSPI_STATE_MULTI_LINE)) style |= kMultiLine;
        if (!has(ATSPI_STATE_EDITABLE)) style |= kReadOnly;
        break;
    default: break;
    }
    return style;
}

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// GTK 4 names an object that has no name of its own after its type (GtkApplicationWindow,
// GtkStackPage, AdwWindowTitle, its own and libadwaita's): that names nothing the user sees.
bool IsToolkitTypeName(const std::string& toolkit, const std::string& name) {
    if (toolkit != "gtk") return false;
    const auto isAlphanumeric = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    return std::any_of(std::begin(kToolkitTypePrefixes), std::end(kToolkitTypePrefixes), [&](std::string_view prefix) {
        return name.size() > prefix.size() && name.starts_with(prefix) &&
               std::isupper(static_cast<unsigned char>(name[prefix.size()])) &&
               std::all_of(name.begin(), name.end(), isAlphanumeric);
    });
}

// Buttons, whose caption is the text they show.
bool IsButton(AtspiRole role) {
    return role == ATSPI_ROLE_PUSH_BUTTON || role == ATSPI_ROLE_TOGGLE_BUTTON || role == ATSPI_ROLE_CHECK_BOX ||
           role == ATSPI_ROLE_RADIO_BUTTON;
}

// Objects that only arrange others.
bool IsLayoutOnly(AtspiRole role, const std::string& name) {
    return role == ATSPI_ROLE_FILLER || role == ATSPI_ROLE_SCROLL_PANE || role == ATSPI_ROLE_VIEWPORT ||
           (role == ATSPI_ROLE_PANEL && name.empty());
}

}  // namespace

// Walks the tree of one application once, filling the source's windows and menus.
class AtspiReader {
public:
    AtspiReader(WindowTreeSource& source, AtspiObjectTree& tree, std::string toolkit, const AtspiReadProgress& progress)
        : source_(source), tree_(tree), toolkit_(std::move(toolkit)), progress_(progress) {}

    void ReadObject(AtspiNode node, WindowHandle parent, int depth = 0) {
        if (depth >= kMaxObjectDepth || !visits_.insert(node).second) return;
        const AtspiRole role = tree_.Role(node);
        const std::string name = NameOf(node);
        if (role == ATSPI_ROLE_MENU_BAR) {
            if (parent && !source_.GetParent(parent) && !source_.GetMenu(parent)) source_.Window(parent).menu = ReadMenu(node, depth);
            return;
        }
        const AtspiStates states = tree_.States(node);
        WindowHandle window = parent;
        if (!parent) {
            // A top object is a window, even where its toolkit calls it a filler.
            window = AddWindow(node, IsLayoutOnly(role, name) ? ATSPI_ROLE_FRAME : role, name, states, parent);
        } else if (!IsLayoutOnly(role, name) && !IsGroupsOwnLabel(role, name, parent)) {
            window = AddWindow(node, role, name, states, parent);
        }
        // Lists, tables and trees that manage their descendants hold items, not windows, and
        // perhaps a great many of them; a browser view's document holds a web page.
        if (role == ATSPI_ROLE_DOCUMENT_WEB && window != parent) documents_.push_back(window);
        if (HasState(states, ATSPI_STATE_MANAGES_DESCENDANTS) || role == ATSPI_ROLE_DOCUMENT_WEB) return;
        for (const AtspiNode child : tree_.Children(node)) ReadObject(child, window, depth + 1);
        if (window != parent && IsButton(role)) TakeTextOfLabels(window);
    }

    // GTK 4 says of its top windows alone that they show, and of its dialogs not even that: where
    // no window below a top window shows, a visible window shows when the window that holds it
    // does, or is a visible top window (whether that shows the display tells).
    void ShowVisibleWindows() {
        if (childShowing_) return;
        for (const WindowHandle window : visible_) {
            const WindowHandle parent = source_.GetParent(window);
            if ((source_.GetStyle(parent) & kVisibleWindowStyle) || visibleTops_.contains(parent)) {
                source_.Window(window).style |= kVisibleWindowStyle;
            }
        }
    }

    // Firefox works out where a page lies only when it is first asked, and till then says its
    // document has no extents: such a document fills the browser view that holds it.
    void PlaceDocumentsInTheirViews() {
        for (const WindowHandle window : documents_) {
            const WindowHandle view = source_.GetParent(window);
            if (view && IsPlaceUnknown(source_.GetRect(window))) source_.Window(window).rect = source_.GetRect(view);
        }
    }

private:
    std::string NameOf(AtspiNode node) {
        std::string name = tree_.Name(node);
        return IsToolkitTypeName(toolkit_, name) ? std::string() : name;
    }

    // GTK 4 names a button after what it holds as it pleases: after a label with a mnemonic twice
    // ("Cancel Cancel", "_Open Open"), after its type when the label is a child of its own. What
    // the button shows is the text of the labels it holds.
    void TakeTextOfLabels(WindowHandle button) {
        std::string shown;
        for (WindowHandle child = source_.GetFirstChild(button); child; child = source_.GetNextSibling(child)) {
            if (source_.GetRole(child) != kRoleStaticText || source_.GetText(child).empty()) continue;
            if (!shown.empty()) shown += ' ';
            shown += source_.GetText(child);
        }
        if (!shown.empty()) source_.Window(button).text = std::move(shown);
    }

    bool IsGroupsOwnLabel(AtspiRole role, const std::string& name, WindowHandle parent) const {
        return role == ATSPI_ROLE_LABEL && parent && source_.GetRole(parent) == kRoleGrouping && source_.GetText(parent) == name;
    }

    WindowHandle AddWindow(AtspiNode node, AtspiRole role, const std::string& name, AtspiStates states,
                           WindowHandle parent) {
        TreeWindow window;
        window.role = RoleNumber({tree_, node}, role, name, parent == 0);
        window.className = toolkit_ + ":" + tree_.RoleName(node);
        window.text = name;
        window.style = StyleOf(states, *window.role);
        const WindowHandle handle = source_.Add(std::move(window), parent);
        if (parent && HasState(states, ATSPI_STATE_SHOWING)) childShowing_ = true;
        if (HasState(states, ATSPI_STATE_VISIBLE)) {
            if (parent) visible_.push_back(handle);
            else visibleTops_.insert(handle);
        }
        tree_.ReadExtents(node, [this, handle](const ScreenRect& rect) {
            source_.Window(handle).rect = rect;
            if (++controls_ % kProgressEvery == 0 && progress_) progress_({.controls = controls_, .secondsWaited = 0});
        });
        return handle;
    }

    MenuHandle ReadMenu(AtspiNode menu, int depth) {
        std::vector<TreeMenuItem> items;
        if (depth >= kMaxObjectDepth) return source_.AddMenu(std::move(items));
        for (const AtspiNode child : tree_.Children(menu)) {
            if (!visits_.insert(child).second) continue;
            const AtspiRole role = tree_.Role(child);
            TreeMenuItem item{.text = NameOf(child)};
            if (role == ATSPI_ROLE_MENU) {
                item.state = kMenuPopup;
                item.subMenu = ReadMenu(child, depth + 1);
            } else if (role == ATSPI_ROLE_SEPARATOR) {
                item.state = kMenuSeparator;
            } else {
                const AtspiStates states = tree_.States(child);
                if (!HasState(states, ATSPI_STATE_SENSITIVE)) item.state |= kMenuGrayed;
                if (HasState(states, ATSPI_STATE_CHECKED)) item.state |= kMenuChecked;
            }
            items.push_back(std::move(item));
        }
        return source_.AddMenu(std::move(items));
    }

    WindowTreeSource& source_;
    AtspiObjectTree& tree_;
    std::string toolkit_;
    const AtspiReadProgress& progress_;
    // A faulty program's tree may lead back to an object already read.
    std::unordered_set<AtspiNode> visits_;
    // The browser views' documents, by the windows made of them.
    std::vector<WindowHandle> documents_;
    // The windows below top windows that are visible, parents before children, and whether any
    // of those shows.
    std::vector<WindowHandle> visible_;
    std::unordered_set<WindowHandle> visibleTops_;
    bool childShowing_ = false;
    std::size_t controls_ = 0;
};

WindowTreeSource ReadAtspiWindows(AtspiObjectTree& tree, const std::string& toolkit, const AtspiReadProgress& progress) {
    WindowTreeSource windows;
    AtspiReader reader(windows, tree, toolkit, progress);
    for (const AtspiNode top : tree.TopObjects()) reader.ReadObject(top, 0);
    tree.Finish();
    reader.ShowVisibleWindows();
    reader.PlaceDocumentsInTheirViews();
    return windows;
}

AtspiWindowSource::AtspiWindowSource(pid_t process, AtspiRead read, const AtspiReadProgress& progress,
                                     const AtspiReadLimits& limits) {
    AtspiRef<AtspiAccessible> application(FindAtspiApplication(process));
    if (!application.get()) return;
    const std::string toolkit = Lowered(TakeAtspiString(atspi_accessible_get_toolkit_name(application.get(), nullptr)));
    const auto windowsExpected = [&application] { return AtspiChildCount(application.get()) > 0; };
    if (read == AtspiRead::Cached) {
        AtspiCachedTree cache(application.get(), limits, [&progress](int seconds) {
            if (progress) progress({.controls = 0, .secondsWaited = seconds});
        });
        WindowTreeSource windows = ReadAtspiWindows(cache, toolkit, progress);
        // A program that did not answer in time is busy: a plain walk would wait for it as long.
        if (cache.Complete() || cache.Trouble() != WindowRead::Done) {
            readBy_ = AtspiRead::Cached;
            Keep(std::move(windows), cache.Trouble(), windowsExpected);
            return;
        }
    }
    AtspiLiveTree live(application.get());
    WindowTreeSource windows = ReadAtspiWindows(live, toolkit, progress);
    readBy_ = AtspiRead::Plain;
    Keep(std::move(windows), live.Trouble(), windowsExpected);
}

void AtspiWindowSource::Keep(WindowTreeSource windows, WindowRead result, const std::function<bool()>& windowsExpected) {
    // A program that says it has windows has not shown them when none were read.
    if (result == WindowRead::Done && windows.GetTopWindows().empty()) {
        result = windowsExpected() ? WindowRead::Failed : WindowRead::NoWindows;
    }
    result_ = result;
    if (result == WindowRead::Done) WindowTreeSource::operator=(std::move(windows));
}
