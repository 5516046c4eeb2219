#pragma once
// Values by identifier text, exact, the first value entered for each identifier kept, for values
// that cannot give their identifier back (a step's position): the table is one array of slots,
// each with part of its identifier's hash, and the identifiers are copies packed together in one
// text, so that a lookup reads a slot and a key instead of a bucket and a node.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/LinearProbeTable.h"

template <class V>
class IdentifierTable {
public:
    // Empties the table, with room for count identifiers.
    void Reset(std::size_t count) {
        keys_.clear();
        slots_.Reset(Slots::SlotsFor(count));
    }

    // False when the identifier has a value already, which stays.
    bool AddFirst(std::string_view id, V value) {
        // Only part of each hash is kept, so the keys are hashed again.
        slots_.MakeRoomForOneMore([this](const Slot& slot) { return Hash(KeyOf(slot)); });
        const std::uint64_t hash = Hash(id);
        const auto probe = slots_.Search(hash, ValueOf(hash, id));
        if (probe.hit) return false;
        slots_.Fill(probe.at, {HashHigh(hash), static_cast<std::uint32_t>(id.size()), keys_.size(), value});
        keys_.append(id);
        return true;
    }

    // The value of the identifier, or null.
    const V* Find(std::string_view id) const {
        const std::uint64_t hash = Hash(id);
        return slots_.Find(hash, ValueOf(hash, id));
    }

private:
    static constexpr std::size_t kFree = SIZE_MAX;
    struct Slot {
        std::uint32_t hashHigh = 0;
        std::uint32_t length = 0;
        std::size_t keyAt = kFree;
        V value{};
        bool IsFree() const { return keyAt == kFree; }
    };

    static std::uint64_t Hash(std::string_view id) { return std::hash<std::string_view>{}(id); }
    static std::uint32_t HashHigh(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    std::string_view KeyOf(const Slot& slot) const { return std::string_view(keys_).substr(slot.keyAt, slot.length); }

    // The value of a slot of the identifier, else null.
    auto ValueOf(std::uint64_t hash, std::string_view id) const {
        return [this, high = HashHigh(hash), id](const Slot& slot) -> const V* {
            return slot.hashHigh == high && KeyOf(slot) == id ? &slot.value : nullptr;
        };
    }

    using Slots = LinearProbeTable<Slot>;
    Slots slots_;
    std::string keys_;
};
