/*
 * Adds every choice of one class per field that fits the mode as a combination; the walk has no
 * mayKeep, so it prunes nothing beyond the mode.
 */
#include "generation/AllCombinationsStrategy.h"

#include "generation/ClassOdometer.h"

namespace {
constexpr int kFieldWithoutClasses = 44715;
}

int AllCombinationsStrategy::AddCombinations(CDataSet& dataSet, int mode, EqCombinationList& combinations,
                                             const Progress* progress) {
    // A failed check returns 0, and its message names the first field that has no classes.
    if (!CheckClassChoices(dataSet, mode, kFieldWithoutClasses)) return 0;
    ClassWalk walk;
    walk.offer = [&](const ClassChoice& choice) { TakeChoice(choice, combinations); };
    WalkClassChoices(dataSet, mode, progress, walk);
    return 1;
}
