#pragma once
// The first position of each step identifier within one task. A successor names a step of its
// own task, so the table is filled from that task's steps while they are at hand, and the one
// table serves every task in turn instead of one index over all the project's steps.
#include <cstddef>
#include <string_view>

#include "persistence/IdentifierTable.h"
#include "platform/ObjectList.h"

class CTaskStep;

class StepPositions {
public:
    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

    void Fill(const OwningList<CTaskStep>& steps);
    // The position of the first step of the identifier, or kNowhere.
    std::size_t Find(std::string_view id) const {
        const std::size_t* position = positions_.Find(id);
        return position ? *position : kNowhere;
    }

private:
    IdentifierTable<std::size_t> positions_;
};
