// How the exports read a building-block record: its reference splits as the designator
// splitter splits it, with the same message where it does not split.
#include <gtest/gtest.h>

#include "conditions/Designator.h"
#include "conversion/framework/BlockRecordEntry.h"
#include "model/TestStepBBInfo.h"
#include "platform/MessageBuffer.h"

namespace {

// Each reference is read twice, once as an executable record (empty internal id) and once as a
// group record (internal id "t_block"), and every field of the entry is compared against what
// SplitDesignator makes of the same text.
TEST(BlockRecordEntry, SplitsEachReferenceAsTheDesignatorSplitterDoes) {
    const std::string project = "Project";
    // The list covers the empty string, block and task forms, extra colons, a library with and
    // without a name, '#' wrapping, lone markers and forms without '@', so the two readers must
    // agree on odd input too.
    const char* references[] = {"",
                                "@Block",
                                "@Task:Step",
                                "@Task:Step:with:colons",
                                "^Lib:@Block",
                                "^Lib:@Task:Step",
                                "^:@Task:Step",
                                "^Lib:",
                                "#@Task:Step#",
                                "#^Lib:@Block#",
                                "#",
                                "@",
                                ":attribute",
                                "Window:$property"};
    // One entry serves every record, so each check also shows that ReadBlockRecord overwrites the
    // compared fields instead of keeping the previous reference's values.
    BlockRecordEntry entry;
    for (const char* reference : references) {
        DesignatorParts parts;
        SplitDesignator(reference, parts);
        // A reference without a library part takes the project's name: "@Block" gives "Project",
        // "^Lib:@Block" gives "Lib".
        const std::string library = parts.library.empty() ? project : parts.library;
        for (const bool executable : {true, false}) {
            const CTestStepBBInfo record("2.1", executable ? "" : "t_block", "", "", "", "", "", 3, reference);
            ASSERT_EQ(ReadBlockRecord(record, project, entry), 1) << reference;
            EXPECT_EQ(entry.executable, executable) << reference;
            EXPECT_EQ(entry.library, library) << reference;
            // An executable entry is named by the splitter's attribute part; a group entry by the
            // window part minus its first character, or by nothing when the splitter found no
            // window.
            const std::string name = executable ? parts.attribute : parts.window.empty() ? "" : parts.window.substr(1);
            EXPECT_EQ(entry.name, name) << reference << (executable ? " executable" : " group");
            EXPECT_EQ(entry.stepId, "2.1");
            EXPECT_EQ(entry.depth, 3);
            EXPECT_EQ(entry.internalId, executable ? "" : "t_block");
        }
    }
}

TEST(BlockRecordEntry, ALibraryWithoutColonStopsTheReadingWithTheSplittersMessage) {
    BlockRecordEntry entry;
    for (const char* reference : {"^NoColon", "#^NoColon#", "^"}) {
        DesignatorParts parts;
        // Clearing before the split keeps only SplitDesignator's message in the capture; clearing
        // again before the read leaves only ReadBlockRecord's message for the comparison.
        ClearGlobalMessage();
        SplitDesignator(reference, parts);
        const std::string message = GetGlobalMessageBuffer();
        ASSERT_FALSE(message.empty()) << reference;
        ClearGlobalMessage();
        const CTestStepBBInfo record("1", "t_block", "", "", "", "", "", 1, reference);
        EXPECT_EQ(ReadBlockRecord(record, "Project", entry), 0) << reference;
        EXPECT_EQ(GetGlobalMessageBuffer(), message) << reference;
    }
    // Cleared so the last reference's message does not reach later tests.
    ClearGlobalMessage();
}

}  // namespace
