#pragma once
// The first position of each step identifier within one task. A successor names a step of its
// own task, so the table is filled from that task's steps while they are at hand, and the one
// table serves every task in turn instead of one index over all the project's steps.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ObjectList.h"

class CTaskStep;

class StepPositions {
public:
    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

    // The steps stay unchanged while the table is read.
    void Fill(const OwningList<CTaskStep>& steps);
    // The position of the first step of the identifier, or kNowhere.
    std::size_t Find(std::string_view id) const;

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = 0;  // one past the step's, 0 for an empty slot
    };
    static std::uint32_t Hash(std::string_view id);

    const OwningList<CTaskStep>* steps_ = nullptr;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};
