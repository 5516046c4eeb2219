// The dialogs of the data that outside test tools keep on a window: UFT's identification
// properties and SMURF's object map data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "editors/windows/PropertiesDlg.h"
#include "editors/windows/SmurfPropsDlg.h"
#include "editors/windows/UftPropsDlg.h"
#include "model/FileKav.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "platform/MessageLog.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/Refusals.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowBuilder.h"

namespace {

// A button with UFT tool data: the properties "text" (a constant, used for basic
// identification) and "nativeclass" (a parameter), and an index as ordinal identifier.
CXMLElement* UftData(bool withBasicIdentification = true) {
    // Wraps a value or parameter element into a named property of type STRING.
    auto property = [](const char* name, CXMLElement* value) {
        return MakeElement("qtpRep:Property", "", {{"Name", name}, {"Type", "STRING"}}, {value});
    };
    // "text" holds a constant "OK" with RegularExpression "0". "nativeclass" holds the parameter
    // "param2" with RegularExpression "-1" and Type "Repository".
    std::vector<CXMLElement*> children{MakeElement(
        "qtpRep:Properties", "",
        {},
        {property("text", MakeElement("qtpRep:Value", "OK", {{"RegularExpression", "0"}})),
         property("nativeclass",
                  MakeElement("qtpRep:Parameter", "param2", {{"RegularExpression", "-1"}, {"Type", "Repository"}}))})};
    // Without this block the data has no basic identification, which the malformed-data test
    // relies on.
    if (withBasicIdentification)
        children.push_back(MakeElement("qtpRep:BasicIdentification", "", {},
                                       {MakeElement("qtpRep:PropertyRef", "text"),
                                        MakeElement("qtpRep:OrdinalIdentifier", "", {{"Type", "Index"}},
                                                    {MakeElement("qtpRep:Value", "0")})}));
    // The caller owns the returned tree. The fixture hands it to the button through SetToolData.
    return MakeElement("qtpRep:Object", "", {{"Name", "OK"}, {"Class", "WinButton"}}, children);
}

class UftPropsTest : public ProjectTest {
protected:
    UftPropsTest() { button->SetToolData(UftData()); }

    // The UFT dialog is the only dialog shown, hence the static_cast. The result is the edited
    // copy, or null when the dialog closes without one.
    std::unique_ptr<CXMLElement> Run(const std::function<int(CPropsQTPDlg&)>& steps, bool readOnly = false) {
        host.session = [&](EditorDialog& open) { return steps(static_cast<CPropsQTPDlg&>(open)); };
        return dialog.EditUftProperties(*button, button->GetToolData(), readOnly);
    }
    // Returns -1 when no row's first column equals name. Rows are matched by exact text.
    static int RowOf(const CPropsQTPDlg& open, const std::string& name) {
        const EditorList& rows = open.List(kUftProperties);
        for (int row = 0; row < rows.RowCount(); ++row)
            if (rows.RowTexts(row)[0] == name) return row;
        return -1;
    }
    // Applies the pending property edit through Attempt, so a refusal comes back as text, caption
    // and focus.
    static Refused Set(CPropsQTPDlg& open) {
        return Attempt(open, [&] { return open.ApplyProperty(); });
    }

    FakeEditorHost host;
    // Declared after host so that host exists when the dialog takes it.
    CPropsQTPDlg dialog{host};
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* button = project.AddWindow("OK", main, kWndPushButton);
};

}  // namespace

TEST_F(UftPropsTest, ItOpensWithTheEntryAndItsEnvironmentAndRefusesAnUnknownClass) {
    auto edited = Run([&](CPropsQTPDlg& open) {
        EXPECT_EQ(open.GetTitle(), "UFT Properties of Push Button OK");
        EXPECT_EQ(open.GetText(kUftName), "OK");
        // The environment is derived from the class: "WinButton" shows "Standard Windows", while
        // an unknown class, below, shows "UNKNOWN".
        EXPECT_EQ(open.GetText(kUftEnvironment), "Standard Windows");
        EXPECT_EQ(open.GetText(kUftOrdinalType), "Index");
        EXPECT_EQ(open.GetText(kUftOrdinalValue), "0");
        const EditorList& rows = open.List(kUftProperties);
        EXPECT_EQ(rows.Columns().size(), 5u);
        // Stops before indexing rows that are missing. The comma operator records the failure and
        // still returns kIdCancel.
        if (rows.RowCount() != 2) return ADD_FAILURE() << rows.RowCount(), kIdCancel;
        // Rows are listed in name order, "nativeclass" before "text", with five columns. The last
        // two show "Y"/"N" flags that differ between the parameter row and the constant row in
        // basic identification.
        EXPECT_EQ(rows.RowTexts(0), (std::vector<std::string>{"nativeclass", "STRING", "param2", "Y", "N"}));
        EXPECT_EQ(rows.RowTexts(1), (std::vector<std::string>{"text", "STRING", "OK", "N", "Y"}));
        open.SetText(kUftClass, "Foo");
        // A class typed into the class field that is unknown is refused on OK, with focus sent
        // back to that field.
        EXPECT_EQ(Attempt(open, [&] { return open.OnOK(); }),
                  (Refused{"'Foo' is not a valid UFT class! [W1186]", "Invalid Class", kUftClass}));
        return kIdCancel;
    });
    // Cancel gives back no copy.
    EXPECT_FALSE(edited);

    button->GetToolData()->SetAttributeValue("Class", "Foo");
    Run([&](CPropsQTPDlg& open) {
        EXPECT_EQ(open.GetText(kUftEnvironment), "UNKNOWN");
        return kIdCancel;
    });
}

TEST_F(UftPropsTest, WithoutToolDataOrReadOnlyNothingComesBack) {
    CWindowKav* bare = project.AddWindow("Bare", main, kWndPushButton);
    // Without tool data the dialog does not open: a warning is shown and null comes back.
    EXPECT_FALSE(dialog.EditUftProperties(*bare, nullptr, false));
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Window does not have UFT properties! [W1184]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "No UFT Window");

    EXPECT_FALSE(Run(
        [&](CPropsQTPDlg& open) {
            // Read-only hides the new, set and delete buttons and disables the name. OK succeeds,
            // yet no copy is returned.
            for (int id : {kUftNew, kUftSet, kUftDelete}) EXPECT_FALSE(open.IsShown(id));
            EXPECT_FALSE(open.IsEnabled(kUftName));
            EXPECT_TRUE(open.OnOK());
            return kIdOk;
        },
        true));
}

TEST_F(UftPropsTest, TheOrdinalValueMustBeDigits) {
    struct Case {
        const char* value;
        std::string refused;
    };
    // Letters are refused and an empty value is refused with its own text. "007" is accepted and
    // stored as typed, leading zeros included.
    const Case cases[] = {{"12a", "The ordinal value must only contain digits! [W1193]"},
                          {"", "Please specify an ordinal value! [W1192]"},
                          {"007", ""}};
    for (const Case& c : cases) {
        auto edited = Run([&](CPropsQTPDlg& open) {
            open.SetText(kUftOrdinalValue, c.value);
            const Refused refused = Attempt(open, [&] { return open.OnOK(); });
            EXPECT_EQ(refused.text, c.refused) << c.value;
            if (!c.refused.empty()) {
                EXPECT_EQ(refused.caption, "Invalid Ordinal Value");
                return kIdCancel;
            }
            return kIdOk;
        });
        if (c.refused.empty()) {
            ASSERT_TRUE(edited);
            EXPECT_EQ(edited->FindByName("qtpRep:OrdinalIdentifier")->FindChild("qtpRep:Value")->GetValue(), "007");
        }
    }
    auto edited = Run([&](CPropsQTPDlg& open) {
        // Clearing the ordinal type removes the whole OrdinalIdentifier element from the copy.
        open.SetText(kUftOrdinalType, "");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    ASSERT_TRUE(edited);
    EXPECT_FALSE(edited->FindByName("qtpRep:OrdinalIdentifier"));
}

TEST_F(UftPropsTest, PropertiesAreAddedRenamedAndSwitchedBetweenValueAndParameter) {
    auto edited = Run([&](CPropsQTPDlg& open) {
        // New property names clash without regard to case, so "TEXT" collides with "text".
        open.SetText(kUftPropertyName, "TEXT");
        EXPECT_EQ(Set(open), (Refused{"An item with this name is already existing! [W0746]", "Invalid Name",
                                      kUftPropertyName}));
        open.SetText(kUftPropertyName, "");
        EXPECT_EQ(Set(open).text, "Please enter a valid name! [W0739]");

        // A constant becomes a parameter, used for basic identification twice over.
        open.ChooseRow(kUftProperties, RowOf(open, "text"));
        EXPECT_EQ(open.GetText(kUftValue), "OK");
        EXPECT_TRUE(open.IsChecked(kUftBasicId));
        // Switching text from constant to parameter disables the value edit. The parameter name is
        // kept on the row, and setting the row twice still leaves one PropertyRef for it.
        open.SetChecked(kUftConstant, false);
        open.SetChecked(kUftParameter, true);
        open.OnValueKind();
        EXPECT_FALSE(open.IsEnabled(kUftValue));
        open.SetText(kUftParameterName, "param3");
        EXPECT_EQ(Set(open), Refused{});
        open.ChooseRow(kUftProperties, RowOf(open, "text"));
        EXPECT_EQ(open.GetText(kUftParameterName), "param3");
        EXPECT_EQ(Set(open), Refused{});

        // Renamed in letter case only; to another's name it is refused.
        open.ChooseRow(kUftProperties, RowOf(open, "nativeclass"));
        open.SetText(kUftPropertyName, "Text");
        // Renaming an existing row onto another's name is refused with its own text, distinct from
        // the one for adding. A change of letter case alone is allowed.
        EXPECT_EQ(Set(open).text, "An item with this name is already existing! [W0747]");
        open.SetText(kUftPropertyName, "NativeClass");
        EXPECT_EQ(Set(open), Refused{});

        // A name typed but not set is taken by OK.
        open.SetText(kUftPropertyName, "width");
        open.SetText(kUftPropertyType, "NUMBER");
        open.SetText(kUftValue, "80");
        open.SetChecked(kUftRegex, true);
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    ASSERT_TRUE(edited);
    const CXMLElement* text = edited->FindByAttribute("qtpRep:Property", "Name", "text");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->FindChild("qtpRep:Value"));
    ASSERT_TRUE(text->FindChild("qtpRep:Parameter"));
    EXPECT_EQ(text->FindChild("qtpRep:Parameter")->GetValue(), "param3");
    EXPECT_EQ(text->FindChild("qtpRep:Parameter")->GetAttributeValue("Type"), "Repository");
    CXMLElement* basic = edited->FindByName("qtpRep:BasicIdentification");
    int refs = 0;
    for (const CXMLElement* child : basic->GetChildren()) refs += child->GetName() == "qtpRep:PropertyRef";
    // Exactly one PropertyRef remains for "text" although it was set twice.
    EXPECT_EQ(refs, 1);
    EXPECT_TRUE(edited->FindByAttribute("qtpRep:Property", "Name", "NativeClass"));
    const CXMLElement* width = edited->FindByAttribute("qtpRep:Property", "Name", "width");
    ASSERT_TRUE(width);
    EXPECT_EQ(width->GetAttributeValue("Type"), "NUMBER");
    EXPECT_EQ(width->FindChild("qtpRep:Value")->GetValue(), "80");
    EXPECT_EQ(width->FindChild("qtpRep:Value")->GetAttributeValue("RegularExpression"), "-1");
    // The window's own tool data is never touched.
    EXPECT_TRUE(button->GetToolData()->IsEqual(std::unique_ptr<CXMLElement>(UftData()).get()));
}

TEST_F(UftPropsTest, DeletingAPropertyRemovesItsReferences) {
    auto edited = Run([&](CPropsQTPDlg& open) {
        open.ChooseRow(kUftProperties, RowOf(open, "text"));
        // The delete confirmation is answered Yes. Removing the row also removes the basic
        // identification's PropertyRef that named it.
        TestInteraction().answers.push_back(MessageAnswer::Yes);
        open.OnDelete();
        EXPECT_EQ(open.List(kUftProperties).RowCount(), 1);
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    ASSERT_TRUE(edited);
    EXPECT_FALSE(edited->FindByAttribute("qtpRep:Property", "Name", "text"));
    EXPECT_FALSE(edited->FindByName("qtpRep:PropertyRef"));
}

TEST_F(UftPropsTest, MalformedToolDataIsReportedAndLeftAlone) {
    // The replacement has no Properties child, so applying any property fails with a fatal
    // XML-structure message, and Run returns null after cancel.
    delete button->GetToolData();
    button->SetToolData(MakeElement("qtpRep:Object", "", {{"Name", "OK"}, {"Class", "WinButton"}}));
    EXPECT_FALSE(Run([&](CPropsQTPDlg& open) {
        open.SetText(kUftPropertyName, "text");
        EXPECT_FALSE(open.ApplyProperty());
        return kIdCancel;
    }));
    ASSERT_GE(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Fatal Error: UFT properties have invalid XML structure! [F0146]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Invalid XML");

    // A new property needs the basic identification, which is checked before anything changes.
    delete button->GetToolData();
    // Here Properties exists but BasicIdentification does not. Adding "width" fails before the
    // copy changes, so Properties keeps its two children, and exactly one message is shown.
    button->SetToolData(UftData(false));
    TestInteraction().messages.clear();
    Run([&](CPropsQTPDlg& open) {
        open.SetText(kUftPropertyName, "width");
        EXPECT_FALSE(open.ApplyProperty());
        EXPECT_EQ(open.GetCopy().FindChild("qtpRep:Properties")->GetChildren().size(), 2u);
        return kIdCancel;
    });
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
}

// A description beside SMURF data is the one the dialog shows and edits; the SMURF data comes
// back with it as it was. SMURF data without a description has no UFT properties.
TEST_F(UftPropsTest, ADescriptionBesideSmurfDataIsShownAndEditedInItsPlace) {
    // The button's UFT data moves into the middle of a smurfData wrapper, between "application"
    // and "description", and the wrapper becomes the tool data.
    CXMLElement* smurfData = MakeElement("smurfData", "", {},
                                         {MakeElement("application", "Shop"), button->GetToolData(),
                                          MakeElement("description", "The OK button")});
    button->SetToolData(smurfData);
    auto edited = Run([&](CPropsQTPDlg& open) {
        EXPECT_EQ(open.GetText(kUftName), "OK");
        EXPECT_EQ(open.GetText(kUftClass), "WinButton");
        EXPECT_EQ(open.GetText(kUftEnvironment), "Standard Windows");
        EXPECT_EQ(open.GetText(kUftOrdinalType), "Index");
        EXPECT_EQ(open.List(kUftProperties).RowCount(), 2);
        open.SetText(kUftName, "Accept");
        open.SetText(kUftOrdinalValue, "2");
        open.SetText(kUftPropertyName, "width");
        open.SetText(kUftValue, "80");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    ASSERT_TRUE(edited);
    // The result is the whole wrapper with its three children in place. Only the middle object is
    // edited (name, ordinal, new width property), and both siblings equal the originals.
    EXPECT_EQ(edited->GetName(), "smurfData");
    EXPECT_TRUE(edited->GetAttributes().empty());
    ASSERT_EQ(edited->GetChildren().size(), 3u);
    CXMLElement* object = edited->GetChildren()[1];
    EXPECT_EQ(object->GetName(), "qtpRep:Object");
    EXPECT_EQ(object->GetAttributeValue("Name"), "Accept");
    EXPECT_EQ(object->FindByName("qtpRep:OrdinalIdentifier")->FindChild("qtpRep:Value")->GetValue(), "2");
    EXPECT_TRUE(object->FindByAttribute("qtpRep:Property", "Name", "width"));
    EXPECT_TRUE(edited->GetChildren()[0]->IsEqual(smurfData->GetChildren()[0]));
    EXPECT_TRUE(edited->GetChildren()[2]->IsEqual(smurfData->GetChildren()[2]));

    // With the UFT object removed, the wrapper holds no description, so the dialog never opens and
    // the W1184 warning is the only message.
    smurfData->GetChildren().Delete(smurfData->GetChildren()[1]);
    EXPECT_FALSE(Run([](CPropsQTPDlg&) {
        ADD_FAILURE() << "the dialog opened";
        return kIdCancel;
    }));
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"Window does not have UFT properties! [W1184]"});
}

TEST_F(UftPropsTest, TheWindowPropertyDialogPassesARenamedIdAndKeepsTheResult) {
    app.SetOutputFormat(7);
    FakeEditorHost frame;
    // Format 7 makes the push button's property dialog offer UFT tool properties. The session
    // tells the nested UFT dialog apart by dynamic_cast.
    std::unique_ptr<CPropertiesDlg> properties = CPropertiesDlg::CreateForType(frame, app, kWndPushButton);
    frame.session = [&](EditorDialog& open) -> int {
        if (auto* uft = dynamic_cast<CPropsQTPDlg*>(&open)) {
            // The id typed into the property dialog reaches the nested UFT dialog as its name
            // before the window itself is renamed.
            EXPECT_EQ(uft->GetText(kUftName), "Accept");
            uft->SetText(kUftOrdinalValue, "3");
            return uft->OnOK() ? kIdOk : kIdCancel;
        }
        open.SetText(kPropWindowId, "Accept");
        properties->OnToolProperties();
        return open.OnOK() ? kIdOk : kIdCancel;
    };
    EXPECT_EQ(properties->EditWindow(*button), 2);
    // After OK the UFT result is stored as the window's tool data, carrying both the new name and
    // the ordinal value "3".
    EXPECT_EQ(button->GetToolData()->GetAttributeValue("Name"), "Accept");
    EXPECT_EQ(button->GetToolData()->FindByName("qtpRep:OrdinalIdentifier")->FindChild("qtpRep:Value")->GetValue(),
              "3");
}

namespace {

class SmurfPropsTest : public ProjectTest {
protected:
    // Unlike the UFT fixture, the data is passed in explicitly, so tests can hand in data the
    // window does not hold.
    std::unique_ptr<CXMLElement> Run(CWindowKav& window, const CXMLElement* data,
                                     const std::function<int(CPropsSMURFDlg&)>& steps, bool readOnly = false) {
        host.session = [&](EditorDialog& open) { return steps(static_cast<CPropsSMURFDlg&>(open)); };
        return dialog.EditSmurfProperties(window, data, readOnly);
    }
    static std::vector<std::string> ChildNames(const CXMLElement& element) {
        std::vector<std::string> names;
        for (const CXMLElement* child : element.GetChildren()) names.push_back(child->GetName());
        return names;
    }

    FakeEditorHost host;
    CPropsSMURFDlg dialog{host};
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* field = project.AddWindow("Field", main, kWndInputField);
};

}  // namespace

TEST_F(SmurfPropsTest, WithoutToolDataOkMakesTheThreeFixedChildrenAndTheXmlsElements) {
    auto edited = Run(*main, nullptr, [&](CPropsSMURFDlg& open) {
        EXPECT_EQ(open.GetTitle(), "SMURF Properties of Main Window Main");
        // With no data, the symbolic name defaults to the window's internal id, and the
        // application field is enabled for a top-level window.
        EXPECT_EQ(open.GetText(kSmurfSymbolicName), main->GetInternalID());
        EXPECT_TRUE(open.IsEnabled(kSmurfApplication));
        open.SetText(kSmurfXml, "<testObject><locator>id=main</locator></testObject>");
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->GetName(), "smurfData");
    // OK writes the three fixed children (description, smurfType, application), empty here,
    // followed by the children parsed from the XML text.
    EXPECT_EQ(ChildNames(*edited), (std::vector<std::string>{"description", "smurfType", "application", "locator"}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(edited->GetChildren()[i]->GetValue(), "");
    EXPECT_EQ(edited->GetChildren()[3]->GetValue(), "id=main");
}

TEST_F(SmurfPropsTest, ChildrenNamedInOtherCaseStayInTheXmlAndOrderIsRewritten) {
    std::unique_ptr<CXMLElement> data(MakeElement(
        "smurfData", "", {},
        {MakeElement("Description", "kept as XML"), MakeElement("locator", "id=f"), MakeElement("application", "Shop"),
         MakeElement("description", "The field")}));
    auto edited = Run(*field, data.get(), [&](CPropsSMURFDlg& open) {
        EXPECT_EQ(open.GetText(kSmurfDescription), "The field");
        EXPECT_EQ(open.GetText(kSmurfApplication), "Shop");
        // Field has a parent, so its application is read-only and shown from the data.
        EXPECT_FALSE(open.IsEnabled(kSmurfApplication));  // a child window
        EXPECT_NE(open.GetText(kSmurfXml).find("kept as XML"), std::string::npos);
        return open.OnOK() ? kIdOk : kIdCancel;
    });
    ASSERT_TRUE(edited);
    // Output order is rewritten: the three fixed children first, then the remaining ones in their
    // original order. The XML's locator comes after the kept "Description".
    EXPECT_EQ(ChildNames(*edited),
              (std::vector<std::string>{"description", "smurfType", "application", "Description", "locator"}));
    EXPECT_EQ(edited->GetChildren()[2]->GetValue(), "Shop");
}

// A UFT description is none of SMURF's identification properties: the XML shows SMURF's data
// only, and OK keeps the description as it was, beside the SMURF data, also when the window had
// the description alone.
TEST_F(SmurfPropsTest, AUftDescriptionIsNeitherShownNorLost) {
    const std::unique_ptr<CXMLElement> description(
        MakeElement("qtpRep:Object", "", {{"Class", "WinEdit"}, {"Name", "Field"}},
                    {MakeElement("qtpRep:Properties", "", {}, {MakeElement("qtpRep:Property", "", {{"Name", "text"}})}),
                     MakeElement("qtpRep:BasicIdentification")}));
    const std::unique_ptr<CXMLElement> beside(MakeElement(
        "smurfData", "", {}, {MakeElement("application", "Shop"), description->Clone(), MakeElement("locator", "id=f")}));
    // Covers the UFT object both inside SMURF data and standing alone. Either way the XML text
    // shows no qtpRep element, and the object comes back last, unchanged.
    for (const CXMLElement* data : {beside.get(), description.get()}) {
        auto edited = Run(*field, data, [&](CPropsSMURFDlg& open) {
            EXPECT_EQ(open.GetText(kSmurfXml).find("qtpRep"), std::string::npos) << open.GetText(kSmurfXml);
            open.SetText(kSmurfXml, "<testObject><locator>id=g</locator></testObject>");
            return open.OnOK() ? kIdOk : kIdCancel;
        });
        ASSERT_TRUE(edited) << data->GetName();
        EXPECT_EQ(edited->GetName(), "smurfData");
        ASSERT_EQ(ChildNames(*edited),
                  (std::vector<std::string>{"description", "smurfType", "application", "locator", "qtpRep:Object"}))
            << data->GetName();
        EXPECT_EQ(edited->GetChildren()[3]->GetValue(), "id=g");
        EXPECT_TRUE(edited->GetChildren()[4]->IsEqual(description.get())) << data->GetName();
    }
}

TEST_F(SmurfPropsTest, BadXmlKeepsTheDialogOpenAndReadOnlyReturnsNothing) {
    auto edited = Run(*main, nullptr, [&](CPropsSMURFDlg& open) {
        // Malformed XML keeps the dialog open with a parse message, caption "Invalid XML Format"
        // and focus on the XML edit.
        open.SetText(kSmurfXml, "<testObject><a></testObject>");
        const Refused refused = Attempt(open, [&] { return open.OnOK(); });
        EXPECT_FALSE(refused.text.empty());
        EXPECT_EQ(refused.caption, "Invalid XML Format");
        EXPECT_EQ(refused.focus, kSmurfXml);
        return kIdCancel;
    });
    EXPECT_FALSE(edited);
    // Read-only disables the XML edit. Even when OK succeeds, nothing is returned.
    EXPECT_FALSE(Run(
        *main, nullptr,
        [&](CPropsSMURFDlg& open) {
            EXPECT_FALSE(open.IsEnabled(kSmurfXml));
            return open.OnOK() ? kIdOk : kIdCancel;
        },
        true));
}

TEST(SmurfPropsSaved, TheEditedProjectPassesXmlLintAndReloadsEqual) {
    ScratchFolder folder;
    CApplicationKav saved;
    CurrentApplication = &saved;
    CXMLDataManager reader;
    MessageLog log;
    ASSERT_GE(reader.LoadProject(std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml", &log), 1)
        << GetGlobalMessageBuffer();
    saved.SetOutputFormat(14);
    CWindowKav* window = nullptr;
    // Picks the last top-level window that has children, since the loop keeps overwriting window.
    for (CWindowKav* each : saved.GetWindowList().Snapshot())
        if (!each->GetParent() && !each->GetChildren().empty()) window = each;
    ASSERT_TRUE(window);

    FakeEditorHost host;
    host.session = [&](EditorDialog& open) -> int {
        if (dynamic_cast<CPropsSMURFDlg*>(&open)) {
            // The description contains "<", ">" and "&", so the save must escape them for xmllint
            // to accept the file and for the reload to read them back.
            open.SetText(kSmurfDescription, "The <main> window & more");
            open.SetText(kSmurfApplication, "Insurance");
            open.SetText(kSmurfXml, "<testObject><locator kind=\"id\">main</locator></testObject>");
            return open.OnOK() ? kIdOk : kIdCancel;
        }
        // Any dialog other than the SMURF one is the window's property dialog. It opens the nested
        // SMURF dialog and then accepts.
        static_cast<CPropertiesDlg&>(open).OnToolProperties();
        return open.OnOK() ? kIdOk : kIdCancel;
    };
    ASSERT_EQ(CPropertiesDlg::CreateForType(host, saved, window->GetType())->EditWindow(*window), 1);
    // After the edit, the application value "Insurance" is read from the window's first child.
    EXPECT_EQ(window->GetChildren()[0]->GetSmurfValue("application"), "Insurance");
    const std::string path = (folder.Path() / "Insurance.xml").string();
    std::string unused;
    ASSERT_EQ(reader.SaveProject(true, path, saved, unused), 1) << GetGlobalMessageBuffer();
    // xmllint with --noout exits 0 only when the file is well-formed XML.
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);

    CApplicationKav loaded;
    // CurrentApplication is pointed at the application about to be filled before each load. It is
    // reset to null at the end because both applications are locals destroyed when the test
    // returns.
    CurrentApplication = &loaded;
    CXMLDataManager second;
    ASSERT_GE(second.LoadProject(path, &log), 1) << GetGlobalMessageBuffer();
    // Every saved window must reload under the same internal id and compare equal.
    for (const CWindowKav* before : saved.GetWindowList().Snapshot()) {
        const CWindowKav* after = loaded.GetWindowList().FindByID(before->GetInternalID());
        ASSERT_TRUE(after) << before->GetName();
        EXPECT_TRUE(before->IsEqual(after)) << before->GetName();
    }
    EXPECT_EQ(loaded.GetWindowList().FindByID(window->GetInternalID())->GetSmurfValue("description"),
              "The <main> window & more");
    CurrentApplication = nullptr;
}
