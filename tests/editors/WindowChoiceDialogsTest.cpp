// The change window type, string selection and replace window dialogs: each only collects a
// choice and hands it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editors/windows/ChangeWintypeDlg.h"
#include "editors/windows/ReplaceWndDlg.h"
#include "editors/windows/StringSelectDlg.h"
#include "platform/TextUtil.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/support/ProjectBuilder.h"

namespace {

// Fixture: a project with top-level window Win1 and a push button OK as its child, plus a fake
// host that runs each dialog through whatever Session last installed.
class WindowChoiceDialogsTest : public ProjectTest {
protected:
    // The steps act in the open dialog and say how it ends.
    void Session(const std::function<int()>& steps) {
        // The host calls this when a dialog is shown, and the steps' return value is how the
        // dialog ends. The dialog argument is ignored because each test captures its own dialog
        // directly.
        host.session = [steps](EditorDialog&) { return steps(); };
    }

    FakeEditorHost host;
    CWindowKav* login = project.AddWindow("Win1");
    CWindowKav* button = project.AddWindow("OK", login, kWndPushButton);
};

}  // namespace

// The list holds 20 type names in case-insensitive order, and neither menu type is among them. The
// window's current type is preselected. After OK the chosen name maps back to its type code, and a
// Cancel gives kNoType even when a type was picked.
TEST_F(WindowChoiceDialogsTest, TheTypeListOffersEveryTypeButMenusSortedWithTheCurrentOneChosen) {
    CChangeWintypeDlg dialog(host);
    Session([&] {
        const std::vector<std::string>& items = dialog.Control(kWintypeList).items;
        EXPECT_EQ(items.size(), 20u);
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                                   [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; }));
        EXPECT_EQ(std::count(items.begin(), items.end(), "Menu Bar"), 0);
        EXPECT_EQ(std::count(items.begin(), items.end(), "Menu Item"), 0);
        EXPECT_EQ(dialog.GetTitle(), "Change Type of OK");
        EXPECT_EQ(dialog.GetText(kWintypeList), "Push Button");
        // OnOK's bool decides the end, so an accepted "Push Button" comes back as kWndPushButton.
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(dialog.SelectWindowType(*button), kWndPushButton);

    Session([&] {
        dialog.SetText(kWintypeList, "Check Box");
        dialog.OnOK();
        // This ends with OK whatever OnOK returned, so the result shows only what OnOK stored for
        // "Check Box".
        return kIdOk;
    });
    EXPECT_EQ(dialog.SelectWindowType(*button), kWndCheckBox);

    Session([&] {
        dialog.SetText(kWintypeList, "Check Box");
        return kIdCancel;
    });
    // The choice made before Cancel is dropped.
    EXPECT_EQ(dialog.SelectWindowType(*button), CChangeWintypeDlg::kNoType);
}

// A menu item's own type is not in the list, so nothing is preselected, and an accepted empty
// choice still yields kNoType.
TEST_F(WindowChoiceDialogsTest, AMenuItemHasNoTypeChosenAndOkWithoutChoiceGivesNone) {
    CWindowKav* item = project.AddWindow("File", login, kWndMenuItem);
    CChangeWintypeDlg dialog(host);
    Session([&] {
        EXPECT_EQ(dialog.GetText(kWintypeList), "");
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(dialog.SelectWindowType(*item), CChangeWintypeDlg::kNoType);
}

TEST_F(WindowChoiceDialogsTest, StringSelectionHandsBackTheChosenTextOrNothing) {
    CStringSelectDlg dialog(host);
    std::string chosen = "old";
    // A null list gives -1.
    EXPECT_EQ(dialog.SelectString(nullptr, "Pick", chosen), -1);

    const std::vector<std::string> texts{"b", "A", "c"};
    Session([&] {
        EXPECT_EQ(dialog.GetTitle(), "Pick");
        const EditorList& list = dialog.List(kStringList);
        EXPECT_EQ(list.RowCount(), 3);
        // Rows are sorted, so from b, A, c the rows read A, b, c and "A" comes first. No row is
        // highlighted at the start.
        EXPECT_EQ(list.RowTexts(0).front(), "A");
        EXPECT_EQ(list.GetHighlighted(), -1);
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(dialog.SelectString(&texts, "Pick", chosen), 1);
    // OK with no highlighted row still returns 1, but it empties chosen rather than keeping "old".
    EXPECT_EQ(chosen, "");

    // A double click ends the dialog as OK does.
    Session([&] {
        dialog.DoubleClickRow(kStringList, 2);
        // The double click asks the dialog to end with kIdOk. The steps still return kIdOk
        // themselves because the fake host takes the end code from them.
        EXPECT_EQ(dialog.TakeEndRequest(), kIdOk);
        return kIdOk;
    });
    EXPECT_EQ(dialog.SelectString(&texts, "Pick", chosen), 1);
    // Row 2 of the sorted rows A, b, c is "c".
    EXPECT_EQ(chosen, "c");

    Session([&] {
        dialog.ChooseRow(kStringList, 0);
        return kIdCancel;
    });
    EXPECT_EQ(dialog.SelectString(&texts, "Pick", chosen), 0);
    // Cancel returns 0 and also empties chosen, even though a row was picked first.
    EXPECT_EQ(chosen, "");
}

// Each case is the two typed IDs and the expected refusal: its message, caption and the control
// that gets focus. "WIN1" shows that the lookup ignores case. "#Win1#" shows that this form also
// resolves to Win1.
TEST_F(WindowChoiceDialogsTest, ReplaceWindowRefusesMissingUnknownAndEqualWindows) {
    CReplaceWndDlg dialog(host);
    struct Case {
        std::string replaced, replacement;
        Refused refused;
    };
    const std::vector<Case> cases{
        {"", "OK", {"Please specify a valid window ID! [W0883]", "Missing ID", kReplaceOldWindow}},
        {"Win1", "", {"Please specify a valid window ID! [W0884]", "Missing ID", kReplaceNewWindow}},
        {"Nope", "OK", {"A Window with ID 'Nope' is not existing! [W0885]", "Invalid ID", kReplaceOldWindow}},
        {"Win1", "Nope", {"A Window with ID 'Nope' is not existing! [W0886]", "Invalid ID", kReplaceNewWindow}},
        // Designators of objects that are no windows name no window.
        {"Win1", "@Root", {"A Window with ID '@Root' is not existing! [W0886]", "Invalid ID", kReplaceNewWindow}},
        {"Win1", "WIN1",
         {"The new window must not be the same as the replaced one! [W0887]", "Invalid Selection", kReplaceNewWindow}},
        {"Win1", "#Win1#",
         {"The new window must not be the same as the replaced one! [W0887]", "Invalid Selection", kReplaceNewWindow}},
    };
    // The task makes "@Root" a designator of an existing object that is no window.
    project.AddTask("Root");
    CWindowKav* replaced = nullptr;
    CWindowKav* replacement = nullptr;
    for (const Case& c : cases) {
        Session([&] {
            EXPECT_EQ(dialog.GetTitle(), "Replace Window");
            dialog.SetText(kReplaceOldWindow, c.replaced);
            dialog.SetText(kReplaceNewWindow, c.replacement);
            // Attempt runs OnOK and captures the refusal it raised; the streamed IDs tell failing
            // cases apart.
            EXPECT_EQ(Attempt(dialog, [&] { return dialog.OnOK(); }), c.refused) << c.replaced << " " << c.replacement;
            return kIdCancel;
        });
        // A cancelled run returns 0 and leaves both out-pointers null.
        EXPECT_EQ(dialog.SelectWindows(replaced, replacement), 0);
        EXPECT_EQ(replaced, nullptr);
        EXPECT_EQ(replacement, nullptr);
    }
}

// The replaced window passed in presets the old-ID field. Browse fills a field from
// host.reference, and OK hands back both windows and returns 1.
TEST_F(WindowChoiceDialogsTest, ReplaceWindowPresetsTheReplacedOneAndHandsBackBothWindows) {
    CReplaceWndDlg dialog(host);
    // The fake host answers the browse request with this ID.
    host.reference = "OK";
    Session([&] {
        EXPECT_EQ(dialog.GetText(kReplaceOldWindow), "Win1");
        EXPECT_EQ(dialog.GetText(kReplaceNewWindow), "");
        dialog.OnBrowse(kReplaceNewWindow);
        EXPECT_EQ(dialog.GetText(kReplaceNewWindow), "OK");
        return dialog.OnOK() ? kIdOk : kIdCancel;
    });
    CWindowKav* replaced = login;
    CWindowKav* replacement = nullptr;
    EXPECT_EQ(dialog.SelectWindows(replaced, replacement), 1);
    EXPECT_EQ(replaced, login);
    EXPECT_EQ(replacement, button);
    ASSERT_EQ(host.referenceRequests.size(), 1u);
    // One browse request was recorded, and its first value is 1.
    EXPECT_EQ(host.referenceRequests[0].first, 1);

    // Cancelled browsing leaves the field.
    host.reference = "";
    Session([&] {
        dialog.SetText(kReplaceOldWindow, "typed");
        dialog.OnBrowse(kReplaceOldWindow);
        EXPECT_EQ(dialog.GetText(kReplaceOldWindow), "typed");
        return kIdCancel;
    });
    // Cancel returns 0 and leaves replacement as the earlier call set it.
    EXPECT_EQ(dialog.SelectWindows(replaced, replacement), 0);
    EXPECT_EQ(replacement, button);
}
