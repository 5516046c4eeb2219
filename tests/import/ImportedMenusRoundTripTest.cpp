// What the imports give menu bars and menu items survives saving and loading: the project an
// import leaves is saved, loaded and saved again, and both saves are the same bytes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "conversion/uft/QTP.h"
#include "import/java/JavaGuiImport.h"
#include "model/ShellServices.h"
#include "model/windows/WindowTypes.h"
#include "persistence/XMLDataManager.h"
#include "platform/Progress.h"
#include "tests/import/SavedProjectFixture.h"

namespace {

// One .kvj object line: depth TABs, then the fields joined by the 0xB6 separator.
std::string KvjLine(std::initializer_list<std::string> fields, int depth = 0) {
    std::string line(static_cast<size_t>(depth), '\t');
    for (const std::string& field : fields) line += field + '\xB6';
    line.back() = '\r';
    return line + "\n";
}

class ImportedMenusRoundTrip : public SavedProjectTest {
protected:
    // The project's window of that type and class, or null.
    static const CWindowKav* Find(CApplicationKav& project, int type, const std::string& className) {
        for (const CWindowKav* window : project.GetWindowList().Snapshot())
            if (window->GetType() == type && window->GetClass() == className) return window;
        return nullptr;
    }
};

TEST_F(ImportedMenusRoundTrip, MenusKeepWhatTheImportsGaveThem) {
    // A frame with a menu bar, a pop-up menu item and two items under it; then a menu bar of its
    // own as a second tree, which the import opens by caption.
    const std::string kvj = folder.Write(
        "gui.kvj", "KAVRO Java GUI Spy 1.0\r\n" +
                       KvjLine({"mainwindow", "frame", "javax.swing.JFrame", "Editor", "0", "0", "400", "300", "1", "1"}) +
                       KvjLine({"menu", "bar", "javax.swing.JMenuBar"}, 1) +
                       KvjLine({"menuitem", "file", "javax.swing.JMenu", "&File", "1", "1", "0"}, 2) +
                       KvjLine({"menuitem", "wrap", "JCheckBoxMenuItem", "Wrap", "0", "0", "0"}, 3) +
                       KvjLine({"menuitem", "line", "javax.swing.JSeparator", "", "1", "0", "1"}, 3) +
                       KvjLine({"menu", "popup", "javax.swing.JPopupMenu"}));
    ASSERT_TRUE(ImportJavaGuiFile(kvj)) << GetGlobalMessageBuffer();
    const std::string uft = WriteUft(
        "repository.xml",
        "<qtpRep:Object Class=\"Window\" Name=\"Main\"><qtpRep:Properties>"
        "<qtpRep:Property Name=\"width\" Type=\"NUMBER\"><qtpRep:Value>400</qtpRep:Value></qtpRep:Property>"
        "<qtpRep:Property Name=\"height\" Type=\"NUMBER\"><qtpRep:Value>300</qtpRep:Value></qtpRep:Property>"
        "</qtpRep:Properties><qtpRep:ChildObjects>"
        "<qtpRep:Object Class=\"WinMenu\" Name=\"Menu\"><qtpRep:Properties/><qtpRep:ChildObjects/></qtpRep:Object>"
        "</qtpRep:ChildObjects></qtpRep:Object>\n");
    ASSERT_EQ(ImportUft(uft), 1) << GetGlobalMessageBuffer();

    const std::string first = Save(app, "first.xml");
    const std::string saved = ScratchFolder::Read(first);
    for (const char* written : {"Class=\"javax.swing.JMenuBar\"", "Class=\"JCheckBoxMenuItem\"", "Caption=\"Menu\""})
        EXPECT_NE(saved.find(written), std::string::npos) << written;

    CApplicationKav loaded;
    ASSERT_EQ(Load(first, loaded), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(ScratchFolder::Read(Save(loaded, "second.xml")), saved);

    for (const CWindowKav* imported : app.GetWindowList().Snapshot()) {
        const CWindowKav* again = loaded.GetWindowList().FindByID(imported->GetInternalID());
        ASSERT_NE(again, nullptr) << imported->GetName();
        EXPECT_TRUE(again->IsEqual(imported)) << imported->GetName();
    }
    const CWindowKav* popup = Find(loaded, kWndMenu, "javax.swing.JPopupMenu");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMethod(), 1);
    const CWindowKav* uftMenu = Find(loaded, kWndMenu, "");
    ASSERT_NE(uftMenu, nullptr);
    EXPECT_EQ(uftMenu->GetCaption(), "Menu");
    ASSERT_NE(Find(loaded, kWndMenuItem, "JCheckBoxMenuItem"), nullptr);
}

}  // namespace
