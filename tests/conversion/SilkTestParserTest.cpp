// The SilkTest event parser: 4Test statements of each event on the identifiers of the
// declarations, key groups, string literals, and the windows SilkTest cannot address.
#include <gtest/gtest.h>

#include "ToolParserFixture.h"
#include "conversion/framework/TranslatedEvents.h"
#include "conversion/silktest/QapEventParser.h"
#include "model/Win32Styles.h"

namespace {

constexpr int kJava = 996;

// Fixture over a CQapEventParser, with a set of windows under one dialog that every test below
// addresses by name through windows_.
class SilkTestParserTest : public ToolParserTest<CQapEventParser> {
protected:
    // The windows are added before each test; the tests only read them, except the
    // unsupported-window test, which adds its own.
    void SetUp() override {
        // Top-level dialog with a caption; its identifier "Login" is the first part of every
        // statement expected below.
        login_ = Add("Login", nullptr, {.type = kWndDialogBox, .style = win32::WS_CAPTION});
        // One child of each listed type, so a statement on it reads Login.<name>, as in
        // Login.OK.Click(1, 1, 1).
        for (const auto& [name, type] : std::vector<std::pair<std::string, int>>{
                 {"OK", kWndPushButton}, {"Name", kWndInputField}, {"Items", kWndListBox}, {"View", kWndListView},
                 {"Tree", kWndTreeControl}, {"Grid", kWndTable}, {"Tools", kWndToolBar}, {"Tabs", kWndTabControl},
                 {"Box", kWndCheckBox}, {"Static", kWndStaticText}})
            Add(name, login_, {.type = type});
        // Only this combo box is given this style; Select("x", 2) on it gives
        // Login.Combo.Select("x"), so the number after the item is dropped.
        Add("Combo", login_, {.type = kWndComboBox, .style = 1});
        // The three-state style is what the UNDETERMINED cases below expect to see refused with
        // W0465 and W0466.
        Add("TriBox", login_, {.type = kWndCheckBox, .style = win32::BS_AUTO3STATE});
        // Its rectangle encloses Red's, and Select("Red") on it gives Login.Group.Select("Red"),
        // while the group itself stays supported.
        Add("Group", login_, {.type = kWndGroupBox, .rect = {0, 0, 100, 100}});
        // An unsupported window: a plain Click on it is refused with W0283, and its identifier
        // falls back to "Login".
        Add("Red", login_, {.type = kWndRadioButton, .rect = {10, 10, 50, 20}, .caption = "Red"});
        // The menu is unsupported, so FileOpen below it is written as Login.FileOpen, skipping
        // Menu.
        CWindowKav* menu = Add("Menu", login_, {.type = kWndMenu});
        Add("FileOpen", menu, {.type = kWndMenuItem});
        // With the separator style this item is unsupported, unlike FileOpen.
        Add("Line", menu, {.type = kWndMenuItem, .style = win32::MF_SEPARATOR});
        // With this guiId, Expand and Select on a tree become one Expand per level, joined by a
        // newline, a tab and "[ ] ".
        Add("JavaTree", login_, {.type = kWndTreeControl, .guiId = kJava});
    }

    // Set by SetUp; it is the parent of every window the fixture adds.
    CWindowKav* login_ = nullptr;
};

// A run translates each event on each window once: asked again, in any order, it gives what the
// parser gives afresh, and a refusal is refused again with its message.
TEST_F(SilkTestParserTest, ARunsTranslationsAreThoseOfTheParser) {
    // The run is built over the same parser_ that each fresh translation below uses directly.
    TranslatedEvents translated(parser_);
    // Pairs repeat in shuffled order, e.g. OK Click(L) first, fifth and sixth, so later asks reach
    // the run after it has already translated them.
    const std::pair<const char*, const char*> asked[] = {
        {"OK", "Click(L)"},  {"Box", "Click(L)"},         {"OK", "Click(R)"},           {"Red", "Click(L)"},
        {"Box", "Click(L)"}, {"OK", "Click(L)"},          {"Line", "Click"},            {"Red", "Click(L)"},
        {"OK", "Click(R)"},  {"Name", "Type(\"<ctrl>s\")"}, {"Name", "Type(\"<nokey>\")"}, {"Name", "Type(\"<ctrl>s\")"},
        {"Line", "Click"},   {"Name", "Type(\"<nokey>\")"},
    };
    for (const auto& [window, event] : asked) {
        std::string fresh, again;
        CWindowKav* target = windows_.at(window);
        // An empty message means the event was translated; fresh comes straight from the parser on
        // every pass.
        const std::string freshMessage = Refusal([&] { return parser_.TranslateEventString(event, target, fresh); });
        const std::string message = Refusal([&] { return translated.Translate(event, target, again); });
        EXPECT_EQ(message, freshMessage) << window << " " << event;
        // The text is compared only for translated events; a refusal is checked only by its
        // message.
        if (freshMessage.empty()) {
            EXPECT_EQ(again, fresh) << window << " " << event;
        }
    }
}

// Each entry gives the window, the event and the expected 4Test text; the bracketed codes are
// those of the events that are refused.
TEST_F(SilkTestParserTest, EachEventBecomesOneStatementOnTheDeclaredIdentifier) {
    // Worked cases: Click(R, 2, 5, 7) becomes DoubleClick(2, 5, 7); Wait times are milliseconds
    // written as seconds with three decimals, 2500 as 2.500 and 100 as 0.100; a quote inside a
    // string is doubled.
    ExpectStatements({
        {"OK", "Click(L)", "Login.OK.Click(1, 1, 1)"},
        {"OK", "Click(R, 2, 5, 7)", "Login.OK.DoubleClick(2, 5, 7)"},
        {"Grid", "Click(2, 3, R, 2)", "Login.Grid.ClickCell({2,3}, 2, 0, 0, 2)"},
        {"FileOpen", "Click", "Login.FileOpen.Pick()"},
        {"Name", "Type(\"<ctrl>-<shift>-s\")", "Login.Name.TypeKeys(\"<Ctrl-Shift-s>\")"},
        {"Name", "Input(\"say \\\"hi\\\"\")", "Login.Name.SetText(\"say \"\"hi\"\"\")"},
        {"Grid", "Input(1, 2, \"x\")", "Login.Grid.SetCellValue({1,2}, \"x\")"},
        {"Items", "Select(last)", "Login.Items.Select(Login.Items.GetItemCount())"},
        {"Items", "Select(3, 2)", "Login.Items.DoubleSelect(3)"},
        {"View", "Select(\"row\")", "Login.View.Select(\"row\")"},
        {"Combo", "Select(\"x\", 2)", "Login.Combo.Select(\"x\")"},
        {"Group", "Select(\"Red\")", "Login.Group.Select(\"Red\")"},
        {"Tabs", "Select(\"Page \\\"1\\\"\")", "Login.Tabs.Select(\"Page \"\"1\"\"\")"},
        {"Tree", "Select(\"a|b/c\")", "Login.Tree.Select(\"a/b?c\")"},
        {"Tree", "Expand(\"a|b\", 0)", "Login.Tree.Collapse(\"a/b\")"},
        {"JavaTree", "Expand(\"a|b|c\", 1)",
         "Login.JavaTree.Expand(\"a\")\n\t[ ] Login.JavaTree.Expand(\"a/b\")\n\t[ ] Login.JavaTree.Expand(\"a/b/c\")"},
        {"JavaTree", "Select(\"a|b\")", "Login.JavaTree.Expand(\"a\")\n\t[ ] Login.JavaTree.Select(\"a/b\")"},
        {"Box", "Check(TRUE)", "Login.Box.Check()"},
        {"Box", "Check(false)", "Login.Box.Uncheck()"},
        {"Login", "Position(Maximize)", "Login.Maximize()"},
        {"Login", "Position(Resize, 10, 20)", "Login.Size(10, 20)"},
        {"Login", "Position(Move, 1, 2)", "Login.Move(1, 2)"},
        {"Login", "Scroll(V, 3)", "// Scrolling is done automatically in SilkTest"},
        {"Login", "Close", "Login.Close()"},
        {"OK", "Wait(2500, enabled, \"x\")", "WaitForObjectProperty(Login.OK, 2.500, \"Text\", \"x\")"},
        {"Name", "Wait(100, Value, \"a\\\"b\")", "WaitForObjectProperty(Login.Name, 0.100, \"Value\", \"a\"\"b\")"},
        {"Name", "Verify(Enabled, TRUE)", "Login.Name.VerifyEnabled(TRUE)"},
        {"Name", "Verify(Caption, \"Hi\")", "Verify(Login.Name.GetCaption(), \"Hi\")"},
        {"Name", "Verify(Focus)", "Login.Name.VerifyFocus()"},
        {"Items", "Verify(Selection, \"a\")", "Login.Items.VerifyValue(\"a\")"},
        {"Name", "Verify(Value, \"v\")", "Login.Name.VerifyValue(\"v\")"},
        {"Box", "Verify(Value, TRUE)", "Login.Box.VerifyValue(TRUE)"},
        {"Combo", "Verify(Value, \"t\")", "Login.Combo.VerifyText(\"t\")"},
        {"Items", "Verify(Value, last, \"z\")", "Verify(Login.Items.GetItemText(Login.Items.GetItemCount()), \"z\")"},
        {"View", "Verify(Value, 2, \"z\")", "Verify(Login.View.GetItemText(2), \"z\")"},
        {"Grid", "Verify(Value, 1, 2, \"c\")", "Login.Grid.VerifyCellValue({1,2}, \"c\")"},
        {"Name", "Verify(Exists)", ""},
        {"Static", "Verify(Value, \"s\")", "[W0637]"},
        // What SilkTest cannot do.
        {"Tools", "Click(1)", "[W0667]"},
        {"TriBox", "Check(UNDETERMINED)", "[W0465]"},
        {"TriBox", "Verify(Value, UNDETERMINED)", "[W0466]"},
        {"Items", "Check(1, TRUE)", "[W0027]"},
        {"Red", "Click", "[W0283]"},
        {"Name", "Type(\"<ctrl>-\")", "[W0594]"},
    });
}

// Each pair is a key string and the SilkTest keys expected for it, or the code of its refusal.
TEST_F(SilkTestParserTest, KeysAreWrittenInGroupsJoinedByMinus) {
    // A minus joins keys into one group, as in <Ctrl-Shift-s>, while "<ctrl>a" has no minus and
    // gives two groups; an escaped minus is written <Minus>.
    ExpectKeySequences({
        {"\"abc\"", "<a><b><c>"},
        {"<ctrl>-<shift>-s", "<Ctrl-Shift-s>"},
        {"<ctrl>a", "<Ctrl><a>"},
        {"a-b", "<a-b>"},
        {"\\-", "<Minus>"},
        {"<ctrl>-\\<", "<Ctrl-Less>"},
        {"a>\\\"", "<a><Greater><\"\">"},
        {"<ENTER><#7><#/><altgr>-q", "<Enter><#7><#Divide><RightAlt-q>"},
        // The Windows keys type nothing, also inside a combination.
        {"<win>-a", "<a>"},
        {"x<win>-a", "<x><a>"},
        {"a-<menu>", "<a>"},
        {"<winl>", ""},
        {"<ctrl>-", "[W0594]"},
        {"-a", "[W0592]"},
        {"<ctrl", "[W0593]"},
        {"<a<b>>", "[W0591]"},
        {"<numpad>", "[W0362]"},
    });
}

// TranslateValue is called directly, without an event, to show how string values depend on the
// window.
TEST_F(SilkTestParserTest, StringLiteralsDoubleQuotesAndTreesUseSlashBetweenLevels) {
    const struct {
        const char* window;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Name", "\"a|b/c\"", "a|b/c"},
        {"Name", "\"x \\\\ \\q \"\"", "x \\ q \"\""},
        {"Tree", "\"a|b/c\"", "a/b?c"},
        {"Tree", "\"a\\|b\\/c\"", "a|b?c"},
    };
    for (const auto& [window, value, expected] : cases)
        EXPECT_EQ(parser_.TranslateValue(windows_.at(window), value), expected) << value;
}

// The windows here are added for this test only, next to those from SetUp.
TEST_F(SilkTestParserTest, UnsupportedWindowsAreAddressedThroughTheWindowAbove) {
    CWindowKav* javaGroup = Add("JGroup", login_, {.type = kWndGroupBox, .guiId = kJava});
    CWindowKav* javaRadioGroup = Add("JRadios", login_, {.type = kWndGroupBox, .guiId = kJava});
    Add("JRadio", javaRadioGroup, {.type = kWndRadioButton, .guiId = kJava});
    // The Swing class name together with the guiId makes this panel unsupported; Plain, with only
    // "JPanel" and no guiId, stays supported.
    CWindowKav* panel = Add("Panel", login_, {.type = kWndCustom, .guiId = kJava, .className = "javax.swing.JPanel"});
    CWindowKav* inPanel = Add("InPanel", panel, {.type = kWndPushButton, .guiId = kJava});
    CWindowKav* plainPanel = Add("Plain", login_, {.type = kWndCustom, .className = "JPanel"});
    // A nested dialog starts its own identifier: "Sub", not "Login.Sub".
    CWindowKav* sub = Add("Sub", login_, {.type = kWndDialogBox, .style = win32::WS_CAPTION});
    CWindowKav* pane = Add("Pane", sub, {.type = kWndChild});
    // Deep's identifier is "Sub.Deep", so the child pane between them is left out.
    CWindowKav* deep = Add("Deep", pane, {.type = kWndPushButton});

    // Each window with whether it is expected to be unsupported; JRadios differs from JGroup only
    // in having a radio button below it.
    const std::pair<CWindowKav*, bool> unsupported[] = {
        {windows_["Red"], true}, {windows_["Menu"], true}, {windows_["Line"], true}, {windows_["FileOpen"], false},
        {javaGroup, true},       {javaRadioGroup, false},  {panel, true},          {plainPanel, false},
        {windows_["Group"], false},
    };
    // Both queries are expected to give the same answer for every window.
    for (const auto& [window, expected] : unsupported) {
        EXPECT_EQ(parser_.IsWindowUnsupported(window, 1), expected) << window->GetName();
        EXPECT_EQ(parser_.IsTagOptional(window, 1), expected) << window->GetName();
    }

    // Unsupported windows give the identifier of the window above them, so InPanel is
    // Login.InPanel, and a null window gives an empty string.
    const std::pair<CWindowKav*, const char*> identifiers[] = {
        {login_, "Login"}, {sub, "Sub"}, {deep, "Sub.Deep"}, {pane, "Sub.Pane"},
        {windows_["Red"], "Login"}, {inPanel, "Login.InPanel"}, {panel, "Login"}, {nullptr, ""},
    };
    for (const auto& [window, expected] : identifiers)
        EXPECT_EQ(parser_.GetWindowIdentifier(window), expected) << (window ? window->GetName() : "none");
}

}  // namespace
