/*
 * Tests that project files are opened, written and read back through a RecordingReader in the
 * persistence fixture, with interaction_ giving the scripted answers and dialog paths and
 * recording each message and file dialog. A file missing for reading leads to a Yes/No question
 * that offers a search for it. Failed reads give W0857 or W0882, failed writes W0856 or W0881.
 * SaveWithName writes in a fixed order: open for writing, build the document, flush it, then write
 * the footer. ParseFile then reads the file back, and events records each start element with its
 * parent and attributes.
 */
#include <gtest/gtest.h>

#include "model/FileKav.h"
#include "PersistenceFixture.h"
#include "RecordingReader.h"
#include "tests/support/FileModes.h"
#include "WrittenFiles.h"

namespace fs = std::filesystem;

namespace {

// Fixture whose reader_ both writes files and records, in events, what a later ParseFile reads.
class FileAccessTest : public PersistenceTest {
protected:
    // Writes a project file whose body is one PROJECT element with the given name.
    bool SaveWithName(const fs::path& path, const std::string& name) {
        std::string used;
        // The true argument opens the file for writing, as the W0856 and W0881 tests show, so a
        // failure here means nothing was built.
        if (!reader_.OpenProjectFile(path.string(), true, used)) return false;
        CXMLInterface& xml = reader_.Builder();
        // The document is set before the first element is appended, so the PROJECT element becomes
        // its body.
        xml.SetDocument();
        xml.AppendElement("PROJECT", "");
        xml.SetAttribute("Name", name);
        std::string unused;
        // With true the builder's text goes to the file; the string passed is not used in this
        // mode.
        reader_.FlushDocument(true, unused);
        // WriteFooter(true) completes the file; the abandoned write below passes false and leaves
        // the previous file in place.
        return reader_.WriteFooter(true);
    }

    RecordingReader reader_;
};

}  // namespace

TEST_F(FileAccessTest, AMissingFileDeclinedGivesW0857) {
    const std::string path = (folder_ / "missing.xml").string();
    // The Q0049 question is answered No, so no file dialog opens and the read fails with W0857.
    interaction_->answers = {MessageAnswer::No};
    CFileKav file("", path, path);
    EXPECT_FALSE(reader_.ParseFile(&file, "UTF-8", CXMLDataManager::StandardHandlers()));
    EXPECT_EQ(Message(), "Could not open file '" + path + "' for reading! [W0857]");
    ASSERT_EQ(interaction_->messages.size(), 1u);
    EXPECT_EQ(interaction_->messages[0].text,
              "File '" + path + "' not found!\nDo you want to search for the correct path? [Q0049]");
    EXPECT_EQ(interaction_->messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(interaction_->messages[0].icon, MessageIcon::Question);
    EXPECT_TRUE(interaction_->pathRequests.empty());
}

TEST_F(FileAccessTest, AFileLocatedElsewhereIsReadAndTheEntryTakesItsPath) {
    const std::string missing = (folder_ / "old" / "Lib.xml").string();
    const std::string moved = WriteFile("new/Lib.xml", "<KAVRO_DATA/>");
    const std::string stillMissing = (folder_ / "nowhere.xml").string();
    // The first choice is missing as well: the question comes again, for the new path.
    interaction_->answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    // The dialog hands out these paths in order: first one that is also missing, then the moved
    // file.
    interaction_->paths = {stillMissing, moved};

    // Both the stored path and the full path point at the missing file; after the read, each must
    // name the moved file.
    CFileKav file("Lib", "old/Lib.xml", missing);
    const fs::path workingDirectory = fs::current_path();
    ASSERT_TRUE(reader_.ParseFile(&file, "UTF-8", CXMLDataManager::StandardHandlers())) << Message();
    EXPECT_EQ(file.GetFullPath(), moved);
    EXPECT_EQ(file.GetPath(), moved);
    // The moved file holds only an empty KAVRO_DATA, so one start event with no parent is the
    // whole read.
    EXPECT_EQ(reader_.events, std::vector<std::string>{"start KAVRO_DATA in ''"});

    ASSERT_EQ(interaction_->pathRequests.size(), 2u);
    const FileDialogRequest& dialog = interaction_->pathRequests[0];
    EXPECT_EQ(dialog.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(dialog.title, "Open File");
    EXPECT_EQ(dialog.filter, "XML Files (*.xml)|*.xml|All files (*.*)|*.*||");
    // The first dialog opens at the path that could not be found.
    EXPECT_EQ(dialog.initialPath, missing);
    EXPECT_EQ(interaction_->messages[1].text,
              "File '" + stillMissing + "' not found!\nDo you want to search for the correct path? [Q0049]");
    EXPECT_EQ(fs::current_path(), workingDirectory);  // never changed: paths resolve against files
}

TEST_F(FileAccessTest, ACancelledDialogOrAFolderGivesW0857) {
    const std::string missing = (folder_ / "gone.xml").string();
    // Yes is answered but no dialog path is queued, so the search yields nothing and the open
    // fails with W0857.
    interaction_->answers = {MessageAnswer::Yes};
    std::string used;
    EXPECT_FALSE(reader_.OpenProjectFile(missing, false, used));
    EXPECT_EQ(Message(), "Could not open file '" + missing + "' for reading! [W0857]");

    // A folder given as the path fails in the same way.
    EXPECT_FALSE(reader_.OpenProjectFile(folder_.string(), false, used));
    EXPECT_EQ(Message(), "Could not open file '" + folder_.string() + "' for reading! [W0857]");
}

TEST_F(FileAccessTest, AnUnreadableFileGivesW0882) {
    const std::string path = WriteFile("locked.xml", "<a/>");
    // Removing every permission makes the file exist but unreadable, which gives W0882 rather than
    // W0857.
    fs::permissions(path, fs::perms::none);
    BoundByFileModes([&] {
        std::string used;
        EXPECT_FALSE(reader_.OpenProjectFile(path, false, used));
        EXPECT_EQ(Message(), "Cannot open file '" + path + "': Access denied! [W0882]");
    });
}

TEST_F(FileAccessTest, AWrittenFileHasTheRootTagsAndLoadsAgain) {
    const fs::path path = folder_ / "Demo.xml";
    ASSERT_TRUE(SaveWithName(path, "Demo")) << Message();
    // The file is the written header, the one element ending in CRLF, and the written footer.
    EXPECT_EQ(ReadFile(path), kWrittenHeader + "<PROJECT Name=\"Demo\"/>\r\n" + kWrittenFooter);

    CFileKav file("", path.string(), path.string());
    ASSERT_TRUE(reader_.ParseFile(&file, "UTF-8", CXMLDataManager::StandardHandlers())) << Message();
    // The last start event shows PROJECT inside KAVRO_DATA, so the header supplies the root
    // element the reader expects.
    EXPECT_EQ(reader_.events.back(), "start PROJECT in 'KAVRO_DATA' Name=Demo");
}

// Whatever a value holds, the file written must load again and give back the value, up to the
// characters that XML cannot carry.
TEST_F(FileAccessTest, AnyValueWrittenReadsBack) {
    // Bytes 1 to 255 in one value. The expected text turns control bytes other than tab, LF and CR
    // into spaces and keeps ASCII as it is. It replaces each byte above 0x7F with the three-byte
    // replacement sequence; for example, 0x07 becomes ' ', 0x41 stays 'A' and 0xC3 becomes EF BF
    // BD.
    std::string everyByte, everyByteRead;
    for (int c = 1; c < 256; ++c) {
        everyByte += static_cast<char>(c);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            everyByteRead += ' ';
        else if (c < 0x80)
            everyByteRead += static_cast<char>(c);
        else
            everyByteRead += "\xEF\xBF\xBD";  // each byte above 0x7F alone is invalid UTF-8
    }
    // Value and expected read-back pairs. CDATA markers, quotes, markup characters and line ends
    // come back unchanged. NUL and BEL each become a space. The first three-byte sequence becomes
    // one space, while the four-byte character after it stays.
    const std::pair<std::string, std::string> cases[] = {
        {"<![CDATA[x", "<![CDATA[x"},
        {"<![CDATA[a]]>", "<![CDATA[a]]>"},
        {"q\"a'<>&\r\n\tz", "q\"a'<>&\r\n\tz"},
        {std::string("nul\0bell\a", 9), "nul bell "},
        {"\xEF\xBF\xBE\xF0\x9F\x98\x80", " \xF0\x9F\x98\x80"},
        {everyByte, everyByteRead},
    };
    for (const auto& [value, expected] : cases) {
        // Each case overwrites the same file, and events is cleared so that back() belongs to this
        // case's read.
        const fs::path path = folder_ / "values.xml";
        ASSERT_TRUE(SaveWithName(path, value)) << Message();
        reader_.events.clear();
        CFileKav file("", path.string(), path.string());
        ASSERT_TRUE(reader_.ParseFile(&file, "UTF-8", CXMLDataManager::StandardHandlers())) << Message();
        EXPECT_EQ(reader_.events.back(), "start PROJECT in 'KAVRO_DATA' Name=" + expected);
    }
}

TEST_F(FileAccessTest, WritingIntoAMissingFolderGivesW0856AndCreatesNothing) {
    const fs::path path = folder_ / "no" / "such" / "P.xml";
    std::string used;
    EXPECT_FALSE(reader_.OpenProjectFile(path.string(), true, used));
    EXPECT_EQ(Message(), "Could not open file '" + path.string() + "' for writing! [W0856]");
    // The failed open must not create the missing folders.
    EXPECT_FALSE(fs::exists(folder_ / "no"));
}

TEST_F(FileAccessTest, AFailedOrAbandonedWriteLeavesThePreviousFile) {
    const fs::path path = folder_ / "P.xml";
    ASSERT_TRUE(SaveWithName(path, "first"));
    const std::string before = ReadFile(path);

    // The injector is asked for each file step by name and returns true for every step except
    // "rename". The save under this setting must fail with W0856.
    SetFileFaultInjector([](std::string_view step, const fs::path&) { return step != "rename"; });
    EXPECT_FALSE(SaveWithName(path, "second"));
    EXPECT_EQ(Message(), "Could not open file '" + path.string() + "' for writing! [W0856]");
    // The injector is removed before the file is checked and the next write starts.
    SetFileFaultInjector(nullptr);
    EXPECT_EQ(ReadFile(path), before);

    std::string used;
    ASSERT_TRUE(reader_.OpenProjectFile(path.string(), true, used));
    reader_.Builder().AppendElement("PROJECT", "");
    // An open, a built element and WriteFooter(false) abandon the write. The old file keeps its
    // bytes, and the folder still holds only P.xml.
    EXPECT_TRUE(reader_.WriteFooter(false));
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FileAccessTest, AWriteProtectedFolderGivesW0881) {
    const fs::path locked = folder_ / "locked";
    fs::create_directories(locked);
    // Read and execute but no write permission on the folder gives W0881, not W0856.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    BoundByFileModes([&] {
        std::string used;
        EXPECT_FALSE(reader_.OpenProjectFile((locked / "P.xml").string(), true, used));
        EXPECT_EQ(Message(), "Can not write file '" + (locked / "P.xml").string() + "': Access denied! [W0881]");
    });
    // Full permission is restored after the checks, outside BoundByFileModes.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(FileAccessTest, TextModeCollectsTheElementsWithoutTheRootTags) {
    CXMLInterface& xml = reader_.Builder();
    std::string out = "kept ";
    xml.AppendElement("PROJECT", "");
    // With false nothing is opened. Each flush appends the built elements, each with a trailing
    // CRLF and without header or root tags, to what out already holds.
    reader_.FlushDocument(false, out);
    xml.AppendElement("REQ", "");
    reader_.FlushDocument(false, out);
    EXPECT_EQ(out, "kept <PROJECT/>\r\n<REQ/>\r\n");
    // A text-mode flush leaves the builder's document empty, so the next flush holds only the
    // elements appended since.
    EXPECT_EQ(xml.GetDocumentText(), "");
}
