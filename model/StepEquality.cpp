// Deep equality of steps: this step's references are compared with the other step's
// reference texts, as a step read from a project file carries them.
#include "model/ModelEquality.h"
#include "model/StepKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"

namespace {

// A missing window matches only an empty ID text; a present one must have exactly that internal
// ID.
bool WindowMatches(const CWindowKav* window, const std::string& idText) {
    return window ? window->GetInternalID() == idText : idText.empty();
}

// Actions match by name and number, and their arguments pairwise by number and value.
bool ActionsEqual(const CActionKav& a, const CActionKav& b) {
    return a.GetName() == b.GetName() && a.GetNumber() == b.GetNumber() &&
           ListsEqual(a.GetArguments(), b.GetArguments(), [](const CArgumentKav& x, const CArgumentKav& y) {
               return x.GetNumber() == y.GetNumber() && x.GetValue() == y.GetValue();
           });
}

}  // namespace

// The step types are compared first; the casts in the switch below take the step type as naming
// the subclass.
bool CStepKav::IsEqual(const CStepKav* other) const {
    if (!other || stepType_ != other->stepType_) return false;
    if (name_ != other->name_ || event_ != other->event_ || GetCommandsRef() != other->GetCommandsRef()) return false;
    if (description_ != other->description_ || GetInputRef() != other->GetInputRef() ||
        expectedResult_ != other->expectedResult_)
        return false;
    // Delay and criticality are read through the accessors, which give the usual values when a
    // step has no seldom part.
    if (GetDelay() != other->GetDelay() || GetCriticality() != other->GetCriticality()) return false;
    if (resultValue_ != other->resultValue_) return false;
    // Only this step's window pointers and the other step's ID texts take part; the other's
    // pointers are not looked at.
    if (!WindowMatches(startWindow_, other->startWndId_) || !WindowMatches(destWindow_, other->destWndId_))
        return false;
    if (!ListsEqual(GetConditions(), other->GetConditions(), ConditionsEqual)) return false;
    if (!ListsEqual(GetActions(), other->GetActions(), ActionsEqual)) return false;
    if (!AttributeListsEqual(GetAttributes(), other->GetAttributes())) return false;
    // Test steps (type 2) have no fields of their own to compare, so they are equal once the
    // shared ones are.
    switch (stepType_) {
        case kStepTransition:
            return static_cast<const CTransitionKav*>(this)->GetErrorCase() ==
                   static_cast<const CTransitionKav*>(other)->GetErrorCase();
        case kStepTask:
            return static_cast<const CTaskStep*>(this)->HasEqualFlowFields(*static_cast<const CTaskStep*>(other));
        default:
            return true;
    }
}
