// The reader of windows over an application's accessibility objects: over a scripted tree, and
// over live programs, where the read from the application's cache must give what the plain walk
// gives.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>

#include "DemoProgram.h"
#include "model/GUIBuilderList.h"
#include "platform/atspi/AtspiCachedTree.h"
#include "platform/atspi/AtspiObjectTree.h"
#include "platform/atspi/ReaderWire.h"
#include "tests/capture/CaptureFixture.h"

namespace {

// Objects laid down by the test; like the cache, it hands extents over only when it finishes.
class ScriptedTree : public AtspiObjectTree {
public:
    struct Object {
        AtspiRole role = ATSPI_ROLE_FILLER;
        std::string name{};
        ScreenRect extents{};
        std::vector<AtspiNode> children{};
        AtspiStates states = AtspiStates{1} << ATSPI_STATE_SHOWING | AtspiStates{1} << ATSPI_STATE_SENSITIVE;
    };

    AtspiNode Add(Object object, AtspiNode parent = 0) {
        objects_.push_back(std::move(object));
        const AtspiNode node = objects_.size();
        (parent ? objects_[parent - 1].children : tops_).push_back(node);
        return node;
    }

    std::vector<AtspiNode> TopObjects() override { return tops_; }
    AtspiRole Role(AtspiNode node) override { return objects_[node - 1].role; }
    std::string RoleName(AtspiNode node) override { return TakeRoleName(Role(node)); }
    std::string Name(AtspiNode node) override { return objects_[node - 1].name; }
    AtspiStates States(AtspiNode node) override { return objects_[node - 1].states; }
    std::vector<AtspiNode> Children(AtspiNode node) override { return objects_[node - 1].children; }
    bool IsDialogWindow(AtspiNode) override { return false; }
    void ReadExtents(AtspiNode node, std::function<void(const ScreenRect&)> deliver) override {
        pending_.emplace_back(node, std::move(deliver));
    }
    void Finish() override {
        for (const auto& [node, deliver] : pending_) deliver(objects_[node - 1].extents);
        pending_.clear();
    }

private:
    static std::string TakeRoleName(AtspiRole role) {
        gchar* name = atspi_role_get_name(role);
        std::string text = name ? name : "";
        g_free(name);
        return text;
    }

    std::vector<Object> objects_;
    std::vector<AtspiNode> tops_;
    std::vector<std::pair<AtspiNode, std::function<void(const ScreenRect&)>>> pending_;
};

constexpr int kRoleApplication = 14, kRoleOther = 9, kRolePushButton = 43;
constexpr std::uint32_t kFrame = 0x00C80000;

std::string Wire(const WindowTreeSource& source) {
    WireWriter out;
    WriteWindowTree(source, out);
    return out.Data();
}

}  // namespace

// A Qt program's main window is a filler on the bus: it is a window all the same, a main window
// with its frame, and the free area inside it points at it. Below the top, a filler still only
// arranges its children.
TEST(AtspiTreeRead, ATopFillerIsAWindowAndAFillerBelowItIsNot) {
    ScriptedTree tree;
    const AtspiNode top = tree.Add({.role = ATSPI_ROLE_FILLER, .name = "Editor", .extents = {0, 0, 400, 300}});
    const AtspiNode inner = tree.Add({.role = ATSPI_ROLE_FILLER, .extents = {0, 0, 400, 300}}, top);
    tree.Add({.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Save", .extents = {10, 10, 90, 40}}, inner);
    tree.Add({.role = ATSPI_ROLE_PANEL, .extents = {500, 0, 600, 100}});

    const WindowTreeSource windows = ReadAtspiWindows(tree, "qt", {});
    ASSERT_EQ(windows.GetTopWindows().size(), 2u);
    const WindowHandle main = windows.GetTopWindows()[0];
    EXPECT_EQ(windows.GetClassName(main), "qt:filler");
    EXPECT_EQ(windows.GetText(main), "Editor");
    EXPECT_EQ(windows.GetRole(main), kRoleApplication);
    EXPECT_EQ(windows.GetStyle(main) & kFrame, kFrame);
    EXPECT_EQ(windows.GetRect(main), (ScreenRect{0, 0, 400, 300}));
    const WindowHandle save = windows.GetFirstChild(main);
    ASSERT_NE(save, 0u);
    EXPECT_EQ(windows.GetText(save), "Save");
    EXPECT_EQ(windows.GetRole(save), kRolePushButton);
    EXPECT_EQ(windows.GetNextSibling(save), 0u) << "the inner filler is no window";
    EXPECT_EQ(windows.WindowAtPoint(300, 200), main);
    EXPECT_EQ(windows.WindowAtPoint(50, 20), save);
    EXPECT_EQ(windows.GetClassName(windows.GetTopWindows()[1]), "qt:panel") << "an unnamed panel on top is a window too";
    EXPECT_NE(windows.GetRole(windows.GetTopWindows()[1]), kRoleOther);
}

// A dialog that the bus calls after what it shows (GTK's file, colour and font choosers, a message
// box, which GTK and Qt call an alert) is a dialog; the chooser inside it is its pane, and an
// alert inside a window (a live region of a page) stays a custom window.
TEST(AtspiTreeRead, ChoosersAndMessageBoxesAreDialogs) {
    constexpr int kRoleDialog = 18, kRolePane = 16;
    const struct {
        AtspiRole role;
        int top;
        int inner;
    } cases[] = {
        {ATSPI_ROLE_FILE_CHOOSER, kRoleDialog, kRolePane},
        {ATSPI_ROLE_COLOR_CHOOSER, kRoleDialog, kRolePane},
        {ATSPI_ROLE_FONT_CHOOSER, kRoleDialog, kRolePane},
        {ATSPI_ROLE_ALERT, kRoleDialog, kRoleOther},
    };
    for (const auto& c : cases) {
        ScriptedTree tree;
        const AtspiNode top = tree.Add({.role = c.role, .name = "Open File", .extents = {0, 0, 600, 400}});
        tree.Add({.role = c.role, .name = "Chooser", .extents = {10, 10, 590, 390}}, top);
        const WindowTreeSource windows = ReadAtspiWindows(tree, "gtk", {});
        const WindowHandle dialog = windows.GetTopWindows().at(0);
        EXPECT_EQ(windows.GetRole(dialog), c.top) << c.role;
        EXPECT_EQ(windows.GetStyle(dialog) & kFrame, kFrame) << c.role;
        EXPECT_EQ(windows.GetRole(windows.GetFirstChild(dialog)), c.inner) << c.role;
        if (c.role != ATSPI_ROLE_FILE_CHOOSER) continue;
        // The file dialog is recorded as a dialog box holding a dialog box.
        const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
        const CapturedTree captured(spy.CaptureWindowTree(dialog, nullptr, 0));
        ASSERT_NE(captured, nullptr);
        EXPECT_EQ(captured->GetType(), kWndDialogBox);
        ASSERT_EQ(captured->GetChildren().size(), 1u);
        EXPECT_EQ(captured->GetChildren()[0]->GetType(), kWndDialogBox);
    }
}

// GTK 4 names what has no name of its own after its type, its own or libadwaita's: such a name is
// none, so a panel of it only arranges what it holds; a name that only looks like one, or the same
// name from another toolkit, stays.
TEST(AtspiTreeRead, AGtkTypeNameIsNoName) {
    const struct {
        const char* toolkit;
        std::string name;
        std::string read;
    } cases[] = {
        {"gtk", "GtkApplicationWindow", ""}, {"gtk", "AdwWindowTitle", ""}, {"gtk", "GtkStackPage", ""},
        {"gtk", "OpenSymbol", "OpenSymbol"}, {"gtk", "Gtk", "Gtk"}, {"gtk", "Gtkx", "Gtkx"},
        {"gtk", "GtkImage 2", "GtkImage 2"}, {"gtk", "Adwaita", "Adwaita"}, {"qt", "GtkStackPage", "GtkStackPage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + c.toolkit);
        ScriptedTree tree;
        const AtspiNode top = tree.Add({.role = ATSPI_ROLE_FRAME, .name = c.name, .extents = {0, 0, 400, 300}});
        const AtspiNode page = tree.Add({.role = ATSPI_ROLE_PANEL, .name = c.name, .extents = {0, 40, 400, 300}}, top);
        tree.Add({.role = ATSPI_ROLE_PUSH_BUTTON, .name = c.name, .extents = {10, 50, 90, 80}}, page);
        const WindowTreeSource windows = ReadAtspiWindows(tree, c.toolkit, {});
        const WindowHandle window = windows.GetTopWindows().at(0);
        EXPECT_EQ(windows.GetText(window), c.read);
        const WindowHandle inner = windows.GetFirstChild(window);
        ASSERT_NE(inner, 0u);
        EXPECT_EQ(windows.GetClassName(inner), c.toolkit + std::string(c.read.empty() ? ":push button" : ":panel"));
        EXPECT_EQ(windows.GetText(inner), c.read);
    }
}

// Only a top window is a main window or a dialog: a frame or a dialog inside a window (Qt calls a
// box with a border a frame: KCalc's display, Kate's panes) is a group of what it holds, recorded
// as a group box without a window's frame.
TEST(AtspiTreeRead, OnlyATopWindowIsAMainWindowOrADialog) {
    constexpr int kRoleDialog = 18, kRoleGrouping = 20;
    const struct {
        AtspiRole role;
        int top;
        int topType;
    } cases[] = {
        {ATSPI_ROLE_FRAME, kRoleApplication, kWndMain},
        {ATSPI_ROLE_DIALOG, kRoleDialog, kWndDialogBox},
    };
    for (const auto& c : cases) {
        ScriptedTree tree;
        const AtspiNode top = tree.Add({.role = c.role, .name = "KCalc", .extents = {0, 0, 400, 300}});
        const AtspiNode display = tree.Add({.role = c.role, .extents = {10, 10, 390, 60}}, top);
        tree.Add({.role = ATSPI_ROLE_LABEL, .name = "0", .extents = {20, 20, 380, 50}}, display);
        const WindowTreeSource windows = ReadAtspiWindows(tree, "qt", {});
        const WindowHandle window = windows.GetTopWindows().at(0);
        const WindowHandle inner = windows.GetFirstChild(window);
        EXPECT_EQ(windows.GetRole(window), c.top) << c.role;
        EXPECT_EQ(windows.GetRole(inner), kRoleGrouping) << c.role;
        EXPECT_EQ(windows.GetStyle(inner) & kFrame, 0u) << c.role;
        const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
        const CapturedTree captured(spy.CaptureWindowTree(window, nullptr, 0));
        ASSERT_NE(captured, nullptr);
        EXPECT_EQ(captured->GetType(), c.topType);
        ASSERT_EQ(captured->GetChildren().size(), 1u);
        EXPECT_EQ(captured->GetChildren()[0]->GetType(), kWndGroupBox) << c.role;
    }
}

// GTK 4 says of its top windows alone that they show, and of a dialog only that it is visible: the
// visible controls show where their window does, or where it is a visible top window (whether the
// dialog shows, the display tells). A toolkit that says it of its controls is taken at its word.
TEST(AtspiTreeRead, VisibleControlsOfADialogShowWhereTheToolkitSaysNotEvenThatItShows) {
    constexpr AtspiStates kVisible = AtspiStates{1} << ATSPI_STATE_VISIBLE;
    ScriptedTree tree;
    const AtspiNode dialog = tree.Add({.role = ATSPI_ROLE_DIALOG, .name = "Save Changes?", .extents = {0, 0, 300, 143},
                                       .states = kVisible});
    tree.Add({.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Save", .extents = {165, 109, 286, 133}, .states = kVisible}, dialog);
    const AtspiNode closed = tree.Add({.role = ATSPI_ROLE_DIALOG, .name = "About", .extents = {0, 0, 300, 143}, .states = 0});
    tree.Add({.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Close", .extents = {165, 109, 286, 133}, .states = kVisible}, closed);
    const WindowTreeSource windows = ReadAtspiWindows(tree, "gtk", {});
    const WindowHandle open = windows.GetTopWindows().at(0);
    EXPECT_EQ(windows.GetStyle(open) & kVisibleWindowStyle, 0u);
    EXPECT_EQ(windows.GetStyle(windows.GetFirstChild(open)) & kVisibleWindowStyle, kVisibleWindowStyle);
    EXPECT_EQ(windows.GetStyle(windows.GetFirstChild(windows.GetTopWindows().at(1))) & kVisibleWindowStyle, 0u);
    EXPECT_EQ(windows.WindowAtPointIn(open, 200, 120), 0u) << "the bus alone does not show the dialog";
}

// GTK 4 says of its top windows alone that they show: its visible controls show where their
// window does. A toolkit that says it of its controls is taken at its word.
TEST(AtspiTreeRead, VisibleControlsShowWhereTheToolkitSaysOnlyThatItsWindowShows) {
    constexpr AtspiStates kVisible = AtspiStates{1} << ATSPI_STATE_VISIBLE;
    constexpr AtspiStates kShowing = AtspiStates{1} << ATSPI_STATE_SHOWING;
    for (const bool controlsShow : {false, true}) {
        ScriptedTree tree;
        const AtspiNode top = tree.Add({.role = ATSPI_ROLE_FRAME, .name = "Dialogs", .extents = {0, 0, 392, 139},
                                        .states = kVisible | kShowing});
        const AtspiNode panel = tree.Add({.role = ATSPI_ROLE_PANEL, .name = "Box", .extents = {8, 8, 384, 131},
                                          .states = kVisible | (controlsShow ? kShowing : 0)}, top);
        tree.Add({.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Save", .extents = {25, 13, 129, 37}, .states = kVisible}, panel);
        tree.Add({.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Gone", .extents = {25, 50, 129, 80}, .states = 0}, panel);
        const WindowTreeSource windows = ReadAtspiWindows(tree, "gtk", {});
        const WindowHandle box = windows.GetFirstChild(windows.GetTopWindows().at(0));
        const WindowHandle save = windows.GetFirstChild(box);
        EXPECT_EQ(windows.GetStyle(box) & kVisibleWindowStyle, kVisibleWindowStyle) << controlsShow;
        EXPECT_EQ(windows.GetStyle(save) & kVisibleWindowStyle, controlsShow ? 0u : kVisibleWindowStyle) << controlsShow;
        EXPECT_EQ(windows.GetStyle(windows.GetNextSibling(save)) & kVisibleWindowStyle, 0u) << controlsShow;
        EXPECT_EQ(windows.WindowAtPoint(50, 20), controlsShow ? box : save) << controlsShow;
    }
}

// Extents that come only at the end of the read land on their windows, and the read tells how
// many controls it has at every hundredth.
TEST(AtspiTreeRead, ExtentsComingLateLandOnTheirWindowsAndTheReadCountsThem) {
    ScriptedTree tree;
    const AtspiNode top = tree.Add({.role = ATSPI_ROLE_FRAME, .name = "Form", .extents = {0, 0, 1000, 9000}});
    for (int i = 0; i < 249; ++i) {
        tree.Add({.role = ATSPI_ROLE_PUSH_BUTTON, .name = "B" + std::to_string(i), .extents = {0, i * 30, 80, i * 30 + 25}},
                 top);
    }
    std::vector<std::size_t> counts;
    const WindowTreeSource windows = ReadAtspiWindows(tree, "gtk", [&](const ReadSoFar& soFar) { counts.push_back(soFar.controls); });
    EXPECT_EQ(counts, (std::vector<std::size_t>{100, 200}));
    int i = 0;
    for (WindowHandle w = windows.GetFirstChild(windows.GetTopWindows()[0]); w; w = windows.GetNextSibling(w), ++i) {
        ASSERT_EQ(windows.GetText(w), "B" + std::to_string(i));
        ASSERT_EQ(windows.GetRect(w), (ScreenRect{0, i * 30, 80, i * 30 + 25}));
    }
    EXPECT_EQ(i, 249);
}

namespace {

// A program's reply to GetExtents; none when `values` is empty.
DBusMessage* ExtentsReply(std::vector<dbus_int32_t> values) {
    DBusMessage* reply = dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN);
    DBusMessageIter top, box;
    dbus_message_iter_init_append(reply, &top);
    if (values.empty()) return reply;
    dbus_message_iter_open_container(&top, DBUS_TYPE_STRUCT, nullptr, &box);
    for (const dbus_int32_t value : values) dbus_message_iter_append_basic(&box, DBUS_TYPE_INT32, &value);
    dbus_message_iter_close_container(&top, &box);
    return reply;
}

}  // namespace

// The cached read makes of a program's extents the rectangle that the plain walk makes of them,
// its far edges as far as an int holds them; a reply without extents gives the library's
// rectangle of -1s.
TEST(AtspiTreeRead, ExtentsFromAReplyAreTheRectangleOfThePlainWalk) {
    const struct {
        std::vector<dbus_int32_t> extents;
        ScreenRect rect;
    } cases[] = {
        {{10, 20, 30, 40}, {10, 20, 40, 60}},
        {{INT_MIN, INT_MIN, 80, 25}, {INT_MIN, INT_MIN, INT_MIN + 80, INT_MIN + 25}},
        {{INT_MAX - 50, INT_MAX - 10, 100, 30}, {INT_MAX - 50, INT_MAX - 10, INT_MAX, INT_MAX}},
        {{5, 5, INT_MAX, INT_MAX}, {5, 5, INT_MAX, INT_MAX}},
        {{}, {-1, -1, -2, -2}},
    };
    for (const auto& c : cases) {
        DBusMessage* reply = ExtentsReply(c.extents);
        EXPECT_EQ(AtspiExtentsOfReply(reply), c.rect) << testing::PrintToString(c.extents);
        dbus_message_unref(reply);
    }
    EXPECT_EQ(AtspiExtentsOfReply(nullptr), (ScreenRect{-1, -1, -2, -2}));
}

namespace {

// A form host on the bus, started once per test.
class FormHost {
public:
    explicit FormHost(std::vector<std::string> arguments) {
        for (int attempt = 0; attempt < 3 && !source_; ++attempt) {
            pid_ = StartProgram(KAVRO_FORM_HOST, arguments);
            source_ = WaitForWindows(pid_);
            if (!source_ && pid_) break;
        }
    }
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;
    ~FormHost() { StopProgram(pid_); }

    pid_t Pid() const { return pid_; }
    const AtspiWindowSource* Windows() const { return source_.get(); }

private:
    pid_t pid_ = 0;
    std::unique_ptr<AtspiWindowSource> source_;
};

}  // namespace

TEST(AtspiTreeRead, TheCachedReadOfARealFormGivesTheTreeOfThePlainWalk) {
    const FormHost form({"150"});
    ASSERT_NE(form.Windows(), nullptr) << "the form host did not show up on the accessibility bus";
    std::vector<std::size_t> counts;
    const AtspiWindowSource cached(form.Pid(), AtspiRead::Cached, [&](const ReadSoFar& soFar) { counts.push_back(soFar.controls); });
    const AtspiWindowSource plain(form.Pid(), AtspiRead::Plain);
    EXPECT_EQ(cached.ReadBy(), AtspiRead::Cached) << "the program's cache did not serve the read";
    EXPECT_GE(CountWindows(plain), 450u);
    EXPECT_EQ(Wire(cached), Wire(plain));
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), CountWindows(cached) / 100 * 100);
}

TEST(AtspiTreeRead, AMainWindowThatIsAFillerOnTheBusIsRecordedAsAWhole) {
    const FormHost form({"2", "filler"});
    ASSERT_NE(form.Windows(), nullptr) << "the form host did not show up on the accessibility bus";
    const AtspiWindowSource& windows = *form.Windows();
    ASSERT_EQ(windows.GetTopWindows().size(), 1u);
    const WindowHandle main = windows.GetTopWindows()[0];
    EXPECT_EQ(windows.GetClassName(main), "gtk:filler");
    EXPECT_EQ(windows.GetText(main), "Form Host");
    EXPECT_EQ(windows.GetRole(main), kRoleApplication);
    // The two rows lie at the top left; the rest of the window is free.
    const ScreenRect r = windows.GetRect(main);
    EXPECT_EQ(windows.WindowAtPoint(r.right - 20, r.bottom - 20), main);
    EXPECT_EQ(Wire(windows), Wire(AtspiWindowSource(form.Pid(), AtspiRead::Plain)));
}
