#include "persistence/StepPositions.h"

#include <bit>
#include <functional>

#include "model/TaskStep.h"

std::uint32_t StepPositions::Hash(std::string_view id) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(id));
}

// Open addressing, at most half full: a probe ends at the first empty slot.
void StepPositions::Fill(const OwningList<CTaskStep>& steps) {
    steps_ = &steps;
    const std::size_t size = std::bit_ceil(2 * steps.size() + 2);
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string_view id = steps[i]->GetId();
        const std::uint32_t hash = Hash(id);
        std::size_t at = hash & mask_;
        for (; slots_[at].position != 0; at = (at + 1) & mask_)
            if (slots_[at].hash == hash && steps[slots_[at].position - 1]->GetId() == id) break;
        if (slots_[at].position == 0) slots_[at] = {hash, static_cast<std::uint32_t>(i + 1)};
    }
}

std::size_t StepPositions::Find(std::string_view id) const {
    if (!steps_) return kNowhere;
    const std::uint32_t hash = Hash(id);
    for (std::size_t at = hash & mask_; slots_[at].position != 0; at = (at + 1) & mask_) {
        const std::size_t position = slots_[at].position - 1;
        if (slots_[at].hash == hash && (*steps_)[position]->GetId() == id) return position;
    }
    return kNowhere;
}
