// The test packages and test items of a window or a task, as the exchange file and the
// test-management interface want them. Each package is written around its contents as they
// come (the package's text is split once where they go), so assembling is linear in the size
// of the text however many packages nest.
#include <optional>
#include <string>
#include <unordered_map>

#include "conversion/framework/ScriptFile.h"
#include "conversion/vornak/VornakFragments.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/TestCaseLookahead.h"
#include "model/TestScript.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"

namespace {

// Message identifier, reported with a parent task's name and a subtask's name when the subtask's
// content has no package to go in.
constexpr int kNoPackageForSubtasks = 49910;

const std::string& InputOf(const CTestStep& step) {
    if (!step.GetInputRef().empty()) return step.GetInputRef();
    if (!step.GetCommandsRef().empty()) return step.GetCommandsRef();
    return step.GetEventRef();
}

// Every EnterChild is paired with a LeaveElement, so the scratch document stands at the test item
// again for the next step.
void AppendStep(CXMLInterface& scratch, const CTestStep& step) {
    scratch.AppendChildElement("STEP", "");
    scratch.EnterChild();
    scratch.AppendChildElement("INSTRUCTION", step.GetDescriptionRef());
    scratch.AppendChildElement("INPUT", InputOf(step));
    scratch.AppendChildElement("EXPECTED", step.GetExpectedResultRef());
    for (const CAttributeKav* field : step.GetAttributes()) {
        scratch.AppendChildElement("USR_FIELD", "");
        scratch.SetChildAttribute("name", field->GetName());
        scratch.EnterChild();
        scratch.AppendChildElement("VALUE", field->GetValue());
        scratch.LeaveElement();
    }
    scratch.LeaveElement();
}

// The search for a package from the document's position, depth first through the elements that
// have children, without recursion (the document comes from outside): visit(id) is called for
// each package met, when its first child is found; true when it stopped the walk.
template <typename Visit>
bool WalkPackages(CXMLInterface& document, Visit visit) {
    // Without a current element, the walk first moves to the document's first one; an empty
    // document has no packages.
    if (document.GetCurrentName().empty() && !document.FindElement()) return false;
    int depth = 0;
    for (;;) {
        // visit sees each TP while it is the current child and before it is entered, so a visit
        // that returns true leaves the package's parent current.
        if (document.FindChildElement()) {
            if (document.GetCurrentName() == "TP" && visit(document.GetCurrentAttribute("user_defined_id"))) return true;
            document.EnterChild();
            ++depth;
            continue;
        }
        for (;;) {
            // depth counts the elements entered, so the walk climbs no higher than where it began
            // and ends there.
            if (depth == 0) return false;
            document.LeaveElement();
            --depth;
            if (document.FindChildElement()) {
                document.EnterChild();
                ++depth;
                break;
            }
        }
    }
}

// From the package met to where readers of a package start: its first child.
void StandAtPackage(CXMLInterface& document) {
    // If the element around the package can be left, it is left and entered again. At the top,
    // where LeaveElement fails, the document restarts at its first element.
    if (document.LeaveElement()) {
        document.EnterChild();
    } else {
        document.ResetPosition();
        document.FindElement();
    }
}

// Where CXMLConverter::FindTestPackage from the document's start leaves it for each package,
// found in one walk (the first package of an identifier winning) instead of a search per package.
class ProductPackages {
public:
    explicit ProductPackages(CXMLInterface& product) : product_(product) {}

    // The index is built on the first Find. An unknown identifier returns 0 and leaves the
    // product's position unchanged.
    int Find(const std::string& id) {
        if (!indexed_) Index();
        const auto found = positions_.find(id);
        if (found == positions_.end()) return 0;
        product_.SetPosition(found->second);
        return 1;
    }

private:
    void Index() {
        indexed_ = true;
        product_.ResetPosition();
        WalkPackages(product_, [this](const std::string& id) {
            // A later package with an identifier already stored is ignored, so the first one in
            // document order wins.
            if (positions_.count(id)) return false;
            // StandAtPackage moves the document, so the walk's position is saved and restored
            // around it and the walk carries on where it was. Returning false lets the walk visit
            // every package.
            const CXMLInterface::Position walk = product_.GetPosition();
            StandAtPackage(product_);
            positions_.emplace(id, product_.GetPosition());
            product_.SetPosition(walk);
            return false;
        });
    }

    CXMLInterface& product_;
    bool indexed_ = false;
    std::unordered_map<std::string, CXMLInterface::Position> positions_;
};

// Where the text goes: a string, or the exchange file, which writes out what it holds as it grows.
void Append(std::string& out, std::string_view text) { out += text; }
void Append(ScriptFile& out, std::string_view text) { out.Write(text); }
size_t SizeOf(const std::string& out) { return out.size(); }
size_t SizeOf(const ScriptFile& out) { return out.Size(); }

// Appends the packages and test items of one window or task to the text.
template <typename Out>
class VornakItemWriter {
public:
    VornakItemWriter(CXMLInterface& scratch, bool packageMode, CXMLInterface* product)
        : scratch_(scratch), packageMode_(packageMode), product_(packageMode ? product : nullptr) {
        if (product_) packages_.emplace(*product_);
    }

    int AppendWindow(CWindowKav& window, Out& out);
    int AppendTask(CTaskKav& task, bool forcePackage, Out& out);

private:
    void AppendTestItems(const std::vector<CTestCase*>& testCases, CWindowKav* window, CTaskKav* task, Out& out);

    CXMLInterface& scratch_;
    bool packageMode_;
    CXMLInterface* product_;
    std::optional<ProductPackages> packages_;
};

template <typename Out>
void VornakItemWriter<Out>::AppendTestItems(const std::vector<CTestCase*>& testCases, CWindowKav* window,
                                            CTaskKav* task, Out& out) {
    const CTestScript* script = CurrentApplication->FindTestScript(window, task);
    for (const CTestCase* testCase : TestCaseLookahead(testCases)) {
        BuildTestItem(scratch_, *testCase, task, script);
        // Each test item is built in the scratch document, and its text is handed to the output
        // before the next one is built.
        scratch_.HandOverText([&out](std::string_view text) { Append(out, text); });
    }
}

template <typename Out>
int VornakItemWriter<Out>::AppendWindow(CWindowKav& top, Out& out) {
    // tails is a stack: each window that writes a package pushes its closing text, and the post
    // visitor appends and pops the latest one, so packages close innermost first. It stays
    // balanced only if the post visitor runs once for each visit that returned Children.
    std::vector<std::string> tails;
    VisitHierarchy(
        top,
        [&](CWindowKav& window) {
            // A child without caption writes nothing of its own: its test cases are in the
            // package of its captioned ancestor.
            if (window.GetParent() && !window.HasCaption()) return Visit::NoChildren;
            std::vector<CTestCase*> testCases;
            // A window without test cases is skipped together with everything under it.
            if (CurrentApplication->CollectTestCases(&window, nullptr, nullptr, false, false, testCases) == 0)
                return Visit::NoChildren;
            VornakPackageText package = BuildWindowPackage(scratch_, window);
            Append(out, package.head);
            AppendTestItems(testCases, &window, nullptr, out);
            tails.push_back(std::move(package.tail));
            return Visit::Children;
        },
        [&](CWindowKav&) {
            Append(out, tails.back());
            tails.pop_back();
            return true;
        });
    return 1;
}

template <typename Out>
int VornakItemWriter<Out>::AppendTask(CTaskKav& top, bool forcePackage, Out& out) {
    struct Open {
        std::string tail;
        bool opensPackage;
        size_t sizeBefore;
    };
    // One record per visited task: its closing text (empty when it opened no package), whether it
    // opened a package, and the output size before it, used to tell whether the task wrote
    // anything.
    std::vector<Open> open;
    const bool whole = VisitHierarchy(
        top,
        [&](CTaskKav& task) {
            // A task with no subtasks is written only when its parent is the root task.
            if (!task.ContainsTask() && task.GetParent() != CurrentApplication->GetRootTask()) return Visit::NoChildren;
            const size_t sizeBefore = SizeOf(out);
            std::vector<CTestCase*> testCases;
            CurrentApplication->CollectTestCases(nullptr, nullptr, &task, false, false, testCases);
            // Children are sorted by name before they are visited, so subtasks appear in name
            // order.
            task.SortChildrenByName();

            CXMLInterface* productPackage = nullptr;
            // In package mode, the product's package for this task supplies the kept attributes
            // and children when the index has one. Find also moves the product document to that
            // package.
            if (packages_ && packages_->Find(task.GetID())) productPackage = product_;
            // The top task opens a package when forced; any other task opens one only when it is a
            // folder.
            const bool opensPackage = (forcePackage && &task == &top) || task.IsFolder();
            VornakPackageText package;
            if (opensPackage) {
                package = BuildTaskPackage(scratch_, task, packageMode_, productPackage);
                Append(out, package.head);
            }
            AppendTestItems(testCases, nullptr, &task, out);
            open.push_back({std::move(package.tail), opensPackage, sizeBefore});
            return Visit::Children;
        },
        [&](CTaskKav& task) {
            const Open done = std::move(open.back());
            open.pop_back();
            Append(out, done.tail);
            // A task's output must land inside its parent's package. It passes when it is the top
            // task, when its parent opened a package, or when it wrote nothing. A folder whose
            // parent is neither a folder nor a forced top task fails: the message names both, the
            // walk stops and the result is -1.
            if (open.empty() || open.back().opensPackage || SizeOf(out) == done.sizeBefore) return true;
            SetMessage(kNoPackageForSubtasks, task.GetParent()->GetName(), task.GetName());
            return false;
        });
    return whole ? 1 : -1;
}

template <typename Out>
int AppendItems(CXMLInterface& scratch, CWindowKav* window, CTaskKav* task, bool packageMode, bool forcePackage,
                CXMLInterface* productDocument, Out& out) {
    VornakItemWriter<Out> writer(scratch, packageMode, productDocument);
    return window ? writer.AppendWindow(*window, out) : writer.AppendTask(*task, forcePackage, out);
}

}  // namespace

void BuildTestItem(CXMLInterface& scratch, const CTestCase& testCase, const CTaskKav* task, const CTestScript* script) {
    const std::string name = testCase.GetDisplayName();
    scratch.SetDocument();
    scratch.AppendElement("TC", "");
    scratch.SetAttribute("user_defined_id", "kavrotc-" + testCase.GetUniqueId());
    scratch.SetAttribute("name", name);
    scratch.SetAttribute("situation", testCase.GetErrorCase() ? "Error" : "Regular");
    scratch.SetAttribute("state", "Ready");
    scratch.SetAttribute("inherit_requirements", "true");
    scratch.SetAttribute("inherit_attributes", "true");
    // With a task, the goal and conditions come from the task. For a window, the goal is the test
    // case kind's name and the conditions are empty.
    scratch.AppendChildElement("TESTGOAL", task ? task->GetTestGoal() : GetTestCaseKindName(testCase.GetType()));
    scratch.AppendChildElement("PRECONDITION", task ? task->GetPrecondition() : std::string());
    scratch.AppendChildElement("POSTCONDITION", task ? task->GetPostcondition() : std::string());
    for (const CTestStep* step : testCase.GetSteps()) AppendStep(scratch, *step);
    if (script) {
        // An AUTOMATION element is added only when there is a script and GetVornakAutomation
        // returns a value for its format.
        if (const auto automation = GetVornakAutomation(script->GetFormat(), script->GetPath(), name,
                                                        CurrentApplication->GetName(),
                                                        CurrentApplication->GetExePath())) {
            scratch.AppendChildElement("AUTOMATION", "");
            scratch.SetChildAttribute("tool", automation->tool);
            scratch.SetChildAttribute("file", automation->file);
            scratch.SetChildAttribute("data", automation->data);
        }
    }
}

int CXMLConverter::WriteVornakTestItems(CWindowKav* window, CTaskKav* task, bool packageMode, bool forcePackage,
                                        CXMLInterface* productDocument, std::string& out) {
    // Afterwards out holds only these items; AppendVornakTestItems adds to what it already holds.
    out.clear();
    return AppendVornakTestItems(window, task, packageMode, forcePackage, productDocument, out);
}

int CXMLConverter::AppendVornakTestItems(CWindowKav* window, CTaskKav* task, bool packageMode, bool forcePackage,
                                         CXMLInterface* productDocument, std::string& out) {
    // With no application, or unless exactly one of window and task is given, nothing is written
    // and 1 is returned.
    if (!CurrentApplication || (window == nullptr) == (task == nullptr)) return 1;
    const size_t before = out.size();
    const int result = AppendItems(document_, window, task, packageMode, forcePackage, productDocument, out);
    // On failure the string is cut back to its size before the call, so a caller's earlier text
    // survives and no partial items remain.
    if (result != 1) out.resize(before);
    return result;
}

int CXMLConverter::AppendVornakTestItems(CWindowKav* window, CTaskKav* task, bool packageMode, bool forcePackage,
                                         CXMLInterface* productDocument, ScriptFile& file) {
    if (!CurrentApplication || (window == nullptr) == (task == nullptr)) return 1;
    // Text already written to the file is not taken back here. ExportVornakExchange skips the
    // footer and Commit when this fails.
    return AppendItems(document_, window, task, packageMode, forcePackage, productDocument, file);
}

// Searches from the document's current position. On success the document stands as StandAtPackage
// leaves it; otherwise the result is 0.
int CXMLConverter::FindTestPackage(CXMLInterface& document, const std::string& id) {
    if (!WalkPackages(document, [&id](const std::string& met) { return met == id; })) return 0;
    StandAtPackage(document);
    return 1;
}
