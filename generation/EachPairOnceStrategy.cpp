/*
 * Enumerates class choices through WalkClassChoices and lists only those that the pair coverage
 * accepts; the coverage object, captured by reference in both callbacks, is the one state that
 * carries from choice to choice.
 */
#include "generation/EachPairOnceStrategy.h"

#include "generation/ClassPairCoverage.h"

namespace {
constexpr int kFieldWithoutClasses = 44442;
}

int EachPairOnceStrategy::AddCombinations(CDataSet& dataSet, int mode, EqCombinationList& combinations,
                                          const Progress* progress) {
    // On 0 the message is already set, and the run discards its new records.
    if (!CheckClassChoices(dataSet, mode, kFieldWithoutClasses)) return 0;
    ClassPairCoverage coverage(dataSet, mode);
    ClassWalk walk;
    walk.mayKeep = [&](const ClassChoice& prefix, std::size_t length, bool prefixHasInvalid) {
        return coverage.MayBringNewPair(prefix, length, prefixHasInvalid);
    };
    walk.offer = [&](const ClassChoice& choice) {
        if (coverage.Cover(choice)) TakeChoice(choice, combinations);
    };
    WalkClassChoices(dataSet, mode, progress, walk);
    return 1;
}
