/*
 * Holds a condition's text and turns it into a parse tree on demand. Parse first expands
 * meta-condition references against the current application's meta-conditions, then hands the
 * result to the condition parser and keeps the tree in the lazily made part, which also holds the
 * name. Only the constructor and SetText set the text, and SetText drops the tree, so a cached
 * tree never outlives the text it was parsed from.
 */
#include "model/ConditionKav.h"

#include "conditions/ConditionParser.h"
#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/ShellServices.h"
#include "platform/MessageBuffer.h"
#include "platform/UniqueId.h"

CConditionKav::CConditionKav(std::string id, std::string text)
    : CKavroObj(kKindCondition), uniqueId_(MakeUniqueId()), text_(std::move(text)) {
    seldom_.Set(&Seldom::id, std::move(id));
}

CConditionKav::~CConditionKav() = default;

CConditionKav::Seldom::Seldom() = default;
CConditionKav::Seldom::~Seldom() = default;

bool CConditionKav::SetText(const std::string& text) {
    text_ = text;
    DropTree();
    return true;
}

CConditionTree* CConditionKav::Parse() {
    // Dropped first, so that a failed expansion or parse leaves no tree from an earlier text.
    DropTree();
    std::string expanded;
    if (!ExpandMetaIds(expanded)) return nullptr;
    std::unique_ptr<CConditionTree>& tree = seldom_.Edit().tree;
    tree = ParseCondition(ResetConditionMessage(kProjectMode, nullptr), expanded);
    return tree.get();
}

void CConditionKav::DropTree() {
    // Checked first, so that dropping a tree does not make the sparse part for a condition that
    // never had one.
    if (seldom_.IsMade()) seldom_.Edit().tree.reset();
}

bool CConditionKav::ExpandMetaIds(std::string& expanded) const {
    expanded = text_;
    const CConditionList noMetaConditions;
    // Without a current application, the empty local list is used.
    const CConditionList& metaConditions =
        CurrentApplication ? CurrentApplication->GetMetaConditions() : noMetaConditions;
    if (metaConditions.ResolveMetaIds(expanded, std::nullopt)) return true;
    // The message names the unexpanded text, not the partly expanded copy.
    SetMessage(44055, text_);
    return false;
}

CConditionKav* CConditionKav::Clone(int flags) const {
    auto* copy = new CConditionKav(GetId(), text_);
    // Without the keep-id flag, the copy keeps the fresh unique id its constructor made. The tree
    // and the edited mark are not copied.
    if (flags & kCloneKeepId) copy->uniqueId_ = uniqueId_;
    copy->TakeFileFromClone(*this, flags);
    return copy;
}
