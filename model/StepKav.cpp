/*
 * Implements the base of every step. Fields that usually keep their default value live in a lazily
 * made Seldom part, and the three lists in a lazily made Lists part, so a plain step makes
 * neither. A copy is built in two stages: the copy constructor takes the texts and the seldom
 * part, and then a subclass calls CopyStepPartsFrom for the lists, the window ID texts and the
 * window references, as the flags direct. The window setters keep each ID text naming its window.
 */
#include "model/StepKav.h"

#include <algorithm>
#include <utility>

#include "model/CloneFlags.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"

CStepKav::CStepKav(int stepType, std::string&& name, std::string&& event, std::string&& commands,
                   std::string&& description, std::string&& input, std::string&& expectedResult,
                   CWindowKav* startWindow, CWindowKav* destWindow, int delay,
                   const OwningList<CAttributeKav>* attributeSource, int criticality, std::string&& resultValue)
    : id_(MakeUniqueId()),
      startWindow_(startWindow),
      destWindow_(destWindow),
      name_(std::move(name)),
      event_(std::move(event)),
      description_(std::move(description)),
      expectedResult_(std::move(expectedResult)),
      // A file keeps no empty result value: it reads back as the usual one, so a new step starts so.
      resultValue_(resultValue.empty() ? std::string(ZeroText::kText) : std::move(resultValue)),
      stepType_(stepType) {
    // Most steps are made with the usual values: one test for all of them, not one a field.
    const Seldom usual;
    // If any of the four differs from its usual value, all four are stored: delay 5 with usual
    // others makes the part with delay 5 and criticality 2; all usual leaves the part unmade.
    if (!SparseText::IsUsual(commands) || !SparseText::IsUsual(input) || delay != usual.delay ||
        criticality != usual.criticality) {
        Seldom& seldom = seldom_.Edit();
        seldom.commands = std::move(commands);
        seldom.input = std::move(input);
        seldom.delay = delay;
        seldom.criticality = criticality;
    }
    // Without a source the lists stay unmade.
    if (attributeSource) SetAttributes(*attributeSource);
}

// The copy starts with no windows and empty window ID texts.
CStepKav::CStepKav(const CStepKav& source, int flags)
    : id_(flags & kCloneKeepId ? source.id_ : MakeUniqueId()),
      startWindow_(nullptr),
      destWindow_(nullptr),
      name_(source.name_),
      event_(source.event_),
      description_(source.description_),
      expectedResult_(source.expectedResult_),
      resultValue_(source.resultValue_),
      stepType_(source.stepType_) {
    seldom_ = source.seldom_;
}

bool CStepKav::SetAttributes(const OwningList<CAttributeKav>& source) {
    // With no source attributes and no lists made, there is nothing to delete, so the lists are
    // not made just to stay empty.
    if (source.empty() && !lists_.IsMade()) return true;
    OwningList<CAttributeKav>& attributes = GetAttributes();
    attributes.DeleteAll();
    for (const CAttributeKav* attribute : source) attributes.Add(attribute->Clone(kCloneKeepId));
    return true;
}

bool CStepKav::SetStartWindow(CWindowKav* window) {
    startWindow_ = window;
    // The ID text follows the window, null included, so that a copy that keeps the texts names the
    // same window.
    return StoreIdText(startWndId_, window ? &window->GetInternalID() : nullptr);
}

bool CStepKav::SetDestWindow(CWindowKav* window) {
    destWindow_ = window;
    return StoreIdText(destWndId_, window ? &window->GetInternalID() : nullptr);
}

void CStepKav::CopyFieldsFrom(const CStepKav* step) {
    if (!step) return;
    name_ = step->name_;
    event_ = step->event_;
    SetCommands(step->GetCommandsRef());
    description_ = step->description_;
    SetInput(step->GetInputRef());
    expectedResult_ = step->expectedResult_;
    // Through the setters, so the ID texts follow the copied windows.
    SetStartWindow(step->startWindow_);
    SetDestWindow(step->destWindow_);
    SetDelay(step->GetDelay());
    SetCriticality(step->GetCriticality());
    resultValue_ = step->resultValue_;
}

void CStepKav::Clear() {
    name_.clear();
    event_.clear();
    SetCommands({});
    description_.clear();
    SetInput({});
    expectedResult_.clear();
    SetStartWindow(nullptr);
    SetDestWindow(nullptr);
    SetDelay(0);
    // 2 is the usual criticality of the seldom part.
    SetCriticality(2);
    resultValue_ = ZeroText::kText;
    // Unmade lists are already empty, so they are not made here.
    if (lists_.IsMade()) {
        GetConditions().DeleteAll();
        GetActions().DeleteAll();
        GetAttributes().DeleteAll();
    }
}

void CStepKav::UpdateStepFields(const OwningList<CAttributeKav>& definitions) {
    // A task step that calls a sub-task keeps its attributes as parameters.
    if (stepType_ == kStepTask && static_cast<const CTaskStep*>(this)->GetSubTask()) return;
    // Nothing to take and nothing to drop, as for every step of a project without step fields.
    if (definitions.empty() && std::as_const(*this).GetAttributes().empty()) return;
    OwningList<CAttributeKav> fields;
    for (const CAttributeKav* definition : definitions) {
        CAttributeKav* field = fields.Add(definition->Clone(kCloneKeepId));
        // Matching is by unique id without case: definitions A and B with step attributes B=7 and
        // C=1 give A with its default value and B=7, and C goes.
        if (const CAttributeKav* current = FindAttribute(field->GetId(), true)) field->SetValue(current->GetValue());
    }
    GetAttributes() = std::move(fields);
}

CAttributeKav* CStepKav::FindAttribute(const std::string& text, bool byId) const {
    return GetAttributes().FindIf(
        [&](const CAttributeKav* a) { return EqualsNoCase(byId ? a->GetId() : a->GetName(), text); });
}

std::string CStepKav::GetEventWithoutLineFeeds() const {
    std::string event = event_;
    // "a\r\nb" becomes "ab".
    std::erase_if(event, [](char c) { return c == '\n' || c == '\r'; });
    return event;
}

void CStepKav::CopyStepPartsFrom(const CStepKav& source, int flags) {
    if (flags & kCloneKeepId) id_ = source.id_;
    // A copy holds what the source holds, an emptied result value too.
    resultValue_ = source.resultValue_;
    // The non-const getter is called inside the loop, so the copy's lists are made only when the
    // source has an entry.
    for (const CConditionKav* condition : source.GetConditions()) GetConditions().Add(condition->Clone(flags));
    for (const CActionKav* action : source.GetActions()) GetActions().Add(action->Clone(flags));
    for (const CAttributeKav* attribute : source.GetAttributes())
        GetAttributes().Add(attribute->Clone(flags | kCloneKeepId));
    if (flags & kCloneTextsFromObjects) {
        // A source without a window leaves the copy's text as it stands.
        if (source.startWindow_) startWndId_ = source.startWindow_->GetInternalID();
        if (source.destWindow_) destWndId_ = source.destWindow_->GetInternalID();
    } else if (flags & kCloneTextsAsStored) {
        startWndId_ = source.startWndId_;
        destWndId_ = source.destWndId_;
    }
    // Without flag 8, a copy from the copy constructor keeps null windows.
    if (flags & kCloneKeepReferences) {
        startWindow_ = source.startWindow_;
        destWindow_ = source.destWindow_;
    }
}
