/*
 * Turns the combinations of a run into records. RecordMaker takes one value per combined field's
 * class through TakeClassValue, which raises that value's use count, and fills a copy of a blank
 * record keyed by the fields' ids; Append then numbers the record by its validity and hands it to
 * the data set. The one-value path makes a record per combination and frees the list behind it;
 * the covering path adds passes over the combinations whose classes still have help values to
 * show, until IsModeCovered holds or a pass adds nothing.
 */
#include "generation/EqClassRecords.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generation/DataGenSettings.h"
#include "generation/EqClassValues.h"
#include "generation/NewRecords.h"
#include "model/DataSet.h"

namespace {

// The ids of the fields that the combinations give classes for.
std::vector<std::string> CombinedFieldIds(const CDataSet& dataSet, const EqCombinationList& combinations) {
    const OwningList<CDataField>& fields = dataSet.GetFields();
    // Taking the smaller count keeps each index within both the data set's fields and the list's
    // rows.
    const std::size_t count = std::min(fields.size(), combinations.FieldCount());
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(fields[i]->GetId());
    return ids;
}

class RecordMaker {
public:
    RecordMaker(CDataSet& dataSet, const EqCombinationList& combinations, int valuesSetting)
        : dataSet_(dataSet), valuesSetting_(valuesSetting), blank_(CombinedFieldIds(dataSet, combinations)) {}

    // The record of the combination, not yet named or appended; its classes' help values count
    // as used.
    std::unique_ptr<CDataRecord> Make(const EqCombinationList& combinations, std::size_t combination) {
        const int valid = combinations.IsValid(combination) ? 1 : 0;
        // The name here carries number 0; Append gives the real one, so records dropped by the
        // covering passes never use up a number.
        auto record = std::make_unique<CDataRecord>(GeneratedRecordName(valid, 0), valid, kOriginEqClassMethod);
        combinations.ClassesAt(combination, classes_);
        // The buffers are reused from record to record, with one text per place of the blank
        // record.
        texts_.resize(blank_.places.size());
        // Taking a value raises its use count even when the record is later dropped.
        for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = &Held(i, TakeClassValue(*classes_[i], valuesSetting_));
        // Every record shares the blank one's keys.
        record->GetValues() = blank_.Filled(texts_);
        return record;
    }

    void Append(std::unique_ptr<CDataRecord> record) {
        int& counter = record->IsValid() ? validCount_ : invalidCount_;
        // Valid and invalid records count separately, each from 1 for this maker.
        record->SetName(GeneratedRecordName(record->IsValid(), ++counter));
        // The data set's record list takes the released pointer.
        dataSet_.GetRecords().Add(record.release());
    }

private:
    // The classes' texts stay where they are while records are made: each is held once. Records
    // made in turn mostly repeat a field's text.
    const HeldText& Held(std::size_t field, const std::string& text) {
        // Grown on demand, so a field seen for the first time gets a slot whose null text never
        // matches.
        if (lastTexts_.size() <= field) lastTexts_.resize(field + 1);
        auto& [lastText, lastHeld] = lastTexts_[field];
        // Compared by address: the same help value taken again reuses its HeldText without a hash
        // lookup, while equal texts at different addresses are held separately.
        if (lastText != &text) {
            auto found = held_.find(&text);
            // unordered_map keeps references to its elements across rehashing, so the HeldText
            // pointers cached in lastTexts_ stay valid as entries are added.
            if (found == held_.end()) found = held_.emplace(&text, HeldText(text)).first;
            lastText = &text;
            lastHeld = &found->second;
        }
        return *lastHeld;
    }

    CDataSet& dataSet_;
    int valuesSetting_;
    // Every combined field's key.
    const BlankValues blank_;
    // Keyed by the address of the text in the class's help or representative values, so those
    // values must not change while the maker lives.
    std::unordered_map<const std::string*, HeldText> held_;
    // The text each field took last.
    std::vector<std::pair<const std::string*, const HeldText*>> lastTexts_;
    // The classes and the texts of the record being made, by combined field.
    std::vector<CDataEqClass*> classes_;
    std::vector<const HeldText*> texts_;
    int validCount_ = 0;
    int invalidCount_ = 0;
};

// Whether a class of the combination passes the test.
template <class Test>
bool AnyClass(const EqCombinationList& combinations, std::size_t combination, Test test) {
    for (std::size_t field = 0; field < combinations.FieldCount(); ++field) {
        if (test(*combinations.ClassAt(combination, field))) return true;
    }
    return false;
}

// A class of the combination has more help values than combinations to show them.
bool NeedsRepeat(const EqCombinationList& combinations, std::size_t combination) {
    return AnyClass(combinations, combination, [](const CDataEqClass& c) {
        const auto count = static_cast<int>(c.GetHelpValues().size());
        // Example: a class with 3 help values held by 2 combinations can show at most 2 of them in
        // the first pass, so its combinations are queued for repeats; a class with one help value
        // never needs one.
        return count > 1 && c.GetWorkValue() < count;
    });
}

bool BringsUnusedValue(const EqCombinationList& combinations, std::size_t combination) {
    return AnyClass(combinations, combination, [](const CDataEqClass& c) { return HasUnusedHelpValue(c); });
}

bool IsModeCovered(const CDataSet& dataSet, int mode, const DataGenSettings& settings) {
    // Only in this setting does a class at work value 0 fail coverage; otherwise only unused help
    // values do.
    const bool everyClassInACombination = settings.values == kAllSpecifiedValues && settings.strategy == kEachClassOnce;
    for (const CDataField* field : dataSet.GetFields()) {
        for (const CDataEqClass* eqClass : field->GetEqClasses()) {
            if (!IsClassOfMode(*eqClass, mode)) continue;
            if (HasUnusedHelpValue(*eqClass)) return false;
            if (everyClassInACombination && eqClass->GetWorkValue() == 0) return false;
        }
    }
    return true;
}

}  // namespace

void MakeRecordsOneValue(CDataSet& dataSet, EqCombinationList& combinations, int valuesSetting) {
    RecordMaker maker(dataSet, combinations, valuesSetting);
    for (std::size_t combination = 0; combination < combinations.size(); ++combination) {
        maker.Append(maker.Make(combinations, combination));
        // Passing combination + 1 frees each whole chunk of the list that lies before the next
        // combination, so memory drops a chunk at a time, not per record.
        combinations.ReleaseBefore(combination + 1);
    }
}

void MakeRecordsCovering(CDataSet& dataSet, const EqCombinationList& combinations, int mode,
                         const DataGenSettings& settings) {
    RecordMaker maker(dataSet, combinations, settings.values);
    std::vector<std::size_t> repeats;
    for (std::size_t combination = 0; combination < combinations.size(); ++combination) {
        maker.Append(maker.Make(combinations, combination));
        // A combination is queued once, however many of its classes need repeats.
        if (NeedsRepeat(combinations, combination)) repeats.push_back(combination);
    }
    bool keptOne = true;
    // keptOne ends the loop after a pass that adds nothing, as when no queued combination reaches
    // a class still uncovered; it starts true so the first pass runs.
    while (keptOne && !IsModeCovered(dataSet, mode, settings)) {
        keptOne = false;
        for (std::size_t combination : repeats) {
            // Checked before Make, because Make takes values and raises their use counts, after
            // which an unused value would already look used.
            const bool bringsUnusedValue = BringsUnusedValue(combinations, combination);
            // The record is made even when it will be dropped, so each class's least used value
            // still moves on and the next pass over this combination takes other texts.
            std::unique_ptr<CDataRecord> record = maker.Make(combinations, combination);
            if (bringsUnusedValue) {
                maker.Append(std::move(record));
                keptOne = true;
            }
            // Stops mid-pass as soon as coverage holds, so no record is added after the one that
            // completed it.
            if (IsModeCovered(dataSet, mode, settings)) break;
        }
    }
}
