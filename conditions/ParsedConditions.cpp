/*
 * Keeps condition trees, split events and resolved designators on the current thread, keyed by
 * their text, so that a text is parsed only once. Each entry also keeps what its first use wrote
 * into the global message buffer. Every later hit writes that message again, so a caller sees the
 * same buffer as on the first use. A ParsedConditionsScope installs the cache and Active hands it
 * out. SplitEventOnce and ResolveDesignatorOnce use the cache when there is one, and otherwise
 * work in the caller's scratch.
 */
#include "conditions/ParsedConditions.h"

#include "conditions/DesignatorLookup.h"
#include "model/ShellServices.h"
#include "platform/MessageBuffer.h"

namespace {

// Set and cleared only by the outermost ParsedConditionsScope on this thread; a nested scope
// leaves it as it is.
thread_local ParsedConditions* activeCache = nullptr;

bool SplitAndResolve(std::string_view designator, ResolvedDesignator& resolved) {
    return SplitDesignator(designator, resolved.parts) && (resolved.object = ResolveDesignatorParts(resolved.parts));
}

}  // namespace

ParsedConditions* ParsedConditions::Active(const CConditionContext& context) {
    // Effect conditions name the fields of a data set that changes with the context.
    return context.GetMode() == kProjectMode && !context.GetDataSet() ? activeCache : nullptr;
}

ParsedConditions* ParsedConditions::Active() { return activeCache; }

// On a miss, the buffer is compared before and after make. The entry keeps the message when the
// value failed or when make wrote something. A success that wrote nothing keeps no message, so a
// later hit leaves the caller's buffer untouched.
template <typename Value, typename Make>
const Value& ParsedConditions::Remember(Entries<Value>& entries, std::string_view text, const Make& make) {
    auto it = entries.find(text);
    if (it == entries.end()) {
        const std::string before = GetGlobalMessageBuffer();
        Entry<Value> entry{make(), std::nullopt};
        // A failure always says why; a success writes nothing, as a rule.
        if (!entry.value || GetGlobalMessageBuffer() != before) entry.message = GetGlobalMessageBuffer();
        // The map is searched by string_view through the transparent hash, but the key is stored
        // as an owned std::string so that it outlives the caller's text.
        return entries.emplace(std::string(text), std::move(entry)).first->second.value;
    }
    if (it->second.message) SetGlobalMessage(*it->second.message);
    return it->second.value;
}

CConditionTree* ParsedConditions::Find(std::string_view text, TextKind kind, const Parse& parse) {
    // Expressions and meta-expanded texts use separate maps, so the same text parsed both ways
    // keeps two distinct trees.
    return Remember(kind == TextKind::kExpression ? expressions_ : metaExpanded_, text, parse).get();
}

const EventParts* ParsedConditions::FindEvent(std::string_view event) {
    const auto& parts = Remember(events_, event, [&] {
        // A default EventParts is built in place to split into; it is reset on failure, so the
        // kept value is empty and FindEvent returns null.
        std::optional<EventParts> split(std::in_place);
        if (!CEventParser::SplitEventString(event, *split)) split.reset();
        return split;
    });
    return parts ? &*parts : nullptr;
}

const ResolvedDesignator* ParsedConditions::FindDesignator(std::string_view designator) {
    // Resolved designators point into one project, so when CurrentApplication is another project
    // the kept entries are dropped before any lookup.
    if (designatorsProject_ != CurrentApplication) {
        designators_.clear();
        designatorsProject_ = CurrentApplication;
    }
    const auto& resolved = Remember(designators_, designator, [&] {
        std::optional<ResolvedDesignator> made(std::in_place);
        if (!SplitAndResolve(designator, *made)) made.reset();
        return made;
    });
    return resolved ? &*resolved : nullptr;
}

ParsedConditionsScope::ParsedConditionsScope() {
    // A nested scope finds a cache already active, keeps owned_ null, and so its destructor leaves
    // the outer cache installed.
    if (activeCache) return;
    owned_ = std::make_unique<ParsedConditions>();
    activeCache = owned_.get();
}

ParsedConditionsScope::~ParsedConditionsScope() {
    if (owned_) activeCache = nullptr;
}

const EventParts* SplitEventOnce(std::string_view event, EventParts& scratch) {
    if (ParsedConditions* cache = ParsedConditions::Active()) return cache->FindEvent(event);
    return CEventParser::SplitEventString(event, scratch) ? &scratch : nullptr;
}

const ResolvedDesignator* ResolveDesignatorOnce(std::string_view designator, ResolvedDesignator& scratch) {
    // An empty text fails silently: nothing to keep, and the buffer must stay as it is.
    ParsedConditions* cache = designator.empty() ? nullptr : ParsedConditions::Active();
    if (cache) return cache->FindDesignator(designator);
    return SplitAndResolve(designator, scratch) ? &scratch : nullptr;
}
