#include <gtest/gtest.h>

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
