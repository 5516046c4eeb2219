#pragma once
// A map from name keys to values whose nodes never move while they are in it: callers may keep a
// node's address. The nodes lie in blocks of 64, taken again when erased, and one open-addressing
// table of 32-bit node numbers with the keys' hashes finds them: no allocation per node, and a
// few bytes of bookkeeping per name instead of a node, a list and a bucket of a hash map.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class Value, class Hash = std::hash<std::string_view>>
class FlatNameIndex {
public:
    struct Node {
        std::string key;
        Value value{};
    };

    // The node of the key, or null.
    Node* Find(std::string_view key) const {
        if (slots_.empty()) return nullptr;
        const std::uint32_t hash = HashOf(key);
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const Slot slot = slots_[at];
            if (slot.node == kEmpty) return nullptr;
            if (slot.hash == hash && NodeAt(slot.node).key == key) return &NodeAt(slot.node);
        }
    }

    // The node of the key, made with the value when the key is new.
    Node& FindOrAdd(std::string&& key, Value&& value) {
        if (4 * (size_ + 1) > 3 * slots_.size()) Grow();
        const std::uint32_t hash = HashOf(key);
        std::size_t at = hash & Mask();
        for (;; at = (at + 1) & Mask()) {
            const Slot slot = slots_[at];
            if (slot.node == kEmpty) break;
            if (slot.hash == hash && NodeAt(slot.node).key == key) return NodeAt(slot.node);
        }
        const std::uint32_t number = TakeNode();
        Node& node = NodeAt(number);
        node.key = std::move(key);
        node.value = std::move(value);
        slots_[at] = {number, hash};
        ++size_;
        return node;
    }

    // Takes a node of this index out; its key and value are freed.
    void Erase(Node& node) {
        std::size_t at = HashOf(node.key) & Mask();
        while (&NodeAt(slots_[at].node) != &node) at = (at + 1) & Mask();
        const std::uint32_t number = slots_[at].node;
        // Later slots of the run move back into the hole, so no search stops short of its key.
        for (std::size_t next = (at + 1) & Mask();; next = (next + 1) & Mask()) {
            const Slot slot = slots_[next];
            if (slot.node == kEmpty) break;
            const std::size_t home = slot.hash & Mask();
            if (((next - home) & Mask()) >= ((next - at) & Mask())) {
                slots_[at] = slot;
                at = next;
            }
        }
        slots_[at] = {};
        node = Node{};
        free_.push_back(number);
        --size_;
    }

    void Clear() { *this = FlatNameIndex(); }

    std::size_t Size() const { return size_; }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    static constexpr unsigned kBlockShift = 6;
    static constexpr std::uint32_t kBlockSize = 1u << kBlockShift;
    struct Slot {
        std::uint32_t node = kEmpty;
        std::uint32_t hash = 0;
    };

    static std::uint32_t HashOf(std::string_view key) { return static_cast<std::uint32_t>(Hash{}(key)); }
    std::size_t Mask() const { return slots_.size() - 1; }
    Node& NodeAt(std::uint32_t number) const {
        return blocks_[number >> kBlockShift][number & (kBlockSize - 1)];
    }

    std::uint32_t TakeNode() {
        if (!free_.empty()) {
            const std::uint32_t number = free_.back();
            free_.pop_back();
            return number;
        }
        if (used_ == blocks_.size() * kBlockSize) blocks_.push_back(std::make_unique<Node[]>(kBlockSize));
        return used_++;
    }

    void Grow() {
        const std::size_t capacity = slots_.empty() ? 16 : 2 * slots_.size();
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (const Slot slot : old) {
            if (slot.node == kEmpty) continue;
            std::size_t at = slot.hash & Mask();
            while (slots_[at].node != kEmpty) at = (at + 1) & Mask();
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    std::vector<std::uint32_t> free_;
    std::size_t size_ = 0;
    std::uint32_t used_ = 0;
};
