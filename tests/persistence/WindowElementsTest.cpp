/*
 * Tests that a window and the elements nested in it (ATT, TRANS, TABPAGE, XML_ELEMENT and XML_ATT)
 * are written and read back by the reader shared through ElementTest. A test builds windows in
 * `source`, turns one into text with WriteWindow, and reads text into `loaded_` with ReadWindows.
 * ReadWindows empties the loaded window list first, so each read in a test starts clean. When a
 * read fails it returns null, and the test compares the text of Message() with the exact message
 * expected. The checks cover three things: defaults that the writer leaves out, values that change
 * on load, and elements that stand in a place where they are not allowed.
 */
#include <gtest/gtest.h>

#include "ElementTest.h"
#include "model/ActionKav.h"
#include "model/windows/WindowTypes.h"
#include "tests/support/WindowBuilder.h"

namespace {

// Adds two helpers to ElementTest, each running one direction through the same `reader_`, and a
// project to build windows in.
class WindowElements : public ElementTest {
protected:
    // Only ever written from: windows and transitions are built here, while every read goes into
    // `loaded_`.
    TestProject source;

    // Reads the elements; the window read with that internal ID, or null.
    CWindowKav* ReadWindows(const std::string& elements, const std::string& id = "w1") {
        // Without this step, a window read earlier in the same test would still be found by
        // FindByID. The loops that reuse the ID w1 on every pass depend on it.
        loaded_.GetWindowList().DeleteAll();
        // A failed read returns null before any lookup, so callers take the reason from Message().
        if (!Read(elements)) return nullptr;
        // Text can hold several windows, and only the one with `id` is returned. Tests look up the
        // others (w2, w3) in `loaded_` directly.
        return loaded_.GetWindowList().FindByID(id);
    }

    std::string WriteWindow(const CWindowKav& window) {
        // The writer is the same object that reads; Written() hands back what this call produced.
        reader_.WriteWindow(window);
        return Written();
    }
};

}  // namespace

TEST_F(WindowElements, AWindowsTypeDefaultsToCustomAndMustBeKnown) {
    const CWindowKav* custom = ReadWindows("<WND ID=\"w1\" Name=\"Any\"/>");
    ASSERT_TRUE(custom) << Message();
    // The element has no Type attribute, so the window reads as custom.
    EXPECT_EQ(custom->GetType(), kWndCustom);
    // A window read without a GuiID gets 999. Windows built through `source` are written with
    // GuiID="0".
    EXPECT_EQ(custom->GetGuiID(), 999);
    // The window is tied to the file it was read from.
    EXPECT_EQ(custom->GetFileId(), file_->GetID());

    // Each case pairs a failing element with the whole message it must leave. An empty Name or a
    // Name with a blank is reported as an illegal window ID. A TRANS without an ID fails the whole
    // window.
    struct Case {
        const char* element;
        const char* message;
    } cases[] = {
        {"<WND ID=\"w9\" Name=\"A\" Type=\"22\"/>", "Window w9 has illegal type! [W0852]"},
        {"<WND ID=\"w9\" Name=\"A\" Type=\"-1\"/>", "Window w9 has illegal type! [W0852]"},
        {"<WND Name=\"A\"/>", "Missing or invalid ID for tag 'WND'! [W0851]"},
        {"<WND ID=\"w1\" Name=\"\"/>", "Window w1 has illegal ID:\nThe window ID must not be empty! [W0524] [W1145]"},
        {"<WND ID=\"w1\" Name=\"A b\"/>",
         "Window w1 has illegal ID:\nIllegal character ' ' in window ID! [W0526] [W1145]"},
        {"<WND ID=\"w1\" Name=\"A\"><TRANS Name=\"t\"/></WND>", "Missing or invalid ID for tag 'TRANS'! [W0849]"},
    };
    // Type 22 and Type -1 are both rejected with the same message, so a check on the range must
    // catch values above it and below it.
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadWindows(c.element)) << c.element;
        EXPECT_EQ(Message(), c.message);
    }
}

// Every common field of a window, with defaults left out; the rectangle, the parent and the
// import tool are read for every type.
TEST_F(WindowElements, EveryFieldOfAWindowIsWrittenAndReadBack) {
    CWindowKav* main = source.AddWindow("Main");
    main->SetInternalID("w0");
    CWindowKav* edit = source.AddWindow("Edit", main, kWndInputField);
    edit->SetInternalID("w1");
    edit->SetNumID(1001);
    edit->SetTag("[Edit]#1");
    // Method 1 is written as Method="C".
    edit->SetMethod(1);
    // The style has its top bit set. It is written as a signed 32-bit number: 0x80000080 is
    // -2147483648 + 128 = -2147483520.
    edit->SetStyle(0x80000000u | 0x80u);
    edit->SetExStyle(0x200);
    edit->SetTabNr(4);
    edit->SetImportTool(2);
    // The rectangle is given as left, top, right, bottom. It is written as PosL=10, PosR=110,
    // PosT=20, PosB=40.
    edit->SetRect({10, 20, 110, 40});
    // The quotes in the caption come out as &quot; in the written text.
    edit->SetCaption("Name: \"first\"");
    // An input field's initial value is written in the shared Extra1 attribute.
    As<CInputFieldKav>(edit).SetInitialValue("Smith");
    edit->GetAttributes().Add(new CAttributeKav("Len", 2, "30"))->SetId("a1");

    const std::string text = WriteWindow(*edit);
    // ParentID comes from the parent window's internal ID. Every line ends in CRLF, and the
    // window's ATT child comes before the closing WND.
    EXPECT_EQ(text, "<WND ID=\"w1\" ParentID=\"w0\" Name=\"Edit\" Type=\"6\" NumID=\"1001\" GuiID=\"0\""
                    " Caption=\"Name: &quot;first&quot;\" Tag=\"[Edit]#1\" Method=\"C\" Style=\"-2147483520\""
                    " ExStyle=\"512\" TabNr=\"4\" ImportTool=\"2\" PosL=\"10\" PosR=\"110\" PosT=\"20\" PosB=\"40\""
                    " Extra1=\"Smith\">\r\n"
                    "<ATT ID=\"a1\" Name=\"Len\" Type=\"2\" Value=\"30\"/>\r\n"
                    "</WND>\r\n");

    CWindowKav* read = ReadWindows(text);
    ASSERT_TRUE(read) << Message();
    EXPECT_EQ(read->GetParentID(), "w0");
    EXPECT_EQ(read->GetParent(), nullptr);  // the tree is built once the whole project is read
    // The negative text is read back into the same unsigned style word, 0x80000080.
    EXPECT_EQ(read->GetStyle(), 0x80000080u);
    EXPECT_EQ(read->GetRect(), (WindowRect{10, 20, 110, 40}));
    EXPECT_EQ(read->GetImportTool(), 2);
    // Together with the checks above, the read window compares equal to the one built in `source`.
    EXPECT_TRUE(read->IsEqual(edit));
}

TEST_F(WindowElements, TheMethodIsByCaptionOnlyForAnUpperCaseC) {
    // Only an upper-case "C" gives method 1. A lower-case "c", another letter, or an empty value
    // all give 0.
    for (const auto& [method, expected] : {std::pair{"C", 1}, {"c", 0}, {"P", 0}, {"", 0}}) {
        const CWindowKav* read = ReadWindows(std::string("<WND ID=\"w1\" Name=\"A\" Method=\"") + method + "\"/>");
        ASSERT_TRUE(read) << Message();
        EXPECT_EQ(read->GetMethod(), expected) << method;
    }
}

// The window base keeps no control characters in a caption; each becomes a blank.
TEST_F(WindowElements, ControlCharactersOfACaptionLoadAsBlanks) {
    const CWindowKav* read = ReadWindows("<WND ID=\"w1\" Name=\"A\" Caption=\"a&#x9;b&#xd;&#xa;c\"/>");
    ASSERT_TRUE(read) << Message();
    // The tab becomes one blank, and CR then LF become two blanks, which gives "a b  c".
    EXPECT_EQ(read->GetCaption(), "a b  c");
}

// Menu bars and items are built without some of the common fields; the file's values stand all
// the same, as the writer wrote them from what imports and the properties dialog set.
TEST_F(WindowElements, MenusLoadEveryCommonFieldTheFileHolds) {
    const std::string common = " Class=\"Menu\" Caption=\"&amp;File\" Style=\"16\" ExStyle=\"1\" TabNr=\"2\" Method=\"C\"";
    // Both menu types are checked with the same attributes. Each must keep every value it was
    // given, and each gets GuiID 999 like any window read without one.
    for (const int type : {kWndMenu, kWndMenuItem}) {
        const CWindowKav* menu =
            ReadWindows("<WND ID=\"w1\" Name=\"Bar\" Type=\"" + std::to_string(type) + "\"" + common + "/>");
        ASSERT_TRUE(menu) << Message();
        EXPECT_EQ(std::make_tuple(menu->GetType(), menu->GetClass(), menu->GetCaption(), menu->GetStyle(),
                                  menu->GetExStyle(), menu->GetTabNr(), menu->GetMethod(), menu->GetGuiID()),
                  std::make_tuple(type, "Menu", "&File", 16u, 1u, 2, 1, 999));
        // The writer puts Method before Style, which is a different order from the input. It
        // writes no GuiID, because the read window holds none of its own to write.
        EXPECT_EQ(WriteWindow(*menu), "<WND ID=\"w1\" Name=\"Bar\" Type=\"" + std::to_string(type) + "\"" +
                                          " Class=\"Menu\" Caption=\"&amp;File\" Method=\"C\" Style=\"16\" ExStyle=\"1\""
                                          " TabNr=\"2\"/>\r\n");
    }
    // A menu bar is made visible; a file that holds no style for it leaves it so.
    const CWindowKav* bare = ReadWindows("<WND ID=\"w1\" Name=\"Bar\" Type=\"4\"/>");
    ASSERT_TRUE(bare) << Message();
    // With no Style attribute, the window ends up with the same style that a freshly made menu bar
    // has.
    EXPECT_EQ(bare->GetStyle(), MakeWindow("Bar", kWndMenu)->GetStyle());
    // ... so a hidden one keeps its style word through a save.
    const CWindowKav* hidden = ReadWindows("<WND ID=\"w1\" Name=\"Bar\" Type=\"4\" Style=\"0\"/>");
    ASSERT_TRUE(hidden) << Message();
    EXPECT_EQ(hidden->GetStyle(), 0u);
    // A style of 0 differs from the menu bar's default, so it is written back out.
    EXPECT_EQ(WriteWindow(*hidden), "<WND ID=\"w1\" Name=\"Bar\" Type=\"4\" Style=\"0\"/>\r\n");
}

TEST_F(WindowElements, ACheckBoxCarriesItsValue) {
    const CWindowKav* box = ReadWindows("<WND ID=\"w1\" Name=\"Box\" Type=\"9\" Extra1=\"1\"/>");
    ASSERT_TRUE(box) << Message();
    // A check box keeps its value in Extra1 and reads it back as an integer.
    EXPECT_EQ(static_cast<const CCheckBoxKav*>(box)->GetValue(), 1);
    const std::string text = WriteWindow(*box);
    EXPECT_NE(text.find(" Extra1=\"1\""), std::string::npos) << text;
}

// The tab control names its selected page by the page's identifier; a page names its window by
// the window's internal ID when its designator resolves to a window.
TEST_F(WindowElements, ATabControlWritesItsPagesAndNamesTheSelectedOne) {
    CWindowKav* tabs = source.AddWindow("Tabs", nullptr, kWndTabControl);
    tabs->SetInternalID("w1");
    source.AddWindow("PageOne", nullptr, kWndChild)->SetInternalID("w2");
    auto& control = As<CTabControlKav>(tabs);
    // The designator "PageOne" resolves to window w2, so the page is written with PageWndID="w2".
    // "Nowhere" resolves to no window, so its page has no PageWndID.
    control.GetPages().Add(new CTabPage("General", "PageOne"))->SetUniqueId("p1");
    // A 51-character title is written as 49 characters followed by '*'.
    control.GetPages().Add(new CTabPage(std::string(51, 'T'), "Nowhere"))->SetUniqueId("p2");
    // "GENERAL" still selects the page titled "General", so the match ignores case. Extra1 carries
    // p1, the page's unique ID.
    control.SetSelectedPageTitle("GENERAL");

    const std::string text = WriteWindow(*tabs);
    EXPECT_EQ(text, "<WND ID=\"w1\" Name=\"Tabs\" Type=\"13\" GuiID=\"0\" Extra1=\"p1\">\r\n"
                    "<TABPAGE ID=\"p1\" PageWndID=\"w2\" Title=\"General\"/>\r\n"
                    "<TABPAGE ID=\"p2\" Title=\"" + std::string(49, 'T') + "*\"/>\r\n"
                    "</WND>\r\n");
    control.SetSelectedPageTitle("Other");
    // When the selected title matches no page, Extra1 is left out.
    EXPECT_EQ(WriteWindow(*tabs).find("Extra1"), std::string::npos);

    // A second tab control, w3, follows. Its 60-character title shows that reading cuts a long
    // title the same way writing does.
    CWindowKav* read = ReadWindows(text + "<WND ID=\"w3\" Name=\"Long\" Type=\"13\">"
                                          "<TABPAGE ID=\"p3\" Title=\"" + std::string(60, 'L') + "\"/></WND>");
    ASSERT_TRUE(read) << Message();
    const auto& readControl = As<CTabControlKav>(read);
    // Reading keeps only the unique ID of the selected page. The title is filled in once
    // references are resolved.
    EXPECT_EQ(readControl.GetSelectedPageUniqueId(), "p1");
    EXPECT_EQ(readControl.GetSelectedPageTitle(), "");  // named once references are resolved
    ASSERT_EQ(readControl.GetPages().size(), 2u);
    const CTabPage* page = readControl.GetPages()[0];
    // On read, the page keeps "w2" only as a reference; its window ID stays empty.
    EXPECT_EQ(std::make_tuple(page->GetUniqueId(), page->GetPageWindowRef(), page->GetPageWindowId(), page->GetTitle()),
              std::make_tuple("p1", "w2", "", "General"));
    const auto& longTitled = As<CTabControlKav>(loaded_.GetWindowList().FindByID("w3"));
    EXPECT_EQ(longTitled.GetPages()[0]->GetTitle(), std::string(49, 'L') + "*");
}

TEST_F(WindowElements, TabPagesStandOnlyInTabControls) {
    // A TABPAGE inside a window of another type fails with W0853.
    EXPECT_FALSE(ReadWindows("<WND ID=\"w1\" Name=\"Ok\" Type=\"8\"><TABPAGE ID=\"p1\"/></WND>"));
    EXPECT_EQ(Message(), "Tag 'TABPAGE' may only be used inside a tab control window definition! [W0853]");
    // A TABPAGE outside any window is a structure error.
    EXPECT_FALSE(ReadWindows("<TABPAGE ID=\"p1\"/>"));
    EXPECT_EQ(Message(), "Invalid file structure: 'TABPAGE' tag detected at invalid position! [W0899]");
    // Inside a tab control, a TABPAGE still needs an ID.
    EXPECT_FALSE(ReadWindows("<WND ID=\"w1\" Name=\"T\" Type=\"13\"><TABPAGE Title=\"x\"/></WND>"));
    EXPECT_EQ(Message(), "Missing or invalid ID for tag 'TABPAGE'! [W0838]");
}

TEST_F(WindowElements, TransitionsLeaveOutTheirDefaultsButNotAnEmptyResultValue) {
    CWindowKav* main = source.AddWindow("Main");
    main->SetInternalID("w1");
    CWindowKav* dialog = source.AddWindow("Dlg", nullptr, kWndDialogBox);
    dialog->SetInternalID("w2");
    CTransitionKav* plain = source.AddTransition(main, "Plain");
    plain->SetId("t1");
    // A result value of "0" counts as the default, so t1 is written without ResultValue.
    plain->SetResultValue("0");
    CTransitionKav* full = source.AddTransition(main, "Open");
    full->SetId("t2");
    full->SetDestWindow(dialog);
    full->SetEvent("{Click}");
    full->SetCommands("click");
    full->SetDelay(2);
    full->SetDescription("d");
    full->SetInput("i");
    full->SetExpectedResult("r");
    // An empty result value is still written, as ResultValue="". On read it becomes "0", as the
    // tuple below expects.
    full->SetResultValue("");
    // Criticality 0 differs from the default of 2, which t1 keeps unwritten, so it is written out.
    full->SetCriticality(0);
    full->SetErrorCase(1);
    // A transition's attribute is written as USR_FIELD, and its type is not part of the written
    // text.
    full->GetAttributes().Add(new CAttributeKav("Tester", 4, "me"))->SetId("u1");
    auto* condition = full->GetConditions().Add(new CConditionKav("C", "#Main:$Enabled#"));
    condition->SetUniqueId("k1");
    full->GetActions().Add(new CActionKav(6))->SetId("x1");

    const std::string text = WriteWindow(*main);
    EXPECT_EQ(text, "<WND ID=\"w1\" Name=\"Main\" Type=\"0\" GuiID=\"0\">\r\n"
                    "<TRANS ID=\"t1\" Name=\"Plain\"/>\r\n"
                    "<TRANS ID=\"t2\" DestWndID=\"w2\" Name=\"Open\" Event=\"{Click}\" Cmds=\"click\" Delay=\"2\""
                    " Descr=\"d\" Input=\"i\" Result=\"r\" ResultValue=\"\" Criticality=\"0\" ErrorCase=\"1\">\r\n"
                    "<USR_FIELD ID=\"u1\" Name=\"Tester\" Value=\"me\"/>\r\n"
                    "<CND ID=\"k1\" Name=\"C\" Text=\"#Main:$Enabled#\"/>\r\n"
                    "<ACT ID=\"x1\" ActionID=\"6\"/>\r\n"
                    "</TRANS>\r\n"
                    "</WND>\r\n");

    CWindowKav* read = ReadWindows(text);
    ASSERT_TRUE(read) << Message();
    ASSERT_EQ(read->GetTransitions().size(), 2u);
    // Transitions keep the order in which they were added, so t2 is the second one.
    const CTransitionKav* t = read->GetTransitions()[1];
    EXPECT_EQ(std::make_tuple(t->GetId(), t->GetDestWndId(), t->GetName(), t->GetEvent(), t->GetCommands(),
                              t->GetDelay(), t->GetDescription(), t->GetInput(), t->GetExpectedResult(),
                              t->GetResultValue(), t->GetCriticality(), t->GetErrorCase()),
              std::make_tuple("t2", "w2", "Open", "{Click}", "click", 2, "d", "i", "r", "0", 0, 1));
    // Each transition read points back to the window that holds it.
    EXPECT_EQ(t->GetStartWindow(), read);
    // Only the destination's ID is read. The window itself stays null until the project's
    // references are resolved.
    EXPECT_EQ(t->GetDestWindow(), nullptr);
    ASSERT_EQ(t->GetAttributes().size(), 1u);
    ASSERT_EQ(t->GetConditions().size(), 1u);
    ASSERT_EQ(t->GetActions().size(), 1u);
    EXPECT_EQ(t->GetActions()[0]->GetNumber(), 6);
    EXPECT_EQ(read->GetTransitions()[0]->GetCriticality(), 2);
}

// Three levels of elements with two attributes each: the attributes of an element come before
// its child elements.
TEST_F(WindowElements, ToolDataIsCarriedAsANestedTree) {
    CWindowKav* main = source.AddWindow("Main");
    main->SetInternalID("w1");
    main->SetToolData(MakeElement("root", "", {{"a", "1"}, {"b", "2"}},
                                  {MakeElement("mid", "v&w", {{"c", "3"}, {"d", "4"}},
                                               {MakeElement("leaf", "", {{"e", "5"}, {"f", "<6>"}})})}));
    const std::string text = WriteWindow(*main);
    // Each element writes its XML_ATT children before its child elements. An element with an empty
    // value gets no Value attribute. The characters &, < and > are escaped.
    EXPECT_EQ(text, "<WND ID=\"w1\" Name=\"Main\" Type=\"0\" GuiID=\"0\">\r\n"
                    "<XML_ELEMENT Name=\"root\">\r\n"
                    "<XML_ATT Name=\"a\" Value=\"1\"/>\r\n"
                    "<XML_ATT Name=\"b\" Value=\"2\"/>\r\n"
                    "<XML_ELEMENT Name=\"mid\" Value=\"v&amp;w\">\r\n"
                    "<XML_ATT Name=\"c\" Value=\"3\"/>\r\n"
                    "<XML_ATT Name=\"d\" Value=\"4\"/>\r\n"
                    "<XML_ELEMENT Name=\"leaf\">\r\n"
                    "<XML_ATT Name=\"e\" Value=\"5\"/>\r\n"
                    "<XML_ATT Name=\"f\" Value=\"&lt;6&gt;\"/>\r\n"
                    "</XML_ELEMENT>\r\n"
                    "</XML_ELEMENT>\r\n"
                    "</XML_ELEMENT>\r\n"
                    "</WND>\r\n");

    // A second window follows: nothing of the first one's tree may stay open for it.
    const CWindowKav* read = ReadWindows(text + "<WND ID=\"w2\" Name=\"Next\"><XML_ELEMENT Name=\"own\"/></WND>");
    ASSERT_TRUE(read) << Message();
    ASSERT_TRUE(read->GetToolData());
    // The tree read back compares equal to the one that was built.
    EXPECT_TRUE(read->GetToolData()->IsEqual(main->GetToolData()));
    const CXMLElement* next = loaded_.GetWindowList().FindByID("w2")->GetToolData();
    ASSERT_TRUE(next);
    // w2's element is the root of w2's own tree, so nothing from w1's tree held it.
    EXPECT_EQ(next->GetName(), "own");
    // The leaf's closing tag ended the leaf, so the elements that follow were not added under it.
    EXPECT_TRUE(read->GetToolData()->GetChildren()[0]->GetChildren()[0]->GetChildren().empty());
}

TEST_F(WindowElements, ToolDataStandsOnlyInWindowsAndItsOwnElements) {
    struct Case {
        const char* elements;
        const char* message;
    } cases[] = {
        {"<WND ID=\"w1\" Name=\"A\"><XML_ATT Name=\"a\"/></WND>",
         "Invalid file structure: 'XML_ATT' tag detected at invalid position! [W1183]"},
        {"<WND ID=\"w1\" Name=\"A\"><TRANS ID=\"t\"><XML_ELEMENT/></TRANS></WND>",
         "Invalid file structure: 'XML_ELEMENT' tag detected at invalid position! [W1185]"},
        {"<XML_ELEMENT/>", "Invalid file structure: 'XML_ELEMENT' tag detected at invalid position! [W1185]"},
    };
    for (const Case& c : cases) {
        // An XML_ATT directly under a window, an XML_ELEMENT under a transition, and an
        // XML_ELEMENT at the top level each fail with their own code.
        EXPECT_FALSE(ReadWindows(c.elements)) << c.elements;
        EXPECT_EQ(Message(), c.message);
    }
}

// A window holds one tree; a second one replaces the first without leaking it.
TEST_F(WindowElements, ASecondToolDataTreeReplacesTheFirst) {
    const CWindowKav* read = ReadWindows("<WND ID=\"w1\" Name=\"A\"><XML_ELEMENT Name=\"one\"><XML_ATT Name=\"x\"/>"
                                         "</XML_ELEMENT><XML_ELEMENT Name=\"two\"/></WND>");
    ASSERT_TRUE(read) << Message();
    // The window ends up holding the later tree, "two". It does not hold "one" or its attribute x.
    EXPECT_EQ(read->GetToolData()->GetName(), "two");
    EXPECT_TRUE(read->GetToolData()->GetAttributes().empty());
}
