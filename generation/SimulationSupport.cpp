/*
 * Adapts the condition services to the GUI simulation. Designators are named through the current
 * project and are read and assigned through the condition context. Step preconditions are parsed,
 * and cached per text while a ParsedConditions set is active, then evaluated against a
 * combination. Results are reduced to 1/0/-1 codes.
 */
#include "generation/SimulationSupport.h"

#include "conditions/AssignmentCheck.h"
#include "conditions/ConditionContext.h"
#include "conditions/ConditionEvaluator.h"
#include "conditions/ConditionParser.h"
#include "conditions/DesignatorValues.h"
#include "conditions/EventParser.h"
#include "conditions/ParsedConditions.h"
#include "model/ApplicationKav.h"
#include "model/ConditionKav.h"
#include "model/StepKav.h"
#include "model/WindowKav.h"
#include "model/ShellServices.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

std::string PathText(const CKavroObj* object) {
    // Without a current project, every object reads as an empty path.
    return CurrentApplication ? CurrentApplication->GetObjectPathText(object) : std::string();
}

int ReadDesignator(std::string_view designator, const CCombination& combination, std::string& value) {
    int type = 0;
    // Any lookup result other than 1 counts as 0, and the value type is discarded.
    return GetVariableValue(InitConditionContext(), designator, combination, value, type) == 1 ? 1 : 0;
}

namespace {

int ReadsTruth(std::string_view designator, const CCombination& combination, std::string_view truth) {
    std::string value;
    if (!ReadDesignator(designator, combination, value)) return -1;
    // The comparison ignores case, so "true" also reads as TRUE.
    return EqualsNoCase(value, truth) ? 1 : 0;
}

}  // namespace

int ReadsTrue(std::string_view designator, const CCombination& combination) {
    return ReadsTruth(designator, combination, "TRUE");
}

int ReadsFalse(std::string_view designator, const CCombination& combination) {
    return ReadsTruth(designator, combination, "FALSE");
}

int AssignDesignator(std::string_view designator, const std::string& value, CCombination& combination) {
    return CheckDesignatorAssignment(InitConditionContext(), designator, value, combination, nullptr) == 1 ? 1 : 0;
}

CConditionTree* PreconditionTree(CConditionKav& condition) {
    ParsedConditions* parsed = ParsedConditions::Active(InitConditionContext());
    if (!parsed) return condition.Parse();
    // As Parse leaves it: the buffer emptied, unless the expansion fails with its own message.
    ClearGlobalMessage();
    // The factory runs only when the text has no tree yet. A failed meta-ID expansion yields no
    // tree, and the caller then gets null.
    return parsed->Find(condition.GetTextRef(), ParsedConditions::TextKind::kMetaExpanded, [&] {
        std::string expanded;
        if (!condition.ExpandMetaIds(expanded)) return std::unique_ptr<CConditionTree>();
        return ParseCondition(ResetConditionMessage(), expanded);
    });
}

int PreconditionsHold(const CStepKav& step, const CCombination& combination) {
    // The first condition that does not hold or cannot be parsed decides the result; a step
    // without conditions holds.
    for (CConditionKav* condition : step.GetConditions()) {
        CConditionTree* tree = PreconditionTree(*condition);
        if (!tree) return -1;
        const int holds = EvaluateToBool(InitConditionContext(), tree, combination);
        if (holds != 1) return holds;
    }
    return 1;
}

int AssignEventValue(const CEventParser& parser, const std::string& event, const CWindowKav& window,
                     CCombination& combination) {
    std::string attribute, value;
    const int sets = parser.GetEventValue(event, &window, attribute, value, combination);
    // A parser result of 0, meaning no value set, counts as success, and any negative result
    // becomes -1.
    if (sets != 1) return sets < 0 ? -1 : 1;
    // The window's own value goes by the window's designator alone, as conditions read it.
    const std::string designator = attribute.empty() ? PathText(&window) : PathText(&window) + ":" + attribute;
    // With attribute Text, the designator is the window's path followed by ":Text".
    return AssignDesignator(designator, value, combination);
}
