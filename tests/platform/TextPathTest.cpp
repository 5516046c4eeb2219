// Plain text paths cut where the atomic write puts its temporary file: what the file's own tests
// cannot spell without writing at the root of the file system or into a folder's name.
#include <gtest/gtest.h>

#include "platform/TextPath.h"

TEST(TextPath, APlainPathIsCutAfterItsLastSlashOnly) {
    const struct {
        const char* path;
        const char* folder;  // null: not cut
        const char* name;
    } cases[] = {
        {"/t.txt", "/", "t.txt"},
        {"a/b/t.txt", "a/b/", "t.txt"},
        {"a/", nullptr, nullptr},
        {"a//t.txt", nullptr, nullptr},
        {"t.txt", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto halves = SplitPlainTextPath(c.path);
        ASSERT_EQ(halves.has_value(), c.folder != nullptr) << c.path;
        if (!halves) continue;
        EXPECT_EQ(halves->folder, c.folder) << c.path;
        EXPECT_EQ(halves->name, c.name) << c.path;
        EXPECT_EQ(JoinTextPath(halves->folder, halves->name), c.path) << c.path;
    }
}
