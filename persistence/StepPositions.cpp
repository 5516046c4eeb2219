/*
 * Fills the position table from one task's steps, keeping each identifier's first position.
 */
#include "persistence/StepPositions.h"

#include "model/TaskStep.h"

void StepPositions::Fill(const OwningList<CTaskStep>& steps) {
    positions_.Reset(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) positions_.AddFirst(steps[i]->GetId(), i);
}
