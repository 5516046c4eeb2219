// Test data import of a file of 50,000 records of 20 fields (about 7 MB, one name per field in
// the header) into an empty data set, against reading the same file and splitting it into its
// lines and values; and the import of files from 1,250 to 20,000 columns (of one record, where
// the work per column shows alone: each column makes a field, and of ten), each beside the read,
// split and store of the same file in the same rounds: the ratio of the two and the time per
// column tell whether the import stays linear in the columns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/AnchoredRuns.h"
#include "bench/support/PeakMemory.h"
#include "editors/data/DataImportDlg.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/FileKav.h"
#include "model/ShellServices.h"

namespace {

constexpr int kRecords = 50000;
constexpr int kFields = 20;
constexpr char kSeparator[] = ";";

// Appended piecewise: GCC 12 warns falsely on a literal plus std::to_string at -O2.
std::string Numbered(const char* prefix, int number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

// The file of that many records and fields, written once: numbers, words and an empty value
// now and then.
const std::string& DataFile(int records = kRecords, int fields = kFields) {
    static std::map<std::pair<int, int>, std::string> paths;
    std::string& path = paths[{records, fields}];
    if (!path.empty()) return path;
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kavro_bench_import_" + std::to_string(records) + "x" + std::to_string(fields) + ".csv");
    std::ofstream out(file, std::ios::binary);
    for (int field = 0; field < fields; ++field) out << (field ? kSeparator : "") << Numbered("Field ", field);
    out << "\r\n";
    for (int record = 0; record < records; ++record) {
        for (int field = 0; field < fields; ++field) {
            if (field) out << kSeparator;
            if (field % 3 == 0) out << record * 31 + field;
            else if (field % 7 != 6 || record % 5) out << Numbered(field % 2 ? "Value_" : "City ", record % 977);
        }
        out << "\r\n";
    }
    path = file.string();
    return path;
}

// A project with a main file, current while it lives.
class ImportProject {
public:
    ImportProject() : mainFile_(project_.GetFiles().Add(new CFileKav("Proj"))) { CurrentApplication = &project_; }
    ~ImportProject() { CurrentApplication = nullptr; }

    std::unique_ptr<CDataSet> NewDataSet() const {
        auto dataSet = std::make_unique<CDataSet>("Imported");
        dataSet->SetFile(mainFile_);
        return dataSet;
    }

private:
    CApplicationKav project_;
    CFileKav* mainFile_;
};

void BM_DataImport(benchmark::State& state) {
    ImportProject project;
    const std::string& path = DataFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto dataSet = project.NewDataSet();
        state.ResumeTiming();
        if (CDataImportDlg::ImportFile(path, kSeparator, *dataSet) != 1) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(dataSet->GetRecords().size());
        state.PauseTiming();
        dataSet.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_DataImport)->Unit(benchmark::kMillisecond);

// What every reader of the file does at least: its bytes read whole, then each line cut off
// and its values copied out; with a list to store into, each line's values also go into a map
// by a key of 12 characters and more per column, as a record keeps them. The count of values.
using StoredRecords = std::vector<std::map<std::string, std::string>>;
size_t ReadAndSplitFile(const std::string& path, const std::vector<std::string>& keys, StoredRecords* stored) {
    std::string bytes;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    char chunk[1 << 16];
    while (const size_t read = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, read);
    const std::string_view text(bytes);
    std::vector<std::string> values;
    size_t count = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        start = end + 1;
        values.clear();
        for (size_t from = 0;;) {
            const size_t at = line.find(kSeparator, from);
            values.emplace_back(line.substr(from, at == std::string_view::npos ? at : at - from));
            if (at == std::string_view::npos) break;
            from = at + 1;
        }
        count += values.size();
        if (stored) {
            auto& map = stored->emplace_back();
            for (size_t column = 0; column < values.size() && column < keys.size(); ++column)
                map.insert_or_assign(map.end(), keys[column], std::move(values[column]));
        }
    }
    return count;
}

std::vector<std::string> ColumnKeys(int fields) {
    std::vector<std::string> keys;
    for (int field = 0; field < fields; ++field) keys.push_back(Numbered("FieldKey_", 100 + field));
    return keys;
}

// With store, the maps stay until the file is read.
template <bool store>
void ReadAndSplit(benchmark::State& state) {
    const std::string& path = DataFile();
    const std::vector<std::string> keys = ColumnKeys(kFields);
    StoredRecords stored;
    for (auto _ : state) {
        stored.clear();
        benchmark::DoNotOptimize(ReadAndSplitFile(path, keys, store ? &stored : nullptr));
        state.PauseTiming();
        stored.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ReadAndSplit(benchmark::State& state) { ReadAndSplit<false>(state); }
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_ReadSplitAndStore(benchmark::State& state) { ReadAndSplit<true>(state); }
BENCHMARK(BM_ReadSplitAndStore)->Unit(benchmark::kMillisecond);

// The thread's processor seconds of the work: the machines are shared, and waiting for them is
// not the work's.
double CpuSecondsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
    };
    const double start = now();
    work();
    return now() - start;
}

// The import of a file of that many columns and records into an empty data set and the read,
// split and store of the same file take turns in each round; what either leaves is freed
// untimed.
void BM_DataImportByColumns(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    ImportProject project;
    const std::string& path = DataFile(static_cast<int>(state.range(1)), columns);
    const std::vector<std::string> keys = ColumnKeys(columns);
    std::vector<double> imports, anchors, importFaults, anchorFaults;
    for (auto _ : state) {
        double total = 0;
        for (int round = 0; round < 15; ++round) {
            auto dataSet = project.NewDataSet();
            double faults = MinorFaults();
            imports.push_back(CpuSecondsOf([&] {
                if (CDataImportDlg::ImportFile(path, kSeparator, *dataSet) != 1) state.SkipWithError("import failed");
            }));
            importFaults.push_back(MinorFaults() - faults);
            dataSet.reset();
            StoredRecords stored;
            faults = MinorFaults();
            anchors.push_back(CpuSecondsOf([&] { benchmark::DoNotOptimize(ReadAndSplitFile(path, keys, &stored)); }));
            anchorFaults.push_back(MinorFaults() - faults);
            total += imports.back() + anchors.back();
        }
        state.SetIterationTime(total);
    }
    state.counters["import_ms"] = 1e3 * Median(imports);
    state.counters["read_split_store_ms"] = 1e3 * Median(anchors);
    state.counters["x_read_split_store"] = Median(imports) / Median(anchors);
    state.counters["import_us_per_column"] = 1e6 * Median(imports) / columns;
    state.counters["import_faults"] = Median(importFaults);
    state.counters["read_split_store_faults"] = Median(anchorFaults);
}
BENCHMARK(BM_DataImportByColumns)
    ->ArgsProduct({{1250, 2500, 5000, 10000, 20000}, {1, 10}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
