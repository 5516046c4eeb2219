// The demo programs captured through the accessibility bus. Each fixture starts its program once
// and captures its main window once; the tests read that capture.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "DemoProgram.h"
#include "capture/GuiSpyDlg.h"
#include "model/GUIBuilderList.h"
#include "model/PreOrder.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/atspi/AtspiReaderProcess.h"
#include "platform/atspi/ReaderWire.h"
#include "platform/atspi/X11Pointing.h"

namespace {

// The shape a captured window should have: its type, its caption and, only when the list is not
// empty, its children in order.
struct Expected {
    int type;
    std::string caption;
    std::vector<Expected> children{};
};

// Frees a captured tree by deleting the children first and then the root. A null tree is ignored,
// so teardown still works when the capture gave nothing.
void Delete(CWindowKav* tree) {
    if (!tree) return;
    tree->DeleteChildren();
    delete tree;
}

// Every caption of the tree, depth first, without the blank ones.
void CollectCaptions(const CWindowKav& window, std::vector<std::string>& captions) {
    // Menu separators, which are captured as items with the caption "Separator", are left out
    // along with the blank captions. In Tarnel's File menu this drops the one "Separator" item.
    if (!window.GetCaption().empty() && window.GetCaption() != "Separator") captions.push_back(window.GetCaption());
    for (const CWindowKav* child : window.GetChildren()) CollectCaptions(*child, captions);
}

// The names the Python binding of the bus meets, depth first.
std::vector<std::string> NamesWalkedByPython(pid_t pid) {
    // The walk script gets the pid as its only argument. If popen fails, the list comes back
    // empty, which the caller asserts against.
    const std::string command = std::string("/usr/bin/python3 ") + KAVRO_ATSPI_WALK + " " + std::to_string(pid);
    std::vector<std::string> names;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[1024];
    while (fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        const std::size_t tab = text.find('\t');
        // Only the text after the first tab is kept. For example, "role\tSearch\n" gives "Search".
        // The line "role\t\n" becomes "role\t" once its newline is cut, so tab + 1 equals the size
        // and the line is skipped, as is any line without a tab.
        if (tab != std::string::npos && tab + 1 < text.size()) names.push_back(text.substr(tab + 1));
    }
    pclose(pipe);
    return names;
}

// Type and caption are checked at every level, and path names the node in failure messages. The
// child count is asserted only where children are expected, and the children are then compared
// pairwise by index.
void ExpectTree(const CWindowKav& window, const Expected& expected, const std::string& path) {
    EXPECT_EQ(window.GetType(), expected.type) << path;
    EXPECT_EQ(window.GetCaption(), expected.caption) << path;
    if (expected.children.empty()) return;
    ASSERT_EQ(window.GetChildren().size(), expected.children.size()) << path;
    for (std::size_t i = 0; i < expected.children.size(); ++i) {
        const CWindowKav& child = *window.GetChildren()[i];
        // Menu items count from 1; the menu bar keeps 0.
        const int tabNr = child.GetType() == kWndMenu ? 0 : static_cast<int>(i) + (child.GetType() == kWndMenuItem);
        EXPECT_EQ(child.GetTabNr(), tabNr) << path;
        ExpectTree(child, expected.children[i], path + "/" + expected.children[i].caption);
    }
}

// Searches depth first in pre-order, and the first window with a matching caption wins. Null means
// no window in the tree has that caption.
const CWindowKav* FindByCaption(const CWindowKav& window, const std::string& caption) {
    if (window.GetCaption() == caption) return &window;
    for (const CWindowKav* child : window.GetChildren()) {
        if (const CWindowKav* found = FindByCaption(*child, caption)) return found;
    }
    return nullptr;
}

// One demo program on the bus and its main window, captured once.
template <class Program>
class DemoCapture : public ::testing::Test {
protected:
    // Runs once for each fixture type. The scripted interaction is installed first so that
    // messages are recorded in a list rather than shown, and the builders are loaded before the
    // spy reads the database. Only the first top window is captured.
    static void SetUpTestSuite() {
        InstallInteraction(std::make_unique<ScriptedInteraction>());
        ASSERT_TRUE(CXMLDataManager().LoadPredefinedGuiBuilders()) << GetGlobalMessageBuffer();
        source_ = StartAndWaitForWindows(Program::kPath, pid_);
        // A nonzero pid_ means the program was started but never showed on the bus; a zero pid_
        // means it ended at its start.
        ASSERT_NE(source_, nullptr) << Program::kPath
                                    << (pid_ ? " did not show up on the accessibility bus" : " ended at its start");
        const CGuiSpyDlg spy(*source_, GetGuiBuilderDatabase(), nullptr);
        tree_ = spy.CaptureWindowTree(source_->GetTopWindows()[0], nullptr, 0);
    }

    // Undoes the setup in reverse order: the tree is freed before its source is released, and the
    // program is stopped after that. Emptying the builder database lets the next fixture type's
    // setup load it afresh.
    static void TearDownTestSuite() {
        Delete(tree_);
        tree_ = nullptr;
        source_.reset();
        StopProgram(pid_);
        GetGuiBuilderDatabase().DeleteAll();
    }

    // An assertion that fails in the static setup only leaves that function, so tree_ may still be
    // null here. This check stops every test before it dereferences it.
    void SetUp() override { ASSERT_NE(tree_, nullptr); }

    // The cast relies on the ScriptedInteraction installed in SetUpTestSuite still being the
    // current interaction.
    static const std::vector<MessageRequest>& Messages() {
        return static_cast<ScriptedInteraction&>(GetInteraction()).messages;
    }

    // These static inline members exist once per Program type and are shared by all tests of that
    // fixture.
    static inline pid_t pid_ = 0;
    static inline std::unique_ptr<AtspiWindowSource> source_;
    static inline CWindowKav* tree_ = nullptr;
};

// Each program type supplies only kPath, a build-time macro naming the demo executable that
// DemoCapture starts.
struct Tarnel {
    static constexpr const char* kPath = KAVRO_TARNEL;
};
struct Insurance {
    static constexpr const char* kPath = KAVRO_INSURANCE;
};
struct ListHost {
    static constexpr const char* kPath = KAVRO_LIST_HOST;
};

struct RoleHost {
    static constexpr const char* kPath = KAVRO_ROLE_HOST;
};

using TarnelCapture = DemoCapture<Tarnel>;
using InsuranceCapture = DemoCapture<Insurance>;
using ListCapture = DemoCapture<ListHost>;
using RoleCapture = DemoCapture<RoleHost>;

Expected Item(const std::string& caption, std::vector<Expected> children = {}) {
    return {kWndMenuItem, caption, std::move(children)};
}

}  // namespace

TEST_F(TarnelCapture, TheMainWindowWithItsControlsAndMenu) {
    const Expected expected{kWndMain, "Human Resources",
        {{kWndStaticText, "Name"}, {kWndInputField, ""}, {kWndPushButton, "Search"},
         {kWndStaticText, "Maiden Name"}, {kWndInputField, ""}, {kWndStaticText, "Age"}, {kWndInputField, ""},
         {kWndGroupBox, "Sex", {{kWndRadioButton, "Female"}, {kWndRadioButton, "Male"}}},
         {kWndGroupBox, "Marital Status",
          {{kWndRadioButton, "Single"}, {kWndRadioButton, "Married"}, {kWndRadioButton, "Divorced"},
           {kWndRadioButton, "Widowed"}}},
         {kWndGroupBox, "Academic Degree", {{kWndCheckBox, "PhD"}, {kWndCheckBox, "MBA"}}},
         {kWndStaticText, "Profession"}, {kWndComboBox, ""}, {kWndPushButton, "OK"},
         {kWndPushButton, "Delete"}, {kWndPushButton, "Cancel"},
         {kWndMenu, "",
          {Item("File", {Item("Open"), Item("Close"), Item("Separator"), Item("Quit")}),
           Item("Management", {Item("Controlling"), Item("Mail")}), Item("Help", {Item("About...")})}}}};
    ExpectTree(*tree_, expected, "Human Resources");
    EXPECT_EQ(tree_->GetClass(), "gtk:frame");
    EXPECT_EQ(tree_->GetGuiID(), 989);
    EXPECT_EQ(tree_->GetNumID(), 0);
    EXPECT_EQ(tree_->GetMethod(), 1);
    EXPECT_EQ(tree_->GetRect().left, 0);
    EXPECT_EQ(tree_->GetRect().top, 0);
    // The streamed text is evaluated only when the check fails, and then at least one message
    // exists.
    EXPECT_TRUE(Messages().empty()) << Messages()[0].text;
}

TEST_F(TarnelCapture, ButtonStatesBecomeStyleBits) {
    const CWindowKav* ok = FindByCaption(*tree_, "OK");
    const CWindowKav* remove = FindByCaption(*tree_, "Delete");
    const CWindowKav* search = FindByCaption(*tree_, "Search");
    ASSERT_TRUE(ok && remove && search);
    // Only the low four bits of the style are compared.
    EXPECT_EQ(ok->GetStyle() & 0xF, 1u);
    EXPECT_EQ(search->GetStyle() & 0xF, 0u);
    EXPECT_TRUE(search->IsEnabled());
    EXPECT_FALSE(remove->IsEnabled());
    EXPECT_TRUE(search->IsVisible());
    EXPECT_EQ(search->GetClass(), "gtk:push button");
    EXPECT_EQ(search->GetGuiID(), 989);
    // Relative to the frame, inside it.
    const WindowRect& rect = search->GetRect();
    EXPECT_GT(rect.right, rect.left);
    EXPECT_LE(rect.right, tree_->GetRect().right);
}

TEST_F(TarnelCapture, TheCentreOfAButtonPointsAtIt) {
    WindowHandle search = 0;
    // Looks only at the direct children of the first top window on the bus, not at deeper windows;
    // if several children have the text, the last one wins.
    for (WindowHandle w = source_->GetFirstChild(source_->GetTopWindows()[0]); w; w = source_->GetNextSibling(w)) {
        if (source_->GetText(w) == "Search") search = w;
    }
    ASSERT_NE(search, 0u);
    const ScreenRect r = source_->GetRect(search);
    // The centre is found by integer division. The point (-5, -5) lies off the screen and is
    // expected to belong to no process.
    EXPECT_EQ(ProcessAtPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), pid_);
    EXPECT_EQ(ProcessAtPoint(-5, -5), 0);
    EXPECT_EQ(source_->WindowAtPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), search);
}

// The spy reads the bus through the reader program: it sends the windows as they are read here.
TEST_F(TarnelCapture, TheReaderProgramSendsTheWindowsAsTheBusShowsThem) {
    // The reply is compared byte for byte with what this process writes from its own read of the
    // bus, so the reader's read and the wire format must agree. A pid of 0 must produce the same
    // bytes as a NoWindows reply with an empty source.
    AtspiReaderProcess reader(KAVRO_ATSPI_READER);
    const std::optional<std::string> reply = reader.Ask(std::string(kAskWindows) + " " + std::to_string(pid_));
    ASSERT_TRUE(reply.has_value());
    WireWriter expected, none;
    WriteWindowsReply(WindowRead::Done, *source_, expected);
    EXPECT_EQ(*reply, expected.Data());
    WriteWindowsReply(WindowRead::NoWindows, WindowTreeSource(), none);
    EXPECT_EQ(reader.Ask(std::string(kAskWindows) + " 0"), none.Data()) << "no program, no windows";
}

// Menus, groups and their own labels come the same from the program's cache as from the plain walk.
TEST_F(TarnelCapture, TheCachedReadGivesWhatThePlainWalkGives) {
    // Both reads are serialised and their wire data compared, so any difference in a window, menu
    // or order fails the test.
    const AtspiWindowSource cached(pid_, AtspiRead::Cached);
    EXPECT_EQ(cached.ReadBy(), AtspiRead::Cached);
    WireWriter fromCache, fromWalk;
    WriteWindowTree(cached, fromCache);
    WriteWindowTree(AtspiWindowSource(pid_, AtspiRead::Plain), fromWalk);
    EXPECT_EQ(fromCache.Data(), fromWalk.Data());
}

// The bus lists the menu bar first; the capture puts it last. Each part keeps its order.
TEST_F(TarnelCapture, PythonsWalkMeetsEveryCaptionInTheSameOrder) {
    // The main caption heads the window list. The menu bar's subtree goes into a list of its own,
    // and the bar contributes no entry itself because its caption is blank.
    std::vector<std::string> windowCaptions{tree_->GetCaption()};
    std::vector<std::string> menuCaptions;
    for (const CWindowKav* child : tree_->GetChildren()) {
        CollectCaptions(*child, child->GetType() == kWndMenu ? menuCaptions : windowCaptions);
    }
    ASSERT_FALSE(menuCaptions.empty());
    const std::vector<std::string> names = NamesWalkedByPython(pid_);
    ASSERT_FALSE(names.empty());
    // Each list is matched from the start of names on its own, because the bus puts the menu bar
    // before the controls.
    for (const std::vector<std::string>* captions : {&windowCaptions, &menuCaptions}) {
        std::size_t next = 0;
        for (const std::string& caption : *captions) {
            while (next < names.size() && names[next] != caption) ++next;
            ASSERT_LT(next, names.size()) << "not met in order: " << caption;
            ++next;
        }
    }
}

TEST_F(InsuranceCapture, TheDialogWithItsControls) {
    const Expected expected{kWndDialogBox, "Insurance Premium Calculation",
        {{kWndGroupBox, "Vehicle", {{kWndRadioButton, "Motorcycle"}, {kWndRadioButton, "Car"}, {kWndRadioButton, "Van"}}},
         {kWndStaticText, "Engine Power (HP)"}, {kWndInputField, ""},
         {kWndGroupBox, "Client", {{kWndRadioButton, "Male"}, {kWndRadioButton, "Female"}}},
         {kWndStaticText, "Age"}, {kWndInputField, ""}, {kWndPushButton, "Calculate !"},
         {kWndStaticText, "Insurance Premium"}, {kWndInputField, ""}, {kWndPushButton, "Close"},
         {kWndPushButton, "About Insurance..."}}};
    ExpectTree(*tree_, expected, "Insurance");
    EXPECT_EQ(tree_->FindMenu(), nullptr);
    EXPECT_EQ(FindByCaption(*tree_, "Calculate !")->GetStyle() & 0xF, 1u);
    // Index 8 is the input field for "Insurance Premium" and index 5 is the Age input field. Only
    // bit 0x800 of each style is compared.
    EXPECT_EQ(tree_->GetChildren()[8]->GetStyle() & 0x800, 0x800u);
    EXPECT_EQ(tree_->GetChildren()[5]->GetStyle() & 0x800, 0u);
}

// A list's rows are items of the list, not windows. (The scroll bars of its scroll pane are
// captured beside it.)
TEST_F(ListCapture, AListIsCapturedWithoutItsRows) {
    // The list is the first child, and the "Go" button is expected last.
    const CWindowKav& list = *tree_->GetChildren().front();
    EXPECT_EQ(list.GetClass(), "gtk:table");
    EXPECT_EQ(list.GetType(), kWndTable);
    EXPECT_TRUE(list.GetChildren().empty());
    EXPECT_EQ(FindByCaption(*tree_, "Row 0"), nullptr);
    EXPECT_EQ(tree_->GetChildren().back()->GetCaption(), "Go");
}

namespace {

// Does the same pre-order search as FindByCaption, matching on the class instead.
const CWindowKav* FindByClass(const CWindowKav& window, const std::string& className) {
    if (window.GetClass() == className) return &window;
    for (const CWindowKav* child : window.GetChildren()) {
        if (const CWindowKav* found = FindByClass(*child, className)) return found;
    }
    return nullptr;
}

}  // namespace

// A GTK password field and the tabs of a notebook have their counterparts in the capture's roles.
TEST_F(RoleCapture, PasswordFieldsAndPageTabsHaveTheirTypes) {
    const CWindowKav* password = FindByClass(*tree_, "gtk:password text");
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->GetType(), kWndInputField);
    for (const char* tab : {"First", "Second"}) {
        const CWindowKav* window = FindByCaption(*tree_, tab);
        ASSERT_NE(window, nullptr) << tab;
        EXPECT_EQ(window->GetType(), kWndDialogBox) << tab;
        EXPECT_EQ(window->GetClass(), "gtk:page tab") << tab;
    }
}

// GTK gives what it does not draw (the button on the notebook's second page) no place: it is
// kept, inside its parent.
TEST_F(RoleCapture, AControlThatIsNotDrawnIsKeptInsideItsParent) {
    const CWindowKav* hidden = FindByCaption(*tree_, "Not drawn");
    ASSERT_NE(hidden, nullptr);
    const WindowRect& r = hidden->GetRect();
    const WindowRect& outer = hidden->GetParent()->GetRect();
    // The tree's rect is relative to the parent, so it is bounded by the parent's width and height
    // rather than by its right and bottom edges.
    EXPECT_TRUE(r.left == 0 && r.top == 0 && r.right <= outer.right - outer.left && r.bottom <= outer.bottom - outer.top)
        << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

// GTK gives a notebook's page tab the place of its header and holds the page below it, reaching
// further left than the header: the pointer on the page's button finds the button, which is
// recorded where the display shows it, and the page tab covers it, so that no parent grows.
TEST_F(RoleCapture, AControlOnATabPageIsFoundAndRecordedWhereItShows) {
    const WindowHandle top = source_->GetTopWindows().at(0);
    WindowHandle button = 0;
    // Walks the tree iteratively in pre-order: it goes to the first child when there is one,
    // otherwise it climbs until some node has a next sibling and moves to that sibling. The walk
    // ends when the climb yields 0 or the button is found.
    for (WindowHandle w = top; w && !button;) {
        if (source_->GetText(w) == "Shown") button = w;
        // Depth first through the source's tree.
        if (const WindowHandle child = source_->GetFirstChild(w)) {
            w = child;
            continue;
        }
        while (w && !source_->GetNextSibling(w)) w = source_->GetParent(w);
        if (w) w = source_->GetNextSibling(w);
    }
    ASSERT_NE(button, 0u);
    const ScreenRect r = source_->GetRect(button), frame = source_->GetRect(top);
    const ScreenRect tab = source_->GetRect(source_->GetParent(button));
    // This is a precondition: if the button lay inside the header's rect, finding it at its centre
    // would prove nothing.
    ASSERT_FALSE(r.left >= tab.left && r.top >= tab.top && r.right <= tab.right && r.bottom <= tab.bottom)
        << "the page lies inside its tab's header: nothing to find";
    EXPECT_EQ(source_->WindowAtPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), button);

    const CWindowKav* shown = FindByCaption(*tree_, "Shown");
    ASSERT_NE(shown, nullptr);
    WindowRect place = shown->GetRect();
    // Adds each ancestor's left and top below the root, which turns the parent-relative rect into
    // one relative to the frame. For example, {5,5,50,20} inside a page at left 10, top 40, inside
    // a tab at left 0, top 30, becomes {15,75,60,90}.
    for (const CWindowKav* parent = shown->GetParent(); parent->GetParent(); parent = parent->GetParent())
        place = {place.left + parent->GetRect().left, place.top + parent->GetRect().top,
                 place.right + parent->GetRect().left, place.bottom + parent->GetRect().top};
    EXPECT_EQ(place, (WindowRect{r.left - frame.left, r.top - frame.top, r.right - frame.left, r.bottom - frame.top}));
    std::vector<WindowRect> recorded;
    for (const CWindowKav* each : PreOrder(*tree_)) recorded.push_back(each->GetRect());
    // Fitting the parents of every window below the root must leave all rects unchanged; they are
    // compared in pre-order, before and after.
    CWindowList::FitParentsOfAll(BelowTop(*tree_));
    std::vector<WindowRect> fitted;
    for (const CWindowKav* each : PreOrder(*tree_)) fitted.push_back(each->GetRect());
    EXPECT_EQ(fitted, recorded) << "a parent grew";
}
