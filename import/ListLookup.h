#pragma once
// One of the open project's lists by a key, as a search of the list finds its objects (the first
// in list order wins), without a walk per lookup: for a merge pass that looks many objects up
// while the list only grows at its end or has an object put in another's place. The place of an
// object is its index in the list.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/ObjectList.h"

template <class T>
class ListLookup {
public:
    // The key an object is found by; an object that listed() refuses is found by none.
    using KeyOf = std::function<std::string(const T&)>;
    using Listed = std::function<bool(const T&)>;

    ListLookup(const OwningList<T>& list, KeyOf keyOf, Listed listed = {})
        : keyOf_(std::move(keyOf)), listed_(std::move(listed)) {
        for (T* object : list) Enter(object, next_++);
    }

    T* Find(const std::string& key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() || found->second.empty() ? nullptr : found->second.begin()->second;
    }
    // The object's index in the list, or -1.
    long PlaceOf(const T* object) const {
        const auto found = places_.find(object);
        return found == places_.end() ? -1 : found->second.place;
    }

    void Appended(T* object) { Enter(object, next_++); }
    // The replacement took the old object's place.
    void Replaced(const T* old, T* replacement) {
        const auto found = places_.find(old);
        if (found == places_.end()) return Appended(replacement);
        const Entry entry = found->second;
        places_.erase(found);
        if (entry.keyed) {
            const auto keyed = byKey_.find(entry.key);
            keyed->second.erase(entry.place);
            if (keyed->second.empty()) byKey_.erase(keyed);
        }
        Enter(replacement, entry.place);
    }

private:
    struct Entry {
        long place;
        bool keyed;
        std::string key;
    };

    void Enter(T* object, long place) {
        if (!object) return;
        const bool keyed = !listed_ || listed_(*object);
        Entry entry{place, keyed, keyed ? keyOf_(*object) : std::string()};
        if (keyed) byKey_[entry.key].emplace(place, object);
        places_.emplace(object, std::move(entry));
    }

    KeyOf keyOf_;
    Listed listed_;
    long next_ = 0;
    std::unordered_map<std::string, std::map<long, T*>> byKey_;
    std::unordered_map<const T*, Entry> places_;
};
