#pragma once
// A copy of a project in parts, one part per project file, for the undo history. A part holds
// copies of its file's objects and never changes once taken, so that snapshots share the parts
// of the files an edit did not change. Each list, in which the objects of several files may
// alternate, keeps its order as runs of parts; the root's own holdings (settings, identifiers,
// the file list) belong to the snapshot alone.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/ObjectList.h"

class CApplicationKav;
class CAttributeKav;
class CConditionKav;
class CDataSet;
class CFileKav;
class CRequirement;
class CTaskKav;
class CTestCase;
class CTestScript;
class CWindowKav;

// The object lists of a project, in the order the whole model is copied: windows, tasks,
// requirements, test cases, test scripts, attributes, step fields, data sets, meta-conditions.
template <template <class> class List>
using ProjectLists = std::tuple<List<CWindowKav>, List<CTaskKav>, List<CRequirement>, List<CTestCase>,
                                List<CTestScript>, List<CAttributeKav>, List<CAttributeKav>, List<CDataSet>,
                                List<CConditionKav>>;
inline constexpr std::size_t kProjectListCount = std::tuple_size_v<ProjectLists<OwningList>>;
template <std::size_t I>
using ProjectListElement = std::tuple_element_t<I, ProjectLists<std::type_identity_t>>;

// The copies of one file's objects, each list in the project's order.
class FilePart {
public:
    explicit FilePart(std::optional<std::string> fingerprint);
    ~FilePart();
    FilePart(const FilePart&) = delete;
    FilePart& operator=(const FilePart&) = delete;

    // What the taker knew the objects by, when it gave one: equal fingerprints, equal objects.
    const std::optional<std::string>& Fingerprint() const { return fingerprint_; }

private:
    friend class ProjectSnapshot;
    friend class SnapshotDraft;
    ProjectLists<OwningList> objects_;
    std::optional<std::string> fingerprint_;
};

using SharedFilePart = std::shared_ptr<const FilePart>;

class ProjectSnapshot {
public:
    ~ProjectSnapshot();
    ProjectSnapshot(const ProjectSnapshot&) = delete;
    ProjectSnapshot& operator=(const ProjectSnapshot&) = delete;

    // The part of the project file with that identifier; null when the project had no such file.
    SharedFilePart PartOf(const std::string& fileId) const;
    // A project of copies of every part's objects, each list in its order, with the holdings:
    // not linked yet, its references are identifier texts.
    std::unique_ptr<CApplicationKav> Assemble() const;
    // The entries of the project's files, main file first, as the snapshot holds them.
    OwningList<CFileKav>& Files();

private:
    friend class SnapshotDraft;
    ProjectSnapshot() = default;

    struct Group {
        std::string fileId;  // empty for the objects of no file of the project
        SharedFilePart part;
    };
    // So many objects of a list in a row come from one group's part.
    struct Run {
        std::uint32_t group;
        std::uint32_t count;
    };

    std::unique_ptr<CApplicationKav> holdings_;
    std::vector<Group> groups_;
    std::array<std::vector<Run>, kProjectListCount> order_;
};

// The objects of a project sorted by file, on the way to a snapshot: each file's part is shared
// from an earlier snapshot or copied now. The project must not change before Finish.
class SnapshotDraft {
public:
    explicit SnapshotDraft(CApplicationKav& project);
    ~SnapshotDraft();
    SnapshotDraft(const SnapshotDraft&) = delete;
    SnapshotDraft& operator=(const SnapshotDraft&) = delete;

    // The project's files in their order, then the objects that belong to none of them.
    std::size_t GroupCount() const { return snapshot_->groups_.size(); }
    // The project's file of the group; null for the objects of no file of the project.
    CFileKav* FileOf(std::size_t group) const;
    // The part becomes the group's when it holds as many objects of each list as the group:
    // true. A part that cannot be the group's is refused: false, and nothing changes.
    bool Share(std::size_t group, SharedFilePart part);
    // The group's objects are copied into a new part with the fingerprint.
    void Copy(std::size_t group, std::optional<std::string> fingerprint);
    // Groups neither shared nor copied are copied without a fingerprint.
    std::unique_ptr<ProjectSnapshot> Finish();

private:
    // The project's list of that index, as the runs count its objects.
    template <std::size_t I>
    std::size_t ListSize() const;
    template <std::size_t I>
    const ProjectListElement<I>* Object(std::size_t at) const;

    CApplicationKav& project_;
    std::unique_ptr<ProjectSnapshot> snapshot_;
    // The window table in its walk order.
    std::vector<CWindowKav*> windows_;
    // Per group, how many objects of each list it has.
    std::vector<std::array<std::uint32_t, kProjectListCount>> counts_;
};
