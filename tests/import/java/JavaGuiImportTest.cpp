/*
 * Tests the import of Java GUI spy files: a header line, then one object per line, with leading
 * TABs giving the nesting and the 0xB6 byte between fields. Line and Control build such lines, and
 * the fixture writes them after the header into a scratch file and runs ImportJavaGuiFile on it,
 * reading the results from the project's window list and the global message buffer. The cases
 * cover the error message of each refused line, the style bits, Latin-1 texts, windows that are
 * dropped, tab pages paired with children, hooks called per top-level tree, and a tree too deep
 * for a small stack. A derived fixture runs the whole command, which asks for the path, records
 * one undo step, shows the result and remembers the file in the registry.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "import/java/JavaGuiImport.h"
#include "import/java/JavaGuiInfoCommand.h"
#include "model/ShellServices.h"
#include "model/windows/WindowTypes.h"
#include "platform/Coordinates.h"
#include "platform/MessageBuffer.h"
#include "platform/Registry.h"
#include "tests/support/GlobalState.h"
#include "tests/import/SmallStack.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TaskChain.h"

namespace {

// One object line: depth TABs, then the fields joined by the 0xB6 separator.
std::string Line(std::initializer_list<std::string> fields, int depth = 0) {
    // Line({"a", "b"}, 1) gives a TAB, "a", the separator, "b" and then CRLF; an empty field list
    // gives only the TABs and CRLF.
    std::string line(static_cast<size_t>(depth), '\t');
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) line += '\xB6';
        line += field;
        first = false;
    }
    return line + "\r\n";
}

// A visible, enabled control of 100 x 20 at the given top, with the fields after 10.
std::string Control(const std::string& keyword, const std::string& caption, int depth, int top = 10,
                    const std::vector<std::string>& extra = {}) {
    // Ten fields: keyword, text, class, caption, left 10, top, right 110, bottom top + 20, then
    // the visible and enabled flags; a top of 25 gives the coordinates 10, 25, 110, 45.
    std::string line = Line({keyword, "info", "javax.swing.J" + keyword, caption, "10", std::to_string(top), "110",
                             std::to_string(top + 20), "1", "1"},
                            depth);
    // Each extra field, with a separator in front of it, goes just before the trailing CRLF.
    for (const std::string& field : extra) line.insert(line.size() - 2, "\xB6" + field);
    return line;
}

// Import puts this header in front of every body; the tests that open a file without it go to
// ImportJavaGuiFile directly.
const std::string kHeader = "KAVRO Java GUI Spy 1.0\r\n";

class JavaGuiImportTest : public ProjectTest {
protected:
    // Clears the hooks one test sets, so they do not reach later tests.
    void TearDown() override { SetJavaImportHooks({}); }

    // Each call rewrites the same gui.kvj in the scratch folder.
    bool Import(const std::string& body) { return ImportJavaGuiFile(folder_.Write("gui.kvj", kHeader + body)); }

    // The window of the project with that caption, or null (names follow the model's rules).
    CWindowKav* Window(const std::string& caption) {
        // Matches on captions, not names, and returns the first match in the snapshot's order.
        for (CWindowKav* window : app.GetWindowList().Snapshot())
            if (window->GetCaption() == caption) return window;
        return nullptr;
    }
    std::size_t WindowCount() const { return app.GetWindowList().GetCount(); }

    ScratchFolder folder_;
};

TEST_F(JavaGuiImportTest, LinesThatStopTheImportNameTheirFault) {
    struct Case {
        const char* what;
        std::string body;
        std::string message;
        std::size_t windowsAdded;
    };
    // The counts below are the windows still added when the bad line stops the import: lines
    // before it stay, so a bad first line adds 0 and a bad line after Main and the menu adds 2.
    const std::string main = Control("mainwindow", "Main", 0);
    const std::vector<Case> cases = {
        {"blank second line", "\r\n" + main, "Empty Line! [W0375]", 0},
        {"first object indented", Control("mainwindow", "Main", 1), "The 1st window in the file must not have a parent! [W0396]", 0},
        {"two levels deeper", main + Control("pushbutton", "OK", 2, 10, {"0"}), "Too many tab characters in line! [W0397]", 1},
        {"unknown keyword with ten fields", main + Control("link", "Home", 1), "Invalid KAVRO class <link>! [W0394]", 1},
        {"unknown keyword with six fields", main + Line({"link", "", "Link", "Home", "1", "2"}, 1),
         "Invalid coordinates in window Home! [W0382]", 1},
        {"menu with a fourth field", main + Line({"MENU", "", "javax.swing.JMenuBar", "File"}, 1),
         "Too many parameters in line! [W0395]", 1},
        {"class missing", Line({"mainwindow", "x", ""}), "Java class missing! [W0376]", 0},
        {"menu item without enabled flag", main + Line({"menu", "", "Bar"}, 1) + Line({"menuitem", "", "Item", "Open"}, 2),
         "Invalid menu item Open! [W0377]", 2},
        {"field after a check box", main + Control("checkbox", "Bold", 1, 10, {"1"}), "Too many parameters in line! [W0395]", 1},
        {"list box without mode", main + Control("listbox", "Names", 1), "Invalid list box Names! [W0390]", 1},
        {"gap between tab titles", main + Control("tabcontrol", "Tabs", 1, 10, {"First", "", "Second"}),
         "Too many parameters in line! [W0395]", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted per case, because windows kept by earlier cases stay in the project; the message
        // is cleared so only this case's message is compared.
        const std::size_t before = WindowCount();
        ClearGlobalMessage();
        EXPECT_FALSE(Import(c.body));
        EXPECT_EQ(GetGlobalMessageBuffer(), c.message);
        EXPECT_EQ(WindowCount() - before, c.windowsAdded);
    }
}

TEST_F(JavaGuiImportTest, FilesThatCannotBeReadAreRefused) {
    const std::string missing = (folder_.Path() / "none.kvj").string();
    EXPECT_FALSE(ImportJavaGuiFile(missing));
    EXPECT_EQ(GetGlobalMessageBuffer(), "Could not open " + missing + "! [W0373]");
    // The empty file has not even the header, and it gets its own message rather than the one for
    // a missing file.
    EXPECT_FALSE(ImportJavaGuiFile(folder_.Write("empty.kvj", "")));
    EXPECT_EQ(GetGlobalMessageBuffer(), "File is empty! [W0374]");
}

TEST_F(JavaGuiImportTest, KeywordFieldsSetTheStyleBits) {
    struct Case {
        std::string keyword;
        std::vector<std::string> extra;
        std::uint32_t style;
    };
    // Each control is checked against the style value listed here; the keyword and the extra
    // fields alone decide the difference between the cases.
    const std::vector<Case> cases = {
        {"combobox", {"5"}, 0x10010100},     {"combobox", {"2"}, 0x10010103},
        {"pushbutton", {"1"}, 0x10010001},   {"listbox", {"2"}, 0x10010802},
        {"listbox", {"3"}, 0x10014002},      {"inputfield", {"1", "1"}, 0x10010804},
        {"treecontrol", {"1", "1"}, 0x10010009}, {"checkbox", {}, 0x10010003},
        {"RadioButton", {}, 0x10000009},
    };
    // The dialog line has an eleventh field, which the Control lines for the children do not.
    std::string body = Line({"dialogbox", "x", "javax.swing.JDialog", "Options", "0", "0", "300", "400", "1", "1", "1"});
    int top = 0;
    for (const Case& c : cases) {
        // Tops run 25, 50, ... so every caption is unique; the children come back in file order,
        // so index i matches cases[i].
        top += 25;
        body += Control(c.keyword, "Control" + std::to_string(top), 1, top, c.extra);
    }
    ASSERT_TRUE(Import(body)) << GetGlobalMessageBuffer();

    CWindowKav* dialog = Window("Options");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetStyle(), 0x90C80082u);
    EXPECT_EQ(dialog->GetMethod(), 1);
    ASSERT_EQ(dialog->GetChildren().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].keyword);
        const CWindowKav* control = dialog->GetChildren()[i];
        EXPECT_EQ(control->GetStyle(), cases[i].style);
        EXPECT_EQ(control->GetMethod(), 0);
    }
}

TEST_F(JavaGuiImportTest, AWindowKeepsTheRecordedTextsAsLatin1) {
    ASSERT_TRUE(Import(Line({"mainwindow", "recorded \xB7 text", "javax.swing.JFrame", "Gr\xF6\xDF" "e", "5", "5", "50",
                             "60", "1", "0"})));
    // The Latin-1 bytes of the caption come back as UTF-8, each byte at or above 0x80 turning into
    // two, so the lookup uses the converted caption.
    CWindowKav* window = Window("Gr\xC3\xB6\xC3\x9F" "e");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetCaption(), "Gr\xC3\xB6\xC3\x9F" "e");
    EXPECT_EQ(window->GetClass(), "javax.swing.JFrame");
    // The recorded text field gets the same conversion: the 0xB7 byte becomes C2 B7.
    EXPECT_EQ(window->GetJavaText(), "recorded \xC2\xB7 text");
    EXPECT_EQ(window->GetGuiID(), 996);
    EXPECT_FALSE(window->IsEnabled());
    EXPECT_EQ(window->GetFile(), project.Main());
    // The rectangle keeps the file's left, top, right and bottom; the enabled flag "0" leaves the
    // window disabled.
    EXPECT_EQ(window->GetRect(), (WindowRect{5, 5, 50, 60}));
}

TEST_F(JavaGuiImportTest, WindowsBreakingTheMenuRuleOrHiddenOrEmptyAreDropped) {
    // The lines dropped are Stray, a menu item straight under the main window; InMenu, a check box
    // inside the menu; Flat, whose left equals its right; and Invisible, a hidden group box,
    // together with InsideInvisible, its child.
    const std::string body =
        Control("mainwindow", "Main", 0) +
        Line({"menuitem", "", "javax.swing.JMenuItem", "Stray", "1", "0", "0"}, 1) +
        Line({"menu", "", "javax.swing.JMenuBar"}, 1) +
        Line({"menuitem", "", "javax.swing.JMenu", "File", "1", "1", "0"}, 2) +
        Line({"menuitem", "", "javax.swing.JMenuItem", "Open", "0", "0", "0"}, 3) +
        Control("checkbox", "InMenu", 2) +
        Control("customwindow", "Custom", 1) +
        Line({"pushbutton", "", "javax.swing.JButton", "Flat", "10", "10", "10", "50", "1", "1", "0"}, 1) +
        Line({"groupbox", "", "javax.swing.JPanel", "Invisible", "0", "0", "50", "50", "0", "1"}, 1) +
        Control("text", "InsideInvisible", 2) + Control("text", "Label", 1);
    const std::size_t before = WindowCount();
    ASSERT_TRUE(Import(body)) << GetGlobalMessageBuffer();
    // Silently: no box for any dropped window.
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    CWindowKav* main = Window("Main");
    ASSERT_NE(main, nullptr);
    std::vector<std::string> names;
    for (const CWindowKav* child : main->GetChildren()) names.push_back(child->GetCaption());
    // The menu line has no caption field, so the menu's caption is empty; it comes first because
    // it comes first in the file among the kept lines.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Custom", "Label"}));
    const CWindowKav* menu = main->GetChildren()[0];
    ASSERT_EQ(menu->GetChildren().size(), 1u);
    const auto* file = static_cast<const CMenuItemKav*>(menu->GetChildren()[0]);
    // File's class is a JMenu, so File is a popup; Open's "0" flag leaves it disabled.
    EXPECT_TRUE(file->IsPopup());
    ASSERT_EQ(file->GetChildren().size(), 1u);
    EXPECT_FALSE(file->GetChildren()[0]->IsEnabled());
    for (const char* gone : {"Stray", "InMenu", "Flat", "Invisible", "InsideInvisible"}) EXPECT_EQ(Window(gone), nullptr) << gone;
    EXPECT_EQ(WindowCount() - before, 6u);  // Main, Menu, File, Open, Custom, Label
}

TEST_F(JavaGuiImportTest, ATabControlPairsItsPagesWithItsChildren) {
    // The third child is hidden, so two children remain for two pages.
    const std::string body = Control("mainwindow", "Main", 0, 0) +
                             Control("tabcontrol", "Tabs", 1, 10, {"First", "Second"}) +
                             Control("childwindow", "PageOne", 2, 40) + Control("childwindow", "PageTwo", 2, 60) +
                             Line({"childwindow", "", "javax.swing.JPanel", "Dropped", "0", "0", "9", "9", "0", "1"}, 2) +
                             Control("tabcontrol", "NoTitles", 1, 200);
    ASSERT_TRUE(Import(body)) << GetGlobalMessageBuffer();

    auto* tabs = static_cast<CTabControlKav*>(Window("Tabs"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetSelectedPageTitle(), "First");
    ASSERT_EQ(tabs->GetPages().size(), 2u);
    EXPECT_EQ(tabs->GetPages()[0]->GetPageWindowId(), Window("PageOne")->GetName());
    EXPECT_EQ(tabs->GetPages()[1]->GetPageWindowId(), Window("PageTwo")->GetName());
    for (const char* name : {"PageOne", "PageTwo"}) {
        const CWindowKav* page = Window(name);
        // Both pages have every bit of this mask cleared.
        EXPECT_EQ(page->GetStyle() & 0x00C80000u, 0u) << name;
        EXPECT_EQ(page->GetMethod(), 0) << name;
    }
    // Only the page of the selected title, First, stays visible.
    EXPECT_TRUE(Window("PageOne")->IsVisible());
    EXPECT_FALSE(Window("PageTwo")->IsVisible());
    EXPECT_TRUE(static_cast<CTabControlKav*>(Window("NoTitles"))->GetPages().empty());
}

TEST_F(JavaGuiImportTest, TabTitlesWithoutAsManyChildrenStayUnpaired) {
    // Three children for two titles: no page is paired, and every child keeps its own visibility.
    ASSERT_TRUE(Import(Control("mainwindow", "Main", 0, 0) + Control("tabcontrol", "Tabs", 1, 10, {"First", "Second"}) +
                       Control("childwindow", "A", 2, 40) + Control("childwindow", "B", 2, 60) +
                       Control("childwindow", "C", 2, 80)));
    auto* tabs = static_cast<CTabControlKav*>(Window("Tabs"));
    EXPECT_EQ(tabs->GetPages()[0]->GetPageWindowId(), "");
    for (const char* name : {"A", "B", "C"}) EXPECT_TRUE(Window(name)->IsVisible()) << name;
}

TEST_F(JavaGuiImportTest, EachTopLevelTreeIsCommittedAndAnnounced) {
    std::vector<std::string> tagged, announced;
    // The first hook runs for each top-level tree. Its 0 for Second, with a global message set,
    // shows that message in a box, yet the import still succeeds and Second is still announced.
    SetJavaImportHooks({[&](CWindowKav& root) {
                            tagged.push_back(root.GetName());
                            if (root.GetName() != "Second") return 1;
                            SetGlobalMessage("no tags");
                            return 0;
                        },
                        [&](CWindowKav& root) { announced.push_back(root.GetName()); }});
    // The hidden top-level dialog reaches neither hook.
    ASSERT_TRUE(Import(Control("mainwindow", "First", 0) + Control("pushbutton", "OK", 1, 10, {"1"}) +
                       Control("dialogbox", "Second", 0, 10, {"0"}) +
                       Line({"dialogbox", "", "javax.swing.JDialog", "Hidden", "0", "0", "9", "9", "0", "1", "0"})));
    EXPECT_EQ(tagged, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"no tags"});
    EXPECT_EQ(Window("OK")->GetParent(), Window("First"));
}

TEST_F(JavaGuiImportTest, ATreeNestedDeeperThanTheStackIsAddedWhole) {
    // Built in memory: a file nests by tabs, so a file this deep would be hundreds of megabytes.
    constexpr int kDepth = 20000;
    const WindowRect rect{10, 10, 110, 30};
    const auto groupBox = [&](const std::string& caption) {
        CWindowKav* window = CreateWindowOfType(kWndGroupBox, {});
        window->SetRect(rect);
        window->SetVisible(true);
        window->SetCaption(caption);
        return window;
    };
    // AddChain nests kDepth group boxes, each one a child of the one above it; the hidden box goes
    // under the deepest one.
    const WindowChain chain = AddChain<CWindowKav>(kDepth, [&](const std::string& name, CWindowKav* above, bool) {
        CWindowKav* window = groupBox(name);
        if (above) above->AddChild(window);
        return window;
    });
    CWindowKav* hidden = groupBox("Hidden");
    hidden->SetVisible(false);
    chain.deepest->AddChild(hidden);
    const std::size_t before = WindowCount();
    // On the small stack this only passes if adding the tree does not need stack in proportion to
    // its depth; the hidden box is left out, so exactly kDepth windows are added.
    RunOnSmallStack([&] { EXPECT_EQ(AddWindowTree(chain.top), 1) << GetGlobalMessageBuffer(); });
    EXPECT_EQ(WindowCount() - before, static_cast<std::size_t>(kDepth));
    EXPECT_TRUE(chain.deepest->GetChildren().empty());
    EXPECT_EQ(app.GetWindowList().FindByName(chain.deepest->GetName(), nullptr), chain.deepest);
}

class JavaGuiInfoCommandTest : public JavaGuiImportTest {
protected:
    void SetUp() override {
        JavaGuiImportTest::SetUp();
        // Collects the name of every undo step the command records.
        SetUndoStepHook([this](const std::string& name) { undoSteps_.push_back(name); });
    }
    bool Run(const std::string& body) {
        // Queues the file's path for the command's file dialog, which asks for one path per run.
        TestInteraction().paths.push_back(folder_.Write("gui.kvj", kHeader + body));
        return RunJavaGuiInfoCommand();
    }
    std::vector<std::string> undoSteps_;
};

TEST_F(JavaGuiInfoCommandTest, AHeaderOnlyFileIsASuccessfulImport) {
    // A file with only the header imports nothing and still counts as a success: one message, one
    // undo step, and the path remembered in the registry.
    ASSERT_TRUE(Run(""));
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Java GUI info has been successfully imported! [I0006]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Java Import Successful");
    EXPECT_EQ(undoSteps_, std::vector<std::string>{"Java Import"});
    EXPECT_EQ(ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "RecentJavaImport"),
              (folder_.Path() / "gui.kvj").string());
}

TEST_F(JavaGuiInfoCommandTest, AFailureLateInTheFileKeepsTheTreesBeforeIt) {
    std::string body;
    // For i from 2 to 19, the i with i % 3 == 2 (2, 5, ..., 17) are main windows at depth 0 and
    // the rest are text children of the latest main window: 18 windows, with W19 last.
    for (int i = 2; i <= 19; ++i) body += Control(i % 3 == 2 ? "mainwindow" : "text", "W" + std::to_string(i), i % 3 == 2 ? 0 : 1, 10 * i);
    body += Line({"wizard", "", "x", "Bad", "1", "1", "2", "2", "1", "1"});
    const std::size_t before = WindowCount();
    // The command still returns true after a late bad line. The 18 windows before that line stay,
    // one undo step is recorded, and the line's message is shown in a box.
    ASSERT_TRUE(Run(body));
    EXPECT_EQ(WindowCount() - before, 18u);
    EXPECT_NE(Window("W19"), nullptr);
    EXPECT_EQ(undoSteps_, std::vector<std::string>{"Java Import"});
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Invalid KAVRO class <wizard>! [W0394]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Java Import Error");
}

TEST_F(JavaGuiInfoCommandTest, CancellingTheFileDialogChangesNothing) {
    // A null path stands for a cancelled dialog: the command returns false, records no undo step,
    // and asks for the path only once.
    TestInteraction().paths.push_back(std::nullopt);
    EXPECT_FALSE(RunJavaGuiInfoCommand());
    EXPECT_TRUE(undoSteps_.empty());
    ASSERT_EQ(TestInteraction().pathRequests.size(), 1u);
    EXPECT_EQ(TestInteraction().pathRequests[0].title, "Import File generated by KAVRO\xC2\xB4s Java GUI-Spy Applet");
}

}  // namespace

// A recorded rectangle may lie anywhere in int's range: the parents grow round it without
// overflow, within the model's range.
TEST_F(JavaGuiImportTest, AChildAtTheIntegerLimitGrowsItsParentWithinTheModelsRange) {
    // Far's right edge is the largest int, while its top and bottom lie inside Main's rectangle.
    ASSERT_TRUE(Import(Line({"mainwindow", "info", "javax.swing.JFrame", "Main", "10", "0", "110", "100", "1", "1"}) +
                       Line({"pushbutton", "info", "javax.swing.JButton", "Far", "100", "10", "2147483647", "30", "1",
                             "1", "0"},
                            1)))
        << GetGlobalMessageBuffer();
    const CWindowKav* main = Window("Main");
    const CWindowKav* far = Window("Far");
    ASSERT_TRUE(main && far);
    // Far's right edge is clamped to kCoordinateLimit, and Main's right edge grows to the same
    // limit while its other sides stay as recorded.
    EXPECT_EQ(far->GetRect(), (WindowRect{100, 10, kCoordinateLimit, 30}));
    EXPECT_EQ(main->GetRect(), (WindowRect{10, 0, kCoordinateLimit, 100}));
}
