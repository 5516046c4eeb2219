#pragma once
// A map from name keys to values whose nodes never move while they are in it: callers may keep a
// node's address. The nodes lie in blocks of 64, taken again when erased, and one open-addressing
// table of 32-bit node numbers with the keys' hashes finds them: no allocation per node, and a
// few bytes of bookkeeping per name instead of a node, a list and a bucket of a hash map.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/LinearProbeTable.h"

// A key in half a string's room: up to 15 bytes in place (as nearly every name is), a longer one
// on the heap in exactly its size.
class alignas(8) NameKey {
public:
    NameKey() = default;
    NameKey(const NameKey&) = delete;
    NameKey& operator=(const NameKey&) = delete;
    ~NameKey() { Free(); }

    NameKey& operator=(std::string_view text) {
        Free();
        if (text.size() <= kInPlace) {
            text.copy(bytes_, text.size());
            tag_ = static_cast<unsigned char>(text.size());
        } else {
            char* heap = new char[text.size()];
            text.copy(heap, text.size());
            const auto size = static_cast<std::uint32_t>(text.size());
            std::memcpy(bytes_, &heap, sizeof heap);
            std::memcpy(bytes_ + sizeof heap, &size, sizeof size);
            tag_ = kOnHeap;
        }
        return *this;
    }

    operator std::string_view() const {
        if (tag_ != kOnHeap) return {bytes_, tag_};
        std::uint32_t size;
        std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
        return {HeapText(), size};
    }
    friend bool operator==(const NameKey& key, std::string_view text) { return std::string_view(key) == text; }

private:
    static constexpr std::size_t kInPlace = 15;
    static constexpr unsigned char kOnHeap = 0xFF;

    // On the heap, the bytes hold the text's address and then its 32-bit size.
    char* HeapText() const {
        char* text;
        std::memcpy(&text, bytes_, sizeof text);
        return text;
    }
    void Free() {
        if (tag_ == kOnHeap) delete[] HeapText();
        tag_ = 0;
    }

    char bytes_[kInPlace]{};
    unsigned char tag_ = 0;  // the length in place, or kOnHeap
};
static_assert(sizeof(NameKey) == 16);

template <class Value, class Hash = std::hash<std::string_view>>
class FlatNameIndex {
public:
    struct Node {
        NameKey key;
        Value value{};
    };

    // The node of the key, or null.
    Node* Find(std::string_view key) const {
        const std::uint32_t hash = HashOf(key);
        return slots_.Find(hash, NodeOf(hash, key));
    }

    // The node of the key, made with the value when the key is new.
    Node& FindOrAdd(std::string_view key, Value&& value) {
        if (4 * (slots_.Used() + 1) > 3 * slots_.SlotCount()) Grow();
        const std::uint32_t hash = HashOf(key);
        const auto probe = slots_.Search(hash, NodeOf(hash, key));
        if (probe.hit) return *probe.hit;
        const std::uint32_t number = TakeNode();
        Node& node = NodeAt(number);
        node.key = key;
        node.value = std::move(value);
        slots_.Fill(probe.at, {number, hash});
        return node;
    }

    // Takes a node of this index out; its key and value are freed.
    void Erase(Node& node) {
        const auto slotOfNode = [&](const Slot& slot) { return &NodeAt(slot.node) == &node ? &slot : nullptr; };
        const auto probe = slots_.Search(HashOf(node.key), slotOfNode);
        const std::uint32_t number = probe.hit->node;
        slots_.Erase(probe.at, KeptHash);
        node.key = "";
        node.value = Value{};
        free_.push_back(number);
    }

    void Clear() { *this = FlatNameIndex(); }

    std::size_t Size() const { return slots_.Used(); }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    static constexpr unsigned kBlockShift = 6;
    static constexpr std::uint32_t kBlockSize = 1u << kBlockShift;
    struct Slot {
        std::uint32_t node = kEmpty;
        std::uint32_t hash = 0;
        bool IsFree() const { return node == kEmpty; }
    };

    static std::uint32_t HashOf(std::string_view key) { return static_cast<std::uint32_t>(Hash{}(key)); }
    static std::size_t KeptHash(const Slot& slot) { return slot.hash; }
    Node& NodeAt(std::uint32_t number) const {
        return blocks_[number >> kBlockShift][number & (kBlockSize - 1)];
    }

    // The node of a slot of the key, else null.
    auto NodeOf(std::uint32_t hash, std::string_view key) const {
        return [this, hash, key](const Slot& slot) -> Node* {
            if (slot.hash != hash) return nullptr;
            Node& node = NodeAt(slot.node);
            return node.key == key ? &node : nullptr;
        };
    }

    std::uint32_t TakeNode() {
        if (!free_.empty()) {
            const std::uint32_t number = free_.back();
            free_.pop_back();
            return number;
        }
        if (madeNodes_ == blocks_.size() * kBlockSize) blocks_.push_back(std::make_unique<Node[]>(kBlockSize));
        return madeNodes_++;
    }

    void Grow() { slots_.Grow(slots_.SlotCount() == 0 ? 16 : 2 * slots_.SlotCount(), KeptHash); }

    LinearProbeTable<Slot> slots_;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    std::vector<std::uint32_t> free_;
    std::uint32_t madeNodes_ = 0;
};
