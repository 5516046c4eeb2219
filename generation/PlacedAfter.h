#pragma once
// What a walk over a list makes to follow one of the list's items (the Verify steps of an
// action): held aside while the walk runs and put in all at once when it ends, as putting each
// in at once would move the rest of a long list every time.
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class PlacedAfter {
public:
    // To follow the item at place, behind what was added for it before. A walk adds in the
    // order of its places.
    void Add(std::size_t place, T* item) { items_.emplace_back(place, item); }

    // Puts everything added into the list, each behind its item, and forgets it.
    void PutInto(std::vector<T*>& list) {
        if (items_.empty()) return;
        std::vector<T*> merged;
        merged.reserve(list.size() + items_.size());
        std::size_t next = 0;
        for (std::size_t place = 0; place < list.size(); ++place) {
            merged.push_back(list[place]);
            for (; next < items_.size() && items_[next].first == place; ++next) merged.push_back(items_[next].second);
        }
        list.swap(merged);
        items_.clear();
    }

private:
    std::vector<std::pair<std::size_t, T*>> items_;
};
