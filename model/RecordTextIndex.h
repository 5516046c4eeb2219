#pragma once
// The numbers of the record texts by their hash, in one array of slots probed in turn: each
// slot holds a number and its text's hash, so a probe reads a text only where the hashes agree,
// and nothing is allocated per text. Growing moves slots alone.
#include <cstddef>
#include <cstdint>
#include <vector>

class RecordTextIndex {
public:
    using Number = std::uint32_t;
    static constexpr Number kNone = 0xffffffff;

    // The number of the hash that `same` accepts; kNone when there is none.
    template <class Same>
    Number Find(std::uint32_t hash, const Same& same) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.number == kNone) return kNone;
            if (slot.hash == hash && same(slot.number)) return slot.number;
        }
    }
    // The number must not be in the index.
    void Insert(Number number, std::uint32_t hash);
    // The number must be in the index with that hash.
    void Erase(Number number, std::uint32_t hash);
    // Room for count numbers without growing.
    void Reserve(std::size_t count);
    std::size_t size() const { return used_; }

private:
    struct Slot {
        Number number = kNone;
        std::uint32_t hash = 0;
    };

    void Place(const Slot& slot);
    void Resize(std::size_t slots);

    // A power of two in size, at most half used, so that probes stay short.
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};
