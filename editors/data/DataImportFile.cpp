// Reading a test data file into a data set. What the file adds waits beside the set until the
// last line was read, so a file refused halfway leaves the set as it was.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "conditions/ValueTypes.h"
#include "editors/data/DataImportDlg.h"
#include "editors/data/ImportTextDecoding.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/RecordTextIndex.h"
#include "model/RecordValues.h"
#include "model/ShellServices.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kCannotRead = 44517;
constexpr int kNotFound = 44518;
constexpr int kAccessDenied = 44519;
constexpr int kFileEmpty = 44565;
constexpr int kMoreValuesThanNames = 44578;
constexpr int kFewerValuesThanNames = 44596;

// The truth texts that read as TRUE in a Bool field (any case); "1" too.
constexpr std::string_view kTrueTexts[] = {"TRUE", "Y", "YES", "J", "JA", "ON"};

// The file's bytes; false with the message when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR) return Fail(kNotFound, path);
        if (errno == EACCES || errno == EPERM) return Fail(kAccessDenied, path);
        return Fail(kCannotRead, path);
    }
    // Read at once into a buffer of the file's size; a file still growing is read to its end.
    struct stat status {};
    if (::fstat(::fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode))
        bytes.resize(static_cast<size_t>(status.st_size));
    size_t size = std::fread(bytes.data(), 1, bytes.size(), file.get());
    for (char chunk[1 << 16]; const size_t read = std::fread(chunk, 1, sizeof chunk, file.get());) {
        bytes.resize(size);
        bytes.append(chunk, read);
        size = bytes.size();
    }
    bytes.resize(size);
    // A folder opens but reads nothing.
    if (std::ferror(file.get())) return Fail(kCannotRead, path);
    return true;
}

std::string BoolValue(std::string_view value) {
    if (value == "1") return "TRUE";
    for (std::string_view truth : kTrueTexts)
        if (EqualsNoCase(value, truth)) return "TRUE";
    return "FALSE";
}

// The lines of the text from the front: a line ends at LF, and a CR right before the LF is no
// part of it; the last line needs no LF.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line) {
        if (done_) return false;
        const size_t lf = text_.find('\n', position_);
        if (lf == std::string_view::npos) {
            line = text_.substr(position_);
            done_ = true;
            return true;
        }
        line = text_.substr(position_, lf - position_);
        if (line.ends_with('\r')) line.remove_suffix(1);
        position_ = lf + 1;
        return true;
    }

private:
    std::string_view text_;
    size_t position_ = 0;
    bool done_ = false;
};

// The fields and records a file adds to a set, kept apart until the whole file was read.
class StagedImport {
public:
    StagedImport(CDataSet& dataSet, std::string_view separator) : dataSet_(dataSet), separator_(separator) {
        for (const CDataRecord* record : dataSet.GetRecords()) takenNames_.insert(ToLowerText(record->GetName()));
        for (const CDataField* field : dataSet.GetFields())
            if (field) FieldNamed(field->GetName(), field);
    }

    // Column k belongs to the set's field of the k-th name, made a valid name; a missing field
    // is made as a text field. Names that become the same one share their field.
    void ReadHeader(std::string_view line) {
        Split(line);
        columns_.reserve(values_.size());
        namedFields_.reserve(namedFields_.size() + values_.size());
        fieldsByName_.Reserve(namedFields_.size() + values_.size());
        std::vector<std::string> ids;
        ids.reserve(values_.size());
        for (std::string_view name : values_) {
            const std::string valid = CurrentApplication->MakeValidObjectName(std::string(name), kKindDataObject, 99);
            const CDataField* field = FieldNamed(valid, nullptr);
            columns_.push_back({field, field->GetType() == kTypeBool});
            ids.push_back(field->GetId());
        }
        // Every record is filled from a copy of values with the columns' keys, and shares them.
        blank_ = BlankValues(ids);
        lastAlone_ = std::count(ids.begin(), ids.end(), ids.back()) == 1;
    }

    // One record from the line; false with the message when its count of values differs from
    // the header's. An empty last value (the line ends in the separator) is not stored.
    bool ReadRecord(std::string_view line, int lineNumber) {
        Split(line);
        if (values_.size() > columns_.size()) return Fail(kMoreValuesThanNames, lineNumber);
        if (values_.size() < columns_.size()) return Fail(kFewerValuesThanNames, lineNumber);
        auto* record = records_.Add(new CDataRecord(NextRecordName(), 1, kOriginImported));
        record->SetFile(dataSet_.GetFile());
        record->SetFileId(dataSet_.GetFileId());
        auto& stored = record->GetValues();
        stored = blank_.values;
        const size_t last = values_.size() - 1;
        // Of the columns of one field, the last one's value stays.
        for (size_t column = 0; column <= last; ++column) {
            const std::string_view value = values_[column];
            if (column == last && value.empty()) continue;
            const size_t place = blank_.places[column];
            if (columns_[column].isBool) {
                stored.SetAt(place, BoolValue(value));
            } else {
                stored.SetAt(place, value);
            }
        }
        // The field of an empty last value has none, unless another column gave it one.
        if (values_[last].empty() && lastAlone_) stored.erase(columns_[last].field->GetId());
        return true;
    }

    // Hands the new fields and records to the set; the records it had get an empty value for
    // each new field.
    void Commit() {
        if (!dataSet_.GetRecords().empty()) {
            std::vector<std::string_view> newIds;
            for (const CDataField* field : fields_) newIds.push_back(field->GetId());
            std::sort(newIds.begin(), newIds.end());
            newIds.erase(std::unique(newIds.begin(), newIds.end()), newIds.end());
            for (CDataRecord* record : dataSet_.GetRecords()) record->GetValues().SetAll(newIds, "");
        }
        for (CDataField* field : fields_) dataSet_.GetFields().Add(field);
        fields_.Pointers().clear();
        for (CDataRecord* record : records_) dataSet_.GetRecords().Add(record);
        records_.Pointers().clear();
    }

private:
    struct Column {
        const CDataField* field;
        bool isBool;
    };

    // At each whole occurrence of the separator, by a cursor; an empty separator splits nothing.
    void Split(std::string_view line) {
        values_.clear();
        size_t start = 0;
        for (size_t at; !separator_.empty() && (at = line.find(separator_, start)) != std::string_view::npos;
             start = at + separator_.size())
            values_.push_back(line.substr(start, at - start));
        values_.push_back(line.substr(start));
    }

    // The first field of the name (without case) that the set has or the file made; else the
    // given one, or a new one when none is given.
    const CDataField* FieldNamed(const std::string& name, const CDataField* given) {
        const std::string folded = ToLowerText(name);
        const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(folded));
        const auto known = fieldsByName_.Find(hash, [&](RecordTextIndex::Number number) {
            return ToLowerText(namedFields_[number]->GetName()) == folded;
        });
        if (known != RecordTextIndex::kNone) return namedFields_[known];
        const CDataField* field = given ? given : MakeField(name);
        fieldsByName_.Insert(static_cast<RecordTextIndex::Number>(namedFields_.size()), hash);
        namedFields_.push_back(field);
        return field;
    }

    // A text field of the name, in the set's file.
    const CDataField* MakeField(const std::string& name) {
        auto* field = fields_.Add(new CDataField(name, kTypeString, 0, 999999));
        field->SetFile(dataSet_.GetFile());
        field->SetFileId(dataSet_.GetFileId());
        return field;
    }

    // "Rec_V" and the first number from 01 that no record of the set has (without case); the
    // numbers only grow, so one counter serves the whole file.
    std::string NextRecordName() {
        char name[32];
        for (;; ++nextNumber_) {
            std::snprintf(name, sizeof name, "rec_v%02d", nextNumber_);
            if (takenNames_.contains(name)) continue;
            ++nextNumber_;
            name[0] = 'R';
            name[4] = 'V';
            return name;
        }
    }

    CDataSet& dataSet_;
    std::string_view separator_;
    std::vector<std::string_view> values_;
    std::vector<Column> columns_;
    BlankValues blank_;
    // No other column has the last one's field.
    bool lastAlone_ = true;
    OwningList<CDataField> fields_;
    // The set's fields and those made, each name once, by folded name: numbers into the list
    // beside, so that a file of many columns allocates nothing per name.
    RecordTextIndex fieldsByName_;
    std::vector<const CDataField*> namedFields_;
    OwningList<CDataRecord> records_;
    std::unordered_set<std::string> takenNames_;
    int nextNumber_ = 1;
};

}  // namespace

int CDataImportDlg::ImportFile(const std::string& path, const std::string& separator, CDataSet& dataSet) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return 0;
    if (bytes.empty()) return Fail(kFileEmpty, path);
    const std::string text = DecodeImportText(std::move(bytes));
    StagedImport import(dataSet, separator);
    LineCursor lines(text);
    std::string_view line;
    lines.Next(line);
    import.ReadHeader(line);
    for (int lineNumber = 2; lines.Next(line); ++lineNumber)
        if (!line.empty() && !import.ReadRecord(line, lineNumber)) return 0;
    import.Commit();
    return 1;
}
