// The application root's test cases and test scripts: collecting, replacing and deleting them.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/SubtreeMarks.h"
#include "model/WindowKav.h"

namespace {

// The test cases that belong to the nodes, node by node in the nodes' order and in list order
// within a node: one pass over the test cases, however many nodes there are.
template <class Node, class OwnerOf>
void AppendByOwner(const std::vector<const Node*>& nodes, const OwningList<CTestCase>& testCases, OwnerOf ownerOf,
                   std::vector<CTestCase*>& list) {
    std::unordered_map<const Node*, std::size_t> rank;
    for (std::size_t i = 0; i < nodes.size(); ++i) rank.emplace(nodes[i], i);
    std::vector<std::vector<CTestCase*>> owned(nodes.size());
    for (CTestCase* testCase : testCases)
        if (const auto found = rank.find(ownerOf(*testCase)); found != rank.end()) owned[found->second].push_back(testCase);
    for (const std::vector<CTestCase*>& ofNode : owned) list.insert(list.end(), ofNode.begin(), ofNode.end());
}

// The display names of a list, one after the other in one text rather than a string each.
class DisplayNames {
public:
    explicit DisplayNames(const std::vector<CTestCase*>& list) {
        starts_.reserve(list.size() + 1);
        text_.reserve(16 * list.size());
        for (const CTestCase* testCase : list) {
            starts_.push_back(text_.size());
            testCase->AppendDisplayName(text_);
        }
        starts_.push_back(text_.size());
    }
    std::string_view operator[](std::size_t i) const {
        return std::string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }

private:
    std::string text_;
    std::vector<std::size_t> starts_;
};

// The next eight bytes of the name from the place on, as one number that orders as they do;
// a name that ends before them counts as followed by zeros.
std::uint64_t EightBytesAt(std::string_view name, std::size_t place) {
    unsigned char bytes[8] = {};
    if (place < name.size()) std::memcpy(bytes, name.data() + place, std::min<std::size_t>(8, name.size() - place));
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

// A name's sixteen bytes past the front all names share, and its place in the list.
struct Keyed {
    std::uint64_t next;
    std::uint64_t after;
    std::size_t index;
};

// Fewer items than this are ordered by comparing them.
constexpr std::size_t kCompareBelow = 64;

unsigned KeyByte(const Keyed& item, int place) {
    const std::uint64_t half = place < 8 ? item.next : item.after;
    return static_cast<unsigned>(half >> (56 - 8 * (place % 8)) & 0xff);
}

// The items, which share their keys' bytes up to some place, in the order of before (which
// orders by the keys first): split by the first byte in which they differ, bucket by bucket,
// in the list's order within each (at most one level a key byte); few items, or items with
// equal keys, are compared (most of those are equal names, already in order).
template <class Before>
void SortByKeyBytes(Keyed* items, Keyed* scratch, std::size_t count, const Before& before) {
    std::uint64_t nextDiffers = 0, afterDiffers = 0;
    if (count >= kCompareBelow)
        for (std::size_t i = 1; i < count; ++i) {
            nextDiffers |= items[i].next ^ items[0].next;
            afterDiffers |= items[i].after ^ items[0].after;
        }
    if (!nextDiffers && !afterDiffers) {
        if (!std::is_sorted(items, items + count, before)) std::sort(items, items + count, before);
        return;
    }
    const int place = nextDiffers ? std::countl_zero(nextDiffers) / 8 : 8 + std::countl_zero(afterDiffers) / 8;
    // Bucket edges for the bytes found, lowest to highest (a name's bytes keep to a narrow span).
    std::array<std::size_t, 257> edges{};
    unsigned lowest = 255, highest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned byte = KeyByte(items[i], place);
        ++edges[byte + 1];
        lowest = std::min(lowest, byte);
        highest = std::max(highest, byte);
    }
    for (unsigned byte = lowest + 1; byte <= highest + 1; ++byte) edges[byte] += edges[byte - 1];
    std::array<std::size_t, 256> next;
    std::copy(edges.begin() + lowest, edges.begin() + highest + 1, next.begin() + lowest);
    for (std::size_t i = 0; i < count; ++i) scratch[next[KeyByte(items[i], place)]++] = items[i];
    std::copy(scratch, scratch + count, items);
    for (unsigned byte = lowest; byte <= highest; ++byte)
        if (const std::size_t size = edges[byte + 1] - edges[byte]; size > 1)
            SortByKeyBytes(items + edges[byte], scratch + edges[byte], size, before);
}

// The list in the order of its display names, byte by byte, equal names in the list's order (as
// the neighbour exchange this stands for). The names are written once into one text; the
// sixteen bytes past the front all the names share are sorted by their bytes, and only names
// equal in those are compared further, by their lengths where neither runs past those bytes,
// else by the rest; a list already in order is only checked.
void SortByDisplayName(std::vector<CTestCase*>& list) {
    if (list.size() < 2) return;
    const DisplayNames names(list);
    const std::string_view first = names[0];
    std::size_t shared = first.size();
    for (std::size_t i = 1; i < list.size() && shared > 0; ++i) {
        const std::string_view front = first.substr(0, shared);
        const std::string_view name = names[i];
        shared = static_cast<std::size_t>(std::mismatch(front.begin(), front.end(), name.begin(), name.end()).first -
                                          front.begin());
    }
    std::vector<Keyed> keyed(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keyed[i] = {EightBytesAt(names[i], shared), EightBytesAt(names[i], shared + 8), i};
    const std::size_t numbered = shared + 16;
    const auto before = [&names, numbered](const Keyed& a, const Keyed& b) {
        if (a.next != b.next) return a.next < b.next;
        if (a.after != b.after) return a.after < b.after;
        const std::string_view nameA = names[a.index], nameB = names[b.index];
        if (nameA.size() > numbered && nameB.size() > numbered) {
            if (const int order = nameA.substr(numbered).compare(nameB.substr(numbered)); order != 0) return order < 0;
        } else if (nameA.size() != nameB.size()) {
            // The bytes past the shorter name are NUL in the longer: it begins with the shorter.
            return nameA.size() < nameB.size();
        }
        return a.index < b.index;
    };
    if (std::is_sorted(keyed.begin(), keyed.end(), before)) return;
    std::vector<Keyed> scratch(keyed.size());
    SortByKeyBytes(keyed.data(), scratch.data(), keyed.size(), before);
    const std::vector<CTestCase*> unsorted = list;
    for (std::size_t i = 0; i < keyed.size(); ++i) list[i] = unsorted[keyed[i].index];
}

}  // namespace

void CApplicationKav::DeleteTestCase(CTestCase* testCase) {
    testCases_.Release(testCase);
    NotifyTestCaseDeleting(testCase);
    delete testCase;
}

void CApplicationKav::DeleteTestCases(const CWindowKav* window, const CStepKav* transition, const CTaskKav* task,
                                      int kind) {
    std::vector<CTestCase*> gone;
    // Below a task every task counts, whatever the task mode.
    if (task) AppendByOwner(PreOrder(*task), testCases_, [](const CTestCase& tc) { return tc.GetTask(); }, gone);
    else CollectTestCases(window, transition, nullptr, true, false, gone);
    // Replacing one kind of generated test cases under a task must not delete the task's other
    // test cases (manual ones among them).
    for (CTestCase* testCase : gone)
        if (kind == kTestCaseAnyKind || testCase->GetType() == kind) DeleteTestCase(testCase);
}

bool CApplicationKav::ReplaceTestCases(OwningList<CTestCase>& newTestCases, int kind, const CWindowKav* window,
                                       const CStepKav* transition, const CTaskKav* task) {
    DeleteTestCases(window, transition, task, kind);
    for (CTestCase* testCase : newTestCases) {
        // A display name without the number (a transition's name) cannot be made unique by
        // counting: raise the number only while that changes the name.
        for (std::string name = testCase->GetDisplayName(); FindTestCase(name, false);) {
            const int number = testCase->GetNumber();
            testCase->SetNumber(number + 1);
            std::string raised = testCase->GetDisplayName();
            if (raised == name) {
                testCase->SetNumber(number);
                break;
            }
            name = raised;
        }
        testCase->SetFile(GetMainFile());
        // Its steps carry the step fields as they will when the project is opened again.
        UpdateStepAttributesOf(*testCase);
        testCases_.Add(testCase);
    }
    newTestCases.Pointers().clear();
    return true;
}

bool CApplicationKav::AddTestScript(CTestScript* script) {
    for (CTestScript* existing : testScripts_.Snapshot()) {
        bool matches = script->GetWindow() ? existing->GetWindow() == script->GetWindow()
                                           : script->GetTask() && existing->GetTask() == script->GetTask();
        if (matches) testScripts_.Delete(existing);
    }
    script->SetFile(GetMainFile());
    testScripts_.Add(script);
    return true;
}


void CApplicationKav::DeleteTestScripts(const CWindowKav* window, const CTaskKav* task) {
    std::unordered_set<const CKavroObj*> below;
    const auto all = [](const auto&) { return true; };
    if (window)
        for (const CWindowKav* each : PreOrder(*window, all)) below.insert(each);
    if (task)
        for (const CTaskKav* each : PreOrder(*task, all)) below.insert(each);
    for (CTestScript* script : testScripts_.Snapshot())
        if (below.count(script->GetWindow()) || below.count(script->GetTask())) testScripts_.Delete(script);
}

int CApplicationKav::CollectTestCases(const CWindowKav* window, const CStepKav* transition, const CTaskKav* task,
                                      bool allLevels, bool sort, std::vector<CTestCase*>& list) const {
    // A transition names its test cases exactly: descending would take them once per child.
    if (transition) {
        for (CTestCase* testCase : testCases_)
            if (testCase->GetTransitionStep() == transition) list.push_back(testCase);
    } else if (window) {
        const auto nodes = PreOrder(*window, [allLevels](const CWindowKav& child) { return allLevels || !child.HasCaption(); });
        AppendByOwner(nodes, testCases_, [](const CTestCase& testCase) { return testCase.GetWindow(); }, list);
    } else if (task) {
        const auto nodes = PreOrder(*task, [this, allLevels](const CTaskKav& child) {
            return allLevels && !(settings_.oldTaskMode && child.GetType() == kTaskPlain);
        });
        AppendByOwner(nodes, testCases_, [](const CTestCase& testCase) { return testCase.GetTask(); }, list);
    } else {
        list.insert(list.end(), testCases_.begin(), testCases_.end());
    }
    if (sort) SortByDisplayName(list);
    return static_cast<int>(list.size());
}

// The walk of CollectTestCases with all levels goes down into every child but, in the old task
// mode, plain tasks: a test case counts for its task and up from there as far as that walk comes.
TaskSet CollectTasksWithTestCases(CApplicationKav& project) {
    TaskSet holding;
    const bool plainStops = project.GetOldTaskMode() != 0;
    for (const CTestCase* testCase : project.GetTestCases())
        MarkWithAncestors(holding, testCase->GetTask(),
                          [plainStops](const CTaskKav& task) { return !(plainStops && task.GetType() == kTaskPlain); });
    return holding;
}
