#pragma once
// Numbering names apart as a search from 1 does: the base followed by the first number from 1 on
// that nobody takes. A pass that numbers many names of one base remembers how far the numbers
// were taken, so that each number is tried about once instead of once per name. What it
// remembers stays true while names are only taken; every name given back on the way (removed,
// renamed, moved out of the searched file) is told to Forget before the next numbering.
#include <string>
#include <string_view>
#include <unordered_map>

// The name as names are compared without case: each UTF-16 unit folded (as ToLowerText folds).
std::string NameKey(std::string_view name);

class NameNumbering {
public:
    // The first number that taken(number) says is free after the base; foldedBase is the base as
    // the pass compares names (without case).
    template <class Taken>
    int FirstFree(const std::string& foldedBase, Taken taken) {
        int& next = next_.try_emplace(foldedBase, 1).first->second;
        while (taken(next)) ++next;
        return next;
    }
    // The base followed by its first free number, taken(candidate) saying whether a name is taken.
    template <class Taken>
    std::string FirstFreeName(const std::string& base, const std::string& foldedBase, Taken taken) {
        return base + std::to_string(
                          FirstFree(foldedBase, [&](int number) { return taken(base + std::to_string(number)); }));
    }
    // The name (folded) may be free now: every base it is numbered from forgets the numbers from
    // its own on.
    void Forget(std::string_view foldedName);
    void Clear() { next_.clear(); }

private:
    // Per folded base the first number not yet known to be taken: all below it were.
    std::unordered_map<std::string, int> next_;
};

// Names in use, compared without case and counted, so that a renamed object gives its old name
// back; a new name is numbered apart from all of them.
class TakenNames {
public:
    void Add(const std::string& name) { ++counts_[NameKey(name)]; }
    void Remove(const std::string& name);
    void Replace(const std::string& oldName, const std::string& newName) {
        Remove(oldName);
        Add(newName);
    }
    bool Has(const std::string& name) const { return counts_.count(NameKey(name)) != 0; }
    // The base followed by the first number from 1 on that no name here has.
    std::string FirstFree(const std::string& base);

private:
    std::unordered_map<std::string, int> counts_;
    NameNumbering numbering_;
};
