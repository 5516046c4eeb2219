// The attribute accessors of the element readers.
#include <algorithm>
#include <array>
#include <cstdint>

#include "persistence/XMLDataManager.h"
#include "platform/TextUtil.h"

namespace {

using attribute_names::kKnown;
using attribute_names::kKnownCount;
using attribute_names::kUnknown;

// Letters of either case hash alike.
constexpr std::uint32_t HashStep(std::uint32_t hash, char c) {
    return hash * 141 + (static_cast<unsigned char>(c) | 0x20u);
}

constexpr std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 0;
    for (const char c : name) hash = HashStep(hash, c);
    return hash;
}

// Every known name has a place of its own in the table (the multiplier of the hash is chosen
// so); any other name may hash to a known name's place, and is told apart when it is asked for.
constexpr std::size_t kPlaces = 1024;
constexpr auto kPlaceTable = [] {
    std::array<std::int16_t, kPlaces> table{};
    table.fill(kUnknown);
    for (std::size_t i = 0; i < kKnownCount; ++i) table[NameHash(kKnown[i]) % kPlaces] = static_cast<std::int16_t>(i);
    return table;
}();
static_assert(std::count_if(kPlaceTable.begin(), kPlaceTable.end(), [](int place) { return place != kUnknown; }) ==
                  static_cast<std::ptrdiff_t>(kKnownCount),
              "two known attribute names share a place: choose another multiplier");

// Two attributes filed under one place: a lookup compares each attribute.
constexpr std::uint32_t kSharedPlace = UINT32_MAX;

}  // namespace

int attribute_names::PlaceOf(std::string_view name) {
    const int place = kPlaceTable[NameHash(name) % kPlaces];
    return place != kUnknown && EqualsAsciiNoCase(name, kKnown[place]) ? place : kUnknown;
}

void CXMLDataManager::ListAttributes(const char** attributes, int count, XmlAttributeList& list) {
    list.clear();
    if (++attributeListStamp_ == 0) {
        knownAttributeStamps_.fill(0);
        attributeListStamp_ = 1;
    }
    for (int i = 0; i + 1 < count; i += 2) {
        const char* name = attributes[i];
        std::size_t length = 0;
        std::uint32_t hash = 0;
        for (; name[length] != '\0'; ++length) hash = HashStep(hash, name[length]);
        const auto at = static_cast<std::uint32_t>(list.size());
        list.push_back({std::string_view(name, length), attributes[i + 1]});
        const int place = kPlaceTable[hash % kPlaces];
        if (place == kUnknown) continue;
        const bool shared = knownAttributeStamps_[place] == attributeListStamp_;
        knownAttributeStamps_[place] = attributeListStamp_;
        knownAttributeAt_[place] = shared ? kSharedPlace : at;
    }
    indexedAttributes_ = &list;
}

void CXMLDataManager::SetCurrentAttributes(const XmlAttributeList* attributes) {
    currentAttributes_ = attributes;
    currentAttributesIndexed_ = attributes && attributes == indexedAttributes_;
}

// Case folding keeps ASCII and the rest apart: an attribute whose name has other letters
// matches no known name. Names that differ only in case share a place, and the first listed is
// the one found.
std::string_view CXMLDataManager::AttributeValue(AttributeName name) const {
    if (!currentAttributes_ || name.Text().empty()) return {};
    const int place = name.Place();
    if (currentAttributesIndexed_ && place != kUnknown) {
        if (knownAttributeStamps_[place] != attributeListStamp_) return {};
        const std::uint32_t at = knownAttributeAt_[place];
        if (at != kSharedPlace) {
            const XmlAttribute& attribute = (*currentAttributes_)[at];
            // Names are nearly always written as the readers ask for them: the library's
            // comparison takes no branch per letter.
            const bool same =
                attribute.name == name.Text() || attribute_names::EqualsAsciiNoCase(attribute.name, name.Text());
            return same ? attribute.value : std::string_view();
        }
    }
    for (const XmlAttribute& attribute : *currentAttributes_)
        if (EqualsNoCase(attribute.name, name.Text())) return attribute.value;
    return {};
}

std::string CXMLDataManager::FindAttribute(AttributeName name) const { return std::string(AttributeValue(name)); }

std::string CXMLDataManager::GetAttribute(AttributeName name, std::string_view defaultValue) const {
    const std::string_view value = AttributeValue(name);
    return std::string(value.empty() ? defaultValue : value);
}

int CXMLDataManager::GetAttributeInt(AttributeName name, int defaultValue) const {
    const std::string_view value = AttributeValue(name);
    return value.empty() ? defaultValue : ParseLeadingInt(value);
}

int CXMLDataManager::GetAttributeBool(AttributeName name, int defaultValue) const {
    const std::string_view value = AttributeValue(name);
    if (value == "1") return 1;
    if (value == "0") return 0;
    return defaultValue;
}
