#pragma once
// Condition texts parsed once while generation runs. Simulating a path evaluates the same step
// conditions, event and action arguments and loop counts at every node it passes; a tree, once
// parsed, evaluates any number of times, and so does an event text once split and a designator
// once resolved to what it names. While a ParsedConditionsScope lives on a thread, the texts
// parsed in the project's context keep their trees (or their failure) by text, so a changed
// text is parsed anew. The project must not change while the scope lives: the parse resolved
// the designators and meta-conditions against it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "conditions/ConditionContext.h"
#include "conditions/ConditionTree.h"
#include "conditions/Designator.h"
#include "conditions/EventParser.h"

class CApplicationKav;

class ParsedConditions {
public:
    using Parse = std::function<std::unique_ptr<CConditionTree>()>;
    enum class TextKind { kExpression, kMetaExpanded };

    // The cache of the thread's scope, or null: then every text is parsed at each use.
    static ParsedConditions* Active(const CConditionContext& context);
    // The same for what depends on the project alone, whatever the context.
    static ParsedConditions* Active();

    // The tree that parse made of the text at its first use, null when it failed; the message
    // buffer is left as that parse left it.
    CConditionTree* Find(std::string_view text, TextKind kind, const Parse& parse);
    // The event as SplitEventString split it at its first use, null when it failed; the message
    // buffer as there.
    const EventParts* FindEvent(std::string_view event);
    // The designator split and resolved on the current project at its first use, null when
    // either failed; the message buffer as there.
    const ResolvedDesignator* FindDesignator(std::string_view designator);

private:
    template <typename Value>
    struct Entry {
        Value value;                          // empty when the first use failed
        std::optional<std::string> message;  // what the first use wrote into the message buffer
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    template <typename Value>
    using Entries = std::unordered_map<std::string, Entry<Value>, TextHash, std::equal_to<>>;

    template <typename Value, typename Make>
    static const Value& Remember(Entries<Value>& entries, std::string_view text, const Make& make);

    Entries<std::unique_ptr<CConditionTree>> expressions_;
    Entries<std::unique_ptr<CConditionTree>> metaExpanded_;
    Entries<std::optional<EventParts>> events_;
    Entries<std::optional<ResolvedDesignator>> designators_;
    const CApplicationKav* designatorsProject_ = nullptr;  // the project the designators name objects of
};

// Installs a cache for the thread while it lives, unless one is installed already.
class ParsedConditionsScope {
public:
    ParsedConditionsScope();
    ParsedConditionsScope(const ParsedConditionsScope&) = delete;
    ParsedConditionsScope& operator=(const ParsedConditionsScope&) = delete;
    ~ParsedConditionsScope();

private:
    std::unique_ptr<ParsedConditions> owned_;
};

// The event split: kept by the thread's cache, else split into scratch. Null with a message
// when it does not split.
const EventParts* SplitEventOnce(std::string_view event, EventParts& scratch);
// The designator split and resolved: kept by the thread's cache, else made in scratch. Null
// when it does not split (silently for an empty text) or names nothing, with a message.
const ResolvedDesignator* ResolveDesignatorOnce(std::string_view designator, ResolvedDesignator& scratch);
