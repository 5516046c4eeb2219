#pragma once
// The names one run has given out (files of a package, folders of a test), compared without
// case, as the file systems that scripts are copied to compare them: a name taken before gets
// "_2", "_3", ... behind its base.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class ClaimedNames {
public:
    // The first name of the base and extension that no claim took; suffix: the one added, 0 for
    // none.
    std::string Free(const std::string& base, std::string_view extension, int& suffix) const;
    // The same, and the name counts as taken for the rest of the run.
    std::string Claim(const std::string& base, std::string_view extension);
    void Clear();

private:
    static std::string SuffixKey(const std::string& base, std::string_view extension);

    std::unordered_set<std::string> claimed_;
    // Per base and extension (without case), the last suffix a claim of it took: every suffix
    // from 2 up to it is taken, so many claims of one base (a test case per file, named after
    // its transition) do not each try every suffix taken before.
    std::unordered_map<std::string, int> suffixesTaken_;
};
