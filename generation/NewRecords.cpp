#include "generation/NewRecords.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/DataSet.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

// The values of records for the data set's fields, each record read in one pass along its keys
// beside the sorted field ids rather than by a search per field; a missing value reads as the
// empty text.
class FieldValues {
public:
    explicit FieldValues(const OwningList<CDataField>& fields) {
        for (const CDataField* field : fields) ids_.push_back(field->GetId());
        keys_ = BlankValues(ids_);
        std::sort(ids_.begin(), ids_.end());
    }

    // Each field's key once, in key order.
    const RecordValues& Keys() const { return keys_.values; }

    // One value per field, in the order of the sorted ids.
    void Read(const CDataRecord& record, std::vector<std::string_view>& values) const {
        values.assign(ids_.size(), {});
        const RecordValues& all = record.GetValues();
        auto entry = all.begin();
        const auto end = all.end();
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            while (entry != end && std::string_view(entry->first) < ids_[i]) ++entry;
            if (entry != end && entry->first == ids_[i]) values[i] = entry->second;
        }
    }

private:
    std::vector<std::string> ids_;
    BlankValues keys_;
};

// A record of the origin whose name holds the letter of its kind.
bool IsRenumbered(const CDataRecord& record, int origin) {
    return record.GetOrigin() == origin && record.GetName().find(record.IsValid() ? 'V' : 'I') != std::string::npos;
}

}  // namespace

std::string GeneratedRecordName(bool valid, int number) {
    // Appended, not added: GCC 12 warns falsely on a literal plus std::to_string at -O2.
    std::string name(1, valid ? 'V' : 'I');
    name += std::to_string(number);
    return name;
}

int RemoveDuplicateRecords(CDataSet& dataSet, std::size_t firstNew) {
    std::vector<CDataRecord*>& records = dataSet.GetRecords().Pointers();
    const FieldValues fieldValues(dataSet.GetFields());
    // Records whose keys are the fields' own, as generated ones are, all compare by their value
    // numbers without reading a text; else every record is read field by field.
    const bool byNumbers = std::all_of(records.begin(), records.end(), [&](const CDataRecord* record) {
        return record->GetValues().SameKeys(fieldValues.Keys());
    });
    std::vector<std::string_view> values;
    std::vector<std::string_view> otherValues;
    const auto hashOf = [&](const CDataRecord& record) {
        if (byNumbers) return record.GetValues().HashOfValues();
        fieldValues.Read(record, values);
        std::size_t hash = 0;
        for (std::string_view value : values) hash = hash * 1000003 ^ std::hash<std::string_view>()(value);
        return hash;
    };
    // Of the record whose hash was taken last.
    const auto equal = [&](const CDataRecord& record, const CDataRecord& other) {
        if (byNumbers) return record.GetValues() == other.GetValues();
        fieldValues.Read(other, otherValues);
        return otherValues == values;
    };
    // Open addressing over the kept records, each slot its record's place in the list plus one
    // (0 free) and the low half of its hash, which is compared before the values: hundreds of
    // thousands of generated records cost 8 bytes for each of twice as many slots.
    struct Slot {
        std::uint32_t place = 0;
        std::uint32_t hash = 0;
    };
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * records.size()) ++bits;
    const std::size_t capacity = std::size_t{1} << bits;
    std::vector<Slot> slots(capacity);
    std::size_t kept = 0;
    int removed = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        CDataRecord* record = records[i];
        const auto hash = static_cast<std::uint32_t>(hashOf(*record));
        std::size_t at = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        while (slots[at].place != 0 && !(slots[at].hash == hash && equal(*record, *records[slots[at].place - 1])))
            at = (at + 1) & (capacity - 1);
        const bool isNew = slots[at].place == 0;
        if (isNew || i < firstNew) {
            // The kept records move down over the removed ones; the slot names its new place.
            records[kept++] = record;
            if (isNew) slots[at] = {static_cast<std::uint32_t>(kept), hash};
        } else {
            delete record;
            ++removed;
        }
    }
    records.resize(kept);
    return removed;
}

void RenumberRecords(CDataSet& dataSet, int origin) {
    std::unordered_set<std::string> keptNames;
    for (const CDataRecord* record : dataSet.GetRecords()) {
        if (!IsRenumbered(*record, origin)) keptNames.insert(ToLowerText(record->GetName()));
    }
    int validNumber = 1;
    int invalidNumber = 1;
    for (CDataRecord* record : dataSet.GetRecords()) {
        if (!IsRenumbered(*record, origin)) continue;
        int& number = record->IsValid() ? validNumber : invalidNumber;
        std::string name;
        do {
            name = GeneratedRecordName(record->IsValid(), number++);
        } while (!keptNames.empty() && keptNames.count(ToLowerText(name)));
        record->SetName(name);
    }
}

int SettleNewRecords(CDataSet& dataSet, std::size_t firstNew, int origin) {
    RemoveDuplicateRecords(dataSet, firstNew);
    RenumberRecords(dataSet, origin);
    return static_cast<int>(dataSet.GetRecords().size() - std::min(firstNew, dataSet.GetRecords().size()));
}

void DiscardNewRecords(CDataSet& dataSet, std::size_t firstNew) {
    OwningList<CDataRecord>& records = dataSet.GetRecords();
    while (records.size() > firstNew) delete records.ReleaseAt(records.size() - 1);
}

void InformNothingGenerated(int messageId) {
    GetInteraction().ShowMessage(
        {FormatMessageId(messageId), "Nothing generated", MessageButtons::Ok, MessageIcon::Information});
}
