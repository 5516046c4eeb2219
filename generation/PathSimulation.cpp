// Playing a path of test steps on the simulated application.
#include "conditions/ConditionContext.h"
#include "conditions/Designator.h"
#include "conditions/DesignatorValues.h"
#include "conditions/EventParser.h"
#include "generation/GuiSimulation.h"
#include "generation/PlacedAfter.h"
#include "generation/SimulationSupport.h"
#include "generation/TCGNode.h"
#include "model/Combination.h"
#include "model/TaskStep.h"
#include "model/TestStep.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"

namespace {

// Where a test step's conditions and actions are: the transition it was made from, else its
// base step, or the transition that base step performs.
CStepKav* SourceStep(const CTestStep& step) {
    // The base step's own transition is preferred over the base step; with neither a transition
    // nor a base step the result is null, and the caller then plays no conditions or actions.
    if (step.GetTransition()) return step.GetTransition();
    CTaskStep* base = step.GetBaseStep();
    if (base && base->GetTransition()) return base->GetTransition();
    return base;
}

// The event with its arguments evaluated, and the designators of the other texts replaced.
int ExpandStepTexts(const CEventParser& parser, CTestStep& step, const CWindowKav& window,
                    const CCombination& combination) {
    std::string event;
    bool constant = true;
    // Any result other than 1 from argument evaluation becomes -1, so callers see one failure code
    // here.
    if (parser.EvaluateArguments(step.GetEvent(), &window, combination, event, constant) != 1) return -1;
    step.SetEvent(event);
    // Getter and setter member pointers let the four remaining texts go through the same loop.
    struct Text {
        std::string (CStepKav::*get)() const;
        bool (CStepKav::*set)(const std::string&);
    };
    for (Text text : {Text{&CStepKav::GetCommands, &CStepKav::SetCommands},
                      Text{&CStepKav::GetDescription, &CStepKav::SetDescription},
                      Text{&CStepKav::GetInput, &CStepKav::SetInput},
                      Text{&CStepKav::GetExpectedResult, &CStepKav::SetExpectedResult}}) {
        const std::string original = (step.*text.get)();
        // Empty texts are left as they are, without calling ExpandDesignators.
        if (original.empty()) continue;
        std::string expanded;
        // Texts expanded in earlier rounds have already been set, so a failure here returns -1
        // with the step partly rewritten.
        if (ExpandDesignators(InitConditionContext(), original, combination, expanded) != 1) return -1;
        (step.*text.set)(expanded);
    }
    return 1;
}

// The active window, from "ActiveWnd"; null with W0505.
CWindowKav* ActiveWindow(const CCombination& combination) {
    std::string name;
    // When the designator can't be read, nothing is resolved and the same message as for a
    // non-window object is raised.
    CKavroObj* active = ReadDesignator("ActiveWnd", combination, name) ? ResolveDesignatorObject(name) : nullptr;
    if (!active || active->GetKind() != kKindWindow) {
        SetMessage(44505, name);
        return nullptr;
    }
    // The kind check above is what makes this downcast valid.
    return static_cast<CWindowKav*>(active);
}

// Plays the steps in order: 1 when every step was played, 0 when a step can't be played in the
// current state (a system-modal dialog, a failed precondition, or the application closing early),
// -1 on errors; results from IsWindowUsable, AssignEventValue and PreconditionsHold are passed
// through unchanged.
int WalkPath(OwningList<CTestStep>& steps, CCombination& combination, bool& applicationClosed, bool verify,
             bool expandTexts, PlacedAfter<CTestStep>& verifySteps) {
    const CEventParser parser;
    for (size_t i = 0; i < steps.size(); ++i) {
        CTestStep& step = *steps[i];
        CWindowKav* window = step.GetStartWindow();
        if (!window) {
            SetMessage(41058);
            return -1;
        }
        // The start window must be usable before the step is played.
        if (const int usable = IsWindowUsable(*window, combination, false); usable != 1) return usable;
        CWindowKav* active = ActiveWindow(combination);
        if (!active) return -1;
        // A system-modal dialog keeps the test inside it.
        if (CWindowKav* dialog = CTCGNode::FindSystemModalDialog(active, combination))
            if (CTCGNode::FindSystemModalDialog(window, combination) != dialog) return 0;
        // Texts are expanded first, so AssignEventValue below reads the evaluated event.
        if (expandTexts && ExpandStepTexts(parser, step, *window, combination) != 1) return -1;
        if (const int set = AssignEventValue(parser, step.GetEvent(), *window, combination); set != 1) return set;

        // A step with no source only moves the active window.
        if (CStepKav* source = SourceStep(step)) {
            if (const int holds = PreconditionsHold(*source, combination); holds != 1) return holds;
            for (const CActionKav* action : source->GetActions()) {
                ActionEffects effects;
                if (SimulateAction(*action, combination, verify, false, nullptr, effects) != 1) return -1;
                // Verify steps are keyed by the index of the step that made them; putting them
                // into steps now would make this loop visit them and would move the later steps.
                if (effects.verifyStep) verifySteps.Add(i, static_cast<CTestStep*>(effects.verifyStep.release()));
                if (effects.applicationClosed) {
                    applicationClosed = true;
                    // Once the application is closed no later step can be played, so closing
                    // counts as success only on the last step.
                    return i + 1 == steps.size() ? 1 : 0;
                }
            }
        }

        // A step without destination stays in its window.
        CWindowKav* destination = step.GetDestWindow() ? step.GetDestWindow() : window;
        // ActiveWnd is set before the destination is checked, so the next step's ActiveWindow call
        // sees it.
        if (!AssignDesignator("ActiveWnd", PathText(destination), combination)) return -1;
        const int usable = IsWindowUsable(*destination, combination, false);
        if (usable == 0) SetMessage(44506, PathText(destination));
        // Unlike the start window's check, every result other than 1 here becomes -1; only 0 gets
        // message 44506.
        if (usable != 1) return -1;
    }
    return 1;
}

}  // namespace

// Verify steps are put into steps even when the walk fails, and the combination is emptied on any
// result other than 1.
int SimulatePath(OwningList<CTestStep>& steps, CCombination& combination, bool& applicationClosed, bool verify,
                 bool expandTexts) {
    applicationClosed = false;
    PlacedAfter<CTestStep> verifySteps;
    const int result = WalkPath(steps, combination, applicationClosed, verify, expandTexts, verifySteps);
    verifySteps.PutInto(steps.Pointers());
    if (result != 1) combination.RemoveAll();
    return result;
}
