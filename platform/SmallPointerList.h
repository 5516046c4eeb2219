#pragma once
// A list of pointers that nearly always holds one or two: task steps and task graph nodes link
// to their neighbours through such lists. Up to two lie in the list itself, so a graph of many
// nodes allocates nothing per list and a walk that reads a node finds its neighbours beside it;
// a longer list moves to the heap. Its entries are contiguous: a std::span over them is a view
// of the list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class SmallPointerList {
public:
    using value_type = T*;
    using iterator = T* const*;
    using const_iterator = T* const*;

    SmallPointerList() = default;
    SmallPointerList(const SmallPointerList&) = delete;
    SmallPointerList& operator=(const SmallPointerList&) = delete;
    ~SmallPointerList() { Free(); }

    T* const* begin() const { return data(); }
    T* const* end() const { return data() + size_; }
    T* const* data() const { return OnHeap() ? heap_ : inPlace_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* operator[](std::size_t index) const { return data()[index]; }
    T* front() const { return data()[0]; }
    T* back() const { return data()[size_ - 1]; }

    bool Contains(const T* item) const { return std::find(begin(), end(), item) != end(); }
    bool operator==(const std::vector<T*>& items) const { return std::equal(begin(), end(), items.begin(), items.end()); }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_) MoveToHeap(capacity);
    }
    void push_back(T* item) {
        if (size_ == capacity_) MoveToHeap(2 * std::size_t{capacity_});
        Data()[size_++] = item;
    }
    // Removes the item's first entry, keeping the order of the rest; false when it is absent.
    bool Remove(const T* item) {
        T** first = Data();
        T** last = first + size_;
        T** at = std::find(first, last, item);
        if (at == last) return false;
        std::copy(at + 1, last, at);
        --size_;
        return true;
    }
    // Gives the heap's room back too: a list emptied is seldom filled again.
    void clear() {
        Free();
        size_ = 0;
        capacity_ = kInPlace;
    }

private:
    static constexpr std::uint32_t kInPlace = 2;

    bool OnHeap() const { return capacity_ > kInPlace; }
    T** Data() { return OnHeap() ? heap_ : inPlace_; }
    void Free() {
        if (OnHeap()) delete[] heap_;
    }

    void MoveToHeap(std::size_t capacity) {
        auto* moved = new T*[capacity];
        std::copy(begin(), end(), moved);
        Free();
        heap_ = moved;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    // Left unset until written: a fresh list costs no stores beyond the two counts.
    union {
        T* inPlace_[kInPlace];
        T** heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInPlace;
};
