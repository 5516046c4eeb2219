#pragma once
// Replacements of texts regardless of case, given to a text one after another: each replaces
// every occurrence of its old text in what the ones before it left. A text is looked at once
// for the old texts it holds, by key, so that many replacements cost little more than one.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class ReplacementSet {
public:
    using Replacements = std::vector<std::pair<std::string, std::string>>;
    // The replacements stay the caller's and must outlive the set.
    explicit ReplacementSet(const Replacements& replacements);

    // TRUE when the replacements changed the text; the new text is then in result.
    bool Apply(const std::string& text, std::string& result) const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view key) const { return std::hash<std::u16string_view>{}(key); }
    };
    // The first replacement from `from` on whose old text occurs in the text, or npos.
    size_t FirstOccurring(std::string_view text, size_t from) const;

    const Replacements& replacements_;
    // Folded old text: the replacements that have it, in order.
    std::unordered_map<std::u16string, std::vector<size_t>, KeyHash, std::equal_to<>> byKey_;
    std::vector<size_t> keyLengths_;
    std::u16string keyStarts_;
    // When every old text begins with a character that has no other case (as "#" does), a text
    // without any of those characters needs no look.
    std::string firstCharacters_;
};
