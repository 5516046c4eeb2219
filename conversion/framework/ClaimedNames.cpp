/*
 * Hands out names that are unique without case by keeping their lower-cased forms. Free searches
 * for the first name nobody has claimed. Claim records that name, together with the suffix it
 * took, so the next search for the same base and extension starts past the suffixes already used.
 */
#include "conversion/framework/ClaimedNames.h"

#include "platform/TextUtil.h"

std::string ClaimedNames::Free(const std::string& base, std::string_view extension, int& suffix) const {
    std::string name = base + std::string(extension);
    suffix = 0;
    if (!claimed_.count(ToLowerText(name))) return name;
    const auto taken = suffixesTaken_.find(SuffixKey(base, extension));
    // The search starts at 2, or one past the last suffix claimed: once a.txt, a_2.txt and a_3.txt
    // are claimed, it starts at 4.
    for (suffix = taken == suffixesTaken_.end() ? 2 : taken->second + 1;; ++suffix) {
        name = base + "_" + std::to_string(suffix) + std::string(extension);
        if (!claimed_.count(ToLowerText(name))) return name;
    }
}

std::string ClaimedNames::Claim(const std::string& base, std::string_view extension) {
    int suffix = 0;
    std::string name = Free(base, extension, suffix);
    claimed_.insert(ToLowerText(name));
    if (suffix) suffixesTaken_[SuffixKey(base, extension)] = suffix;
    return name;
}

void ClaimedNames::Clear() {
    claimed_.clear();
    suffixesTaken_.clear();
}

std::string ClaimedNames::SuffixKey(const std::string& base, std::string_view extension) {
    // A safe file name holds no "/".
    return ToLowerText(base) + "/" + ToLowerText(extension);
}
