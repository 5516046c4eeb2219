#pragma once
// Open addressing by linear probing, for indexes that keep their own slots: each slot lies at
// the first free place from its home, the hash's low bits, and a probe ends at the first free
// slot. The index says what a slot holds (a default Slot is free, and IsFree() tells), how to
// get a slot's hash back, how to compare keys and when to grow.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

template <class Slot>
class LinearProbeTable {
public:
    // Where a search ended: what the match gave for a slot, or null and the free slot that ended
    // the run.
    template <class Hit>
    struct Probe {
        std::size_t at;
        Hit hit;
    };

    std::size_t SlotCount() const { return slots_.size(); }
    // Slots filled and not erased since the last Reset.
    std::size_t Used() const { return used_; }

    // Slots for count entries at most two thirds full, so that probes stay short.
    static std::size_t SlotsFor(std::size_t count) { return std::bit_ceil(count + count / 2 + 2); }
    // Room for one more entry within that load: a full table grows to at least twice its slots,
    // so that growing stays rare.
    template <class HashOf>
    void MakeRoomForOneMore(HashOf&& hashOf) {
        const std::size_t needed = SlotsFor(used_ + 1);
        if (needed > SlotCount()) Grow(std::max(2 * SlotCount(), needed), hashOf);
    }

    // Empties the table into that many free slots, a power of two.
    void Reset(std::size_t slotCount) {
        slots_.assign(slotCount, Slot{});
        used_ = 0;
    }

    // What match(slot) gives first that is not null (the index's own pointer into the slot or
    // what it stands for), along the run from the hash's home; null when none gives one.
    template <class Match>
    auto Find(std::size_t hash, Match&& match) const -> decltype(match(std::declval<const Slot&>())) {
        if (slots_.empty()) return nullptr;
        return Search(hash, match).hit;
    }

    // As Find, telling also where a new slot of the hash goes when nothing matched; the table
    // must have a free slot.
    template <class Match>
    auto Search(std::size_t hash, Match&& match) const -> Probe<decltype(match(std::declval<const Slot&>()))> {
        const Slot* slots = slots_.data();
        const std::size_t mask = Mask();
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.IsFree()) return {at, nullptr};
            if (auto hit = match(slot)) return {at, hit};
        }
    }

    // Puts the slot where a Search ended with no match, with nothing changed since.
    void Fill(std::size_t at, Slot slot) {
        slots_[at] = std::move(slot);
        ++used_;
    }

    // Moves every slot into a new array of that many slots (a power of two, more than are used),
    // each at the first free slot from its home.
    template <class HashOf>
    void Grow(std::size_t slotCount, HashOf&& hashOf) {
        std::vector<Slot> old(slotCount);
        old.swap(slots_);
        for (Slot& slot : old) {
            if (slot.IsFree()) continue;
            std::size_t at = hashOf(slot) & Mask();
            while (!slots_[at].IsFree()) at = Next(at);
            slots_[at] = std::move(slot);
        }
    }

    // Frees the slot. Later slots of its run move back into the hole, each one whose home does
    // not lie between the hole and it, so that no search stops short of its key.
    template <class HashOf>
    void Erase(std::size_t at, HashOf&& hashOf) {
        for (std::size_t next = Next(at);; next = Next(next)) {
            Slot& slot = slots_[next];
            if (slot.IsFree()) break;
            const std::size_t home = hashOf(slot) & Mask();
            if (((next - home) & Mask()) >= ((next - at) & Mask())) {
                slots_[at] = std::move(slot);
                at = next;
            }
        }
        slots_[at] = Slot{};
        --used_;
    }

private:
    std::size_t Mask() const { return slots_.size() - 1; }
    std::size_t Next(std::size_t at) const { return (at + 1) & Mask(); }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};
