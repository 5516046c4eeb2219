// The window property dialogs: the common fields with their checks, the tag and the tool
// button by output format, and the type's own controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "conversion/uft/QTP.h"
#include "conversion/xml/XMLConverter.h"
#include "editors/windows/PropertiesDlg.h"
#include "editors/windows/RanorexPropsDlg.h"
#include "editors/windows/SmurfPropsDlg.h"
#include "editors/windows/TypePropertiesDlgs.h"
#include "editors/windows/UftPropsDlg.h"
#include "model/FileKav.h"
#include "model/GUIBuilderList.h"
#include "model/TaskKav.h"
#include "model/Win32Styles.h"
#include "model/WindowToolData.h"
#include "platform/MessageBuffer.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowBuilder.h"

namespace {

// Fixture with one top-level window Main. Run builds the property dialog for the window's type and
// returns EditWindow's result. The tests expect 2 after a changed window ID, 1 after other OKs,
// and 0 after Cancel or for a read-only window.
class WindowPropertiesTest : public ProjectTest {
protected:
    // Runs the dialog of the window's type; the steps act in it and say how it ends.
    int Run(CWindowKav& window, const std::function<int(CPropertiesDlg&)>& steps) {
        // Each Run replaces the previous dialog; keeping it in a member keeps it alive while the
        // host's session lambda refers to it.
        dialog = CPropertiesDlg::CreateForType(host, app, window.GetType());
        host.session = [&](EditorDialog& open) -> int {
            // Only the property dialog gets the steps. Dialogs it opens itself, such as tool
            // property dialogs, go to nested, or end with Cancel when nested is empty.
            if (auto* properties = dynamic_cast<CPropertiesDlg*>(&open)) return steps(*properties);
            return nested ? nested(open) : kIdCancel;
        };
        return dialog->EditWindow(window);
    }
    // An empty Refused means OnOK accepted the input.
    Refused PressOk(CPropertiesDlg& open) {
        return Attempt(open, [&] { return open.OnOK(); });
    }

    FakeEditorHost host;
    std::unique_ptr<CPropertiesDlg> dialog;
    // What the user does in a dialog the property dialog opens.
    std::function<int(EditorDialog&)> nested;
    CWindowKav* main = project.AddWindow("Main");
};

// How often the text holds the part.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The next search starts one character after the last hit, so overlapping hits count: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

TEST_F(WindowPropertiesTest, EachTypeCodeHasItsDialogAndOthersNone) {
    // Every code from 0 to kWindowTypeCount - 1 must give a dialog for that type with the resource
    // ID from the type table.
    for (int type = 0; type < kWindowTypeCount; ++type) {
        std::unique_ptr<CPropertiesDlg> created = CPropertiesDlg::CreateForType(host, app, type);
        ASSERT_TRUE(created) << type;
        EXPECT_EQ(created->GetWindowType(), type);
        EXPECT_EQ(created->GetResourceId(), GetWindowTypeProperties(type).resourceId);
    }
    EXPECT_TRUE(dynamic_cast<CPropsTabControlDlg*>(CPropertiesDlg::CreateForType(host, app, kWndTabControl).get()));
    // Codes outside that range, such as 22 and -1, give no dialog.
    EXPECT_FALSE(CPropertiesDlg::CreateForType(host, app, 22));
    EXPECT_FALSE(CPropertiesDlg::CreateForType(host, app, -1));
}

TEST_F(WindowPropertiesTest, TheTitleNamesTypeAndWindowAndAReadOnlyWindowGetsNothingWritten) {
    CWindowKav* box = project.AddWindow("CB1", main, kWndCheckBox);
    EXPECT_EQ(Run(*box,
                  [&](CPropertiesDlg& open) {
                      EXPECT_EQ(open.GetTitle(), "Properties of Check Box CB1");
                      EXPECT_TRUE(open.IsEnabled(kPropCaption));
                      return kIdOk;
                  }),
              1);
    // One accepted OK records exactly one undo step under this name.
    EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Edit Window Properties"});

    // CB2 lives in the library, which is then locked.
    CWindowKav* locked = project.AddWindow("CB2", nullptr, kWndCheckBox, project.Lib());
    project.Lib()->SetReadOnly(true);
    // Format 10 gives the Ranorex tool button, which must stay usable on a read-only window.
    app.SetOutputFormat(10);
    EXPECT_EQ(Run(*locked,
                  [&](CPropertiesDlg& open) {
                      EXPECT_EQ(open.GetTitle(), "Properties of Check Box CB2 (Read-Only)");
                      for (int id : std::vector<int>{kPropWindowId, kPropNumericId, kPropCaption, kPropAutoToggle, kPropCheckValue})
                          EXPECT_FALSE(open.IsEnabled(id)) << id;
                      for (int id : std::vector<int>{kIdOk, kIdCancel, kPropToolButton}) EXPECT_TRUE(open.IsEnabled(id)) << id;
                      open.SetText(kPropCaption, "changed");
                      // OnOK accepts, yet EditWindow returns 0: the typed caption is not stored
                      // and no undo step is added.
                      EXPECT_TRUE(open.OnOK());
                      return kIdOk;
                  }),
              0);
    EXPECT_EQ(locked->GetCaption(), "");
    EXPECT_EQ(host.undoSteps.size(), 1u);
}

// The numeric ID reads as leading digits after optional spaces and a minus sign, ignoring what
// follows. Text with no digits is refused with W0437 and focus on the field.
TEST_F(WindowPropertiesTest, TheNumericIdIsReadAsADecimalAtTheStartOfTheText) {
    struct Case {
        const char* text;
        std::optional<int> stored;  // none: refused
    };
    const Case cases[] = {{"12abc", 12}, {" 7", 7}, {"-3", -3}, {"abc", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) {
        // Reset to 99 before each case so a refused case shows up as 99 unchanged.
        main->SetNumID(99);
        Run(*main, [&](CPropertiesDlg& open) {
            open.SetText(kPropNumericId, c.text);
            const Refused refused = PressOk(open);
            if (!c.stored)
                EXPECT_EQ(refused, (Refused{"Please enter a valid number for the numeric ID! [W0437]",
                                            "Invalid  Numeric ID", kPropNumericId}))
                    << c.text;
            else
                EXPECT_EQ(refused, Refused{}) << c.text;
            // A refused case ends with Cancel, so nothing is written.
            return c.stored ? kIdOk : kIdCancel;
        });
        EXPECT_EQ(main->GetNumID(), c.stored.value_or(99)) << c.text;
    }
}

// An ID that starts with a digit is refused, and a later valid ID goes through the window table,
// so it can be found there. The refused try adds no undo step. The second half checks that
// renaming in the tree and renaming in the dialog leave identical tool data.
TEST_F(WindowPropertiesTest, ANewWindowIdGoesThroughTheWindowTable) {
    CWindowKav* box = project.AddWindow("CB1", main, kWndCheckBox);
    EXPECT_EQ(Run(*box,
                  [&](CPropertiesDlg& open) {
                      open.SetText(kPropWindowId, "1abc");
                      EXPECT_EQ(PressOk(open), (Refused{"The window ID must not begin with a number! [W0789]",
                                                        "Cannot change Window ID", kPropWindowId}));
                      open.SetText(kPropWindowId, "cb1");
                      open.SetText(kPropCaption, "Accept");
                      EXPECT_EQ(PressOk(open), Refused{});
                      return kIdOk;
                  }),
              2);
    EXPECT_EQ(box->GetName(), "cb1");
    EXPECT_EQ(app.GetWindowList().FindByName("cb1", project.Main()), box);
    EXPECT_EQ(box->GetCaption(), "Accept");
    EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Edit Window Properties"});

    // The tool data is named by every road alike: the tree renames through the window table
    // alone, the dialog on OK, also after its UFT button showed the copy under the typed ID.
    enum class Road { Tree, Dialog, UftButton };
    // A factory, so each button gets its own fresh description named Btn.
    const auto description = [] { return MakeElement("qtpRep:Object", "", {{"Name", "Btn"}, {"Class", "WinButton"}},
                                                      {MakeElement("qtpRep:Properties")}); };
    // Formats 7, 14 and 10 hold UFT-bearing data, SMURF-only data and Ranorex data. The UFT button
    // road is listed only for kinds that hold a UFT description.
    const struct {
        const char* kind;
        int format;
        std::function<CXMLElement*()> toolData;
        std::vector<Road> roads;
    } kinds[] = {
        {"a UFT description", 7, description, {Road::Tree, Road::Dialog, Road::UftButton}},
        {"a description beside SMURF data", 7,
         [&] { return MakeElement("smurfData", "", {}, {MakeElement("application", "Shop"), description()}); },
         {Road::Tree, Road::Dialog, Road::UftButton}},
        {"SMURF data alone", 14, [] { return MakeElement("smurfData", "", {}, {MakeElement("application", "Shop")}); },
         {Road::Tree, Road::Dialog}},
        {"Ranorex data", 10, [] { return MakeElement("button", "", {{"name", "Btn"}, {"capname", "button"}}); },
         {Road::Tree, Road::Dialog}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        app.SetOutputFormat(kind.format);
        std::unique_ptr<CXMLElement> byTree;
        for (const Road road : kind.roads) {
            // Each road starts from a fresh button named Btn; it is deleted under its new name at
            // the end so the next road can reuse the name.
            CWindowKav* button = project.AddWindow("Btn", main, kWndPushButton);
            button->SetToolData(kind.toolData());
            // Handles the UFT dialog that OnToolProperties opens. It must show "Accept", the ID
            // typed but not yet stored.
            nested = [](EditorDialog& open) {
                EXPECT_EQ(open.GetText(kUftName), "Accept") << "the UFT dialog shows the typed ID";
                return open.OnOK() ? kIdOk : kIdCancel;
            };
            if (road == Road::Tree) {
                // The tree road renames through the window list alone, with no dialog.
                ASSERT_TRUE(app.GetWindowList().RenameWindow(button, "Accept"));
            } else {
                EXPECT_EQ(Run(*button,
                              [&](CPropertiesDlg& open) {
                                  open.SetText(kPropWindowId, "Accept");
                                  if (road == Road::UftButton) open.OnToolProperties();
                                  return open.OnOK() ? kIdOk : kIdCancel;
                              }),
                          2);
            }
            ASSERT_EQ(button->GetName(), "Accept");
            ASSERT_TRUE(button->GetToolData());
            if (road == Road::Tree) {
                // The tree road runs first, and its tool data is kept as the reference for the
                // other roads.
                byTree.reset(button->GetToolData()->Clone());
                // The element that names the window: the description, else Ranorex's own.
                const CXMLElement* named = FindUftDescription(byTree.get());
                // SMURF-only data holds no element to check, so only the description or the
                // Ranorex element is checked for the new name.
                if (!named && !IsSmurfData(byTree.get())) named = byTree.get();
                if (named) {
                    EXPECT_EQ(named->GetAttributeValue("Name"), "Accept");
                }
            } else {
                // The dialog roads must produce tool data equal to the tree's.
                EXPECT_TRUE(button->GetToolData()->IsEqual(byTree.get())) << (road == Road::Dialog ? "OK" : "UFT button");
            }
            ASSERT_TRUE(app.GetWindowList().DeleteWindow("Accept", project.Main()));
        }
    }
}

// A button renamed in the dialog frees its old UFT name: the button given that name next (here in
// the tree) is the one object the repository addresses by it, with SMURF data as without.
TEST_F(WindowPropertiesTest, AFreedNameAddressesOneRepositoryObject) {
    // Format 7 is UFT. Tags are generated for Main first, then for Login on each pass after its
    // controls exist.
    app.SetOutputFormat(7);
    GenerateUftTags(*main, 0);
    const ScratchFolder folder;
    for (const bool smurf : {false, true}) {
        SCOPED_TRACE(smurf ? "with SMURF data" : "without SMURF data");
        CWindowKav* login = AddControl(project, "Login", kWndDialogBox, nullptr, {0, 0, 200, 100}, "Log in",
                                       win32::WS_CAPTION);
        CWindowKav* ok = AddControl(project, "OK", kWndPushButton, login, {10, 10, 50, 30}, "OK");
        CWindowKav* cancel = AddControl(project, "Cancel", kWndPushButton, login, {60, 10, 100, 30}, "Cancel");
        for (CWindowKav* button : {ok, cancel}) button->SetClass("Button");
        if (smurf) login->SetSmurfValue("application", "Shop", nullptr, true);
        GenerateUftTags(*login, 0);
        // OK is renamed to Accept in the dialog (result 2), then Cancel takes the freed name OK in
        // the tree. The export must hold exactly one button object under each name.
        ASSERT_EQ(Run(*ok,
                      [&](CPropertiesDlg& open) {
                          open.SetText(kPropWindowId, "Accept");
                          return open.OnOK() ? kIdOk : kIdCancel;
                      }),
                  2);
        ASSERT_TRUE(app.GetWindowList().RenameWindow(cancel, "OK"));

        const std::filesystem::path repository = folder.Path() / "repository.xml";
        // The export returns 1 on success; on failure the global message buffer is printed.
        ASSERT_EQ(CXMLConverter(XmlConverterMode::UftRepository).ExportUftRepository(repository), 1)
            << GetGlobalMessageBuffer();
        const std::string text = ScratchFolder::Read(repository);
        EXPECT_EQ(Occurrences(text, "<qtpRep:Object Class=\"WinButton\" Name=\"OK\">"), 1u) << text;
        EXPECT_EQ(Occurrences(text, "<qtpRep:Object Class=\"WinButton\" Name=\"Accept\">"), 1u) << text;
        // All three are deleted so the second pass can add them again under the same names.
        for (const char* name : {"Accept", "OK", "Login"})
            ASSERT_TRUE(app.GetWindowList().DeleteWindow(name, project.Main())) << name;
    }
}

// The UFT button shows the description under the ID typed so far; what the window is called at
// OK is what its description is called, whatever was typed before or after the button.
TEST_F(WindowPropertiesTest, TheDescriptionTakesTheNameTheWindowHasAtOk) {
    // In every case "Accept" is typed before the UFT button, so the UFT dialog always shows it.
    // The final window name and description name both follow whatever the ID field holds at OK,
    // whether the UFT dialog ended with OK or Cancel.
    app.SetOutputFormat(7);
    const struct {
        const char* typedAfterButton;
        int uftDialogEnd;
        const char* name;
    } cases[] = {
        {"Btn", kIdOk, "Btn"},        {"Btn", kIdCancel, "Btn"},       {"Other", kIdOk, "Other"},
        {"Accept", kIdOk, "Accept"},  {"Accept", kIdCancel, "Accept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typedAfterButton) + (c.uftDialogEnd == kIdOk ? ", UFT OK" : ", UFT Cancel"));
        CWindowKav* button = project.AddWindow("Btn", main, kWndPushButton);
        button->SetToolData(MakeElement("qtpRep:Object", "", {{"Name", "Btn"}, {"Class", "WinButton"}},
                                        {MakeElement("qtpRep:Properties")}));
        nested = [&](EditorDialog& open) {
            EXPECT_EQ(open.GetText(kUftName), "Accept");
            // The && means OnOK runs only in cases where the UFT dialog is meant to end with OK.
            return c.uftDialogEnd == kIdOk && open.OnOK() ? kIdOk : kIdCancel;
        };
        Run(*button, [&](CPropertiesDlg& open) {
            open.SetText(kPropWindowId, "Accept");
            open.OnToolProperties();
            open.SetText(kPropWindowId, c.typedAfterButton);
            return open.OnOK() ? kIdOk : kIdCancel;
        });
        EXPECT_EQ(button->GetName(), c.name);
        ASSERT_NE(button->GetUftDescription(), nullptr);
        EXPECT_EQ(button->GetUftDescription()->GetAttributeValue("Name"), c.name);
        // Deleted under its final name so the next case can add Btn again.
        ASSERT_TRUE(app.GetWindowList().DeleteWindow(c.name, project.Main()));
    }
}

// The SMURF dialog accepts "New", but the property dialog's OK is refused over the numeric ID and
// then cancelled. Neither Main nor its child gets the new application, and no undo step is
// recorded.
TEST_F(WindowPropertiesTest, ARefusedOkThenCancelLeavesToolDataAndDescendantsAlone) {
    app.SetOutputFormat(14);
    CWindowKav* field = project.AddWindow("Field", main, kWndInputField);
    main->SetSmurfValue("application", "Old", nullptr, true);
    nested = [](EditorDialog& open) {
        open.SetText(kSmurfApplication, "New");
        EXPECT_TRUE(open.OnOK());
        return kIdOk;
    };
    EXPECT_EQ(Run(*main,
                  [&](CPropertiesDlg& open) {
                      open.OnToolProperties();
                      open.SetText(kPropNumericId, "x");
                      // Only the focus is checked; the refusal text is covered by the numeric ID
                      // test.
                      EXPECT_EQ(PressOk(open).focus, kPropNumericId);
                      return kIdCancel;
                  }),
              0);
    EXPECT_EQ(main->GetSmurfValue("application"), "Old");
    EXPECT_EQ(field->GetSmurfValue("application"), "Old");
    EXPECT_TRUE(host.undoSteps.empty());
}

// A SMURF application set on a top-level window reaches its child, its grandchild, and the
// S_Application attribute of a call whose S_TestObject names the grandchild.
TEST_F(WindowPropertiesTest, TheSmurfApplicationOfATopLevelWindowReachesItsDescendantsAndTheirCalls) {
    app.SetOutputFormat(14);
    CWindowKav* panel = project.AddWindow("Panel", main, kWndChild);
    CWindowKav* field = project.AddWindow("Field", panel, kWndInputField);
    CTaskKav* block = project.AddTask("G_GUI_Type", nullptr, kTaskBuildingBlock);
    CTaskKav* caller = project.AddTask("Order");
    CTaskStep* call = caller->GetSteps().Add(
        new CTaskStep("G_GUI_Type", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0));
    call->SetSubTask(block);
    // The internal ID is what ties this call to Field.
    call->GetAttributes().Add(new CAttributeKav("S_TestObject", 4, field->GetInternalID()));
    call->GetAttributes().Add(new CAttributeKav("S_Application", 4, ""));
    nested = [](EditorDialog& open) {
        EXPECT_TRUE(open.IsEnabled(kSmurfApplication));
        open.SetText(kSmurfApplication, "Shop");
        EXPECT_TRUE(open.OnOK());
        return kIdOk;
    };
    EXPECT_EQ(Run(*main,
                  [&](CPropertiesDlg& open) {
                      EXPECT_EQ(open.GetText(kPropToolButton), "SMURF Properties...");
                      // With the SMURF button shown, the tag field is hidden.
                      EXPECT_FALSE(open.IsShown(kPropTag));
                      open.OnToolProperties();
                      EXPECT_EQ(main->GetSmurfValue("application"), "");  // only OK hands it over
                      return open.OnOK() ? kIdOk : kIdCancel;
                  }),
              1);
    EXPECT_EQ(panel->GetSmurfValue("application"), "Shop");
    EXPECT_EQ(field->GetSmurfValue("application"), "Shop");
    EXPECT_EQ(call->GetApplicationAttribute()->GetValue(), "Shop");
}

// Under format 7 without tool data, the tool button is hidden and the tag field shows a disabled
// notice. With tool data, the tag field is hidden. Either way the stored tag stays "kept".
TEST_F(WindowPropertiesTest, UftNeverWritesTheTagAndWithoutToolDataHidesTheButton) {
    app.SetOutputFormat(7);
    main->SetTag("kept");
    Run(*main, [&](CPropertiesDlg& open) {
        EXPECT_FALSE(open.IsShown(kPropToolButton));
        EXPECT_EQ(open.GetText(kPropTag), "This window type is ignored by UFT.");
        EXPECT_FALSE(open.IsEnabled(kPropTag));
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(main->GetTag(), "kept");

    main->SetToolData(MakeElement("qtpRep:Object", "", {{"Name", "Main"}, {"Class", "Window"}}));
    Run(*main, [&](CPropertiesDlg& open) {
        EXPECT_EQ(open.GetText(kPropToolButton), "UFT Properties...");
        EXPECT_FALSE(open.IsShown(kPropTag));
        // Text typed into the hidden tag field is not written.
        open.SetText(kPropTag, "typed");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(main->GetTag(), "kept");
}

// The tag splits at CRLF into path, capability and capability list. It is rebuilt from the three
// fields only when one was edited; an unedited tag is written back as it was. For example, "abc"
// shows three empty fields and stays "abc", but setting the path to "/form" writes
// "/form\r\n\r\n".
TEST_F(WindowPropertiesTest, TheRanorexDialogSplitsTheTagAndRebuildsItOnlyWhenAFieldWasEdited) {
    app.SetOutputFormat(10);
    struct Case {
        std::string tag;
        std::vector<std::string> fields;
        std::string editedPath;  // "" leaves the fields as shown
        std::string result;
    };
    const Case cases[] = {
        {"p\r\nc\r\nl", {"p", "c", "l"}, "", "p\r\nc\r\nl"},
        {"abc", {"", "", ""}, "", "abc"},
        {"abc", {"", "", ""}, "/form", "/form\r\n\r\n"},
        {"p\r\nc", {"p", "", ""}, "q", "q\r\n\r\n"},
    };
    for (const Case& c : cases) {
        main->SetTag(c.tag);
        nested = [&](EditorDialog& open) {
            EXPECT_EQ(open.GetTitle(), "Ranorex Properties of Main Window Main");
            EXPECT_EQ((std::vector<std::string>{open.GetText(kRanorexPath), open.GetText(kRanorexCapability),
                                                open.GetText(kRanorexCapabilityList)}),
                      c.fields)
                << c.tag;
            // An empty editedPath leaves the fields as shown.
            if (!c.editedPath.empty()) open.SetText(kRanorexPath, c.editedPath);
            EXPECT_TRUE(open.OnOK());
            return kIdOk;
        };
        Run(*main, [&](CPropertiesDlg& open) {
            EXPECT_EQ(open.GetText(kPropToolButton), "Ranorex Properties...");
            open.OnToolProperties();
            return open.OnOK() ? kIdOk : kIdCancel;
        });
        EXPECT_EQ(main->GetTag(), c.result) << c.tag;
    }
}

TEST_F(WindowPropertiesTest, CommonFieldsAreWrittenAndAnUnknownBuilderKeepsTheGuiId) {
    // Format 2 shows no tool button. Builder names are listed sorted, and the one with Main's GUI
    // ID 5 is preselected. Method 1 shows as "Call" in a disabled field and is kept. A tab in the
    // caption is stored as a space.
    app.SetOutputFormat(2);
    GetGuiBuilderDatabase().Add(new CGUIBuilder("Win32", 1, 1));
    GetGuiBuilderDatabase().Add(new CGUIBuilder("Java Swing", 5, 1));
    main->SetGuiID(5);
    main->SetMethod(1);
    Run(*main, [&](CPropertiesDlg& open) {
        EXPECT_EQ(open.Control(kPropGuiBuilder).items, (std::vector<std::string>{"Java Swing", "Win32"}));
        EXPECT_EQ(open.GetText(kPropGuiBuilder), "Java Swing");
        EXPECT_EQ(open.GetText(kPropOpenedBy), "Call");
        EXPECT_FALSE(open.IsEnabled(kPropOpenedBy));
        EXPECT_FALSE(open.IsShown(kPropToolButton));
        open.SetText(kPropGuiBuilder, "Win32");
        open.SetText(kPropClassName, "Frame");
        open.SetText(kPropCaption, "Tab\there");
        open.SetText(kPropTag, "tag");
        open.SetChecked(kPropVisible, true);
        open.SetChecked(kPropEnabled, false);
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(main->GetGuiID(), 1);
    EXPECT_EQ(main->GetClass(), "Frame");
    EXPECT_EQ(main->GetCaption(), "Tab here");
    EXPECT_EQ(main->GetTag(), "tag");
    EXPECT_EQ(main->GetMethod(), 1);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_FALSE(main->IsEnabled());

    // A GUI ID that matches no builder shows an empty choice, and OK keeps 77.
    main->SetGuiID(77);
    Run(*main, [&](CPropertiesDlg& open) {
        EXPECT_EQ(open.GetText(kPropGuiBuilder), "");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(main->GetGuiID(), 77);
}

TEST_F(WindowPropertiesTest, TypeControlsSetTheirStyleBits) {
    struct Case {
        int type;
        std::uint32_t before;
        std::function<void(CPropertiesDlg&)> edit;
        std::uint32_t after;
        const char* what;
    };
    // check and choose build single control edits, and both runs two in order through the comma
    // operator.
    auto check = [](int id, bool on) { return [id, on](CPropertiesDlg& d) { d.SetChecked(id, on); }; };
    auto choose = [](int id, const char* item) { return [id, item](CPropertiesDlg& d) { d.SetText(id, item); }; };
    auto both = [](std::function<void(CPropertiesDlg&)> a, std::function<void(CPropertiesDlg&)> b) {
        return [a, b](CPropertiesDlg& d) { a(d), b(d); };
    };
    // Before and after hold only the type's bits, and WS_VISIBLE is added to both, so it must
    // survive. Only the bits a control owns change: the combo box goes from 0x101 to 0x103,
    // replacing its low two bits and keeping 0x100. The tab control goes from 0x1200 to 0x8200,
    // replacing 0x1000 and keeping 0x200.
    const Case cases[] = {
        {kWndCheckBox, 0x6, both(check(kPropAutoToggle, false), check(kPropTriState, false)), 0x2, "neither"},
        {kWndCheckBox, 0x1, both(check(kPropAutoToggle, true), check(kPropTriState, false)), 0x3, "auto"},
        {kWndCheckBox, 0x3, both(check(kPropAutoToggle, false), check(kPropTriState, true)), 0x5, "tri-state"},
        {kWndCheckBox, 0x2, both(check(kPropAutoToggle, true), check(kPropTriState, true)), 0x6, "both"},
        {kWndListBox, 0x4008, choose(kPropSelection, "Extended"), 0x800, "extended"},
        {kWndComboBox, 0x101, choose(kPropBoxType, "Droplist"), 0x103, "drop list"},
        {kWndListView, 0x10, choose(kPropSort, "Descending"), 0x20, "descending"},
        {kWndTabControl, 0x1200, choose(kPropFocus, "Never"), 0x8200, "never"},
        {kWndDialogBox, 0x40000000, choose(kPropDialogStyle, "Popup"), 0x80000000, "popup"},
        {kWndInputField, 0x0, both(check(kPropReadOnly, true), check(kPropWantReturn, true)), 0x1800, "edit"},
        {kWndTreeControl, 0x1, both(check(kPropHasButtons, false), check(kPropEditLabels, true)), 0x8, "tree"},
        {kWndStaticText, 0x0, both(check(kPropGroup, true), check(kPropTabStop, true)), 0x30000, "group"},
    };
    for (const Case& c : cases) {
        // Each case adds "W" and deletes it afterwards so the next case can reuse the name.
        CWindowKav* window = project.AddWindow("W", main, c.type);
        window->SetStyle(c.before | win32::WS_VISIBLE);
        EXPECT_EQ(Run(*window,
                      [&](CPropertiesDlg& open) {
                          c.edit(open);
                          return open.OnOK() ? kIdOk : kIdCancel;
                      }),
                  1)
            << c.what;
        EXPECT_EQ(window->GetStyle(), c.after | win32::WS_VISIBLE) << c.what;
        app.GetWindowList().DeleteWindow("W", project.Main());
    }
}

TEST_F(WindowPropertiesTest, TabNumbersMustBeIntegersAndMenuItemsNotBothPopupAndSeparator) {
    CWindowKav* text = project.AddWindow("Label", main, kWndStaticText);
    Run(*text, [&](CPropertiesDlg& open) {
        EXPECT_EQ(open.GetText(kPropTabNumber), "0");
        open.SetText(kPropTabNumber, "");
        // An empty tab number is refused with no caption, and "4" is then stored.
        EXPECT_EQ(PressOk(open), (Refused{"Please enter an integer.", "", kPropTabNumber}));
        open.SetText(kPropTabNumber, "4");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(text->GetTabNr(), 4);

    CWindowKav* menu = project.AddWindow("Menu", main, kWndMenu);
    CWindowKav* item = project.AddWindow("Open", menu, kWndMenuItem);
    item->SetStyle(win32::MF_CHECKED);
    Run(*item, [&](CPropertiesDlg& open) {
        open.SetChecked(kPropPopup, true);
        open.SetChecked(kPropSeparator, true);
        // A popup that is also a separator is refused with focus on Separator. Cancel then leaves
        // the item's style as MF_CHECKED.
        EXPECT_EQ(PressOk(open), (Refused{"Popup and Separator cannot be TRUE at the same time! [W1115]",
                                          "Invalid Properties", kPropSeparator}));
        return kIdCancel;
    });
    EXPECT_EQ(item->GetStyle(), win32::MF_CHECKED);
}

// While the box is tri-state, its value list offers "undetermined". The test calls
// OnTypeControlClicked after clearing tri-state to refresh the list. That leaves two items with
// nothing chosen, so OK stores -1 and the auto check box style.
TEST_F(WindowPropertiesTest, TheCheckBoxOffersUndeterminedOnlyWhileTriState) {
    CWindowKav* box = project.AddWindow("CB", main, kWndCheckBox);
    box->SetStyle(win32::BS_AUTO3STATE);
    As<CCheckBoxKav>(box).SetValue(2);
    Run(*box, [&](CPropertiesDlg& open) {
        EXPECT_EQ(open.Control(kPropCheckValue).items,
                  (std::vector<std::string>{"unchecked", "checked", "undetermined"}));
        EXPECT_EQ(open.GetText(kPropCheckValue), "undetermined");
        open.SetChecked(kPropTriState, false);
        open.OnTypeControlClicked(kPropTriState);
        EXPECT_EQ(open.Control(kPropCheckValue).items, (std::vector<std::string>{"unchecked", "checked"}));
        EXPECT_EQ(open.GetText(kPropCheckValue), "");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(As<CCheckBoxKav>(box).GetValue(), -1);
    EXPECT_EQ(box->GetStyle() & win32::BS_TYPEMASK, win32::BS_AUTOCHECKBOX);
}

TEST_F(WindowPropertiesTest, TheGroupBoxOffersItsRadioButtonsCaptions) {
    // R1 and R2 lie inside the group's rectangle and R3 at x 200 lies outside it, so only the
    // first two captions are offered. All three are siblings of the group under Main.
    CWindowKav* group = AddControl(project, "Group", kWndGroupBox, main, {0, 0, 100, 100});
    AddControl(project, "R1", kWndRadioButton, main, {10, 10, 50, 20}, "Yes");
    AddControl(project, "R2", kWndRadioButton, main, {10, 30, 50, 40}, "No");
    AddControl(project, "R3", kWndRadioButton, main, {200, 10, 250, 20}, "Elsewhere");
    As<CGroupBoxKav>(group).SetInitialValue("No");
    Run(*group, [&](CPropertiesDlg& open) {
        EXPECT_EQ(open.Control(kPropGroupBoxValue).items, (std::vector<std::string>{"Yes", "No"}));
        EXPECT_EQ(open.GetText(kPropGroupBoxValue), "No");
        EXPECT_TRUE(open.IsEnabled(kPropGroupBoxValue));
        open.SetText(kPropGroupBoxValue, "Yes");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(As<CGroupBoxKav>(group).GetInitialValue(), "Yes");

    // A group box with no radio buttons inside still gets an enabled, empty choice.
    CWindowKav* empty = AddControl(project, "Empty", kWndGroupBox, main, {300, 300, 400, 400});
    Run(*empty, [&](CPropertiesDlg& open) {
        EXPECT_TRUE(open.Control(kPropGroupBoxValue).items.empty());
        EXPECT_TRUE(open.IsEnabled(kPropGroupBoxValue));
        return kIdCancel;
    });
}

// Menus are identity-only and their opened-by list is empty. A rename must still write back method
// 1, numeric ID 3 and visibility unchanged.
TEST_F(WindowPropertiesTest, TheMenuWritesBackItsUnchangedCommonValues) {
    CWindowKav* menu = project.AddWindow("Menu", main, kWndMenu);
    menu->SetMethod(1);
    menu->SetNumID(3);
    Run(*menu, [&](CPropertiesDlg& open) {
        EXPECT_TRUE(GetWindowTypeProperties(kWndMenu).onlyIdentity);
        EXPECT_TRUE(open.Control(kPropOpenedBy).items.empty());
        open.SetText(kPropWindowId, "MainMenu");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    EXPECT_EQ(menu->GetName(), "MainMenu");
    EXPECT_EQ(menu->GetMethod(), 1);
    EXPECT_EQ(menu->GetNumID(), 3);
    EXPECT_TRUE(menu->IsVisible());
}
