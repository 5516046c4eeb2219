/*
 * Keeps user-code methods by name in an ordered map. Beside it are a hash index from a view of
 * each key to that key, and the ascending list of distinct name lengths; Set keeps all three in
 * step, and Clear empties them together. CalledBy uses the index and the lengths to test each
 * place where a call could end with one lookup per known length, instead of searching the text
 * once for every name. UserMethodList keeps each name once and records the order in which names
 * were first added, through pointers into its set.
 */
#include "conversion/ranorex/UserMethods.h"

#include <algorithm>
#include <utility>

#include "model/ObjectNames.h"

void UserMethods::Clear() {
    texts_.clear();
    names_.clear();
    nameLengths_.clear();
}

void UserMethods::Set(const std::string& name, std::string text) {
    const auto [entry, added] = texts_.insert_or_assign(name, std::move(text));
    // Replacing a known method's text changes neither the index nor the lengths; the key, and the
    // view of it held in names_, stay valid because map entries do not move.
    if (!added) return;
    names_.emplace(entry->first, &entry->first);
    const auto length = std::lower_bound(nameLengths_.begin(), nameLengths_.end(), name.size());
    // With lengths {3, 5}, a name of 4 characters is inserted between them, giving {3, 4, 5}; a
    // second name of 5 characters leaves the list unchanged. Only Clear removes lengths.
    if (length == nameLengths_.end() || *length != name.size()) nameLengths_.insert(length, name.size());
}

const std::string& UserMethods::TextOf(const std::string& name) const {
    static const std::string none;
    const auto entry = texts_.find(name);
    return entry == texts_.end() ? none : entry->second;
}

// Every call ends in spaces and "(": from each "(" back over the spaces before it, each place a
// name could end, and a name of each length ending there.
std::vector<const std::string*> UserMethods::CalledBy(const std::string& method) const {
    const auto entry = texts_.find(method);
    if (entry == texts_.end()) return {};
    const std::string_view text = entry->second;
    std::vector<std::pair<std::size_t, const std::string*>> calls;
    for (std::size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
        std::size_t end = open;
        while (end > 0 && text[end - 1] == ' ') --end;
        // For "Foo  (" with "(" at 5, end first steps back to 3, then tries 3, 4 and 5 as the
        // place where a name ends.
        for (; end <= open; ++end) {
            for (const std::size_t length : nameLengths_) {
                // The lengths ascend, so once one exceeds end, every later one does too.
                if (length > end) break;
                const std::size_t at = end - length;
                // An identifier character before the candidate means it is only the tail of a
                // longer name.
                if (at > 0 && IsIdentifierChar(static_cast<unsigned char>(text[at - 1]))) continue;
                const auto name = names_.find(text.substr(at, length));
                if (name == names_.end() || *name->second == method || IsWrittenAlways(*name->second)) continue;
                calls.emplace_back(at, name->second);
            }
        }
    }
    // The first call of each, then in the order of those.
    std::sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? *a.second < *b.second : a.first < b.first;
    });
    const auto sameName = [](const auto& a, const auto& b) { return a.second == b.second; };
    // After the sort by name and then position, unique keeps each name's earliest call; the second
    // sort orders those calls by position. Calls of B at 9, A at 4 and B at 2 give B, then A.
    calls.erase(std::unique(calls.begin(), calls.end(), sameName), calls.end());
    std::sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });
    std::vector<const std::string*> called;
    called.reserve(calls.size());
    for (const auto& [at, name] : calls) called.push_back(name);
    return called;
}

bool UserMethodList::Add(const std::string& method) {
    const auto [entry, added] = held_.insert(method);
    if (added) order_.push_back(&*entry);
    return added;
}
