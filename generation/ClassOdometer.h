#pragma once
// The walk of the pairs and all-combinations strategies: every choice of one class per field in
// odometer order (the last field turns fastest). Their number is the product of the class
// counts, so the walk leaves out every run of choices that cannot fit the mode, lets the
// strategy leave out runs it would not keep, and polls for a stop.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "generation/EqCombinationStrategy.h"

// The classes chosen for the first fields, and the position of each in its field's classes.
struct ClassChoice {
    std::vector<CDataEqClass*> classes;
    std::vector<std::size_t> positions;
};

struct ClassWalk {
    // Whether some choice that begins with the first `length` classes of the prefix may be
    // kept; false leaves all of them out. Null: every choice may be. Asked in odometer order:
    // the prefix's first length - 1 classes are those of the question or offer before it; a
    // prefix is asked again after choices below it were offered, as an answer may turn false.
    std::function<bool(const ClassChoice& prefix, std::size_t length, bool prefixHasInvalid)> mayKeep;
    // Called with each whole choice that fits the mode.
    std::function<void(const ClassChoice& choice)> offer;
};

// Whether choices of the mode exist: 0 with W0004 for a data set without fields, with the
// message id naming the first field without classes, or as CheckRecordOfModeExists says; else 1.
int CheckClassChoices(const CDataSet& dataSet, int mode, int noClassMessageId);

// Offers each choice that fits the mode (no invalid class for valid records, exactly one for
// invalid records), in odometer order, and enters no run of choices that holds none of them.
// The data set has passed CheckClassChoices. A stop requested on the progress ends the walk.
void WalkClassChoices(const CDataSet& dataSet, int mode, const Progress* progress, const ClassWalk& walk);

// Adds the combination of the classes, invalid when it holds an invalid class; each class's
// work value rises by one.
void TakeChoice(const ClassChoice& choice, EqCombinationList& combinations);
