/*
 * Replaces old texts with new ones without regard to case, one replacement after another, each
 * working on what the earlier ones left. The constructor indexes the replacements by their
 * case-folded old text and records the distinct key lengths and the characters that keys start
 * with. FirstOccurring folds a text once and, at each position holding a key start, looks up one
 * substring per key length. Apply repeatedly asks FirstOccurring for the next replacement whose
 * old text is present and hands the actual substitution to ReplaceNoCase.
 */
#include "model/ReplacementSet.h"

#include <algorithm>

#include "platform/TextUtil.h"

namespace {

std::u16string Folded(std::string_view text) {
    std::u16string folded = Utf8ToUtf16(text);
    for (char16_t& c : folded) c = FoldCase(c);
    return folded;
}

}  // namespace

ReplacementSet::ReplacementSet(const Replacements& replacements) : replacements_(replacements) {
    bool caseless = true;
    for (size_t i = 0; i < replacements.size(); ++i) {
        const std::string& oldText = replacements[i].first;
        // An empty old text counts as starting with a letter, so it turns the first-character
        // filter off.
        const auto first = oldText.empty() ? 'a' : static_cast<unsigned char>(oldText.front());
        // (first | 0x20) maps 'A'..'Z' onto 'a'..'z', so any letter or non-ASCII byte, which may
        // have another case, turns the filter off; '#' (0x23) stays 0x23 and is recorded.
        if (first >= 0x80 || ((first | 0x20) >= 'a' && (first | 0x20) <= 'z')) caseless = false;
        else if (firstCharacters_.find(static_cast<char>(first)) == std::string::npos)
            firstCharacters_ += static_cast<char>(first);
        std::u16string key = Folded(oldText);
        // An empty key could never be found in a text, so it takes no part in the lookup.
        if (key.empty()) continue;
        if (std::find(keyLengths_.begin(), keyLengths_.end(), key.size()) == keyLengths_.end())
            keyLengths_.push_back(key.size());
        if (keyStarts_.find(key.front()) == std::u16string::npos) keyStarts_ += key.front();
        // Indices are appended in increasing i, so each list is sorted, which the lower_bound in
        // FirstOccurring needs.
        byKey_[std::move(key)].push_back(i);
    }
    if (!caseless) firstCharacters_.clear();
}

size_t ReplacementSet::FirstOccurring(std::string_view text, size_t from) const {
    const std::u16string folded = Folded(text);
    const std::u16string_view view(folded);
    size_t first = std::string::npos;
    for (size_t at = view.find_first_of(keyStarts_); at != std::u16string_view::npos;
         at = view.find_first_of(keyStarts_, at + 1)) {
        for (const size_t length : keyLengths_) {
            // Skips key lengths that would run past the end of the text from this position.
            if (length > view.size() - at) continue;
            const auto found = byKey_.find(view.substr(at, length));
            if (found == byKey_.end()) continue;
            // The first replacement of this key at or after from; for indices {1, 4} and from 2
            // this is 4.
            const auto next = std::lower_bound(found->second.begin(), found->second.end(), from);
            if (next != found->second.end()) first = std::min(first, *next);
        }
    }
    return first;
}

bool ReplacementSet::Apply(const std::string& text, std::string& result) const {
    if (byKey_.empty() || (!firstCharacters_.empty() && text.find_first_of(firstCharacters_) == std::string::npos))
        return false;
    std::string current;
    bool changed = false;
    for (size_t next = FirstOccurring(text, 0); next != std::string::npos;
         next = FirstOccurring(changed ? current : text, next + 1)) {
        const auto& [oldText, newText] = replacements_[next];
        std::string replaced;
        // When ReplaceNoCase returns false, the text in hand stays as it was and the next
        // replacement is tried.
        if (!ReplaceNoCase(changed ? current : text, replaced, oldText, newText)) continue;
        current = std::move(replaced);
        changed = true;
    }
    if (changed) result = std::move(current);
    return changed;
}
