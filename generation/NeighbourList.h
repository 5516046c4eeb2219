#pragma once
// The ways in or out of a task graph node. Nearly every node has one or two: they lie in the
// list itself, in the node's own cache lines, so a graph of many nodes allocates nothing per
// list and a walk that reads a node finds its neighbours beside it. A longer list moves to the
// heap. Its entries are contiguous: a std::span over them is a view of the list.
#include <algorithm>
#include <cstddef>
#include <cstdint>

class CTaskNode;

class NeighbourList {
public:
    NeighbourList() = default;
    NeighbourList(const NeighbourList&) = delete;
    NeighbourList& operator=(const NeighbourList&) = delete;
    ~NeighbourList() {
        if (OnHeap()) delete[] heap_;
    }

    CTaskNode* const* begin() const { return data(); }
    CTaskNode* const* end() const { return data() + size_; }
    CTaskNode* const* data() const { return OnHeap() ? heap_ : inPlace_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    CTaskNode* operator[](std::size_t index) const { return data()[index]; }
    CTaskNode* front() const { return data()[0]; }

    bool Contains(const CTaskNode* node) const { return std::find(begin(), end(), node) != end(); }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_) MoveToHeap(capacity);
    }
    void push_back(CTaskNode* node) {
        if (size_ == capacity_) MoveToHeap(2 * std::size_t{capacity_});
        Data()[size_++] = node;
    }
    // Removes the node's first entry, keeping the order of the rest; false when it is absent.
    bool Remove(const CTaskNode* node) {
        CTaskNode** first = Data();
        CTaskNode** last = first + size_;
        CTaskNode** at = std::find(first, last, node);
        if (at == last) return false;
        std::copy(at + 1, last, at);
        --size_;
        return true;
    }

private:
    static constexpr std::uint32_t kInPlace = 2;

    bool OnHeap() const { return capacity_ > kInPlace; }
    CTaskNode** Data() { return OnHeap() ? heap_ : inPlace_; }

    void MoveToHeap(std::size_t capacity) {
        auto* moved = new CTaskNode*[capacity];
        std::copy(begin(), end(), moved);
        if (OnHeap()) delete[] heap_;
        heap_ = moved;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    // Left unset until written: a fresh node's lists cost no stores beyond the two counts.
    union {
        CTaskNode* inPlace_[kInPlace];
        CTaskNode** heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInPlace;
};
