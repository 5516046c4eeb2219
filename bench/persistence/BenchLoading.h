#pragma once
// What the persistence benchmarks share: a failed step ends the run, the median of timed rounds,
// and one load of a project file without libraries, as the loader reads and links its main file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/ApplicationKav.h"
#include "persistence/XMLDataManager.h"

inline void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// The thread's processor time: the machines are shared, and waiting for them is not the work's.
inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Of the rounds of a run in which the measured operations take turns.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Reads and links the file into the empty project.
inline void LoadInto(CApplicationKav& project, const std::string& path, int expectedRelations) {
    project.GetFiles().Add(new CFileKav("", path, path));
    CXMLDataManager reader;
    reader.SetCurrentProject(&project);
    Require(reader.ParseFile(project.GetMainFile(), "UTF-8", CXMLDataManager::StandardHandlers()), "parse");
    Require(reader.BuildRelations(&project, false) == expectedRelations, "relations");
}

// Reads and links the file; freeing the model afterwards is not timed.
inline void LoadOnce(benchmark::State& state, const std::string& path, int expectedRelations) {
    CApplicationKav project;
    LoadInto(project, path, expectedRelations);
    state.PauseTiming();
    project.GetTasks().DeleteAll();
    project.GetRequirements().DeleteAll();
    project.GetWindowList().DeleteAll();
    project.GetDataSets().DeleteAll();
    state.ResumeTiming();
}
