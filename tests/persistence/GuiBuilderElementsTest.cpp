/*
 * Tests how GUIBUILDER and WNDCLASS elements are read into the GUI builder database and written
 * back out. Each test reads element text through the ElementTest fixture and then checks the
 * database that the reader filled. A predefined builder added beforehand with AddPredefined takes
 * the installation's place. In project mode, classes are merged into a known predefined builder,
 * read once per identifier, and dropped along with an unknown predefined builder. Separate tests
 * cover installation mode, misplaced tags and the written form of a builder.
 */
#include <gtest/gtest.h>

#include "ElementTest.h"
#include "model/GUIBuilderList.h"

namespace {

class GuiBuilderElements : public ElementTest {
protected:
    // Bound once when the fixture is built, so the helpers and every assertion work on the same
    // database that Read fills.
    CGUIBuilderList& database = GetGuiBuilderDatabase();

    // The installation's builder for standard windows with one class.
    CGUIBuilder* AddPredefined(int guiId) {
        // The trailing 1 makes the builder predefined, which the tests check later through
        // IsPreDef. Add returns the stored entry, and the class is attached to that entry.
        CGUIBuilder* builder = database.Add(new CGUIBuilder("Win32", guiId, 1));
        // The arguments are name, base type, predefined and default, as the round-trip test shows:
        // a class made with (8, 0, 1) is written with BaseType="8" Default="1".
        builder->GetWindowClasses().Add(new CWindowClass("Button", 8, 1, 1));
        return builder;
    }

    // A false result means reading failed, and Message() then holds the reason that the assertions
    // print.
    bool ReadBuilders(const std::string& elements) { return Read(elements); }

    // Names are collected in the builder's stored order, so comparisons check the order as well as
    // which classes are present.
    static std::vector<std::string> ClassNames(const CGUIBuilder* builder) {
        std::vector<std::string> names;
        for (const CWindowClass* c : builder->GetWindowClasses()) names.push_back(c->GetName());
        return names;
    }
};

}  // namespace

// "17" gives 17. "x5" starts with no digit and gives 0. "8a" has GuiID="0", which is treated like
// a missing GuiID, so the leading 8 is used.
TEST_F(GuiBuilderElements, WithoutGuiIdTheNumberIsTakenFromTheStartOfTheIdentifier) {
    ASSERT_TRUE(ReadBuilders("<GUIBUILDER ID=\"17\" Name=\"Qt\"/><GUIBUILDER ID=\"x5\" Name=\"Odd\"/>"
                             "<GUIBUILDER ID=\"8a\" GuiID=\"0\" Name=\"Zero\"/>"))
        << Message();
    ASSERT_EQ(database.size(), 3u);
    EXPECT_EQ(std::make_tuple(database[0]->GetId(), database[0]->GetGuiID(), database[0]->GetName(),
                              database[0]->IsPreDef(), database[0]->GetFileId()),
              std::make_tuple("17", 17, "Qt", false, file_->GetID()));
    EXPECT_EQ(database[1]->GetGuiID(), 0);
    EXPECT_EQ(database[2]->GetGuiID(), 8);
}

// User-defined classes stored under a predefined builder's number join that builder; its own
// identity stays. Closing the project takes them away again.
TEST_F(GuiBuilderElements, AProjectAddsItsOwnClassesToAPredefinedBuilder) {
    CGUIBuilder* win32 = AddPredefined(999);
    const std::string id = win32->GetId();
    // The builder element carries the predefined number 999 under another ID, name and PreDef. It
    // merges into win32 instead of being added. The class marked PreDef="1" is not taken from the
    // project.
    ASSERT_TRUE(ReadBuilders("<GUIBUILDER ID=\"b1\" GuiID=\"999\" Name=\"Renamed\" PreDef=\"0\">"
                             "<WNDCLASS ID=\"k1\" Name=\"MyButton\" BaseType=\"8\"/>"
                             "<WNDCLASS ID=\"k2\" Name=\"Sneaked\" PreDef=\"1\"/>"
                             "<WNDCLASS ID=\"k3\" Name=\"MyEdit\" BaseType=\"6\" Default=\"1\"/>"
                             "</GUIBUILDER>"))
        << Message();
    ASSERT_EQ(database.size(), 1u);
    EXPECT_EQ(std::make_tuple(win32->GetId(), win32->GetName(), win32->IsPreDef()), std::make_tuple(id, "Win32", true));
    EXPECT_EQ(ClassNames(win32), (std::vector<std::string>{"Button", "MyButton", "MyEdit"}));
    // Index 2 is MyEdit: it follows the installation's Button and MyButton, because Sneaked was
    // skipped.
    const CWindowClass* edit = win32->GetWindowClasses()[2];
    EXPECT_EQ(std::make_tuple(edit->GetId(), edit->GetBaseType(), edit->IsPreDef(), edit->IsDefault()),
              std::make_tuple("k3", 6, false, true));

    // Only the classes the project brought are removed, and the predefined Button stays.
    database.RemoveUserDefined();
    EXPECT_EQ(ClassNames(win32), std::vector<std::string>{"Button"});
}

// A class that a project holds twice, under one builder element or two, is kept once, with
// the file that brought it.
TEST_F(GuiBuilderElements, AClassReadTwiceIsKeptOnce) {
    CGUIBuilder* win32 = AddPredefined(999);
    // "999" has no GuiID, so its number comes from the identifier and the element merges into
    // win32. The second k1 is ignored, and so is the later k1 named "Other": a class is matched by
    // ID, not by name. The repeated u1 builder adds no second entry.
    ASSERT_TRUE(ReadBuilders("<GUIBUILDER ID=\"999\" PreDef=\"1\"><WNDCLASS ID=\"k1\" Name=\"MyButton\"/>"
                             "<WNDCLASS ID=\"k1\" Name=\"MyButton\"/></GUIBUILDER>"
                             "<GUIBUILDER ID=\"u1\" GuiID=\"500\"><WNDCLASS ID=\"k2\" Name=\"Mine\"/></GUIBUILDER>"
                             "<GUIBUILDER ID=\"999\" PreDef=\"1\"><WNDCLASS ID=\"k1\" Name=\"Other\"/></GUIBUILDER>"
                             "<GUIBUILDER ID=\"u1\" GuiID=\"500\"><WNDCLASS ID=\"k2\" Name=\"Mine\"/></GUIBUILDER>"))
        << Message();
    EXPECT_EQ(ClassNames(win32), (std::vector<std::string>{"Button", "MyButton"}));
    // The kept copy records the file that brought it.
    EXPECT_EQ(win32->GetWindowClasses()[1]->GetFileId(), file_->GetID());
    ASSERT_EQ(database.size(), 2u);
    EXPECT_EQ(ClassNames(database[1]), std::vector<std::string>{"Mine"});
}

// A predefined builder that the installation does not know is not kept, and neither are its
// classes; the reader must add them neither to the discarded builder nor to the one before.
TEST_F(GuiBuilderElements, AnUnknownPredefinedBuilderOfAProjectIsDroppedWithItsClasses) {
    // b1 is predefined but no predefined builder 500 exists, so it is dropped. Its A and B must
    // not end up under b0, which keeps only Z.
    ASSERT_TRUE(ReadBuilders("<GUIBUILDER ID=\"b0\" GuiID=\"499\"><WNDCLASS ID=\"k0\" Name=\"Z\"/></GUIBUILDER>"
                             "<GUIBUILDER ID=\"b1\" GuiID=\"500\" PreDef=\"1\">"
                             "<WNDCLASS ID=\"k1\" Name=\"A\"/><WNDCLASS ID=\"k2\" Name=\"B\"/>"
                             "</GUIBUILDER>"
                             "<GUIBUILDER ID=\"b2\" GuiID=\"501\"><WNDCLASS ID=\"k3\" Name=\"C\"/></GUIBUILDER>"))
        << Message();
    ASSERT_EQ(database.size(), 2u);
    EXPECT_EQ(ClassNames(database[0]), std::vector<std::string>{"Z"});
    EXPECT_EQ(database[1]->GetGuiID(), 501);
    EXPECT_EQ(ClassNames(database[1]), std::vector<std::string>{"C"});
}

TEST_F(GuiBuilderElements, TheInstallationsDatabaseKeepsItsPredefinedEntries) {
    // Outside project mode the file is the installation's own, so its predefined builder and class
    // are stored as predefined rather than filtered.
    reader_.SetProjectMode(false);
    ASSERT_TRUE(ReadBuilders("<GUIBUILDER ID=\"b1\" GuiID=\"999\" Name=\"Win32\" PreDef=\"1\">"
                             "<WNDCLASS ID=\"k1\" Name=\"Button\" BaseType=\"8\" PreDef=\"1\"/>"
                             "</GUIBUILDER>"))
        << Message();
    ASSERT_EQ(database.size(), 1u);
    EXPECT_TRUE(database[0]->IsPreDef());
    EXPECT_EQ(ClassNames(database[0]), std::vector<std::string>{"Button"});
}

TEST_F(GuiBuilderElements, BuildersStandUnderTheRootAndClassesUnderABuilder) {
    struct Case {
        const char* document;
        const char* message;
    } cases[] = {
        {"<KAVRO_DATA><TC ID=\"c\"><WNDCLASS ID=\"k\"/></TC></KAVRO_DATA>",
         "Invalid file structure: 'WNDCLASS' tag detected at invalid position! [W0909]"},
        {"<KAVRO_DATA><WNDCLASS ID=\"k\"/></KAVRO_DATA>",
         "Invalid file structure: 'WNDCLASS' tag detected at invalid position! [W0909]"},
        {"<KAVRO_DATA><PROJECT ID=\"p\"><GUIBUILDER ID=\"1\"/></PROJECT></KAVRO_DATA>",
         "Invalid file structure: 'GUIBUILDER' tag detected at invalid position! [W0896]"},
    };
    // Each document puts a tag under the wrong parent. Reading fails with that tag's message and
    // stores no builder.
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadDocument(c.document)) << c.document;
        EXPECT_EQ(Message(), c.message);
        EXPECT_TRUE(database.empty());
    }
}

TEST_F(GuiBuilderElements, OnlyUserDefinedClassesAreWrittenWithoutTheirDefaults) {
    CGUIBuilder* win32 = AddPredefined(999);
    win32->SetId("b0");
    auto* mine = win32->GetWindowClasses().Add(new CWindowClass("My*", 3, 0, 0));
    mine->SetId("k1");
    // The predefined Button is not written. The user class is written with only ID and Name: its
    // base type 3 and its zero default flag are left out.
    reader_.WriteGuiBuilder(*win32);
    EXPECT_EQ(Written(), "<GUIBUILDER ID=\"b0\" GuiID=\"999\" Name=\"Win32\" PreDef=\"1\">\r\n"
                         "<WNDCLASS ID=\"k1\" Name=\"My*\"/>\r\n"
                         "</GUIBUILDER>\r\n");

    CGUIBuilder empty("Mine", 0, 0);
    empty.SetId("b1");
    reader_.WriteGuiBuilder(empty);
    // GuiID 0 and PreDef 0 are omitted. A builder without user classes is written as one
    // self-closing element.
    EXPECT_EQ(Written(), "<GUIBUILDER ID=\"b1\" Name=\"Mine\"/>\r\n");
}

TEST_F(GuiBuilderElements, AUserDefinedBuilderReadsBackAsWritten) {
    CGUIBuilder source("Gtk", 1000, 0);
    source.SetId("b1");
    source.GetWindowClasses().Add(new CWindowClass("GtkButton", 8, 0, 1))->SetId("k1");
    source.GetWindowClasses().Add(new CWindowClass("Gtk*Entry", 6, 0, 0))->SetId("k2");
    reader_.WriteGuiBuilder(source);
    const std::string text = Written();
    EXPECT_EQ(text, "<GUIBUILDER ID=\"b1\" GuiID=\"1000\" Name=\"Gtk\">\r\n"
                    "<WNDCLASS ID=\"k1\" Name=\"GtkButton\" BaseType=\"8\" Default=\"1\"/>\r\n"
                    "<WNDCLASS ID=\"k2\" Name=\"Gtk*Entry\" BaseType=\"6\"/>\r\n"
                    "</GUIBUILDER>\r\n");

    // The text just written is read back in project mode. Since the builder is not predefined, it
    // becomes a new entry.
    ASSERT_TRUE(ReadBuilders(text)) << Message();
    ASSERT_EQ(database.size(), 1u);
    const CGUIBuilder* read = database[0];
    EXPECT_EQ(std::make_tuple(read->GetId(), read->GetGuiID(), read->GetName(), read->IsPreDef()),
              std::make_tuple("b1", 1000, "Gtk", false));
    ASSERT_EQ(read->GetWindowClasses().size(), 2u);
    // Classes are compared by position, so reading must keep the written order.
    for (size_t i = 0; i < 2; ++i) {
        const CWindowClass* a = read->GetWindowClasses()[i];
        const CWindowClass* b = source.GetWindowClasses()[i];
        EXPECT_EQ(std::make_tuple(a->GetId(), a->GetName(), a->GetBaseType(), a->IsPreDef(), a->IsDefault()),
                  std::make_tuple(b->GetId(), b->GetName(), b->GetBaseType(), b->IsPreDef(), b->IsDefault()));
    }
}
