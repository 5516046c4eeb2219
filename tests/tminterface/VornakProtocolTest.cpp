// The protocol on bytes: the messages the tool writes, the stream cut into messages, and a
// message told apart by the command inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackPeer.h"
#include "tminterface/VornakCommands.h"
#include "tminterface/VornakFramer.h"
#include "tminterface/VornakIF.h"

namespace {

// This is the exact head BuildCommandMessage writes for process id 77, attribute order and line
// feeds included; the cases compare whole messages byte for byte.
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
    "<VORNAK_KAVRO_INTERFACE InterfaceVersion=\"3.0\" Tool=\"KAVRO\" ToolVersion=\"16.7\" ProcessID=\"77\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"Protocol.xsd\">\n";
// The footer closes COMMAND and the root, each on its own line, and every message built from it
// ends with a line feed.
const std::string kFooter = "</COMMAND>\n</VORNAK_KAVRO_INTERFACE>\n";

}  // namespace

TEST(VornakCommands, EachNumberGoesOutInItsOwnMessageAndOtherNumbersAreRefused) {
    struct Case {
        int command;
        std::optional<std::string> message;
    };
    // kCmdNone and the numbers 8, 18 and -1 give no message at all rather than an empty one, so a
    // refusal is told apart from an empty body.
    const Case cases[] = {
        {kCmdOk, kHeader + "<COMMAND>\n<CMD_OK/>\n" + kFooter},
        {kCmdExit, kHeader + "<COMMAND>\n<CMD_EXIT/>\n" + kFooter},
        {kCmdRequestLibList, kHeader + "<COMMAND>\n<CMD_REQUEST_LIBLIST/>\n" + kFooter},
        {kCmdUnlock, kHeader + "<COMMAND>\n<CMD_UNLOCK/>\n" + kFooter},
        // The payload is the body; the test structure is the whole message.
        {kCmdFail, kHeader + "<COMMAND>\n<payload/>\n" + kFooter},
        {kCmdRequestLib, kHeader + "<COMMAND>\n<payload/>\n" + kFooter},
        {kCmdDataTs, "<payload/>\n"},
        // Commands only VORNAK sends have nothing inside COMMAND.
        {kCmdDataLib, kHeader + "<COMMAND>\n" + kFooter},
        {kCmdShowTask, kHeader + "<COMMAND>\n" + kFooter},
        {kCmdNone, std::nullopt},
        {8, std::nullopt},
        {18, std::nullopt},
        {-1, std::nullopt},
    };
    // The same payload is passed in every case, so the cases show which commands put it in and
    // which ignore it.
    for (const Case& c : cases)
        EXPECT_EQ(BuildCommandMessage(c.command, "77", "<payload/>\n"), c.message) << c.command;
}

TEST(VornakCommands, ThePingAnswerIsIndentedAndEndsWithoutLineFeed) {
    // The ping answer indents with tabs and, unlike the other messages, has no closing line feed.
    EXPECT_EQ(BuildPingAnswer("77"),
              kHeader + "\t<COMMAND>\n\t\t<CMD_PING_OK/>\n\t</COMMAND>\n</VORNAK_KAVRO_INTERFACE>");
}

TEST(VornakCommands, NamesAndTheAnswersAwaitedFollowTheTable) {
    EXPECT_EQ(CVornakIF::GetCommandName(kCmdChangedTaskList), "CMD_CHANGED_TASKLIST");
    EXPECT_EQ(CVornakIF::GetCommandName(kCmdShowTask), "CMD_SHOW_TASK");
    // 8 lies between named commands yet has no name, and gets the same text as 99, which is
    // outside them.
    EXPECT_EQ(CVornakIF::GetCommandName(8), "Error: Unknown command");
    EXPECT_EQ(CVornakIF::GetCommandName(99), "Error: Unknown command");
    std::string awaiting;
    // The loop runs from -1 to 18, so both numbers just outside the table are checked to await
    // nothing; each command that awaits an answer is added with a trailing space.
    for (int command = -1; command <= 18; ++command)
        if (VornakCommandAwaitsAnswer(command)) awaiting += std::to_string(command) + " ";
    EXPECT_EQ(awaiting, "1 2 5 6 9 11 13 14 15 17 ");
}

TEST(VornakFramer, TheStreamIsCutAtEachEndTagWhereverThePiecesEnd) {
    const std::string a = "<VORNAK_KAVRO_INTERFACE><COMMAND><CMD_OK/></COMMAND></VORNAK_KAVRO_INTERFACE>";
    const std::string b = "<?xml version=\"1.0\"?><VORNAK_KAVRO_INTERFACE>b</VORNAK_KAVRO_INTERFACE>";
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        std::vector<std::string> messages;
    };
    // In "the end tag split" the last seven bytes are ERFACE>, so the first piece stops inside the
    // closing tag and the framer must hold that part until the rest arrives.
    const Case cases[] = {
        {"two in one piece", {a + b}, {a, b}},
        {"one in three pieces", {a.substr(0, 10), a.substr(10, 40), a.substr(50)}, {a}},
        {"the end tag split", {a.substr(0, a.size() - 7), a.substr(a.size() - 7)}, {a}},
        {"byte by byte", {}, {a}},
        // White space between messages is dropped; other text before a message is part of it.
        {"line feeds between", {a + "\r\n\n\t " + b + "\n"}, {a, b}},
        {"line feeds before", {"\n\n" + a, "\n" + b}, {a, b}},
        {"text before", {"junk" + a}, {"junk" + a}},
        {"no end tag", {"<VORNAK_KAVRO_INTERFACE><COMMAND><CMD_OK/></COMMAND></VORNAK_KAVRO_INTERFA"}, {}},
        {"only white space", {"\n\n"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces = c.pieces;
        // An empty list of pieces is filled here with a, one byte at a time, so the byte by byte
        // case needs no literal list.
        if (pieces.empty())
            for (char byte : a) pieces.emplace_back(1, byte);
        // Frame feeds the pieces in order and returns each complete message; a message with no end
        // tag yields nothing.
        EXPECT_EQ(Frame(pieces), c.messages) << c.what;
    }
}

TEST(VornakFramer, TakingManySmallMessagesLeavesNothingBehind) {
    // The self-closed root tag at the start of ok does not end a message; only the end tag does,
    // so each ok counts once.
    const std::string ok = "<VORNAK_KAVRO_INTERFACE/>x</VORNAK_KAVRO_INTERFACE>";
    VornakFramer framer;
    size_t taken = 0;
    for (int round = 0; round < 1000; ++round) {
        // Each round adds two whole messages and 20 bytes of a third, then the rest of it, so each
        // round yields three: 1000 rounds give 3000, and nothing pending means used bytes are not
        // kept.
        framer.Append(ok + ok + ok.substr(0, 20));
        framer.Append(ok.substr(20));
        while (framer.NextMessage()) ++taken;
    }
    EXPECT_EQ(taken, 3000u);
    EXPECT_EQ(framer.PendingSize(), 0u);
}

// A large message leaves the framer as small as what follows it, whatever that is: nothing,
// the line feed that ends every message the tool writes, or the start of the next message.
TEST(VornakFramer, ALargeMessageLeavesOnlyWhatFollowsIt) {
    // 4 << 20 gives 4 MiB of t, far above kSmall, so a framer that kept the bytes it had used
    // would fail the HeldBytes check.
    const std::string large = "<VORNAK_KAVRO_INTERFACE><COMMAND><CMD_SHOW_TASK TaskID=\"" + std::string(4 << 20, 't') +
                              "\"/></COMMAND></VORNAK_KAVRO_INTERFACE>";
    const std::string next = "<VORNAK_KAVRO_INTERFACE><COMMAND><CMD_OK/>";
    // 0x3FFFF is 262143 bytes, one under 256 KiB, and 16 such pieces hold 4194288 bytes, fewer
    // than the 4194304 t alone, so the large message spans at least 17 pieces.
    constexpr std::size_t kPiece = 0x3FFFF;
    constexpr std::size_t kSmall = 64 * 1024;
    // The tails are nothing, a lone line feed, and a line break followed by an unfinished next
    // message. Only the last one is longer than 2 bytes, which is what the check on after.size()
    // tests.
    for (const std::string& after : {std::string(), std::string("\n"), std::string("\r\n") + next}) {
        SCOPED_TRACE(after.size());
        const std::string stream = large + after;
        VornakFramer framer;
        for (std::size_t at = 0; at < stream.size(); at += kPiece) framer.Append(std::string_view(stream).substr(at, kPiece));
        EXPECT_EQ(framer.NextMessage(), large);
        EXPECT_EQ(framer.NextMessage(), std::nullopt);
        // What stays held after the large message is taken must be under 64 KiB, whatever the tail
        // is.
        EXPECT_LT(framer.HeldBytes(), kSmall);
        // The appended end tags complete next only in the third case, which is the only case where
        // the result is checked.
        framer.Append("</COMMAND></VORNAK_KAVRO_INTERFACE>");
        if (after.size() > 2) {
            EXPECT_EQ(framer.NextMessage(), next + "</COMMAND></VORNAK_KAVRO_INTERFACE>");
        }
    }
}

TEST(VornakFramer, AMessageIsToldByTheElementInsideCommand) {
    const std::string root = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<VORNAK_KAVRO_INTERFACE ProcessID=\"5\">\n";
    struct Case {
        const char* what;
        std::string message;
        std::string command;
        VornakMessageKind kind;
    };
    // The element named is the first one inside COMMAND, after comments, CDATA and processing
    // instructions, and only when COMMAND is the first child of a VORNAK_KAVRO_INTERFACE root.
    // Otherwise the name is empty and the kind is Other.
    const Case cases[] = {
        {"ping", root + "<COMMAND><CMD_PING/></COMMAND></VORNAK_KAVRO_INTERFACE>", "CMD_PING", VornakMessageKind::Ping},
        {"ping answer", root + "\t<COMMAND>\n\t\t<CMD_PING_OK/>\n\t</COMMAND>\n</VORNAK_KAVRO_INTERFACE>",
         "CMD_PING_OK", VornakMessageKind::PingAnswer},
        {"ping with content", root + "<COMMAND><CMD_PING x='1'></CMD_PING></COMMAND></VORNAK_KAVRO_INTERFACE>",
         "CMD_PING", VornakMessageKind::Ping},
        // Names inside the data do not count.
        {"project named like a ping",
         root + "<COMMAND><CMD_DATA_KAVRO><KAVRO_DATA><PROJECT Name=\"CMD_PING\"/></KAVRO_DATA></CMD_DATA_KAVRO>"
                "</COMMAND></VORNAK_KAVRO_INTERFACE>",
         "CMD_DATA_KAVRO", VornakMessageKind::Other},
        {"ping answer inside an attribute",
         root + "<COMMAND><CMD_FAIL ErrorMessage=\"<CMD_PING_OK/> > <CMD_PING/>\"/></COMMAND></VORNAK_KAVRO_INTERFACE>",
         "CMD_FAIL", VornakMessageKind::Other},
        {"comments and CDATA before the command",
         root + "<!-- <CMD_OK/> --><COMMAND><![CDATA[<CMD_OK/>]]><?pi <x>?>\n<CMD_PING/></COMMAND>"
                "</VORNAK_KAVRO_INTERFACE>",
         "CMD_PING", VornakMessageKind::Ping},
        {"no command inside", root + "<COMMAND></COMMAND></VORNAK_KAVRO_INTERFACE>", "", VornakMessageKind::Other},
        {"empty COMMAND", root + "<COMMAND/></VORNAK_KAVRO_INTERFACE>", "", VornakMessageKind::Other},
        {"another root", "<OTHER><COMMAND><CMD_PING/></COMMAND></OTHER>", "", VornakMessageKind::Other},
        {"COMMAND not first", root + "<X/><COMMAND><CMD_PING/></COMMAND></VORNAK_KAVRO_INTERFACE>", "",
         VornakMessageKind::Other},
        {"cut inside a tag", root + "<COMMAND><CMD_PING", "", VornakMessageKind::Other},
        {"unclosed comment", root + "<!-- <COMMAND><CMD_PING/>", "", VornakMessageKind::Other},
        {"nothing", "", "", VornakMessageKind::Other},
    };
    for (const Case& c : cases) {
        // Both functions read the same message, so each case pins the kind to the element name.
        EXPECT_EQ(CommandElementOf(c.message), c.command) << c.what;
        EXPECT_EQ(ClassifyMessage(c.message), c.kind) << c.what;
    }
}
