#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "persistence/AppendedText.h"

// Pieces are copied by length class (a few bytes, up to 8, up to 16, longer), and the room moves
// when it grows: every length and every growth must keep all bytes.
TEST(AppendedText, PiecesOfEveryLengthKeepTheirBytesAcrossGrowth) {
    AppendedText text;
    std::string expected;
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string piece;
        for (std::size_t i = 0; i < length; ++i) piece += static_cast<char>('a' + (i + length) % 26);
        char* end = PutPieces(text.Extend(piece.size() + 3), "<", piece, "/>");
        expected += "<" + piece + "/>";
        ASSERT_EQ(end, text.data() + text.size());
    }
    ASSERT_GT(expected.size(), 256u);  // past the first room
    EXPECT_EQ(std::string(text.data(), text.size()), expected);

    text.clear();
    PutPieces(text.Extend(2), "ok");
    EXPECT_EQ(std::string(text.data(), text.size()), "ok");
}

// A writer drops the front that went out and keeps filling behind what stayed: nothing, one
// byte, all but one byte and all of it, on an empty text and on one that has grown.
TEST(AppendedText, DroppingTheFrontKeepsTheRestAtTheFrontAndItsRoom) {
    AppendedText empty;
    empty.DropFront(0);
    EXPECT_EQ(empty.size(), 0u);
    PutPieces(empty.Extend(3), "new");
    EXPECT_EQ(std::string(empty.data(), empty.size()), "new");

    std::string whole;
    for (int i = 0; i < 100; ++i) whole += "piece " + std::to_string(i) + ";";
    ASSERT_GT(whole.size(), 256u);  // past the first room
    for (const std::size_t dropped : {std::size_t{0}, std::size_t{1}, whole.size() - 1, whole.size()}) {
        AppendedText text;
        PutPiece(text.Extend(whole.size()), whole);
        const std::size_t capacity = text.capacity();
        text.DropFront(dropped);
        EXPECT_EQ(std::string(text.data(), text.size()), whole.substr(dropped)) << dropped;
        EXPECT_EQ(text.capacity(), capacity) << dropped;
        PutPieces(text.Extend(4), "next");
        EXPECT_EQ(std::string(text.data(), text.size()), whole.substr(dropped) + "next") << dropped;
    }
}

// A writer takes room, fills what it needs of it (none, part or all) and says where it stopped:
// the text keeps what was filled, and the bytes past the end that may be read hold NUL whatever
// the writer left there, in room just grown as in room taken before.
TEST(AppendedText, RoomFilledInPartKeepsWhatWasFilledAndNoScratchPastTheEnd) {
    AppendedText text;
    std::string expected;
    for (const std::size_t taken : {0, 1, 15, 16, 17, 300, 1000, 5000}) {
        for (const std::size_t filled : {std::size_t{0}, taken / 2, taken}) {
            const std::size_t capacity = text.capacity();
            char* room = text.Room(taken);
            ASSERT_EQ(room, text.data() + text.size());
            ASSERT_GE(text.capacity() - text.size(), taken + AppendedText::kReadable);
            std::memset(room, '#', taken + AppendedText::kReadable);  // the writer's scratch
            std::string piece;
            for (std::size_t i = 0; i < filled; ++i) piece += static_cast<char>('a' + (i + taken) % 26);
            PutPiece(room, piece);
            text.Filled(room + filled);
            expected += piece;
            ASSERT_EQ(std::string(text.data(), text.size()), expected) << taken << " " << filled;
            EXPECT_EQ(std::string(text.data() + text.size(), AppendedText::kReadable),
                      std::string(AppendedText::kReadable, '\0'))
                << taken << " " << filled << (text.capacity() > capacity ? " grown" : "");
        }
    }
}
