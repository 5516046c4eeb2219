#pragma once
// Objects by identifier, the first in list order winning as a search of the list would: the
// importers look objects up many times while a list does not change.
#include <string>
#include <unordered_map>

#include "platform/ObjectList.h"

template <class T>
using ObjectsById = std::unordered_map<std::string, T*>;

template <class T, class Id>
ObjectsById<T> IndexFirstById(const OwningList<T>& objects, Id id) {
    ObjectsById<T> index;
    index.reserve(objects.size());
    for (T* object : objects) index.try_emplace(id(*object), object);
    return index;
}

template <class T>
T* FindById(const ObjectsById<T>& index, const std::string& id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}
