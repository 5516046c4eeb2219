#include "conditions/ParsedConditions.h"

#include "platform/MessageBuffer.h"

namespace {

thread_local ParsedConditions* activeCache = nullptr;

}  // namespace

ParsedConditions* ParsedConditions::Active(const CConditionContext& context) {
    // Effect conditions name the fields of a data set that changes with the context.
    return context.GetMode() == kProjectMode && !context.GetDataSet() ? activeCache : nullptr;
}

CConditionTree* ParsedConditions::Find(std::string_view text, TextKind kind, const Parse& parse) {
    Entries& entries = kind == TextKind::kExpression ? expressions_ : metaExpanded_;
    auto it = entries.find(text);
    if (it == entries.end()) {
        const std::string before = GetGlobalMessageBuffer();
        Entry entry{parse(), std::nullopt};
        // A failure always says why; a parse that succeeds writes nothing, as a rule.
        if (!entry.tree || GetGlobalMessageBuffer() != before) entry.message = GetGlobalMessageBuffer();
        return entries.emplace(std::string(text), std::move(entry)).first->second.tree.get();
    }
    if (it->second.message) SetGlobalMessage(*it->second.message);
    return it->second.tree.get();
}

ParsedConditionsScope::ParsedConditionsScope() {
    if (activeCache) return;
    owned_ = std::make_unique<ParsedConditions>();
    activeCache = owned_.get();
}

ParsedConditionsScope::~ParsedConditionsScope() {
    if (owned_) activeCache = nullptr;
}
