// The one writer of converter files: encodings, line ends and the atomic replacement.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "conversion/framework/ScriptFile.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage1252.h"
#include "platform/TextUtil.h"

namespace {

using ScriptFileTest = ConversionTest;

TEST_F(ScriptFileTest, Utf16FilesStartWithTheMarkAndKeepLineEndsAsWritten) {
    ScriptFile file(folder_ / "a.txt", ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    file.WriteLine("é€");
    file.Write("x\n𝄞");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadBytes(folder_ / "a.txt"),
              std::string("\xFF\xFE\xE9\x00\xAC\x20\r\x00\n\x00x\x00\n\x00\x34\xD8\x1E\xDD", 18));
}

// Invalid sequences cut short by ASCII, at the start and at the end, lone continuation bytes,
// encoded surrogates and overlong forms: each file holds what the shared decoder makes of it.
TEST_F(ScriptFileTest, Utf16AndUtf8FilesHoldTheDecodersReadingOfAnyText) {
    const std::string texts[] = {"",
                                 "plain",
                                 "é€𝄞",
                                 "a\xC3(b\xE2\x82" "c\xF0\x9D\x84" "d",
                                 "\x80\xBF x \xFE\xFF",
                                 "\xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80",
                                 "end \xE2\x82",
                                 "\xC3\xA9\xC3",
                                 // ASCII read eight bytes at a time, up to and around the others
                                 "0123456789abcdef\x80",
                                 "0123456\xC3\xA9" "89abcdefgh\xE2\x82" "0123456789",
                                 "longer ascii text\xC3(then more ascii text \xF0\x9D\x84\x9E done"};
    for (const std::string& text : texts) {
        ScriptFile utf16(folder_ / "u16.txt", ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
        utf16.Write(text);
        ASSERT_TRUE(utf16.Commit());
        EXPECT_EQ(ReadBytes(folder_ / "u16.txt"), "\xFF\xFE" + Utf8ToUtf16LittleEndian(text)) << text;
        ScriptFile utf8(folder_ / "u8.txt", ScriptEncoding::Utf8, LineEnd::Lf);
        utf8.Write(text);
        ASSERT_TRUE(utf8.Commit());
        EXPECT_EQ(ReadBytes(folder_ / "u8.txt"), SanitizeUtf8(text)) << text;
    }
}

TEST_F(ScriptFileTest, Windows1252WritesOneBytePerCharacterAndCountsThoseItCannotHold) {
    ScriptFile file(folder_ / "a.t", ScriptEncoding::Windows1252, LineEnd::CrLf);
    file.WriteLine("Größe ÿ");
    file.WriteText("€ „…“ – Ω 𝄞 end\nlast");
    int replaced = -1;
    ASSERT_TRUE(file.Commit(&replaced));
    EXPECT_EQ(ReadBytes(folder_ / "a.t"), "Gr\xF6\xDF" "e \xFF\r\n\x80 \x84\x85\x93 \x96 ? ? end\r\nlast");
    EXPECT_EQ(replaced, 2) << "a surrogate pair is one character";

    // Each byte is written for the character the code page reads it as; a control character of
    // 0x80 to 0x9F that the code page gives another character to has no byte.
    int c1 = 0;
    for (int byte = 0; byte < 0x100; ++byte) {
        std::string one;
        EXPECT_EQ(AppendEncoded(one, Utf16ToUtf8(std::u16string(1, Windows1252Char(static_cast<unsigned char>(byte)))),
                                ScriptEncoding::Windows1252),
                  0);
        EXPECT_EQ(one, std::string(1, static_cast<char>(byte))) << byte;
        std::string control;
        AppendEncoded(control, Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(byte))), ScriptEncoding::Windows1252);
        if (control == "?" && byte != '?') ++c1;
    }
    EXPECT_EQ(c1, 27) << "0x80 to 0x9F but the five bytes the code page leaves unassigned";

    ScriptFile lf(folder_ / "b.t", ScriptEncoding::Windows1252, LineEnd::Lf);
    lf.WriteLine("a");
    ASSERT_TRUE(lf.Commit());
    EXPECT_EQ(ReadBytes(folder_ / "b.t"), "a\n");
}

// A text of a megabyte goes out in pieces while it is written. Whatever the pieces' ends cut
// (a character, an invalid sequence, a surrogate pair), each file holds the encoding of the
// whole text, and the characters an 8-bit file cannot hold are counted once.
TEST_F(ScriptFileTest, ALargeTextWrittenInPiecesHoldsTheEncodingOfTheWhole) {
    const std::string units[] = {"line of ASCII text\n", "é", "€", "𝄞", "\xE2\x82", "\xC3(", "\x80", "x\xF0\x9D\x84"};
    std::vector<std::string> writes;
    std::string whole;
    for (size_t i = 0; whole.size() < 1'100'000; ++i) {
        // Writes of changing lengths, so that the pieces end at every kind of place.
        std::string text;
        for (size_t k = 0; k <= i % 13; ++k) text += units[(i + k * 3) % std::size(units)];
        whole += text;
        writes.push_back(std::move(text));
    }
    for (const ScriptEncoding encoding : {ScriptEncoding::Utf8, ScriptEncoding::Utf16LeWithBom, ScriptEncoding::Windows1252}) {
        ScriptFile file(folder_ / "large.txt", encoding, LineEnd::Lf);
        for (const std::string& text : writes) file.Write(text);
        EXPECT_EQ(file.Size(), whole.size());
        int replaced = -1;
        ASSERT_TRUE(file.Commit(&replaced));
        std::string expected = encoding == ScriptEncoding::Utf16LeWithBom ? "\xFF\xFE" : "";
        const int expectedReplaced = AppendEncoded(expected, whole, encoding);
        EXPECT_TRUE(ReadBytes(folder_ / "large.txt") == expected) << static_cast<int>(encoding);
        EXPECT_EQ(replaced, expectedReplaced);
    }
    EXPECT_EQ(FilesBelow(folder_), std::vector<std::string>{"large.txt"});
}

// Pieces of ASCII alone go out as they stand in the 8-bit file; the UTF-16 file's room, kept
// from piece to piece, holds the mark once and never more than the piece just encoded.
TEST_F(ScriptFileTest, PiecesOfAsciiAndOfOtherCharactersFollowingEachOtherHoldTheWhole) {
    const std::string ascii = "0123456789abcdef\n";
    for (const ScriptEncoding encoding : {ScriptEncoding::Utf8, ScriptEncoding::Utf16LeWithBom, ScriptEncoding::Windows1252}) {
        ScriptFile file(folder_ / "mixed.txt", encoding, LineEnd::Lf);
        std::string whole;
        const auto write = [&](const std::string& text, size_t times) {
            for (size_t i = 0; i < times; ++i) file.Write(text);
            for (size_t i = 0; i < times; ++i) whole += text;
        };
        write(ascii, 40'000);
        write("\xE2\x82\xAC \xCE\xA9 ", 1);
        write(ascii, 20'000);
        write("\xC3\xA4", 1);
        int replaced = -1;
        ASSERT_TRUE(file.Commit(&replaced));
        std::string expected = encoding == ScriptEncoding::Utf16LeWithBom ? "\xFF\xFE" : "";
        const int expectedReplaced = AppendEncoded(expected, whole, encoding);
        EXPECT_TRUE(ReadBytes(folder_ / "mixed.txt") == expected) << static_cast<int>(encoding);
        EXPECT_EQ(replaced, expectedReplaced);
    }
}

TEST_F(ScriptFileTest, AFailedCommitLeavesThePreviousFile) {
    ScriptFile first(folder_ / "a.txt", ScriptEncoding::Windows1252, LineEnd::CrLf);
    first.Write("old");
    ASSERT_TRUE(first.Commit());
    SetFileFaultInjector([](std::string_view step, const std::filesystem::path&) { return step != "write"; });
    ScriptFile second(folder_ / "a.txt", ScriptEncoding::Windows1252, LineEnd::CrLf);
    second.Write("new");
    EXPECT_FALSE(second.Commit());
    EXPECT_EQ(ReadBytes(folder_ / "a.txt"), "old");
    EXPECT_EQ(FilesBelow(folder_), std::vector<std::string>{"a.txt"}) << "no temporary file stays";
}

// Pieces of a large file have gone out when a later one fails, or when the file is dropped
// without a commit: the previous file stays and no temporary file does.
TEST_F(ScriptFileTest, ALargeFileThatFailsOrIsDroppedHalfWayLeavesThePreviousFile) {
    const std::filesystem::path target = folder_ / "a.txt";
    const std::string line(1000, 'x');
    for (const bool fail : {true, false}) {
        std::ofstream(target, std::ios::binary) << "old";
        int writes = 0;
        SetFileFaultInjector([&](std::string_view step, const std::filesystem::path&) {
            return step != "write" || !fail || ++writes < 3;
        });
        {
            ScriptFile file(target, ScriptEncoding::Utf8, LineEnd::Lf);
            for (int i = 0; i < 2000; ++i) file.WriteLine(line);
            EXPECT_EQ(FilesBelow(folder_).size(), fail ? 1u : 2u) << "a temporary file only while it may be used";
            if (fail) {
                EXPECT_FALSE(file.Commit());
            }
        }
        SetFileFaultInjector(nullptr);
        EXPECT_EQ(ReadBytes(target), "old") << fail;
        EXPECT_EQ(FilesBelow(folder_), std::vector<std::string>{"a.txt"}) << fail;
    }
}

// A converter may make the file's folder only before the commit: the text waits for it.
TEST_F(ScriptFileTest, ALargeFileWaitsForAFolderMadeBeforeTheCommit) {
    const std::filesystem::path target = folder_ / "later" / "a.txt";
    ScriptFile file(target, ScriptEncoding::Utf8, LineEnd::Lf);
    const std::string line(1000, 'x');
    for (int i = 0; i < 2000; ++i) file.WriteLine(line);
    std::filesystem::create_directories(target.parent_path());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(std::filesystem::file_size(target), 2000u * 1001u);
}

}  // namespace
