#pragma once
// Condition texts parsed once while generation runs. Simulating a path evaluates the same step
// conditions, event and action arguments and loop counts at every node it passes; a tree, once
// parsed, evaluates any number of times. While a ParsedConditionsScope lives on a thread, the
// texts parsed in the project's context keep their trees (or their failure) by text, so a
// changed text is parsed anew. The project must not change while the scope lives: the parse
// resolved the designators and meta-conditions against it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "conditions/ConditionContext.h"
#include "conditions/ConditionTree.h"

class ParsedConditions {
public:
    using Parse = std::function<std::unique_ptr<CConditionTree>()>;
    enum class TextKind { kExpression, kMetaExpanded };

    // The cache of the thread's scope, or null: then every text is parsed at each use.
    static ParsedConditions* Active(const CConditionContext& context);

    // The tree that parse made of the text at its first use, null when it failed; the message
    // buffer is left as that parse left it.
    CConditionTree* Find(std::string_view text, TextKind kind, const Parse& parse);

private:
    struct Entry {
        std::unique_ptr<CConditionTree> tree;
        std::optional<std::string> message;  // what the parse wrote into the message buffer
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Entries = std::unordered_map<std::string, Entry, TextHash, std::equal_to<>>;

    Entries expressions_;
    Entries metaExpanded_;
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
