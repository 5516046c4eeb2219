// The one writer of converter files: encodings, line ends and the atomic replacement.
#include <gtest/gtest.h>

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
                                 "\xC3\xA9\xC3"};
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
    EXPECT_EQ(file.EncodedBytes(&replaced), "Gr\xF6\xDF" "e \xFF\r\n\x80 \x84\x85\x93 \x96 ? ? end\r\nlast");
    EXPECT_EQ(replaced, 2) << "a surrogate pair is one character";

    // Each byte is written for the character the code page reads it as; a control character of
    // 0x80 to 0x9F that the code page gives another character to has no byte.
    int c1 = 0;
    for (int byte = 0; byte < 0x100; ++byte) {
        ScriptFile one(folder_ / "c.t", ScriptEncoding::Windows1252, LineEnd::Lf);
        one.Write(Utf16ToUtf8(std::u16string(1, Windows1252Char(static_cast<unsigned char>(byte)))));
        EXPECT_EQ(one.EncodedBytes(), std::string(1, static_cast<char>(byte))) << byte;
        ScriptFile control(folder_ / "c.t", ScriptEncoding::Windows1252, LineEnd::Lf);
        control.Write(Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(byte))));
        if (control.EncodedBytes() == "?" && byte != '?') ++c1;
    }
    EXPECT_EQ(c1, 27) << "0x80 to 0x9F but the five bytes the code page leaves unassigned";

    ScriptFile lf(folder_ / "b.t", ScriptEncoding::Windows1252, LineEnd::Lf);
    lf.WriteLine("a");
    EXPECT_EQ(lf.EncodedBytes(), "a\n");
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

}  // namespace
