#pragma once
// Objects by the identifier that KeyOf reads from each, exact, the first object entered for each
// identifier kept; an object without identifier is not entered. A slot is only the object's
// pointer and a lookup compares the object's own identifier: linking indexes every window and
// transition while the whole loaded model and its texts still to link are held, the highest
// memory of an open, so the index copies no key.
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/LinearProbeTable.h"

template <class T, auto KeyOf>
class ObjectIndex {
public:
    // Empties the index, with room for count objects.
    void Reset(std::size_t count) { slots_.Reset(Slots::SlotsFor(count)); }

    // False when the identifier is empty or has an object already, which stays.
    bool AddFirst(T* object) {
        const std::string_view id = KeyOfObject(object);
        if (id.empty()) return false;
        slots_.MakeRoomForOneMore([](const Slot& slot) { return Hash(KeyOfObject(slot.object)); });
        const auto probe = slots_.Search(Hash(id), Holding(id));
        if (probe.hit) return false;
        slots_.Fill(probe.at, {object});
        return true;
    }

    // The object of the identifier, or null.
    T* Find(std::string_view id) const {
        T* const* found = slots_.Find(Hash(id), Holding(id));
        return found ? *found : nullptr;
    }

private:
    struct Slot {
        T* object = nullptr;
        bool IsFree() const { return object == nullptr; }
    };

    static std::size_t Hash(std::string_view id) { return std::hash<std::string_view>{}(id); }
    static std::string_view KeyOfObject(const T* object) { return std::invoke(KeyOf, object); }

    static auto Holding(std::string_view id) {
        return [id](const Slot& slot) -> T* const* { return KeyOfObject(slot.object) == id ? &slot.object : nullptr; };
    }

    using Slots = LinearProbeTable<Slot>;
    Slots slots_;
};
