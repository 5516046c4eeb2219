/*
 * Builds generated test cases, names them, keeps their window, task and step references current,
 * and copies them. The name is the transition step's name if there is one; otherwise it is the
 * task's name with "_" and the number padded to at least three digits. ReplaceWindow,
 * RemoveReferences and UpdateFromTaskStep walk every test step and compare pointers. Clone starts
 * from the private copy constructor, which keeps only the scalar fields and leaves every reference
 * null. The clone flags then choose which identifier texts, file, references and step copies the
 * copy gets.
 */
#include "model/TestCase.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

#include "model/CloneFlags.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "platform/Format.h"
#include "platform/UniqueId.h"

CTestCase::CTestCase(int number, int type, CWindowKav* window, CStepKav* transitionStep, CTaskKav* task,
                     int errorCase)
    : CKavroObj(kKindTestCase),
      id_(MakeUniqueId()),
      number_(number),
      type_(type),
      window_(window),
      transitionStep_(transitionStep),
      task_(task),
      errorCase_(errorCase) {}

// Window, transition step and task stay null here, so a copy points at nothing unless Clone's
// keep-references flag sets them.
CTestCase::CTestCase(const CTestCase& source, int flags)
    : CKavroObj(kKindTestCase),
      id_(flags & kCloneKeepId ? source.id_ : MakeUniqueId()),
      number_(source.number_),
      type_(source.type_),
      window_(nullptr),
      transitionStep_(nullptr),
      task_(nullptr),
      errorCase_(source.errorCase_) {}

std::string CTestCase::GetDisplayName() const {
    std::string name;
    AppendDisplayName(name);
    return name;
}

// The transition step's name is used on its own, with no number. A test case with neither a
// transition step nor a task adds nothing.
void CTestCase::AppendDisplayName(std::string& out) const {
    if (transitionStep_) {
        out += transitionStep_->GetNameRef();
        return;
    }
    if (!task_) return;
    out += task_->GetNameRef();
    if (number_ < 0) {
        out += '_';
        out += Fmt("%03d", number_);
        return;
    }
    // Named for every test case a converter writes: "%03d" without the formatter, the "_" and
    // the padded number appended at once.
    char digits[std::numeric_limits<int>::digits10 + 1];
    const auto count = static_cast<size_t>(std::to_chars(digits, std::end(digits), number_).ptr - digits);
    // Worked through: 7 gives count 1 and width 3, and the digit lands at offset 1 + 3 - 1 = 3,
    // giving "_007". 12345 gives count 5 and width 5, so the digits start at offset 1 and
    // overwrite the preset zeros, giving "_12345".
    const size_t width = std::max<size_t>(count, 3);
    char suffix[1 + sizeof digits] = {'_', '0', '0', '0'};
    std::memcpy(suffix + 1 + width - count, digits, count);
    out.append(suffix, 1 + width);
}

CTestStep* CTestCase::FindStepById(const std::string& id) const {
    return steps_.FindIf([&](const CTestStep* step) { return step->GetId() == id; });
}

// Windows are matched by pointer here, not by internal identifier.
void CTestCase::ReplaceWindow(CWindowKav* newWindow, const CWindowKav* oldWindow) {
    if (window_ == oldWindow) window_ = newWindow;
    for (CTestStep* step : steps_) {
        if (step->GetStartWindow() == oldWindow) step->SetStartWindow(newWindow);
        if (step->GetDestWindow() == oldWindow) step->SetDestWindow(newWindow);
    }
}

void CTestCase::RemoveReferences(const CWindowKav* window, const CTaskStep* taskStep, const CTaskKav* task,
                                 const CTransitionKav* transition) {
    // For each step the window check comes first, then the task step check, then the task or
    // transition check. When a window is given, the other arguments are ignored. Clearing the
    // start window also unlinks the base step.
    for (CTestStep* step : steps_) {
        if (window) {
            if (step->GetStartWindow() == window) {
                step->SetStartWindow(nullptr);
                step->SetSourceStep(nullptr);
            }
            if (step->GetDestWindow() == window) step->SetDestWindow(nullptr);
        } else if (taskStep && step->GetBaseStep() == taskStep) {
            step->SetSourceStep(nullptr);
        } else if ((task && step->GetTask() == task) || (transition && step->GetTransition() == transition)) {
            step->SetTask(nullptr);
            step->SetTransition(nullptr);
        }
    }
}

void CTestCase::UpdateFromTaskStep(const CStepKav* source) {
    if (!source) return;
    if (transitionStep_ == source) window_ = source->GetStartWindow();
    for (CTestStep* step : steps_) {
        // A step that has both a base step and a transition is matched only by its base step.
        const CStepKav* madeFrom = step->GetBaseStep();
        if (!madeFrom) madeFrom = step->GetTransition();
        if (madeFrom != source) continue;
        step->SetStartWindow(source->GetStartWindow());
        step->SetDestWindow(source->GetDestWindow());
    }
}

CTestCase* CTestCase::Clone(int flags) const {
    auto* copy = new CTestCase(*this, flags);
    // With flag 16 a text is written only when its object is set, so a missing object leaves that
    // text empty in the copy. When neither 16 nor 32 is given, all three texts stay empty.
    if (flags & kCloneTextsFromObjects) {
        if (window_) copy->windowId_ = window_->GetInternalID();
        if (task_) copy->taskId_ = task_->GetID();
        if (transitionStep_) copy->stepId_ = transitionStep_->GetId();
    } else if (flags & kCloneTextsAsStored) {
        copy->windowId_ = windowId_;
        copy->taskId_ = taskId_;
        copy->stepId_ = stepId_;
    }
    copy->TakeFileFromClone(*this, flags);
    if (flags & kCloneKeepReferences) {
        copy->window_ = window_;
        copy->task_ = task_;
        copy->transitionStep_ = transitionStep_;
    }
    // Each step is cloned with the same flags as the test case.
    for (const CTestStep* step : steps_) copy->steps_.Add(step->Clone(flags));
    return copy;
}
