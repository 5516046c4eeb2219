/*
 * Keeps the slot array at most half full by doubling it from 64 slots, and erases without leaving
 * markers by moving later slots of the probe run back, so a probe may stop at its first empty
 * slot.
 */
#include "model/RecordTextIndex.h"

#include <utility>

void RecordTextIndex::Place(const Slot& slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = slot.hash & mask;
    while (slots_[at].number != kNone) at = (at + 1) & mask;
    slots_[at] = slot;
}

void RecordTextIndex::Resize(std::size_t slots) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots));
    for (const Slot& slot : old)
        if (slot.number != kNone) Place(slot);
}

void RecordTextIndex::Reserve(std::size_t count) {
    // Doubles from 64 until the count fills at most half: 40 numbers need 128 slots.
    if (2 * count <= slots_.size()) return;
    std::size_t slots = slots_.empty() ? 64 : slots_.size();
    while (2 * count > slots) slots *= 2;
    Resize(slots);
}

void RecordTextIndex::Insert(Number number, std::uint32_t hash) {
    if (2 * (used_ + 1) > slots_.size()) Resize(slots_.empty() ? 64 : 2 * slots_.size());
    Place({number, hash});
    ++used_;
}

void RecordTextIndex::Erase(Number number, std::uint32_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = hash & mask;
    while (slots_[hole].number != number) hole = (hole + 1) & mask;
    slots_[hole] = {};
    --used_;
    // Later slots of the run move back into the hole unless their probe starts after it: every
    // number stays reachable from its start without a gap between.
    for (std::size_t at = (hole + 1) & mask; slots_[at].number != kNone; at = (at + 1) & mask) {
        const std::size_t start = slots_[at].hash & mask;
        // Whether the start lies cyclically in (hole, at]: with 8 slots, hole 6 and at 1, a slot
        // starting at 7 stays where it is and one starting at 5 moves into 6.
        const bool startsAfterHole = hole <= at ? hole < start && start <= at : hole < start || start <= at;
        if (startsAfterHole) continue;
        slots_[hole] = std::exchange(slots_[at], Slot{});
        hole = at;
    }
}
