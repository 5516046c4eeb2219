/*
 * Makes transitions as steps of the transition kind, with the error-case number as their only
 * extra data. Clone rebuilds a transition through that constructor and then copies the view-side
 * fields and the shared step parts.
 */
#include "model/TransitionKav.h"

CTransitionKav::CTransitionKav(std::string name, std::string event, std::string commands, std::string description,
                               std::string input, std::string expectedResult, CWindowKav* startWindow,
                               CWindowKav* destWindow, int delay, const OwningList<CAttributeKav>* attributeSource,
                               int criticality, std::string resultValue, int errorCase)
    : CStepKav(kStepTransition, std::move(name), std::move(event), std::move(commands), std::move(description),
               std::move(input), std::move(expectedResult), startWindow, destWindow, delay, attributeSource,
               criticality, std::move(resultValue)),
      errorCase_(errorCase) {}

CTransitionKav* CTransitionKav::Clone(int flags) const {
    // Start window, destination window and attribute source are passed as null. The window clone
    // sets the start window afterwards, and the remaining step parts are left to CopyStepPartsFrom
    // with the same flags.
    auto* copy = new CTransitionKav(GetName(), GetEvent(), GetCommands(), GetDescription(), GetInput(),
                                    GetExpectedResult(), nullptr, nullptr, GetDelay(), nullptr, GetCriticality(),
                                    GetResultValue(), errorCase_);
    copy->mark_ = mark_;
    copy->drawing_ = drawing_;
    copy->furtherWord_ = furtherWord_;
    copy->CopyStepPartsFrom(*this, flags);
    return copy;
}
