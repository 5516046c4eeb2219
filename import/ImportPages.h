/*
 * Declares the four concrete import pages, which supply the per-kind hooks of CImportSelectPage
 * for tasks, requirements, windows and test data. Each page fills its ImportKeyIndex maps in
 * BuildOpenItems. The open-project index serves FindDuplicate, and the other-project index lets
 * MarkUsedBy turn an identifier named by a task into an object. FindDuplicate and MarkUsedBy are
 * therefore only meaningful after BuildOpenItems has run, which the base OnInitDialog ensures by
 * calling it first. The requirements page defers its build to RebuildTree, so the duplicate rule
 * is set before anything is indexed. The data page is flat, counts every duplicate as in place and
 * has no automatic selection.
 */
#pragma once
// The four pages of the project data import: tasks, requirements, windows and test data.
#include <string>
#include <unordered_map>

#include "import/ImportSelectPage.h"

class CRequirement;
class CWindowKav;

// Open-project objects by the key the duplicates are found by, the first in list order winning.
using ImportKeyIndex = std::unordered_map<std::string, CKavroObj*>;

// Overrides AddTopLevelItems because the other project's root task gets no item of its own; its
// children go directly under the open project's root item.
class CImportTaskSelectDlg : public CImportSelectPage {
public:
    using CImportSelectPage::CImportSelectPage;

protected:
    std::vector<CKavroObj*> OtherObjects() const override;
    std::string IdOf(const CKavroObj& object) const override;
    std::string ParentIdOf(const CKavroObj& object) const override;
    CKavroObj* FindDuplicate(const CKavroObj& imported) const override;
    std::string NameOf(const CKavroObj& object) const override;
    bool IsSamePlace(const CKavroObj& duplicate, const CKavroObj& imported) const override;
    std::unique_ptr<CImportTreeItem> BuildOpenItems() override;
    bool AddTopLevelItems() override;
    int ImageOf(const CImportTreeItem& item) const override;
    void MarkUsedBy(CTaskKav& task) override;
    void DeleteOtherObject(CKavroObj* object) override;

private:
    // Follows the sub-task calls of a task, transitively, and marks each called task.
    void SelectCalledTasks(const CTaskKav& task);
    // Open-project tasks by task ID, read by FindDuplicate; otherById_ resolves the called task
    // IDs in SelectCalledTasks.
    ImportKeyIndex openById_;
    ImportKeyIndex otherById_;
};

class CImportReqSelectDlg : public CImportSelectPage {
public:
    using CImportSelectPage::CImportSelectPage;
    // The requirements page is built here rather than when it opens: 1 finds duplicates by XML
    // ID, 0 by user ID. Every check on the page is lost.
    void RebuildTree(int byXmlId);
    // Empty on purpose: opening the page builds nothing, and the tree first appears when
    // RebuildTree runs the base OnInitDialog.
    void OnInitDialog() override {}

protected:
    std::vector<CKavroObj*> OtherObjects() const override;
    std::string IdOf(const CKavroObj& object) const override;
    std::string ParentIdOf(const CKavroObj& object) const override;
    CKavroObj* FindDuplicate(const CKavroObj& imported) const override;
    std::string NameOf(const CKavroObj& object) const override;
    bool IsSamePlace(const CKavroObj& duplicate, const CKavroObj& imported) const override;
    std::unique_ptr<CImportTreeItem> BuildOpenItems() override;
    int ImageOf(const CImportTreeItem& item) const override;
    void MarkUsedBy(CTaskKav& task) override;
    void DeleteOtherObject(CKavroObj* object) override;

private:
    // Read both when the open index is built and by FindDuplicate, so both always follow the same
    // rule; RebuildTree sets it before building.
    int byXmlId_ = 1;
    // Keyed by unique ID when byXmlId_ is set, otherwise by the user ID passed through
    // ToLowerText.
    ImportKeyIndex openByKey_;
    ImportKeyIndex otherById_;
};

class CImportWndSelectDlg : public CImportSelectPage {
public:
    using CImportSelectPage::CImportSelectPage;

protected:
    std::vector<CKavroObj*> OtherObjects() const override;
    std::string IdOf(const CKavroObj& object) const override;
    std::string ParentIdOf(const CKavroObj& object) const override;
    CKavroObj* FindDuplicate(const CKavroObj& imported) const override;
    std::string NameOf(const CKavroObj& object) const override;
    bool IsSamePlace(const CKavroObj& duplicate, const CKavroObj& imported) const override;
    std::unique_ptr<CImportTreeItem> BuildOpenItems() override;
    int ImageOf(const CImportTreeItem& item) const override;
    void MarkUsedBy(CTaskKav& task) override;
    void DeleteOtherObject(CKavroObj* object) override;

private:
    ImportKeyIndex openById_;
    ImportKeyIndex otherById_;
};

class CImportDataSelectDlg : public CImportSelectPage {
public:
    using CImportSelectPage::CImportSelectPage;
    // With automatic 0, Autoselect neither clears marks nor consults tasks; passing both flags set
    // makes every shown imported item and the root take the value.
    void SelectAll(int value, int newItems, int changedItems) { Autoselect(value, newItems, changedItems, 0); }

protected:
    std::vector<CKavroObj*> OtherObjects() const override;
    std::string IdOf(const CKavroObj& object) const override;
    // With no parent identifiers, AddTopLevelItems puts every object under the root and nothing is
    // indexed as a child.
    std::string ParentIdOf(const CKavroObj&) const override { return {}; }
    CKavroObj* FindDuplicate(const CKavroObj& imported) const override;
    std::string NameOf(const CKavroObj& object) const override;
    bool IsSamePlace(const CKavroObj&, const CKavroObj&) const override { return true; }
    bool IsHierarchical() const override { return false; }
    std::unique_ptr<CImportTreeItem> BuildOpenItems() override;
    int ImageOf(const CImportTreeItem& item) const override { return item.object ? 1 : 0; }
    void DeleteOtherObject(CKavroObj* object) override;
    // Without automatic selection, check states stay at 1 and 2, and OnCheckBoxClicked returns
    // right after setting the subtree.
    bool UsesAutomaticSelection() const override { return false; }

private:
    // No other-project index, since this page does not override MarkUsedBy and has nothing to
    // resolve.
    ImportKeyIndex openById_;
};
