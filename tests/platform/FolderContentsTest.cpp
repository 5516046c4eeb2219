/*
 * Checks DeleteFolderContents on a real tree under the temporary directory. The named folder is
 * emptied but kept, and a symlink inside it is removed without touching the folder or file it
 * points to. A missing, empty or relative path removes nothing. The fixture builds the tree before
 * each test and removes it afterwards, and every call is expected to return 1, even when nothing
 * is deleted.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/FolderContents.h"

namespace fs = std::filesystem;

namespace {

class FolderContentsTest : public ::testing::Test {
protected:
    void SetUp() override { MakeTree(); }
    void TearDown() override { fs::remove_all(root_); }

    void MakeTree() {
        // The process id keeps this tree apart from another process's tree, and removing it first
        // clears anything an earlier run left behind.
        root_ = fs::temp_directory_path() / ("kavro_folder_contents_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "out" / "sub" / "deeper");
        fs::create_directories(root_ / "elsewhere");
        std::ofstream(root_ / "out" / "a.txt") << "a";
        std::ofstream(root_ / "out" / "sub" / "b.txt") << "b";
        std::ofstream(root_ / "out" / "sub" / "deeper" / "c.txt") << "c";
        std::ofstream(root_ / "elsewhere" / "keep.txt") << "keep";
        // out/link points to elsewhere, so a deletion that followed links would lose keep.txt.
        fs::create_directory_symlink(root_ / "elsewhere", root_ / "out" / "link");
    }
    fs::path root_;
};

}  // namespace

TEST_F(FolderContentsTest, EmptiesTheFolderButKeepsItAndWhatLinksPointTo) {
    // The tree is rebuilt for each suffix, since the previous call emptied out; a trailing
    // separator, doubled or as a backslash, must still name the same folder.
    for (const std::string suffix : {"", "/", "//", "\\"}) {
        MakeTree();
        EXPECT_EQ(DeleteFolderContents((root_ / "out").string() + suffix), 1);
        EXPECT_TRUE(fs::is_directory(root_ / "out")) << suffix;
        EXPECT_TRUE(fs::is_empty(root_ / "out")) << suffix;
        EXPECT_TRUE(fs::exists(root_ / "elsewhere" / "keep.txt")) << suffix;
    }
}

TEST_F(FolderContentsTest, AMissingEmptyOrRelativeFolderDeletesNothing) {
    EXPECT_EQ(DeleteFolderContents((root_ / "missing").string()), 1);
    // Run from inside the tree, so that a fault would show as lost files rather than harm.
    fs::path previous = fs::current_path();
    fs::current_path(root_ / "out");
    // Relative paths, including the empty one and the current folder, are refused, so a.txt and
    // the nested c.txt survive.
    for (const char* folder : {"", "sub", "."}) EXPECT_EQ(DeleteFolderContents(folder), 1) << folder;
    fs::current_path(previous);
    EXPECT_TRUE(fs::exists(root_ / "out" / "a.txt"));
    EXPECT_TRUE(fs::exists(root_ / "out" / "sub" / "deeper" / "c.txt"));
}

// More entries than one read of a folder brings, at the top and below it, links to a folder and
// to a file among them: all go, and what the links point to stays.
TEST_F(FolderContentsTest, EmptiesFoldersLargerThanOneReadOfThem) {
    const std::string longName(60, 'n');
    for (const fs::path& folder : {root_ / "out", root_ / "out" / "sub" / "many"}) {
        fs::create_directories(folder);
        for (int i = 0; i < 700; ++i) std::ofstream(folder / (longName + std::to_string(i))) << i;
    }
    for (int i = 0; i < 300; ++i) fs::create_directories(root_ / "out" / ("test_" + std::to_string(i)) / "Action1");
    fs::create_symlink(root_ / "elsewhere" / "keep.txt", root_ / "out" / "sub" / "many" / "file_link");
    fs::create_directory_symlink(root_ / "elsewhere", root_ / "out" / "sub" / "many" / "folder_link");
    EXPECT_EQ(DeleteFolderContents((root_ / "out").string()), 1);
    EXPECT_TRUE(fs::is_directory(root_ / "out"));
    EXPECT_TRUE(fs::is_empty(root_ / "out"));
    EXPECT_TRUE(fs::exists(root_ / "elsewhere" / "keep.txt"));
}
