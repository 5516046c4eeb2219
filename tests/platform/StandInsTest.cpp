/*
 * Tests the platform helpers: case-blind settings stores in memory and on file, atomic file
 * replacement alone and in batches, scripted answers, clipboard objects, safe file names, stored
 * path resolution and an owning pointer list. File tests each work in a fresh folder under the
 * temporary directory and count its entries to prove that no temporary file is left.
 * SetFileFaultInjector makes chosen steps ("open", "write", "sync", "close", "rename") fail, and
 * every test that installs an injector resets it to nullptr afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Clipboard.h"
#include "platform/Interaction.h"
#include "platform/ObjectList.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace fs = std::filesystem;

namespace {

// Removes any folder left by an earlier aborted run, so stale files cannot change the entry counts
// below. The process id keeps concurrent runs apart.
fs::path FreshFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("kavro_platform_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode returns CR LF and other bytes exactly as they were written.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Key and value names match regardless of case, the two hives are kept apart, and a value stored
// as a number does not read back as text.
TEST(Settings, ValuesByHiveKeyAndNameWithoutCase) {
    MemorySettings s;
    const std::string key = "SOFTWARE\\Quorvel\\KAVRO";
    EXPECT_TRUE(s.WriteNumber(SettingsHive::CurrentUser, key, "TCG_Method", 11));
    EXPECT_EQ(s.ReadNumber(SettingsHive::CurrentUser, "software\\quorvel\\kavro", "tcg_method"), 11u);
    EXPECT_FALSE(s.ReadNumber(SettingsHive::LocalMachine, key, "TCG_Method"));
    EXPECT_FALSE(s.ReadText(SettingsHive::CurrentUser, key, "TCG_Method"));  // other kind reads as absent
}

TEST(Settings, FileStoreSurvivesARestartWithAwkwardTexts) {
    fs::path dir = FreshFolder("settings");
    const std::string key = "SOFTWARE\\Quorvel\\KAVRO";
    // The value holds '=', ']', a backslash, CR LF and a bare LF, all of which a line-based file
    // of keys and names has to store without splitting or misreading them.
    const std::string awkward = "a=b]c\\d\r\ne\n";
    {
        // The user file's "user" subfolder does not exist yet, so the write has to create it to
        // succeed.
        FileSettings s(dir / "user" / "settings.txt", dir / "machine.txt");
        ASSERT_TRUE(s.WriteText(SettingsHive::CurrentUser, key, "Language", awkward));
        ASSERT_TRUE(s.WriteNumber(SettingsHive::LocalMachine, key, "Port", 4711));
    }
    FileSettings again(dir / "user" / "settings.txt", dir / "machine.txt");
    EXPECT_EQ(again.ReadText(SettingsHive::CurrentUser, key, "Language"), awkward);
    EXPECT_EQ(again.ReadNumber(SettingsHive::LocalMachine, key, "Port"), 4711u);
    fs::remove_all(dir);
}

// An unchanged value must not touch the disk, yet a value whose save failed must be saved by the
// next write of it, or the file would stay without it while the write reports success.
TEST(Settings, AnUnchangedValueIsNotWrittenAgainUnlessItsSaveFailed) {
    fs::path dir = FreshFolder("settings_unchanged");
    const fs::path user = dir / "user.txt";
    const std::string key = "SOFTWARE\\Quorvel\\KAVRO";
    int opens = 0;
    bool failOpen = false;
    // Counts only "open" steps and lets all other steps pass; failOpen switches opens to failure.
    SetFileFaultInjector([&](std::string_view step, const fs::path&) {
        if (step != "open") return true;
        ++opens;
        return !failOpen;
    });
    FileSettings s(user, dir / "machine.txt");
    // The first write opens the file once.
    EXPECT_TRUE(s.WriteText(SettingsHive::CurrentUser, key, "Format", "3"));
    // Same value under the same name spelled in another case: nothing changes, so no open happens.
    EXPECT_TRUE(s.WriteText(SettingsHive::CurrentUser, key, "FORMAT", "3"));
    // A new name with an empty value is still a change and opens the file, giving the two opens
    // checked below.
    EXPECT_TRUE(s.WriteText(SettingsHive::CurrentUser, key, "Empty", ""));  // new, though empty
    EXPECT_EQ(opens, 2);

    failOpen = true;
    // Each failed write still tries to open the file (opens 3 and 4). The second tries because the
    // first never saved, even though memory may already hold "4".
    EXPECT_FALSE(s.WriteText(SettingsHive::CurrentUser, key, "Format", "4"));
    EXPECT_FALSE(s.WriteText(SettingsHive::CurrentUser, key, "Format", "4"));
    failOpen = false;
    // The fifth open saves the value at last, and the write reports success.
    EXPECT_TRUE(s.WriteText(SettingsHive::CurrentUser, key, "Format", "4"));
    EXPECT_EQ(opens, 5);
    SetFileFaultInjector(nullptr);
    // A fresh store reading the file proves that "4" is really on disk.
    EXPECT_EQ(FileSettings(user, dir / "machine.txt").ReadText(SettingsHive::CurrentUser, key, "Format"), "4");
    fs::remove_all(dir);
}

TEST(Settings, MissingOrMangledFileReadsAsEmpty) {
    fs::path dir = FreshFolder("settings_bad");
    // The user file holds only malformed lines and the machine file does not exist. Both must read
    // as absent rather than fail or yield partial values.
    std::ofstream(dir / "user.txt") << "garbage\n[key\nname=X:1\nn=N:12abc\n=T:\n";
    FileSettings s(dir / "user.txt", dir / "none.txt");
    EXPECT_FALSE(s.ReadNumber(SettingsHive::CurrentUser, "", "n"));
    EXPECT_FALSE(s.ReadText(SettingsHive::LocalMachine, "k", "v"));
    fs::remove_all(dir);
}

TEST(AtomicFile, ReplacesTheFileWhole) {
    fs::path dir = FreshFolder("atomic");
    fs::path target = dir / "project.xml";
    ASSERT_TRUE(WriteFileAtomically(target, "first").ok);
    ASSERT_TRUE(WriteFileAtomically(target, "second").ok);
    EXPECT_EQ(ReadAll(target), "second");
    // A single entry means the temporary file was renamed away, not left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST(AtomicFile, AFailedStepLeavesTheOldFileAndNoTemporary) {
    fs::path dir = FreshFolder("atomic_fail");
    fs::path target = dir / "project.xml";
    ASSERT_TRUE(WriteFileAtomically(target, "old content").ok);
    // Each pass makes exactly one step fail. Every time, the result must carry an error text, the
    // old content must survive and only the target may remain in the folder.
    for (const char* step : {"open", "write", "sync", "close", "rename"}) {
        // The lambda captures step by reference, which is fine because the loop variable lives
        // until the injector is reset two lines later.
        SetFileFaultInjector([&](std::string_view s, const fs::path&) { return s != step; });
        FileWriteResult r = WriteFileAtomically(target, "new content");
        SetFileFaultInjector(nullptr);
        EXPECT_FALSE(r.ok) << step;
        EXPECT_FALSE(r.error.empty()) << step;
        EXPECT_EQ(ReadAll(target), "old content") << step;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << step;
    }
    // The parent folder does not exist, so the write fails even with no injector installed.
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "x.xml", "x").ok);
    fs::remove_all(dir);
}

// However the target's path is spelled, the temporary file sits beside it, and a failure names it
// as the target's folder and name with the temporary suffix.
TEST(AtomicFile, TheTemporaryFileSitsBesideTheTargetHoweverItIsSpelled) {
    fs::path dir = FreshFolder("atomic_spelling");
    fs::create_directories(dir / "sub");
    const fs::path previous = fs::current_path();
    // Making the folder the working directory lets the relative spellings "t.txt" and "./t.txt"
    // name the same file as the absolute ones.
    fs::current_path(dir);
    for (const std::string& target : {dir.string() + "/t.txt", dir.string() + "//t.txt", dir.string() + "/./t.txt",
                                     dir.string() + "/sub/../t.txt", std::string("t.txt"), std::string("./t.txt")}) {
        ASSERT_TRUE(WriteFileAtomically(target, target).ok) << target;
        EXPECT_EQ(ReadAll(dir / "t.txt"), target);
        // Two entries, t.txt and the sub folder, mean no temporary file was left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << target;

        SetFileFaultInjector([](std::string_view step, const fs::path&) { return step != "open"; });
        const FileWriteResult failed = WriteFileAtomically(target, "x");
        SetFileFaultInjector(nullptr);
        const fs::path folder = fs::path(target).parent_path();
        // The expected temporary path is the target's folder as spelled, or "." when the spelling
        // has none, joined with "t.txt.tmp". For example, both "t.txt" and "./t.txt" give
        // "./t.txt.tmp".
        const std::string temp = ((folder.empty() ? fs::path(".") : folder) / "t.txt.tmp").string();
        // 14 is the length of "cannot create ", so only that prefix and the path are compared; any
        // text after the path is ignored.
        EXPECT_EQ(failed.error.substr(0, 14 + temp.size()), "cannot create " + temp) << target;
        EXPECT_EQ(ReadAll(dir / "t.txt"), target);
    }
    // Restores the working directory before removing the folder, since the folder is still current
    // until then.
    fs::current_path(previous);
    fs::remove_all(dir);
}

// A file written in pieces becomes the target only when it is replaced; a writer dropped before,
// or one whose write failed, leaves the old file and no temporary file.
TEST(AtomicFile, AWriterInPiecesReplacesOnlyWhenAsked) {
    fs::path dir = FreshFolder("atomic_pieces");
    fs::path target = dir / "script.txt";
    ASSERT_TRUE(WriteFileAtomically(target, "old").ok);
    {
        AtomicFileWriter dropped(target);
        ASSERT_TRUE(dropped.Write("new ").ok);
        ASSERT_TRUE(dropped.Write("text").ok);
        // While the writer is open, its temporary file sits beside the target, giving two entries.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    }
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    int writes = 0;
    // Only the second "write" step fails: the first makes writes 1 and passes, the second makes it
    // 2 and fails.
    SetFileFaultInjector([&](std::string_view step, const fs::path&) { return step != "write" || ++writes < 2; });
    AtomicFileWriter failing(target);
    EXPECT_TRUE(failing.Write("new ").ok);
    EXPECT_FALSE(failing.Write("text").ok);
    SetFileFaultInjector(nullptr);
    // The injector is already reset, so this failure can only come from the writer remembering its
    // earlier one.
    EXPECT_FALSE(failing.Write("more").ok) << "a failure sticks";
    EXPECT_FALSE(failing.Replace().ok);
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.Write("new ").ok);
    ASSERT_TRUE(writer.Write("text").ok);
    ASSERT_TRUE(writer.Replace().ok);
    EXPECT_EQ(ReadAll(target), "new text");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

// The files of a batch are replaced only by ReplaceAll, each on its own: a rename that fails
// keeps that target's old file and names it, the others are replaced; a batch dropped before
// replaces nothing. No temporary file stays either way.
TEST(AtomicFile, ABatchReplacesEachFileOnItsOwnAndOnlyAtTheEnd) {
    fs::path dir = FreshFolder("atomic_batch");
    const std::vector<fs::path> targets{dir / "a.txt", dir / "b.txt", dir / "c.txt"};
    for (const fs::path& target : targets) ASSERT_TRUE(WriteFileAtomically(target, "old").ok);
    // Each writer has written "new" but not replaced its target. The batch takes ownership along
    // with the message it reports if that file fails.
    const auto add = [](ReplacementBatch& batch, const fs::path& target) {
        auto writer = std::make_unique<AtomicFileWriter>(target);
        ASSERT_TRUE(writer->Write("new").ok);
        batch.Add(std::move(writer), target.filename().string() + " failed");
    };
    {
        ReplacementBatch dropped;
        for (const fs::path& target : targets) add(dropped, target);
    }
    for (const fs::path& target : targets) EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);

    ReplacementBatch batch;
    for (const fs::path& target : targets) add(batch, target);
    for (const fs::path& target : targets) EXPECT_EQ(ReadAll(target), "old");
    // Only the rename onto b.txt fails, and the other two go through.
    SetFileFaultInjector([&](std::string_view step, const fs::path& target) {
        return step != "rename" || target != targets[1];
    });
    // ReplaceAll returns the messages of just the files that failed, here b's alone.
    EXPECT_EQ(batch.ReplaceAll(), std::vector<std::string>{"b.txt failed"});
    SetFileFaultInjector(nullptr);
    EXPECT_EQ(ReadAll(targets[0]), "new");
    EXPECT_EQ(ReadAll(targets[1]), "old");
    EXPECT_EQ(ReadAll(targets[2]), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
    fs::remove_all(dir);
}

TEST(Interaction, ScriptedAnswersInOrderThenTheDefault) {
    ScriptedInteraction s;
    s.answers = {MessageAnswer::No};
    // The first Ask uses the one scripted answer; the second finds none left and returns the
    // default it was given.
    EXPECT_EQ(s.Ask("first?", MessageButtons::YesNo, MessageAnswer::Yes), MessageAnswer::No);
    EXPECT_EQ(s.Ask("second?", MessageButtons::YesNo, MessageAnswer::Yes), MessageAnswer::Yes);
    s.Inform("done");
    // Texts records every question and message in the order they were shown.
    EXPECT_EQ(s.Texts(), (std::vector<std::string>{"first?", "second?", "done"}));
    s.paths = {std::string("/tmp/a.xml")};
    EXPECT_EQ(s.AskForPath({}), "/tmp/a.xml");
    // Each queued path is handed out once; after that AskForPath returns nullopt.
    EXPECT_EQ(s.AskForPath({}), std::nullopt);
}

TEST(Clipboard, OnlyTheWritingProcessGetsTheObjectBack) {
    int object = 5;
    PutClipboardObject("CF_KAVRO_TASK_COPY", &object);
    EXPECT_EQ(GetClipboardObject("CF_KAVRO_TASK_COPY"), &object);
    EXPECT_EQ(GetClipboardObject("CF_KAVRO_TASK_CUT"), nullptr);
    SetClipboardText("CF_KAVRO_TASK_COPY", "1:12345");  // another process
    // Text in that format that this process did not put there, well-formed or not, yields no
    // object.
    EXPECT_EQ(GetClipboardObject("CF_KAVRO_TASK_COPY"), nullptr);
    SetClipboardText("CF_KAVRO_TASK_COPY", "garbage");
    EXPECT_EQ(GetClipboardObject("CF_KAVRO_TASK_COPY"), nullptr);
    ClearClipboard();
    // After ClearClipboard, the format reads as an empty string.
    EXPECT_EQ(GetClipboardText("CF_KAVRO_TASK_COPY"), "");
}

TEST(Paths, SafeFileNamesStayInsideTheirFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"Login", "Login"}, {"a/b", "a_b"},   {"a\\b", "a_b"}, {"..", "_"},
        {".", "_"},         {"", "_"},        {"x\ty", "x_y"}, {std::string("n\0ul", 4), "n_ul"},
        {"../../etc", ".._.._etc"},
        // What the file systems and project files the scripts go to cannot hold in a name.
        {"Shop \"<v2>\"", "Shop __v2__"},
    };
    // Separators, control bytes and characters a file name cannot hold become '_'. ".", ".." and
    // an empty name become "_", so the result always names a file inside its folder.
    for (const auto& [name, safe] : cases) EXPECT_EQ(MakeSafeFileName(name), safe) << name;
}

TEST(Paths, StoredPathsResolveAgainstTheNamingFile) {
    // Stored paths resolve against the naming file's folder, with backslashes read as separators
    // and ".." applied. Absolute and drive-letter paths are kept as they are, apart from their
    // separators.
    EXPECT_EQ(ResolveStoredPath("lib\\Lib.xml", "/p/main/Proj.xml"), fs::path("/p/main/lib/Lib.xml"));
    EXPECT_EQ(ResolveStoredPath("../Lib.xml", "/p/main/Proj.xml"), fs::path("/p/Lib.xml"));
    EXPECT_EQ(ResolveStoredPath("/abs/Lib.xml", "/p/main/Proj.xml"), fs::path("/abs/Lib.xml"));
    EXPECT_EQ(ResolveStoredPath("C:\\x\\Lib.xml", "/p/Proj.xml"), fs::path("C:/x/Lib.xml"));
}

namespace {
// Counts living objects in an int owned by the test, so the test can see which objects the list
// deleted.
struct Counted {
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() { --alive_; }
    int& alive_;
};
}  // namespace

TEST(OwningList, OwnsWhatItHoldsUntilReleased) {
    int alive = 0;
    Counted* kept = nullptr;
    {
        OwningList<Counted> list;
        Counted* a = list.Add(new Counted(alive));
        list.Add(new Counted(alive));
        kept = list.InsertAt(0, new Counted(alive));
        EXPECT_EQ(list.IndexOf(kept), 0);
        // Release hands ownership back without deleting; a second release of the same pointer
        // finds nothing and returns false.
        EXPECT_TRUE(list.Release(kept));
        EXPECT_FALSE(list.Release(kept));
        EXPECT_TRUE(list.Delete(a));
        // Two are alive: the released one, still alive, and the one the list still holds; only a
        // was deleted.
        EXPECT_EQ(alive, 2);
        OwningList<Counted> moved = std::move(list);
        // The moved-from list is left empty and still usable.
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(moved.size(), 1u);
    }
    // Destroying moved deleted the one object it held; kept lives until the test deletes it.
    EXPECT_EQ(alive, 1);
    delete kept;
    EXPECT_EQ(alive, 0);
}
