/*
 * Evaluates parsed condition trees into a type and a text value. Constants and designators give
 * their own values, and NodeEvaluator works out each operator node from its children, left before
 * right. Truth values travel as "TRUE" and "FALSE", and numbers as decimal text wrapped to 32
 * bits. A failure sets a message and returns 0 up the tree. Each operator node stores its last
 * result in its own type and value, so a tree keeps state between evaluations.
 * EvaluateConditionText tries an unquoting shortcut first, then the tree cached for the text, then
 * a fresh parse.
 */
#include "conditions/ConditionEvaluator.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "conditions/ConditionParser.h"
#include "conditions/ConditionTree.h"
#include "conditions/DesignatorValues.h"
#include "conditions/ParsedConditions.h"
#include "conditions/ValueTypes.h"
#include "model/Combination.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

struct Operand {
    int type = 0;
    std::string value;
};

// The messages of the operators 100 to 115 for an operand of the wrong type (comparisons:
// operands that cannot be compared).
const int kOperandMessages[] = {44059, 44060, 44058, 44061, 44066, 44062, 44063, 44064,
                                44065, 44078, 44079, 44080, 44081, 44083, 44084, 0};
// The table is indexed by distance from kNodeOr, so the kind must lie between kNodeOr and the last
// operator kind it covers.
int OperandMessage(int kind) { return kOperandMessages[kind - kNodeOr]; }

// Ordering of values that are neither numbers nor dates, and dates that do not parse; for < > <= >=.
int InvalidTypeMessage(int kind) { return 44074 + (kind - kNodeLess); }
// This is indexed from kNodeLess, so only the four ordering kinds may reach it.
int InvalidDateMessage(int kind) {
    const int messages[] = {44070, 44071, 45126, 44072};
    return messages[kind - kNodeLess];
}

std::string TruthText(bool on) { return on ? "TRUE" : "FALSE"; }
// Only "TRUE" in any case counts as true; "UNDETERMINED" and any other text count as false.
bool IsTrue(std::string_view value) { return EqualsNoCase(value, "TRUE"); }

std::optional<int> TruthValue(std::string_view value) {
    if (EqualsNoCase(value, "TRUE")) return kTrue;
    if (EqualsNoCase(value, "FALSE")) return kFalse;
    if (EqualsNoCase(value, "UNDETERMINED")) return kUndetermined;
    return std::nullopt;
}

// The leading integer of the text, as the runtime reads one; "" and "abc" are 0.
std::int64_t Number(std::string_view value) { return ParseLeadingInt(value); }

// Two's complement wrap to 32 bits, written with "%d".
std::string NumberText(std::int64_t value) {
    // The 64-bit value is cut to its low 32 bits: 4000000000 becomes "-294967296".
    return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

int Fail(int message) {
    SetMessage(message);
    return 0;
}

// Evaluates the operator nodes; constants and designators are read directly.
class NodeEvaluator {
public:
    NodeEvaluator(CConditionTree& node, const CCombination& combination, const CConditionContext& context)
        : node_(node), combination_(combination), context_(context) {}

    int Run(Operand& result);

private:
    // A missing child fails like an unknown kind does. An operator child recurses through its own
    // Evaluate into a new NodeEvaluator.
    int Read(CConditionTree* operand, Operand& value) {
        if (!operand) return Fail(41011);
        return operand->Evaluate(value.type, value.value, combination_, context_);
    }
    int Logic(const Operand& left, const Operand& right, Operand& result) const;
    int Compare(const Operand& left, const Operand& right, Operand& result) const;
    int Order(const Operand& left, const Operand& right, int comparisonType, bool& holds) const;
    int Arithmetic(const Operand& left, const Operand& right, Operand& result) const;

    CConditionTree& node_;
    const CCombination& combination_;
    const CConditionContext& context_;
};

int NodeEvaluator::Run(Operand& result) {
    const int kind = node_.GetKind();
    if (kind < kNodeOr || kind > kNodeBracket) return Fail(41011);
    Operand left, right;
    // Every operator reads its left operand. The right one is read only after the unary kinds have
    // returned, so a unary node never reads a right child.
    if (!Read(node_.GetLeft(), left)) return 0;
    switch (kind) {
        case kNodeBracket: result = std::move(left); return 1;
        case kNodeNot:
            if (!AreTypesCompatible(left.type, kTypeBool)) return Fail(OperandMessage(kind));
            // Only "FALSE" turns into "TRUE": both "TRUE" and "UNDETERMINED" become "FALSE".
            result = {kTypeBool, TruthText(EqualsNoCase(left.value, "FALSE"))};
            return 1;
        case kNodeNegate:
            if (!AreTypesCompatible(left.type, kTypeNum)) return Fail(OperandMessage(kind));
            // Negation happens in 64 bits before the wrap, so "-2147483648" negates to itself.
            result = {kTypeNum, NumberText(-Number(left.value))};
            return 1;
        default: break;
    }
    if (!Read(node_.GetRight(), right)) return 0;
    // The binary kinds are told apart by range, so their numbering order matters. Logic runs up to
    // kNodeAnd, comparisons up to kNodeGreaterEqual and arithmetic up to kNodeDivide. Any
    // remaining binary kind joins the two texts as a string.
    if (kind <= kNodeAnd) return Logic(left, right, result);
    if (kind <= kNodeGreaterEqual) return Compare(left, right, result);
    if (kind <= kNodeDivide) return Arithmetic(left, right, result);
    result = {kTypeString, left.value + right.value};
    return 1;
}

int NodeEvaluator::Logic(const Operand& left, const Operand& right, Operand& result) const {
    const int kind = node_.GetKind();
    if (!AreTypesCompatible(left.type, kTypeBool) || !AreTypesCompatible(right.type, kTypeBool))
        return Fail(OperandMessage(kind));
    bool holds = false;
    if (kind == kNodeAnd) {
        // UNDETERMINED is not "TRUE", so TRUE AND UNDETERMINED gives FALSE, and TRUE OR
        // UNDETERMINED gives TRUE.
        holds = IsTrue(left.value) && IsTrue(right.value);
    } else if (kind == kNodeOr) {
        holds = IsTrue(left.value) || IsTrue(right.value);
    } else {
        // Texts that are no truth value reach here only from designators of unknown type.
        const std::optional<int> a = TruthValue(left.value), b = TruthValue(right.value);
        if (!a || !b) return Fail(OperandMessage(kind));
        // The remaining logic kind holds when the two truth values differ: TRUE against
        // UNDETERMINED holds, while UNDETERMINED against UNDETERMINED does not.
        holds = *a != *b;
    }
    result = {kTypeBool, TruthText(holds)};
    return 1;
}

int NodeEvaluator::Compare(const Operand& left, const Operand& right, Operand& result) const {
    const int kind = node_.GetKind();
    // This is the type in which both operands can be compared, or 0 when they cannot.
    int comparisonType = GetOperandComparisonType(left.value, right.value, left.type, right.type);
    bool holds = false;
    if (kind == kNodeEqual || kind == kNodeNotEqual) {
        // A number or date may be compared with "" as a text.
        if (comparisonType == 0 && IsEmptyConstantComparison(node_)) comparisonType = kTypeString;
        if (comparisonType == 0) return Fail(OperandMessage(kind));
        bool equal = false;
        // Numbers compare by their leading integers, so "007" equals "7" and "12abc" equals "12".
        // Truth values ignore case. Everything else compares byte for byte.
        if (comparisonType == kTypeNum) equal = Number(left.value) == Number(right.value);
        else if (comparisonType == kTypeBool) equal = EqualsNoCase(left.value, right.value);
        else equal = left.value == right.value;
        holds = (kind == kNodeEqual) == equal;
    } else if (!Order(left, right, comparisonType, holds)) {
        return 0;
    }
    result = {kTypeBool, TruthText(holds)};
    return 1;
}

int NodeEvaluator::Order(const Operand& left, const Operand& right, int comparisonType, bool& holds) const {
    const int kind = node_.GetKind();
    // Incomparable operands get the operator's operand message. Comparable operands that are
    // neither numbers nor dates get InvalidTypeMessage below.
    if (comparisonType == 0) return Fail(OperandMessage(kind));
    std::int64_t a = 0, b = 0;
    if (comparisonType == kTypeNum) {
        a = Number(left.value);
        b = Number(right.value);
    } else if (comparisonType == kTypeDate) {
        // A date compared with nothing is neither before nor after it.
        if (left.value.empty() || right.value.empty()) {
            // Both "<" and ">=" are false when either date is empty.
            holds = false;
            return 1;
        }
        DateValue leftDate, rightDate;
        if (!ParseDate(left.value, leftDate) || !ParseDate(right.value, rightDate)) return Fail(InvalidDateMessage(kind));
        // Dates are ordered by their day value alone.
        a = leftDate.day;
        b = rightDate.day;
    } else {
        return Fail(InvalidTypeMessage(kind));
    }
    switch (kind) {
        case kNodeLess: holds = a < b; break;
        case kNodeGreater: holds = a > b; break;
        case kNodeLessEqual: holds = a <= b; break;
        default: holds = a >= b; break;
    }
    return 1;
}

int NodeEvaluator::Arithmetic(const Operand& left, const Operand& right, Operand& result) const {
    const int kind = node_.GetKind();
    if (!AreTypesCompatible(left.type, kTypeNum) || !AreTypesCompatible(right.type, kTypeNum))
        return Fail(OperandMessage(kind));
    // Operands are read as 64-bit leading integers, so "3x" counts as 3. The result is wrapped to
    // 32 bits only when it is written.
    const std::int64_t a = Number(left.value), b = Number(right.value);
    std::int64_t value = 0;
    switch (kind) {
        case kNodePlus: value = a + b; break;
        case kNodeMinus: value = a - b; break;
        case kNodeTimes: value = a * b; break;
        default:
            // Division by zero fails before dividing; -7 / 2 gives "-3".
            if (b == 0) return Fail(44082);
            value = a / b;  // truncates toward zero
            break;
    }
    result = {kTypeNum, NumberText(value)};
    return 1;
}

// A quoted ASCII text without quotes or escapes inside, short enough to parse: its value is
// the text between the quotes, whatever the context. Evaluated event arguments are written so.
bool IsPlainStringConstant(std::string_view text) {
    // Texts longer than kMaxConditionLength go to the parser like any other text.
    if (text.size() < 2 || text.size() > static_cast<size_t>(kMaxConditionLength) || text.front() != '"' ||
        text.back() != '"')
        return false;
    // Only the inside is scanned. A quote, a backslash or a byte of 0x80 or more sends the text to
    // the parser.
    return std::none_of(text.begin() + 1, text.end() - 1, [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) >= 0x80;
    });
}

}  // namespace

int CConditionTree::Evaluate(int& type, std::string& value, const CCombination& combination,
                             const CConditionContext& context) {
    // Leaves hand out their own type and value without NodeEvaluator.
    if (kind_ == kNodeConstant) {
        type = type_;
        value = value_;
        return 1;
    }
    if (kind_ == kNodeDesignator) {
        // A variable of the combination under the designator wins over the model's value. When
        // neither exists, the designator text goes into the message.
        if (GetVariableValue(context, value_, combination, value, type)) return 1;
        SetMessage(41010, value_);
        return 0;
    }
    // The result starts as the node's previous type and value, and Run overwrites it only on
    // success. So a failed node hands out, and keeps, what it held before.
    Operand result{type_, value_};
    const int ok = NodeEvaluator(*this, combination, context).Run(result);
    type_ = type = result.type;
    value_ = value = result.value;
    return ok;
}

// The result is 1 for "TRUE" and 0 for any other text of a compatible type. It is -1 with a
// message for no tree, a failed evaluation, or a type incompatible with a truth value.
int EvaluateToBool(const CConditionContext& context, CConditionTree* tree, const CCombination& combination) {
    if (!tree) {
        SetMessage(41016);
        return -1;
    }
    int type = 0;
    std::string value;
    if (!tree->Evaluate(type, value, combination, context)) return -1;
    if (!AreTypesCompatible(type, kTypeBool)) {
        SetMessage(44132);
        return -1;
    }
    return IsTrue(value) ? 1 : 0;
}

int GetExpressionType(const CConditionContext& context, std::string_view text) {
    const std::unique_ptr<CConditionTree> tree = ParseCondition(context, text);
    if (!tree) return 0;
    // With an empty combination, designators give their model values and the type follows from
    // them. A parse or evaluation failure gives 0.
    const CCombination noValues;
    int type = 0;
    std::string value;
    return tree->Evaluate(type, value, noValues, context) ? type : 0;
}

int EvaluateConditionText(const CConditionContext& context, std::string_view text, std::string& value, bool& constant,
                          int& type, const CCombination& combination) {
    value.clear();
    constant = true;
    type = 0;
    if (IsPlainStringConstant(text)) {
        // Only the two quotes are dropped; nothing inside is unescaped. constant stays true.
        value = text.substr(1, text.size() - 2);
        type = kTypeString;
        return 1;
    }
    // When a parsed-conditions set is active for the context, the tree for the text is looked up
    // there and parsed only on a miss. Repeated evaluations then reuse one tree and its stored
    // results.
    if (ParsedConditions* parsed = ParsedConditions::Active(context)) {
        CConditionTree* tree = parsed->Find(text, ParsedConditions::TextKind::kExpression,
                                            [&] { return ParseCondition(context, text); });
        if (!tree) return 0;
        if (tree->Evaluate(type, value, combination, context)) {
            constant = tree->IsConstant();
            return 1;
        }
        // A failed evaluation hands out what its tree held before: that of a fresh one.
        value.clear();
        type = 0;
    }
    const std::unique_ptr<CConditionTree> tree = ParseCondition(context, text);
    if (!tree || !tree->Evaluate(type, value, combination, context)) return 0;
    // constant comes from the tree only after a successful evaluation; on failure it stays true.
    constant = tree->IsConstant();
    return 1;
}
