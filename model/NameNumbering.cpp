/*
 * Implements giving names back to the numbering, and the counted set of taken names.
 */
#include "model/NameNumbering.h"

void NameNumbering::Forget(std::string_view foldedName) {
    if (next_.empty()) return;
    // The number is the trailing digits, as decimals are written: no leading zero, not 0.
    std::size_t digits = 0;
    while (digits < foldedName.size() && foldedName[foldedName.size() - 1 - digits] >= '0' &&
           foldedName[foldedName.size() - 1 - digits] <= '9')
        ++digits;
    long long number = 0;
    long long place = 1;
    constexpr long long kBeyondAnyNumber = 1LL << 40;
    // For "item12" this lowers the base "item1" to 2 and the base "item" to 12, where they were
    // higher; in "item05" the 0 skips "item". The place limit keeps the number within range.
    for (std::size_t length = 1; length <= digits && place < kBeyondAnyNumber; ++length, place *= 10) {
        const char digit = foldedName[foldedName.size() - length];
        number += (digit - '0') * place;
        if (digit == '0') continue;
        const auto base = next_.find(std::string(foldedName.substr(0, foldedName.size() - length)));
        if (base != next_.end() && base->second > number) base->second = static_cast<int>(number);
    }
}

void TakenNames::Remove(const std::string& name) {
    const auto found = counts_.find(ToLowerText(name));
    // A name added twice stays taken until it is removed twice; only the last removal forgets it.
    if (found == counts_.end() || --found->second > 0) return;
    numbering_.Forget(found->first);
    counts_.erase(found);
}

std::string TakenNames::FirstFree(const std::string& base) {
    return numbering_.FirstFreeName(base, ToLowerText(base),
                                    [this](const std::string& candidate) { return Has(candidate); });
}
