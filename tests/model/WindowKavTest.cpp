// The window base object: attaching, equality, absolute rectangles, copies and tool data.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "model/CloneFlags.h"
#include "platform/Coordinates.h"
#include "tests/import/SmallStack.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/Refusal.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"

namespace {

CXMLElement* SmurfData(const std::string& application) {
    return MakeElement("smurfData", "", {}, {MakeElement("application", application)});
}

}  // namespace

// A refused AddChild or RemoveChild returns false with a coded message and leaves the tree as it
// was. An accepted AddChild detaches the child from its old parent before attaching it. The three
// refusals are tried before the one legal move, so the last checks show that nothing was moved
// early.
TEST(WindowKav, AttachingChecksEverythingBeforeItMovesTheChild) {
    auto dialog = MakeWindow("Dlg", kWndDialogBox);
    auto group = MakeWindow("Grp", kWndGroupBox);
    auto button = MakeWindow("OK", kWndPushButton);
    auto other = MakeWindow("Other", kWndDialogBox);
    ASSERT_TRUE(dialog->AddChild(group.get()));
    ASSERT_TRUE(group->AddChild(button.get()));

    // Dialog is the button's grandparent, so attaching it under the button would close the loop
    // dialog, group, button, dialog.
    EXPECT_EQ(Refusal([&] { return button->AddChild(dialog.get()); }),
              "Illegal relationship: No cycles are allowed in the window hierarchy! [W0527]");
    EXPECT_EQ(Refusal([&] { return group->AddChild(button.get()); }),
              "Window OK is already a child of window Grp! [W0528]");
    EXPECT_EQ(Refusal([&] { return other->RemoveChild(button.get()); }),
              "Cannot delete relationship: Window OK is not a child of window Other! [W0535]");
    // None of the three refused calls touched the button's link to its parent.
    EXPECT_EQ(button->GetParent(), group.get());

    // The move empties the old parent's list of children as well as setting the new parent.
    ASSERT_TRUE(other->AddChild(button.get()));
    EXPECT_TRUE(group->GetChildren().empty());
    EXPECT_EQ(button->GetParent(), other.get());
}

// A window that has no children can be no ancestor; every cycle the walk up finds is still refused.
TEST(WindowKav, OnlyTheNodeItselfOrAnAncestorClosesACycle) {
    // Builds the chain W0 to W4, each window the child of the one before it, so W4 is the deepest
    // and has no children.
    std::vector<std::unique_ptr<CWindowKav>> chain;
    for (int i = 0; i < 5; ++i) {
        chain.push_back(MakeWindow("W" + std::to_string(i), kWndChild));
        if (i > 0) {
            ASSERT_TRUE(chain[static_cast<size_t>(i - 1)]->AddChild(chain.back().get()));
        }
    }
    auto single = MakeWindow("Single", kWndChild);
    auto aside = MakeWindow("Aside", kWndChild);
    auto asideChild = MakeWindow("AsideChild", kWndChild);
    ASSERT_TRUE(aside->AddChild(asideChild.get()));
    const std::string cycle = "Illegal relationship: No cycles are allowed in the window hierarchy! [W0527]";
    CWindowKav* bottom = chain.back().get();
    // Each case attaches a window under the bottom of the chain. An empty expected message marks a
    // call that must succeed.
    const std::vector<std::pair<CWindowKav*, std::string>> cases = {
        {bottom, cycle},           // itself, without children
        {chain[3].get(), cycle},   // its parent
        {chain[0].get(), cycle},   // the top
        {single.get(), ""},        // no children, nowhere
        {aside.get(), ""},         // children, in another tree
    };
    // The cases run in order. By the end, Single and Aside both hang under the bottom window,
    // which the next checks rely on.
    for (const auto& [child, message] : cases)
        EXPECT_EQ(Refusal([&] { return bottom->AddChild(child); }), message) << child->GetName();
    EXPECT_EQ(aside->GetParent(), bottom);
    // Aside now sits under W4. Walking up from AsideChild therefore passes Aside, W4 and every
    // window up to W0, so attaching W0 below it is a cycle even though W0 has children.
    EXPECT_EQ(Refusal([&] { return asideChild->AddChild(chain[0].get()); }), cycle);
}

// Attaching copies the new parent's application into the whole moved subtree. The dialog has no
// tool data of its own, yet it gets the value. The button's old value is overwritten in place, so
// its tool data still has one child and not two.
TEST(WindowKav, AChildTakesOverTheApplicationOfItsNewParent) {
    auto main = MakeWindow("Main", kWndMain);
    auto dialog = MakeWindow("Dlg", kWndDialogBox);
    auto button = MakeWindow("OK", kWndPushButton);
    main->SetToolData(SmurfData("App1"));
    button->SetToolData(SmurfData("Old"));
    ASSERT_TRUE(dialog->AddChild(button.get()));

    ASSERT_TRUE(main->AddChild(dialog.get()));
    EXPECT_EQ(dialog->GetSmurfValue("application"), "App1");
    EXPECT_EQ(dialog->GetToolData()->GetName(), "smurfData");
    // The key is looked up without regard to case.
    EXPECT_EQ(button->GetSmurfValue("APPLICATION"), "App1");
    EXPECT_EQ(button->GetToolData()->GetChildren().size(), 1u);
}

using GuiBuildingBlocks = ProjectTest;

TEST_F(GuiBuildingBlocks, StepsOnAWindowFollowItsApplication) {
    app.SetOutputFormat(14);
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* button = project.AddWindow("OK", nullptr, kWndPushButton);
    CWindowKav* other = project.AddWindow("Other", nullptr, kWndPushButton);
    // The label is created under the button, so it moves along with the button when the button is
    // attached.
    CWindowKav* label = project.AddWindow("Label", button, kWndStaticText);
    main->SetToolData(SmurfData("App1"));
    CTaskKav* block = project.AddTask("G_GUI_Click", nullptr, kTaskBuildingBlock);
    CTaskKav* caller = project.AddTask("Order");
    // Each call step names its target window by internal ID in S_TestObject and starts with "old"
    // in both the application and description attributes, so any update shows.
    auto addCall = [&](const CWindowKav* target) {
        CTaskStep* call = caller->GetSteps().Add(
            new CTaskStep("G_GUI_Click", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0));
        call->SetSubTask(block);
        call->GetAttributes().Add(new CAttributeKav("S_TestObject", 4, target->GetInternalID()));
        call->GetAttributes().Add(new CAttributeKav("S_Application", 4, "old"));
        call->GetAttributes().Add(new CAttributeKav("S_Description", 4, "old"));
        return call;
    };
    CTaskStep* onButton = addCall(button);
    CTaskStep* onOther = addCall(other);
    CTaskStep* onLabel = addCall(label);

    // Passing the application makes the attach also rewrite the steps whose target is in the moved
    // subtree. The button's and the label's steps take App1, and the button's description becomes
    // empty because the button has none. The step on Other, which was not moved, keeps "old".
    ASSERT_TRUE(main->AddChild(button, &app));
    EXPECT_EQ(onButton->GetApplicationAttribute()->GetValue(), "App1");
    EXPECT_EQ(onLabel->GetApplicationAttribute()->GetValue(), "App1");
    EXPECT_EQ(onButton->GetDescriptionAttribute()->GetValue(), "");
    EXPECT_EQ(onOther->GetApplicationAttribute()->GetValue(), "old");

    // Setting a SMURF value through the application also reaches the steps that target this
    // window.
    button->SetSmurfValue("description", "The OK button", &app, false);
    EXPECT_EQ(onButton->GetDescriptionAttribute()->GetValue(), "The OK button");
}

// Reads need the tool data's element name to be exactly "smurfData", while the key inside is
// matched without case. Renaming the element to upper case makes every read return empty.
TEST(WindowKav, SmurfValuesAreReadOnlyFromASmurfDataElement) {
    auto window = MakeWindow("Main", kWndMain);
    EXPECT_EQ(window->GetSmurfValue("application"), "");
    window->SetToolData(SmurfData("App1"));
    EXPECT_EQ(window->GetSmurfValue("APPLICATION"), "App1");
    window->GetToolData()->SetName("SMURFDATA");
    EXPECT_EQ(window->GetSmurfValue("application"), "");

    // The write still lands under the renamed element, even though reads from that element now
    // come back empty.
    window->SetSmurfValue("description", "Login dialog", nullptr, false);
    EXPECT_EQ(window->GetToolData()->FindChild("description")->GetValue(), "Login dialog");
}

// Properties are found by their "name" attribute without regard to case. A Value child wins over a
// Parameter, a Parameter alone gives its text, and a property with neither gives "".
TEST(WindowKav, QtpPropertiesAreReadAndRemovedInTheToolData) {
    auto window = MakeWindow("OK", kWndPushButton);
    window->SetToolData(MakeElement(
        "qtpRep:Object", "", {{"Name", "OK"}},
        {MakeElement("qtpRep:Property", "", {{"name", "text"}},
                     {MakeElement("qtpRep:Parameter", "p"), MakeElement("qtpRep:Value", "OK")}),
         MakeElement("qtpRep:Property", "", {{"name", "nativeclass"}}, {MakeElement("qtpRep:Parameter", "Button")}),
         MakeElement("qtpRep:Property", "", {{"name", "index"}}), MakeElement("qtpRep:PropertyRef", "TEXT")}));

    EXPECT_EQ(window->GetQtpPropertyValue("TEXT"), "OK");  // the value before the parameter
    EXPECT_EQ(window->GetQtpPropertyValue("nativeclass"), "Button");
    EXPECT_EQ(window->GetQtpPropertyValue("index"), "");
    EXPECT_EQ(window->GetQtpPropertyValue("missing"), "");

    // Removal takes the property and also the PropertyRef that names it, whose text differs in
    // case. That leaves two of the four children.
    window->RemoveQtpProperty("text");
    EXPECT_EQ(window->GetQtpPropertyValue("text"), "");
    EXPECT_EQ(window->GetToolData()->FindByName("qtpRep:PropertyRef"), nullptr);
    EXPECT_EQ(window->GetToolData()->GetChildren().size(), 2u);

    // Only SetName with true copies the new name into the tool data's "Name" attribute. A plain
    // rename leaves it at "Okay".
    ASSERT_TRUE(window->SetName("Okay", true));
    EXPECT_EQ(window->GetToolData()->GetAttributeValue("Name"), "Okay");
    ASSERT_TRUE(window->SetName("Fine"));
    EXPECT_EQ(window->GetToolData()->GetAttributeValue("Name"), "Okay");
}

// A window's UFT description is its tool data, or a child of its SMURF data. A rename through the
// window table and the UFT property look-ups reach the description in both places and leave
// SMURF's own data as it was; another tool's data keeps following the rename by its own "Name".
using UftDescriptionPlaces = ProjectTest;

TEST_F(UftDescriptionPlaces, RenamesAndPropertyLookupsReachTheDescriptionWhereverItLives) {
    // Each call builds a new element, so every case and the SMURF wrapper own their own copy.
    const auto description = [] {
        return MakeElement(
            "qtpRep:Object", "", {{"Class", "WinButton"}, {"Name", "OK"}},
            {MakeElement("qtpRep:Properties", "", {},
                         {MakeElement("qtpRep:Property", "", {{"Name", "text"}}, {MakeElement("qtpRep:Value", "OK")})}),
             MakeElement("qtpRep:BasicIdentification", "", {}, {MakeElement("qtpRep:PropertyRef", "text")})});
    };
    const auto smurfData = [&] {
        return MakeElement("smurfData", "", {},
                           {MakeElement("application", "Shop"), description(), MakeElement("description", "The OK button")});
    };
    struct Case {
        const char* name;
        CXMLElement* toolData;
        bool described;
    };
    // The three places: the description as the whole tool data, the description between SMURF's
    // application and description children, and another tool's element that holds no UFT
    // description.
    const Case cases[] = {
        {"Bare", description(), true},
        {"Beside", smurfData(), true},
        {"Ranorex", MakeElement("item", "/button", {{"name", "OK"}}), false},
    };
    std::vector<CWindowKav*> windows;
    for (const Case& c : cases) {
        CWindowKav* window = windows.emplace_back(project.AddWindow(c.name, nullptr, kWndPushButton));
        window->SetToolData(c.toolData);
        ASSERT_TRUE(app.GetWindowList().RenameWindow(window, std::string(c.name) + "Renamed")) << c.name;
        CXMLElement* data = window->GetToolData();
        CXMLElement* object = data->FindByName("qtpRep:Object");
        // Where no qtpRep:Object is found, the check falls back to the tool data element itself.
        EXPECT_EQ((object ? object : data)->GetAttributeValue("Name"), std::string(c.name) + "Renamed") << c.name;
        EXPECT_EQ(window->GetUftDescription() != nullptr, c.described) << c.name;
        if (!c.described) continue;
        EXPECT_EQ(window->GetQtpPropertyValue("text"), "OK") << c.name;
        window->RemoveQtpProperty("text");
        EXPECT_EQ(window->GetQtpPropertyValue("text"), "") << c.name;
        // The PropertyRef sits inside BasicIdentification, a level below the object, and removal
        // still reaches it.
        EXPECT_FALSE(object->FindByName("qtpRep:PropertyRef")) << c.name;
    }
    // The SMURF wrapper gained no "Name" from the rename and still holds its application,
    // description object and description.
    const CXMLElement* beside = windows[1]->GetToolData();
    EXPECT_TRUE(beside->GetAttributes().empty()) << "SMURF's data names nothing";
    EXPECT_EQ(beside->GetChildren().size(), 3u);
    EXPECT_EQ(windows[1]->GetSmurfValue("description"), "The OK button");
}

// Offsets add up from the window to the nearest ancestor with a title bar, and that ancestor's own
// position does not count. The button gets 10+5, 20+6, 10+55 and 20+26, which is 15, 26, 65, 46.
// The titled dialog itself has no ancestor with a title bar and gets an empty rectangle.
TEST(WindowKav, AbsoluteRectanglesCountFromTheNearestTitleBar) {
    auto dialog = MakeWindow("Dlg", kWndDialogBox, win32::WS_CAPTION);
    auto group = MakeWindow("Grp", kWndGroupBox);
    auto button = MakeWindow("OK", kWndPushButton);
    dialog->SetRect({300, 200, 700, 500});
    group->SetRect({10, 20, 210, 120});
    button->SetRect({5, 6, 55, 26});
    dialog->AddChild(group.get());
    group->AddChild(button.get());

    EXPECT_EQ(button->GetAbsoluteRect(), (WindowRect{15, 26, 65, 46}));
    EXPECT_EQ(dialog->GetAbsoluteRect(), WindowRect{});

    // Without the title bar the dialog's own position counts as well; one caption bit is
    // not a title bar.
    dialog->SetStyle(0x00800000);
    // Main is now the nearest title bar, so the dialog's 300, 200 is added: 15+300, 26+200,
    // 65+300, 46+200.
    auto main = MakeWindow("Main", kWndMain, win32::WS_CAPTION);
    main->AddChild(dialog.get());
    EXPECT_EQ(button->GetAbsoluteRect(), (WindowRect{315, 226, 365, 246}));
}

// Windows nested deeper than a small stack (a call per level takes little of it, so many levels);
// the offsets add from the top down, each sum kept within the coordinates' range, so a far left
// edge above and a far negative one below cancel.
TEST(WindowKav, AbsoluteRectanglesOfWindowsDeeperThanTheStackAddFromTheTopDown) {
    constexpr int kLevels = 10 * kDeepHierarchyLevels;
    auto dialog = MakeWindow("Dlg", kWndDialogBox, win32::WS_CAPTION);
    // Every level is a group box at {1, 2, 3, 4}, and the first one hangs under the titled dialog.
    const WindowChain chain = AddChain<CWindowKav>(kLevels, [&](const std::string& name, CWindowKav* parent, bool) {
        CWindowKav* window = CreateWindowOfType(kWndGroupBox, {.id = name});
        window->SetRect({1, 2, 3, 4});
        EXPECT_TRUE((parent ? parent : dialog.get())->AddChild(window));
        return window;
    });
    // Left edges add up as the top's limit, then 1 for each middle level clamped back to the
    // limit, then minus the limit at the deepest, giving 0. The right edge is the clamped limit
    // plus 3, which again clamps. The top edge is 2 from each of the kLevels levels.
    chain.top->SetRect({kCoordinateLimit, 2, kCoordinateLimit, 4});
    chain.deepest->SetRect({-kCoordinateLimit, 2, 3, 4});
    WindowRect absolute;
    RunOnSmallStack([&] { absolute = chain.deepest->GetAbsoluteRect(); });
    EXPECT_EQ(absolute, (WindowRect{0, 2 * kLevels, kCoordinateLimit, 4 + 2 * (kLevels - 1)}));
    // The chain's windows were created raw and hang under the dialog, so its children are deleted
    // before the dialog goes out of scope.
    dialog->DeleteChildren();
}

// IsEqual looks past children and internal IDs. It compares caption and attribute values with
// case, the rectangle, tool data by content (two separately built SmurfData elements match), and
// the window type. Comparing with null gives false.
TEST(WindowKav, EqualityIgnoresTreeAndIdentityButNotCase) {
    auto a = MakeWindow("Main", kWndMain, 0, "Ok");
    auto b = MakeWindow("Main", kWndMain, 0, "Ok");
    auto child = MakeWindow("Child", kWndPushButton);
    a->AddChild(child.get());
    EXPECT_NE(a->GetInternalID(), b->GetInternalID());
    EXPECT_TRUE(a->IsEqual(b.get()));

    b->SetCaption("OK");
    EXPECT_FALSE(a->IsEqual(b.get()));
    b->SetCaption("Ok");

    b->SetRect({0, 0, 1, 1});
    EXPECT_FALSE(a->IsEqual(b.get()));
    b->SetRect({});

    a->SetToolData(SmurfData("App1"));
    EXPECT_FALSE(a->IsEqual(b.get()));
    b->SetToolData(SmurfData("App1"));
    EXPECT_TRUE(a->IsEqual(b.get()));

    a->GetAttributes().Add(new CAttributeKav("Color", 4, "red"));
    b->GetAttributes().Add(new CAttributeKav("Color", 4, "Red"));
    EXPECT_FALSE(a->IsEqual(b.get()));
    b->GetAttributes()[0]->SetValue("red");
    EXPECT_TRUE(a->IsEqual(b.get()));

    auto other = MakeWindow("Main", kWndChild, 0, "Ok");
    EXPECT_FALSE(a->IsEqual(other.get()));
    EXPECT_FALSE(a->IsEqual(nullptr));
}

// Most windows leave these fields at their defaults and hold them without room of their own: each
// must read what was last set, its default again too, leave the others alone, and count for
// equality where it does.
TEST(WindowKav, SeldomSetFieldsReadWhatWasLastSetTheirDefaultsToo) {
    // Only its address is used, as a non-null value for the two tree item pointers.
    int treeItem = 0;
    struct Field {
        const char* name;
        std::function<void(CWindowKav&, bool)> store;  // true: a value of its own, false: the default
        std::function<bool(const CWindowKav&)> isSet;
        bool compared;
    };
    // The last member of each entry tells whether IsEqual sees the field: the first five count,
    // and the import tool, texts and tree items do not.
    const std::vector<Field> fields = {
        {"class", [](CWindowKav& w, bool on) { w.SetClass(on ? "Edit" : ""); },
         [](const CWindowKav& w) { return !w.GetClass().empty(); }, true},
        {"tag", [](CWindowKav& w, bool on) { w.SetTag(on ? "t" : ""); },
         [](const CWindowKav& w) { return !w.GetTag().empty(); }, true},
        {"method", [](CWindowKav& w, bool on) { w.SetMethod(on ? 2 : 0); },
         [](const CWindowKav& w) { return w.GetMethod() != 0; }, true},
        {"tool data",
         [](CWindowKav& w, bool on) {
             // The test deletes the old element itself before setting the new one or null, so
             // nothing is left behind when the field changes twice.
             delete w.GetToolData();
             w.SetToolData(on ? SmurfData("App1") : nullptr);
         },
         [](const CWindowKav& w) { return w.GetToolData() != nullptr; }, true},
        {"initial value", [](CWindowKav& w, bool on) { As<CInputFieldKav>(&w).SetInitialValue(on ? "x" : ""); },
         [](const CWindowKav& w) { return !static_cast<const CInputFieldKav&>(w).GetInitialValue().empty(); }, true},
        {"import tool", [](CWindowKav& w, bool on) { w.SetImportTool(on ? 3 : 0); },
         [](const CWindowKav& w) { return w.GetImportTool() != 0; }, false},
        {"java text", [](CWindowKav& w, bool on) { w.SetJavaText(on ? "j" : ""); },
         [](const CWindowKav& w) { return !w.GetJavaText().empty(); }, false},
        {"html text", [](CWindowKav& w, bool on) { w.SetHtmlText(on ? "h" : ""); },
         [](const CWindowKav& w) { return !w.GetHtmlText().empty(); }, false},
        {"tree item", [&](CWindowKav& w, bool on) { w.SetTreeItem(on ? &treeItem : nullptr); },
         [](const CWindowKav& w) { return w.GetTreeItem() != nullptr; }, false},
        {"select tree item", [&](CWindowKav& w, bool on) { w.SetSelectTreeItem(on ? &treeItem : nullptr); },
         [](const CWindowKav& w) { return w.GetSelectTreeItem() != nullptr; }, false},
    };
    // Lists the names of the fields that currently differ from their defaults.
    const auto setFields = [&](const CWindowKav& w) {
        std::vector<std::string> names;
        for (const Field& field : fields)
            if (field.isSet(w)) names.push_back(field.name);
        return names;
    };
    // For each field: set alone, only that field reads as set, and equality with a plain window
    // breaks exactly when the field is compared. Then, with another field set, this field is reset
    // to its default; only the other reads as set, and once that is reset too the window equals a
    // plain one again.
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        auto window = MakeWindow("W", kWndInputField);
        auto plain = MakeWindow("W", kWndInputField);
        field.store(*window, true);
        EXPECT_EQ(setFields(*window), std::vector<std::string>{field.name});
        EXPECT_EQ(window->IsEqual(plain.get()), !field.compared);
        // Another field's value first, so that this one goes back to its default from a made part.
        const Field& other = &field == &fields.front() ? fields.back() : fields.front();
        other.store(*window, true);
        field.store(*window, false);
        EXPECT_EQ(setFields(*window), std::vector<std::string>{other.name});
        other.store(*window, false);
        EXPECT_TRUE(setFields(*window).empty());
        EXPECT_TRUE(window->IsEqual(plain.get()));
    }
}

using WindowCopies = ProjectTest;

TEST_F(WindowCopies, ACopyTakesDataAndChildrenByTheFlags) {
    CWindowKav* main = project.AddWindow("Main", nullptr, kWndMain);
    CWindowKav* field = project.AddWindow("Name", main, kWndInputField);
    project.AddWindow("OK", main, kWndPushButton);
    As<CInputFieldKav>(field).SetInitialValue("Smith");
    field->SetRect({1, 2, 3, 4});
    field->SetImportTool(3);
    field->SetToolData(SmurfData("App1"));
    field->GetAttributes().Add(new CAttributeKav("Color", 4, "red"));
    project.AddTransition(field, "Name_T1");

    // Transitions compare by ID, and against the reference texts of the other one.
    std::unique_ptr<CWindowKav> same(field->Clone(kCloneKeepId | kCloneTextsFromObjects));
    EXPECT_TRUE(field->IsEqual(same.get()));

    // With no flags the copy keeps the data but gets a new internal ID, no parent, no file and an
    // empty parent ID. It also gets its own tool data and attribute objects, and its transition is
    // rebound to start at the copy.
    std::unique_ptr<CWindowKav> plain(field->Clone(0));
    EXPECT_EQ(As<CInputFieldKav>(plain.get()).GetInitialValue(), "Smith");
    EXPECT_EQ(plain->GetImportTool(), 3);
    EXPECT_EQ(plain->GetParent(), nullptr);
    EXPECT_EQ(plain->GetFile(), nullptr);
    EXPECT_EQ(plain->GetParentID(), "");
    EXPECT_NE(plain->GetInternalID(), field->GetInternalID());
    EXPECT_NE(plain->GetToolData(), field->GetToolData());
    ASSERT_EQ(plain->GetTransitions().size(), 1u);
    // A transition starts at the window that holds it, in the copy too.
    EXPECT_EQ(plain->GetTransitions()[0]->GetStartWindow(), plain.get());
    EXPECT_NE(plain->GetAttributes()[0], field->GetAttributes()[0]);

    // Keeping the file keeps both the file and its ID. The parent ID is taken from the live
    // parent's internal ID.
    std::unique_ptr<CWindowKav> linked(field->Clone(kCloneKeepId | kCloneKeepFile | kCloneTextsFromObjects));
    EXPECT_EQ(linked->GetInternalID(), field->GetInternalID());
    EXPECT_EQ(linked->GetFile(), project.Main());
    EXPECT_EQ(linked->GetFileId(), project.Main()->GetID());
    EXPECT_EQ(linked->GetParentID(), main->GetInternalID());

    field->SetParentID("stored");
    field->SetFileId("storedFile");
    // Stored texts take the parent and file IDs as last set, not as derived from the objects.
    std::unique_ptr<CWindowKav> stored(field->Clone(kCloneTextsAsStored));
    EXPECT_EQ(stored->GetParentID(), "stored");
    EXPECT_EQ(stored->GetFileId(), "storedFile");

    // The children are new objects that point back to the copy, and the first still equals the
    // original field. The transition below it is counted through the copied tree.
    std::unique_ptr<CWindowKav> tree(main->Clone(kCloneChildren | kCloneKeepId | kCloneTextsFromObjects));
    ASSERT_EQ(tree->GetChildren().size(), 2u);
    EXPECT_NE(tree->GetChildren()[0], field);
    EXPECT_EQ(tree->GetChildren()[0]->GetParent(), tree.get());
    EXPECT_TRUE(field->IsEqual(tree->GetChildren()[0]));
    EXPECT_EQ(tree->CountTransitions(), 1);
    // The copy made for pasting keeps its references, but not its transitions' start window.
    std::unique_ptr<CWindowKav> pasted(main->Clone(kCloneChildren | kCloneKeepReferences));
    EXPECT_EQ(pasted->GetChildren()[0]->GetTransitions()[0]->GetStartWindow(), pasted->GetChildren()[0]);
    pasted->DeleteChildren();
    tree->DeleteChildren();
    EXPECT_TRUE(tree->GetChildren().empty());
    // Without kCloneChildren a copy has no children, even of a window that has two.
    std::unique_ptr<CWindowKav> alone(main->Clone(0));
    EXPECT_TRUE(alone->GetChildren().empty());
}

// The dialog's text is neither copied nor compared, since the copy without it is still equal. A
// link's second argument is both copied and compared.
TEST(WindowKav, ADialogBoxCopyStartsWithoutItsText) {
    CDialogBoxKav dialog({.id = "Dlg"}, "kept apart");
    std::unique_ptr<CWindowKav> copy(dialog.Clone(0));
    EXPECT_EQ(As<CDialogBoxKav>(copy.get()).GetInitialValue(), "");
    EXPECT_TRUE(dialog.IsEqual(copy.get()));

    CLinkKav link({.id = "Home"}, "http://a");
    CLinkKav other({.id = "Home"}, "http://b");
    EXPECT_FALSE(link.IsEqual(&other));
    std::unique_ptr<CWindowKav> linkCopy(link.Clone(0));
    EXPECT_TRUE(link.IsEqual(linkCopy.get()));
}

TEST(WindowKav, ACopyDropsChildrenItsTypeRulesRefuse) {
    CMenuKav menu("Menu", 0, 0, "");
    CMenuItemKav file("File", 0, 0, "", "File", 0, 0, 0), open("Open", 0, 0, "", "Open", 0, 0, 0);
    menu.AddChild(&file);
    file.AddChild(&open);
    // The child was attached before the item became a separator. A copy rebuilds the tree under
    // the type rules and so leaves that child out.
    file.SetSeparator(true);  // made a separator after its child was attached

    std::unique_ptr<CWindowKav> copy(menu.Clone(kCloneChildren));
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    EXPECT_TRUE(copy->GetChildren()[0]->GetChildren().empty());
    copy->DeleteChildren();
}

// Imports and the properties dialog set the common fields on any window, menu bars and items
// included, though their constructors take only some of them: a copy keeps them all.
TEST(WindowKav, ACopyOfEveryTypeKeepsEveryCommonField) {
    // The ten fields every window type carries, gathered so that one comparison checks them all.
    const auto common = [](const CWindowKav& w) {
        return std::make_tuple(w.GetName(), w.GetNumID(), w.GetGuiID(), w.GetClass(), w.GetTag(), w.GetMethod(),
                               w.GetCaption(), w.GetStyle(), w.GetExStyle(), w.GetTabNr());
    };
    // Runs over every type number from 0 up to kWindowTypeCount.
    for (int type = 0; type < kWindowTypeCount; ++type) {
        auto window = MakeWindow("W", type);
        window->SetNumID(7);
        window->SetGuiID(996);
        window->SetClass("javax.swing.JMenuBar");
        window->SetTag("tag");
        window->SetMethod(1);
        window->SetCaption("&File");
        window->SetStyle(0x10);
        window->SetExStyle(0x20);
        window->SetTabNr(3);
        std::unique_ptr<CWindowKav> copy(window->Clone(kCloneKeepId));
        EXPECT_EQ(common(*copy), common(*window)) << type;
        EXPECT_TRUE(window->IsEqual(copy.get())) << type;
    }

    // And so does every menu item of a copied menu tree.
    CMenuKav bar("Bar", 0, 0, "");
    CMenuItemKav file("File", 0, 0, "", "&File", 0, 0, 1), wrap("Wrap", 0, 0, "", "Wrap", win32::MF_CHECKED, 0, 0);
    bar.AddChild(&file);
    file.AddChild(&wrap);
    wrap.SetClass("JCheckBoxMenuItem");
    // The nested items' fields, including a class set after construction, survive a copy of the
    // whole tree.
    std::unique_ptr<CWindowKav> tree(bar.Clone(kCloneChildren));
    ASSERT_EQ(tree->GetChildren().size(), 1u);
    const CWindowKav* fileCopy = tree->GetChildren()[0];
    ASSERT_EQ(fileCopy->GetChildren().size(), 1u);
    EXPECT_EQ(common(*fileCopy), common(file));
    EXPECT_EQ(common(*fileCopy->GetChildren()[0]), common(wrap));
    tree->DeleteChildren();
}

// The enabled and visible states are bits of the style word. Enabling clears WS_DISABLED and
// hiding clears WS_VISIBLE, which leaves 0.
TEST(WindowKav, VisibilityAndEnablingFollowTheStyleWord) {
    auto button = MakeWindow("OK", kWndPushButton, win32::WS_VISIBLE | win32::WS_DISABLED);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_FALSE(button->IsEnabled());
    button->SetEnabled(true);
    button->SetVisible(false);
    EXPECT_EQ(button->GetStyle(), 0u);

    // Menu items read as enabled or not from MF_GRAYED and MF_DISABLED. They always read as
    // visible, so hiding one has no effect. Disabling sets both bits, 0x1 and 0x2, which makes
    // 0x3.
    CMenuItemKav item("Save", 0, 0, "", "Save", win32::MF_GRAYED | win32::MF_DISABLED, 0, 0);
    EXPECT_TRUE(item.IsVisible());
    EXPECT_FALSE(item.IsEnabled());
    item.SetVisible(false);
    EXPECT_TRUE(item.IsVisible());
    item.SetEnabled(true);
    EXPECT_EQ(item.GetStyle(), 0u);
    item.SetEnabled(false);
    EXPECT_EQ(item.GetStyle(), 0x3u);
}

TEST(WindowKav, AWindowFindsItsMenuAndCountsTransitionsBelowIt) {
    auto main = MakeWindow("Main", kWndMain);
    auto button = MakeWindow("OK", kWndPushButton);
    CMenuKav menu("Menu", 0, 0, "");
    main->AddChild(button.get());
    main->AddChild(&menu);
    // FindMenu finds the menu among the window's direct children. The button has no menu child and
    // gets null.
    EXPECT_EQ(main->FindMenu(), &menu);
    EXPECT_EQ(button->FindMenu(), nullptr);
    EXPECT_TRUE(menu.IsVisible());
    // The button appears twice and so holds two transitions. Main counts its own one plus the
    // button's two below it, giving 3.
    for (CWindowKav* window : {main.get(), button.get(), button.get()})
        window->GetTransitions().Add(
            new CTransitionKav("T", "", "", "", "", "", window, nullptr, 0, nullptr, 2, "", 0));
    EXPECT_EQ(main->CountTransitions(), 3);
}
