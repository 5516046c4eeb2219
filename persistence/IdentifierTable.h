#pragma once
// Values by identifier text, exact, the first value entered for each identifier kept. Linking
// looks up every reference of a loaded project: the table is one array of slots, each with part
// of its identifier's hash, and the identifiers are copies packed together in one text, so that a
// lookup reads a slot and a key instead of a bucket, a node and the object, which has left the
// cache since it was read.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

template <class V>
class IdentifierTable {
public:
    // Empties the table, with room for count identifiers.
    void Reset(std::size_t count) {
        keys_.clear();
        used_ = 0;
        slots_.assign(SlotsFor(count), Slot{});
    }

    // False when the identifier has a value already, which stays.
    bool AddFirst(std::string_view id, V value) {
        if (SlotsFor(used_ + 1) > slots_.size()) Grow();
        const std::uint64_t hash = Hash(id);
        std::size_t at = hash & Mask();
        for (; slots_[at].keyAt != kFree; at = (at + 1) & Mask())
            if (Holds(slots_[at], hash, id)) return false;
        slots_[at] = {HashHigh(hash), static_cast<std::uint32_t>(id.size()), keys_.size(), value};
        keys_.append(id);
        ++used_;
        return true;
    }

    // The value of the identifier, or null.
    const V* Find(std::string_view id) const {
        if (slots_.empty()) return nullptr;
        const std::uint64_t hash = Hash(id);
        for (std::size_t at = hash & Mask(); slots_[at].keyAt != kFree; at = (at + 1) & Mask())
            if (Holds(slots_[at], hash, id)) return &slots_[at].value;
        return nullptr;
    }

private:
    static constexpr std::size_t kFree = SIZE_MAX;
    struct Slot {
        std::uint32_t hashHigh = 0;
        std::uint32_t length = 0;
        std::size_t keyAt = kFree;
        V value{};
    };

    // Linear probing, at most two thirds full: a probe ends at the first free slot.
    static std::size_t SlotsFor(std::size_t count) { return std::bit_ceil(count + count / 2 + 2); }
    std::size_t Mask() const { return slots_.size() - 1; }
    static std::uint64_t Hash(std::string_view id) { return std::hash<std::string_view>{}(id); }
    static std::uint32_t HashHigh(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    std::string_view KeyOf(const Slot& slot) const { return std::string_view(keys_).substr(slot.keyAt, slot.length); }

    bool Holds(const Slot& slot, std::uint64_t hash, std::string_view id) const {
        return slot.hashHigh == HashHigh(hash) && KeyOf(slot) == id;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max(2 * old.size(), SlotsFor(used_ + 1)), Slot{});
        for (const Slot& slot : old) {
            if (slot.keyAt == kFree) continue;
            std::size_t at = Hash(KeyOf(slot)) & Mask();
            while (slots_[at].keyAt != kFree) at = (at + 1) & Mask();
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::string keys_;
};
