/*
 * Takes snapshots of a project and rebuilds projects from them. SnapshotDraft clones the holdings
 * and puts each object into the group of its file: one group per project file, in file order, plus
 * a last group for objects without a file. For each list it records the runs of neighbouring
 * objects of one group and the count per group. Each group then either shares an earlier FilePart
 * whose counts fit or copies its own objects, and Finish copies the rest. Assemble clones the
 * holdings and refills every list by replaying the runs, which restores the original interleaving
 * of files.
 */
#include "model/ProjectSnapshot.h"

#include <type_traits>
#include <unordered_map>
#include <utility>

#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/WindowKav.h"

namespace {

// A copy that keeps every identifier, with the references named by texts taken from the live
// objects; the project assembled from parts copies those texts as they stand.
constexpr int kTakeFlags = kCloneKeepId | kCloneTextsFromObjects;
constexpr int kAssembleFlags = kCloneKeepId | kCloneTextsAsStored;

// The project's list of that index; the window table as it is walked.
template <std::size_t I>
decltype(auto) LiveList(CApplicationKav& project) {
    // The parentheses make decltype(auto) return the live list by reference; the window table
    // comes back as a snapshot by value.
    if constexpr (I == 0) return project.GetWindowList().Snapshot();
    else if constexpr (I == 1) return (project.GetTasks());
    else if constexpr (I == 2) return (project.GetRequirements());
    else if constexpr (I == 3) return (project.GetTestCases());
    else if constexpr (I == 4) return (project.GetTestScripts());
    else if constexpr (I == 5) return (project.GetAttributes());
    else if constexpr (I == 6) return (project.GetStepFields());
    else if constexpr (I == 7) return (project.GetDataSets());
    else return (project.GetMetaConditions());
}

// Windows enter the table as copied, with the file their copy names and no name refused.
template <std::size_t I, class T>
void AddToProject(CApplicationKav& project, T* object) {
    if constexpr (I == 0) project.GetWindowList().AddUnchecked(object);
    else LiveList<I>(project).Add(object);
}

// Calls each once per list index, from 0 to kProjectListCount - 1 in order, with the index given
// as a compile-time constant.
template <class Each>
void ForEachList(Each each) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (each(std::integral_constant<std::size_t, I>{}), ...);
    }(std::make_index_sequence<kProjectListCount>{});
}

}  // namespace

FilePart::FilePart(std::optional<std::string> fingerprint) : fingerprint_(std::move(fingerprint)) {}

FilePart::~FilePart() = default;

ProjectSnapshot::~ProjectSnapshot() = default;

SharedFilePart ProjectSnapshot::PartOf(const std::string& fileId) const {
    // The no-file group has an empty id, so an empty id matches nothing and gives null.
    for (const Group& group : groups_)
        if (!group.fileId.empty() && group.fileId == fileId) return group.part;
    return nullptr;
}

OwningList<CFileKav>& ProjectSnapshot::Files() { return holdings_->GetFiles(); }

std::unique_ptr<CApplicationKav> ProjectSnapshot::Assemble() const {
    std::unique_ptr<CApplicationKav> project(holdings_->CloneHoldings(kAssembleFlags));
    ForEachList([&](auto list) {
        constexpr std::size_t I = decltype(list)::value;
        std::vector<std::size_t> taken(groups_.size(), 0);
        for (const Run& run : order_[I]) {
            const auto& objects = std::get<I>(groups_[run.group].part->objects_);
            std::size_t& next = taken[run.group];
            // With runs (A, 2), (B, 1), (A, 1), this adds A's objects 0 and 1, then B's object 0,
            // then A's object 2.
            for (std::uint32_t i = 0; i < run.count; ++i) AddToProject<I>(*project, objects[next++]->Clone(kAssembleFlags));
        }
    });
    return project;
}

SnapshotDraft::SnapshotDraft(CApplicationKav& project)
    : project_(project), snapshot_(new ProjectSnapshot()), windows_(project.GetWindowList().Snapshot()) {
    snapshot_->holdings_.reset(project.CloneHoldings(kTakeFlags));
    std::unordered_map<const CFileKav*, std::uint32_t> groupOfFile;
    for (const CFileKav* file : project.GetFiles()) {
        // A group's index is its file's position in GetFiles, which FileOf relies on.
        groupOfFile.emplace(file, static_cast<std::uint32_t>(snapshot_->groups_.size()));
        snapshot_->groups_.push_back({file->GetID(), nullptr});
    }
    const auto noFile = static_cast<std::uint32_t>(snapshot_->groups_.size());
    snapshot_->groups_.push_back({std::string(), nullptr});
    counts_.resize(snapshot_->groups_.size());

    ForEachList([&](auto list) {
        constexpr std::size_t I = decltype(list)::value;
        std::vector<ProjectSnapshot::Run>& runs = snapshot_->order_[I];
        // The objects of one file mostly stand together: the last file's group is at hand.
        const CFileKav* lastFile = nullptr;
        std::uint32_t lastGroup = noFile;
        const std::size_t count = ListSize<I>();
        for (std::size_t at = 0; at < count; ++at) {
            // The map is consulted only when the file differs from the previous object's.
            if (const CFileKav* file = Object<I>(at)->GetFile(); file != lastFile) {
                const auto found = groupOfFile.find(file);
                lastFile = file;
                lastGroup = found == groupOfFile.end() ? noFile : found->second;
            }
            ++counts_[lastGroup][I];
            if (!runs.empty() && runs.back().group == lastGroup) ++runs.back().count;
            else runs.push_back({lastGroup, 1});
        }
    });
}

SnapshotDraft::~SnapshotDraft() = default;

template <std::size_t I>
std::size_t SnapshotDraft::ListSize() const {
    if constexpr (I == 0) return windows_.size();
    else return LiveList<I>(project_).size();
}

template <std::size_t I>
const ProjectListElement<I>* SnapshotDraft::Object(std::size_t at) const {
    if constexpr (I == 0) return windows_[at];
    else return LiveList<I>(project_)[at];
}

CFileKav* SnapshotDraft::FileOf(std::size_t group) const {
    const OwningList<CFileKav>& files = project_.GetFiles();
    // The no-file group lies past the last file, so it has no file and gives null.
    return group < files.size() ? files[group] : nullptr;
}

bool SnapshotDraft::Share(std::size_t group, SharedFilePart part) {
    if (!part) return false;
    bool fits = true;
    ForEachList([&](auto list) {
        constexpr std::size_t I = decltype(list)::value;
        // A part fits only when every list holds exactly the group's count, since Assemble takes
        // that many objects from it; a refused group is left for copying.
        fits = fits && std::get<I>(part->objects_).size() == counts_[group][I];
    });
    if (!fits) return false;
    snapshot_->groups_[group].part = std::move(part);
    return true;
}

void SnapshotDraft::Copy(std::size_t group, std::optional<std::string> fingerprint) {
    auto part = std::make_shared<FilePart>(std::move(fingerprint));
    ForEachList([&](auto list) {
        constexpr std::size_t I = decltype(list)::value;
        std::size_t at = 0;
        for (const ProjectSnapshot::Run& run : snapshot_->order_[I]) {
            // at follows the positions of the runs in the live list, so this group's objects are
            // cloned in list order.
            if (run.group == group)
                for (std::size_t i = at; i < at + run.count; ++i)
                    std::get<I>(part->objects_).Add(Object<I>(i)->Clone(kTakeFlags));
            at += run.count;
        }
    });
    snapshot_->groups_[group].part = std::move(part);
}

std::unique_ptr<ProjectSnapshot> SnapshotDraft::Finish() {
    for (std::size_t group = 0; group < GroupCount(); ++group)
        if (!snapshot_->groups_[group].part) Copy(group, std::nullopt);
    return std::move(snapshot_);
}
