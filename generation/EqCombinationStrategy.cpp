/*
 * Stores the combinations of a run compactly and gives every strategy the same frame. Reset
 * snapshots each field's class pointers and picks a byte width; Add turns classes into positions
 * and writes them low byte first into fixed-size chunks; ClassAt and ClassesAt read them back
 * through the same snapshot. Combine clears the list and every class's work value before the
 * strategy's AddCombinations runs, so strategies count with work values from 0. The checks set the
 * message that a failing run leaves in the global buffer.
 */
#include "generation/EqCombinationStrategy.h"

#include <algorithm>

#include "generation/AllCombinationsStrategy.h"
#include "generation/DataGenSettings.h"
#include "generation/EachClassOnceStrategy.h"
#include "generation/EachPairOnceStrategy.h"
#include "generation/EqClassValues.h"
#include "model/DataSet.h"
#include "platform/MessageBuffer.h"

namespace {

constexpr int kNoFields = 44004;
constexpr int kNoValidClass = 44440;
constexpr int kNoInvalidClass = 44441;

// The position of the field's class in a combination's packed positions.
std::size_t PositionAt(const unsigned char* row, std::size_t width, std::size_t field) {
    const unsigned char* at = row + field * width;
    // One byte needs no shifting; wider positions are read low byte first, the order Add writes
    // them.
    if (width == 1) return *at;
    std::size_t position = 0;
    // Example: width 2 with bytes 44 and 1 gives 44 + (1 << 8) = 300.
    for (std::size_t byte = 0; byte < width; ++byte) position |= static_cast<std::size_t>(at[byte]) << (8 * byte);
    return position;
}

void ResetClassUseCounts(CDataSet& dataSet) {
    for (CDataField* field : dataSet.GetFields()) {
        // Work values count combinations per class, so they must start at 0 before a strategy adds
        // any.
        for (CDataEqClass* eqClass : field->GetEqClasses()) eqClass->SetWorkValue(0);
    }
}

}  // namespace

void EqCombinationList::Reset(const CDataSet& dataSet) {
    clear();
    fieldClasses_.clear();
    std::size_t largest = 0;
    for (const CDataField* field : dataSet.GetFields()) {
        const OwningList<CDataEqClass>& classes = field->GetEqClasses();
        // A copy of the class pointers, so positions mean something only while the fields' class
        // lists stay unchanged.
        fieldClasses_.emplace_back(classes.begin(), classes.end());
        largest = std::max(largest, classes.size());
    }
    // Positions run from 0 to size − 1, so up to 256 classes fit one byte and up to 65536 two.
    // Example: one field of 300 classes makes every position of every field two bytes.
    width_ = largest <= 0x100 ? 1 : largest <= 0x10000 ? 2 : 4;
}

void EqCombinationList::clear() {
    chunks_.clear();
    // With all chunks gone, none counts as released.
    released_ = 0;
    valid_.clear();
}

void EqCombinationList::Add(const std::vector<std::size_t>& positions, bool valid) {
    const std::size_t bytes = fieldClasses_.size() * width_;
    // A new chunk starts every kChunkCombinations rows and reserves room for all of them, so
    // resizing never reallocates inside a chunk and each chunk holds exactly that many rows.
    if (valid_.size() % kChunkCombinations == 0) chunks_.emplace_back().reserve(kChunkCombinations * bytes);
    std::vector<unsigned char>& chunk = chunks_.back();
    const std::size_t at = chunk.size();
    chunk.resize(at + bytes);
    unsigned char* out = chunk.data() + at;
    if (width_ == 1) {
        // The cast keeps only the low byte, so positions must fit the width Reset chose.
        for (std::size_t field = 0; field < fieldClasses_.size(); ++field) *out++ = static_cast<unsigned char>(positions[field]);
        return valid_.push_back(valid);
    }
    for (std::size_t field = 0; field < fieldClasses_.size(); ++field) {
        for (std::size_t byte = 0; byte < width_; ++byte)
            *out++ = static_cast<unsigned char>(positions[field] >> (8 * byte));
    }
    valid_.push_back(valid);
}

void EqCombinationList::Add(const std::vector<CDataEqClass*>& classes, bool valid) {
    std::vector<std::size_t> positions;
    for (std::size_t field = 0; field < fieldClasses_.size(); ++field) {
        const std::vector<CDataEqClass*>& of = fieldClasses_[field];
        // The position is the class's index in the field's snapshot; classes needs an entry for
        // each field.
        positions.push_back(static_cast<std::size_t>(std::find(of.begin(), of.end(), classes[field]) - of.begin()));
    }
    Add(positions, valid);
}

const unsigned char* EqCombinationList::RowAt(std::size_t combination) const {
    const std::vector<unsigned char>& chunk = chunks_[combination / kChunkCombinations];
    // Example: with 3 one-byte fields, combination 5000 lies in chunk 1 at byte (5000 − 4096) × 3
    // = 2712.
    return chunk.data() + (combination % kChunkCombinations) * fieldClasses_.size() * width_;
}

CDataEqClass* EqCombinationList::ClassAt(std::size_t combination, std::size_t field) const {
    return fieldClasses_[field][PositionAt(RowAt(combination), width_, field)];
}

void EqCombinationList::ClassesAt(std::size_t combination, std::vector<CDataEqClass*>& classes) const {
    const unsigned char* row = RowAt(combination);
    classes.resize(fieldClasses_.size());
    for (std::size_t field = 0; field < classes.size(); ++field) classes[field] = fieldClasses_[field][PositionAt(row, width_, field)];
}

void EqCombinationList::ReleaseBefore(std::size_t combination) {
    for (std::size_t chunk = released_; chunk < combination / kChunkCombinations; ++chunk)
        std::vector<unsigned char>().swap(chunks_[chunk]);
    // released_ marks the chunks already freed so each call starts after them, and a smaller
    // argument never moves it back. Example: ReleaseBefore(4097) frees chunk 0 and sets it to 1.
    released_ = std::max(released_, combination / kChunkCombinations);
}

std::unique_ptr<CDataEqCombination> EqCombinationList::const_iterator::operator*() const {
    // Each dereference builds a new object, so reading by iterator costs one allocation per
    // combination.
    auto combination = std::make_unique<CDataEqCombination>();
    for (std::size_t field = 0; field < list_->FieldCount(); ++field)
        combination->GetClasses().push_back(list_->ClassAt(index_, field));
    combination->SetValid(list_->IsValid(index_) ? 1 : 0);
    return combination;
}

std::unique_ptr<EqCombinationStrategy> MakeEqCombinationStrategy(int strategy) {
    switch (strategy) {
        case kEachPairOnce: return std::make_unique<EachPairOnceStrategy>();
        case kAllCombinations: return std::make_unique<AllCombinationsStrategy>();
        // Any setting value other than the two above gets each class once.
        default: return std::make_unique<EachClassOnceStrategy>();
    }
}

int EqCombinationStrategy::Combine(CDataSet& dataSet, int mode, EqCombinationList& combinations,
                                   const Progress* progress) {
    combinations.Reset(dataSet);
    // Both resets come before AddCombinations because strategies read and raise work values while
    // they choose.
    ResetClassUseCounts(dataSet);
    return AddCombinations(dataSet, mode, combinations, progress);
}

bool CheckHasFields(const CDataSet& dataSet) {
    if (!dataSet.GetFields().empty()) return true;
    SetMessage(kNoFields);
    return false;
}

bool CheckRecordOfModeExists(const CDataSet& dataSet, int mode) {
    const OwningList<CDataField>& fields = dataSet.GetFields();
    auto hasClass = [](const CDataField* field, bool valid) {
        const OwningList<CDataEqClass>& classes = field->GetEqClasses();
        return classes.FindIf([valid](const CDataEqClass* c) { return c->IsValid() == valid; }) != nullptr;
    };
    std::vector<const CDataField*> withoutValid;
    for (const CDataField* field : fields) {
        if (!hasClass(field, true)) withoutValid.push_back(field);
    }
    const CDataField* firstWithInvalid = fields.FindIf([&](const CDataField* f) { return hasClass(f, false); });
    // Example: A with valid and invalid classes, B with only an invalid one, C with only a valid
    // one: B is the one field without a valid class and has an invalid one, so true. With A and B
    // both invalid-only, neither case holds, A is removed as the invalid field, and the message
    // names B.
    if (mode == kInvalidMode) {
        // The invalid class goes to the one field without a valid class, when there is one.
        if (firstWithInvalid &&
            (withoutValid.empty() || (withoutValid.size() == 1 && hasClass(withoutValid.front(), false))))
            return true;
        if (!firstWithInvalid && withoutValid.empty()) {
            // fields.back() needs at least one field; each class once checks for fields before
            // calling this.
            SetMessage(kNoInvalidClass, fields.back()->GetName());
            return false;
        }
        // Each class once's first record takes the invalid class of the first field with one.
        std::erase(withoutValid, firstWithInvalid);
    }
    if (withoutValid.empty()) return true;
    SetMessage(kNoValidClass, withoutValid.front()->GetName());
    return false;
}
