/*
 * Checks how the spy classifies windows. NormaliseClassName folds the generated parts of class
 * names. ClassifyWindow returns a type and writes a GuiID out of the installed builders' class
 * patterns, a window's style and exStyle, its role and, for a child, the role its parent reports.
 * The last test checks that the database lookup, a lone classification and a whole capture agree.
 * Windows are built in the fixture's source_ and handed to spy_; tests that call DeleteAll first
 * see classification with no builders at all.
 */
#include "CaptureFixture.h"

namespace {

// One row: the window's class, style, exStyle and own role, the role its parent reports for it,
// and the expected type and GuiID.
struct ClassifyCase {
    const char* className;
    std::uint32_t style;
    std::uint32_t exStyle;
    std::optional<int> role;
    std::optional<int> parentRole;  // what the parent gives for child number 1
    int type;
    int guiId;
};

// Classifies a window that is the first child of a plain parent window.
int ClassifyChild(WindowTreeSource& source, const CGuiSpyDlg& spy, const ClassifyCase& c, int& guiId,
                  std::string& className) {
    const WindowHandle parent = source.Add({.className = "Parent"});
    // The window added next is the parent's first child, so a role stored under key 1 is what the
    // parent reports for it; with no parentRole the parent reports nothing.
    if (c.parentRole) source.Window(parent).childRoles[1] = *c.parentRole;
    const WindowHandle window =
        source.Add({.className = c.className, .style = c.style, .exStyle = c.exStyle, .role = c.role}, parent);
    // guiId and className are out-parameters filled by ClassifyWindow alongside the returned type.
    return spy.ClassifyWindow(window, 0, guiId, className);
}

}  // namespace

// Only the "Afx:" prefix in that exact case is folded: "afx:..." passes through unchanged. A
// WindowsForms name keeps only its first dot part after the version, so
// "WindowsForms10.BUTTON.app.0.2bf8098_r11_ad1" becomes "WindowsForms*.BUTTON.*". Plain and empty
// names are returned as given.
TEST(NormaliseClassNameTest, FoldsGeneratedPartsOfMfcAndFormsNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Afx:400000:8:10008:0:3e06bd", "Afx:400000:8:10008:0:*"},
        {"Afx:400000:8:10008:10:x", "Afx:400000:8:10008:*"},
        {"Afx:400000:2b:10008:6:1a", "Afx:400000:*"},
        {"Afx:400000:b:10008:6:1a2b3c", "Afx:400000:b:10008:6:*"},
        {"Afx:400000:abc", "Afx:400000:abc"},
        {"Afx:400000::", "Afx:400000:*"},
        {"afx:400000:8:10008:0:3e06bd", "afx:400000:8:10008:0:3e06bd"},
        {"WindowsForms10.EDIT", "WindowsForms*.EDIT*"},
        {"WindowsForms10.BUTTON.app.0.2bf8098_r11_ad1", "WindowsForms*.BUTTON.*"},
        {"WindowsForms10", "WindowsForms*"},
        {"Button", "Button"},
        {"", ""},
    };
    for (const auto& [raw, expected] : cases) EXPECT_EQ(CGuiSpyDlg::NormaliseClassName(raw), expected) << raw;
}

// Runs with the fixture's builders installed. "Button" gives 8 with no role, but 9 with role 44.
// "Static" gives 21 for styles 3, 0xE and 7, and 5 for style 1. A WindowsForms window gives GuiID
// 990 and depends on both style and exStyle: style 0x00C00000 gives 2 with exStyle 0x00010000 and
// 3 without it. Every other row gives GuiID 999.
TEST_F(CaptureTest, ClassifiesByTheInstalledBuildersStylesAndRoles) {
    const ClassifyCase cases[] = {
        {"Button", 0, 0, {}, {}, 8, 999},
        {"Button", 0, 0, 44, {}, 9, 999},
        {"Button", 0, 0, 20, {}, 7, 999},
        {"Button", 0, 0, 9, {}, 3, 999},
        {"Static", 3, 0, {}, {}, 21, 999},
        {"Static", 0xE, 0, {}, {}, 21, 999},
        {"Static", 7, 0, {}, {}, 21, 999},
        {"Static", 1, 0, {}, {}, 5, 999},
        {"Static", 1, 0, 43, {}, 5, 999},  // a mapped class other than a button keeps its type
        {"Foo", 0, 0, {}, {}, 3, 999},
        {"Foo", 0, 0, 10, 43, 8, 999},
        {"Foo", 0, 0, {}, 44, 9, 999},
        {"Foo", 0, 0, 43, 44, 8, 999},  // the parent is asked only for a missing or client role
        {"Foo", 0, 0, 10, {}, 3, 999},
        {"Foo", 0, 0, 12, {}, 17, 999},
        {"WindowsForms10.Window.8.app.0.1", 0x00C00000, 0x00010000, {}, {}, 2, 990},
        {"WindowsForms10.Window.8.app.0.1", 0x00800000, 0x00010000, {}, {}, 7, 990},
        {"WindowsForms10.Window.8.app.0.1", 0x00C00000, 0, {}, {}, 3, 990},
        {"WindowsForms10.Window.8.app.0.1", 0x00C00000, 0x00010000, 10, {}, 2, 990},
        {"WindowsForms10.Foo.app.0.1", 0, 0, {}, {}, 3, 990},
        {"WindowsForms10.BUTTON.app.0.1", 0, 0, 45, {}, 10, 990},
    };
    // Each case adds a fresh parent and child, so no case sees another's windows; a missing role
    // prints as -1.
    for (const ClassifyCase& c : cases) {
        int guiId = 0;
        std::string className;
        EXPECT_EQ(ClassifyChild(source_, spy_, c, guiId, className), c.type)
            << c.className << " style " << c.style << " role " << c.role.value_or(-1);
        EXPECT_EQ(guiId, c.guiId) << c.className;
    }
}

// With no builders, role 33 gives 15 for "SysListView32" in any case and 12 for any other class.
// The GuiID is 999 and the class name comes back unchanged.
TEST_F(CaptureTest, WithoutBuildersTheListRoleNamesListViewsByClass) {
    GetGuiBuilderDatabase().DeleteAll();
    const std::pair<const char*, int> cases[] = {{"SysListView32", 15}, {"syslistview32", 15}, {"MyList", 12}};
    for (const auto& [className, type] : cases) {
        const WindowHandle window = source_.Add({.className = className, .role = 33});
        int guiId = 0;
        std::string normalised;
        EXPECT_EQ(spy_.ClassifyWindow(window, 0, guiId, normalised), type) << className;
        EXPECT_EQ(guiId, 999);
        EXPECT_EQ(normalised, className);
    }
}

// With no builders the role alone decides the type; roles 9, 10 and 61 all give 3.
TEST_F(CaptureTest, EveryRoleOfTheTableGivesItsType) {
    GetGuiBuilderDatabase().DeleteAll();
    const std::pair<int, int> roles[] = {
        {11, 17}, {12, 17}, {14, 0}, {15, 1},  {16, 2},  {18, 2},  {20, 7},  {22, 14}, {24, 19}, {25, 16},
        {26, 16}, {27, 19}, {28, 19}, {29, 19}, {30, 20}, {35, 18}, {36, 18}, {37, 2},  {38, 2},  {41, 5},
        {42, 6},  {43, 8},  {44, 9},  {45, 10}, {46, 11}, {60, 13}, {9, 3},   {10, 3},  {61, 3},
    };
    for (const auto& [role, type] : roles) {
        int guiId = 0;
        std::string className;
        EXPECT_EQ(spy_.ClassifyWindow(source_.Add({.className = "X", .role = role}), 0, guiId, className), type)
            << role;
    }
}

namespace {

// What a class name finds: the builder's GuiID and the class's type, or 999 and 3 for nothing.
struct FoundClass {
    const char* className;
    int guiId;
    int type;
};

// Builders and their classes are added in the order given, which decides which pattern matches
// first.
void AddBuilder(int guiId, const std::vector<std::pair<std::string, int>>& classes) {
    CGUIBuilder* builder = GetGuiBuilderDatabase().Add(new CGUIBuilder("B" + std::to_string(guiId), guiId, 1));
    for (const auto& [pattern, type] : classes) builder->GetWindowClasses().Add(new CWindowClass(pattern, type, 1, 0));
}

}  // namespace

// Every road to a window's class finds the first class, builders and their classes in order, whose
// pattern matches the name in any case, whatever the pattern's form: the database's lookup, a
// window classified alone and the windows of a capture, where each name comes again and again. A
// class added to the database between captures counts in the next one.
TEST_F(CaptureTest, AClassNameFindsTheFirstMatchingClassInBuilderOrderOnEveryRoad) {
    GetGuiBuilderDatabase().DeleteAll();
    // Several patterns here are shadowed and never reached: "EDIT" by "Edit", "ListView" by
    // "*View", and builder 2's "afx:100" by "Afx:*", since matching ignores case. The empty
    // pattern matches only the empty name.
    AddBuilder(1, {{"Edit", kWndInputField}, {"Afx:*", kWndGroupBox}, {"*View", kWndListView},
                   {"Thunder*Box", kWndListBox}, {"a*b*c", kWndToolBar}, {"EDIT", kWndCheckBox},
                   {"\xC3\x84pfel", kWndTable}, {"", kWndLink}, {"ListView", kWndHeader}});
    AddBuilder(2, {{"afx:100", kWndRadioButton}, {"list**", kWndComboBox}, {"*mid*", kWndTabControl},
                   {"Label", kWndStaticText}});
    // "Viewer" fails because "*View" must end the name. "acb" fails "a*b*c" because the letters
    // must come in that order. "list" matches "list**" because stars may match nothing.
    const std::vector<FoundClass> before = {
        {"Edit", 1, kWndInputField}, {"edit", 1, kWndInputField}, {"EDIT", 1, kWndInputField},
        {"Afx:400000:8:10008:0:3e06bd", 1, kWndGroupBox}, {"afx:100", 1, kWndGroupBox}, {"AFX:", 1, kWndGroupBox},
        {"SysListView", 1, kWndListView}, {"listview", 1, kWndListView}, {"VIEW", 1, kWndListView},
        {"Viewer", 999, kWndCustom}, {"ThunderRT6ListBox", 1, kWndListBox}, {"ThunderBox", 1, kWndListBox},
        {"ThunderBoxes", 999, kWndCustom},
        {"abc", 1, kWndToolBar}, {"AxBmidYc", 1, kWndToolBar}, {"acb", 999, kWndCustom},
        {"\xC3\xA4pfel", 1, kWndTable}, {"\xC3\x84PFEL", 1, kWndTable}, {"", 1, kWndLink},
        {"list", 2, kWndComboBox}, {"LISTBOX", 2, kWndComboBox}, {"amid", 2, kWndTabControl},
        {"MID", 2, kWndTabControl}, {"label", 2, kWndStaticText}, {"Labels", 999, kWndCustom},
        {"Unknown", 999, kWndCustom},
    };
    // A last builder whose pattern of stars alone matches every name: only names that nothing
    // matched before find it.
    std::vector<FoundClass> after = before;
    for (FoundClass& found : after) {
        // The new third builder comes last, so matched names keep their earlier builder; only
        // unmatched ones move to GuiID 3.
        if (found.guiId == 999) found = {found.className, 3, kWndTreeControl};
    }

    const auto checkEveryRoad = [this](const std::vector<FoundClass>& cases) {
        const WindowHandle top = source_.Add({.className = "Top", .rect = {0, 0, 100, 100}});
        for (int round = 0; round < 3; ++round) {
            // Three rounds of every name under "Top" make the capture meet each name repeatedly.
            for (const FoundClass& c : cases) source_.Add({.className = c.className, .rect = {0, 0, 10, 10}}, top);
        }
        for (const FoundClass& c : cases) {
            CGUIBuilder* builder = nullptr;
            CWindowClass* windowClass = nullptr;
            // When nothing is found the out-pointers are not read, and the result compares as 999
            // and kWndCustom.
            const bool found = GetGuiBuilderDatabase().FindWindowClass(c.className, builder, windowClass);
            EXPECT_EQ(found ? builder->GetGuiID() : 999, c.guiId) << c.className;
            EXPECT_EQ(found ? windowClass->GetBaseType() : kWndCustom, c.type) << c.className;

            int guiId = 0;
            std::string className;
            // This window is added at top level, not under "Top", so it is not part of the capture
            // checked below.
            EXPECT_EQ(spy_.ClassifyWindow(source_.Add({.className = c.className}), 0, guiId, className), c.type)
                << c.className;
            EXPECT_EQ(guiId, c.guiId) << c.className;
        }
        const CapturedTree tree = Capture(top);
        ASSERT_NE(tree, nullptr);
        // Each call makes a new "Top", so only this round's 3 × cases windows are its children.
        ASSERT_EQ(tree->GetChildren().size(), 3 * cases.size());
        for (std::size_t i = 0; i < tree->GetChildren().size(); ++i) {
            const CWindowKav* window = tree->GetChildren()[i];
            // Children keep insertion order. With 26 cases, child 30 is case 30 % 26 = 4,
            // "afx:100", in round 30 / 26 = 1.
            const FoundClass& c = cases[i % cases.size()];
            EXPECT_EQ(window->GetType(), c.type) << c.className << " in round " << i / cases.size();
            EXPECT_EQ(window->GetGuiID(), c.guiId) << c.className << " in round " << i / cases.size();
        }
    };
    {
        SCOPED_TRACE("two builders");
        checkEveryRoad(before);
    }
    // The capture after this must see the new builder, so no earlier match result may be reused.
    AddBuilder(3, {{"**", kWndTreeControl}});
    // Unscoped, this trace lasts until the test ends.
    SCOPED_TRACE("three builders");
    checkEveryRoad(after);
}
