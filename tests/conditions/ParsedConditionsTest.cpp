#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conditions/ConditionEvaluator.h"
#include "conditions/ConditionParser.h"
#include "conditions/EventParser.h"
#include "conditions/ParsedConditions.h"
#include "conditions/ValueTypes.h"
#include "model/Combination.h"
#include "model/Variable.h"
#include "platform/MessageBuffer.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class ParsedConditionsTest : public ProjectTest {
protected:
    ParsedConditionsTest() {
        project.AddAttribute("A");
        project.AddWindow("X");
    }

    // What the evaluation of the text on the value of A gives, with the message it leaves in a
    // buffer that held another one.
    static std::string Evaluation(const std::string& text, const std::string& a) {
        CCombination combination;
        combination.AddVariable(new CVariable(":A", kTypeNum, a, "SetAttribute"));
        SetGlobalMessage("earlier");
        std::string value = "stale";
        bool constant = false;
        int type = -1;
        const int result = EvaluateConditionText(InitConditionContext(), text, value, constant, type, combination);
        return std::to_string(result) + "|" + std::to_string(type) + "|" + value + "|" + std::to_string(constant) +
               "|" + GetGlobalMessageBuffer();
    }
};

// Each text is evaluated on changing values, once without kept trees and then with them, twice
// over: a kept tree gives the values, types, failures and messages of a fresh parse.
TEST_F(ParsedConditionsTest, AKeptTreeEvaluatesAsAFreshParse) {
    const std::vector<std::string> texts = {
        "#:A# * 2 + 1",        "(#:A#) = \"\"",        "#:A# > 3 AND #X:$Exist#", "\"a\" & #:A#",
        "10 / #:A#",           "#ActiveWnd# = \"x\"", "#:A# +",                  "#Nowhere# = 1",
        "(#:A# - 1) / #:A#", "7",
    };
    const std::vector<std::string> values = {"4", "0", "", "-2"};
    std::vector<std::string> fresh;
    for (const std::string& text : texts)
        for (const std::string& a : values) fresh.push_back(Evaluation(text, a));

    const ParsedConditionsScope scope;
    for (int round = 0; round < 2; ++round) {
        size_t at = 0;
        for (const std::string& text : texts)
            for (const std::string& a : values) EXPECT_EQ(Evaluation(text, a), fresh[at++]) << text << " on " << a;
    }
}

// What splitting the event and resolving the designator give, with the messages they leave in
// a buffer that held another one.
std::string EventSplit(const std::string& event) {
    SetGlobalMessage("earlier");
    EventParts scratch;
    const EventParts* parts = SplitEventOnce(event, scratch);
    std::string made = parts ? parts->name + "/" + std::to_string(parts->count) : "none";
    if (parts)
        for (const std::string& argument : parts->arguments) made += "|" + argument;
    return made + "|" + GetGlobalMessageBuffer();
}

std::string Resolution(const std::string& designator) {
    SetGlobalMessage("earlier");
    ResolvedDesignator scratch;
    const ResolvedDesignator* resolved = ResolveDesignatorOnce(designator, scratch);
    std::string made = resolved ? std::to_string(reinterpret_cast<std::uintptr_t>(resolved->object)) + "/" +
                                      resolved->parts.library + "/" + resolved->parts.window + "/" +
                                      resolved->parts.attribute
                                : "none";
    return made + "|" + GetGlobalMessageBuffer();
}

// Kept splits and resolutions, asked twice, give what fresh ones give, failures and messages
// included.
TEST_F(ParsedConditionsTest, AKeptEventSplitAndDesignatorAreFreshOnes) {
    const std::vector<std::string> events = {"Input(#:A# & \"x\", 2)", " Click ", "Input(", "Input(a,,b)",
                                             "Type(\"<ctrl>s\")", "Input(\"a", "Select(a, b, c, d, e)"};
    const std::vector<std::string> designators = {"#:A#", "X:$Exist", "#X#", "Nowhere", "^Lib", "^Lib:X", "", "#:B#"};
    std::vector<std::string> fresh;
    for (const std::string& event : events) fresh.push_back(EventSplit(event));
    for (const std::string& designator : designators) fresh.push_back(Resolution(designator));

    const ParsedConditionsScope scope;
    for (int round = 0; round < 2; ++round) {
        size_t at = 0;
        for (const std::string& event : events) EXPECT_EQ(EventSplit(event), fresh[at++]) << event;
        for (const std::string& designator : designators)
            EXPECT_EQ(Resolution(designator), fresh[at++]) << designator;
    }
}

// A quoted text evaluates as its parse does, whether it is taken as it stands or parsed.
TEST_F(ParsedConditionsTest, AStringConstantEvaluatesAsItsParse) {
    const std::string longest(kMaxConditionLength - 2, 'a');
    const std::vector<std::string> texts = {
        "\"abc\"", "\"\"", "\"a#X#b\"", "\"tab\there\"", "\"a\\\"b\"", "\"\xC3\xBC\"", "\"a\" & \"b\"",
        "\"" + longest + "\"", "\"" + longest + "a\"", "\"open", "\"",
    };
    for (const std::string& text : texts) {
        SetGlobalMessage("earlier");
        std::string parsedValue;
        int parsedType = 0;
        const CCombination none;
        const std::unique_ptr<CConditionTree> tree = ParseCondition(InitConditionContext(), text);
        const bool parsed = tree && tree->Evaluate(parsedType, parsedValue, none, InitConditionContext());
        const std::string expected = parsed ? "1|" + std::to_string(parsedType) + "|" + parsedValue + "|1|earlier"
                                            : "0|0||1|" + GetGlobalMessageBuffer();
        EXPECT_EQ(Evaluation(text, "1"), expected) << text.substr(0, 20);
    }
}

TEST_F(ParsedConditionsTest, OnlyTheProjectsContextKeepsTreesAndOnlyWhileTheOuterScopeLives) {
    {
        const ParsedConditionsScope scope;
        ParsedConditions* kept = ParsedConditions::Active(InitConditionContext());
        ASSERT_NE(kept, nullptr);
        {
            const ParsedConditionsScope inner;  // shares the outer one's trees
            EXPECT_EQ(ParsedConditions::Active(InitConditionContext()), kept);
        }
        EXPECT_EQ(ParsedConditions::Active(InitConditionContext()), kept);
        // Effect conditions name the fields of the data set at hand.
        EXPECT_EQ(ParsedConditions::Active(InitConditionContext(kEffectConditionMode)), nullptr);
    }
    EXPECT_EQ(ParsedConditions::Active(InitConditionContext()), nullptr);
}

}  // namespace
