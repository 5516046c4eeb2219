// The requirements page: duplicates by XML ID or by user ID, as the dialog's rule says.
#include "import/ImportPageSupport.h"
#include "model/ApplicationKav.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kImageRoot = 0;
constexpr int kImageRequirement = 1;

const CRequirement& AsRequirement(const CKavroObj& object) { return static_cast<const CRequirement&>(object); }

}  // namespace

// Items of the old build lose their object links first, then the old tree is destroyed, then the
// base build runs again with the new rule.
void CImportReqSelectDlg::RebuildTree(int byXmlId) {
    byXmlId_ = byXmlId;
    // The items of the previous build go; no object may keep pointing at them.
    for (CRequirement* requirement : OpenProject().GetRequirements()) requirement->SetImportItem(nullptr);
    for (CRequirement* requirement : OtherProject().GetRequirements()) requirement->SetImportItem(nullptr);
    // Done only after every requirement's link was cleared, so nothing points into the destroyed
    // items.
    root_.reset();
    CImportSelectPage::OnInitDialog();
}

std::vector<CKavroObj*> CImportReqSelectDlg::OtherObjects() const {
    const auto& requirements = OtherProject().GetRequirements();
    return {requirements.begin(), requirements.end()};
}

// Children name their parent by its unique identifier whichever rule is in force.
std::string CImportReqSelectDlg::IdOf(const CKavroObj& object) const { return AsRequirement(object).GetUniqueId(); }

std::string CImportReqSelectDlg::ParentIdOf(const CKavroObj& object) const {
    return AsRequirement(object).GetParentId();
}

CKavroObj* CImportReqSelectDlg::FindDuplicate(const CKavroObj& imported) const {
    const CRequirement& requirement = AsRequirement(imported);
    // Builds the key the same way as the index in BuildOpenItems. Under the XML rule an imported
    // requirement matches only on an equal unique ID; under the user-ID rule both sides go through
    // ToLowerText before comparison.
    return FindInIndex(openByKey_, byXmlId_ ? requirement.GetUniqueId() : ToLowerText(requirement.GetID()));
}

// The user ID is the shown name, so under the XML rule a changed user ID shows as a rename, for
// example "R2 <= R1".
std::string CImportReqSelectDlg::NameOf(const CKavroObj& object) const { return AsRequirement(object).GetID(); }

bool CImportReqSelectDlg::IsSamePlace(const CKavroObj& duplicate, const CKavroObj& imported) const {
    const CRequirement* parent = AsRequirement(duplicate).GetParent();
    const std::string parentId = AsRequirement(imported).GetParentId();
    // A top-level duplicate is in place only if the imported parent ID is empty. With a duplicate
    // parent whose unique ID is "A" and an imported parent ID of "B", the item counts as moved.
    return parent ? parent->GetUniqueId() == parentId : parentId.empty();
}

std::unique_ptr<CImportTreeItem> CImportReqSelectDlg::BuildOpenItems() {
    openByKey_ = IndexByKey(OpenProject().GetRequirements(), [this](const CRequirement& requirement) {
        return byXmlId_ ? requirement.GetUniqueId() : ToLowerText(requirement.GetID());
    });
    // Keyed by unique ID whichever rule is in force, because MarkUsedBy looks up the IDs a task
    // lists.
    otherById_ = IndexByKey(OtherProject().GetRequirements(),
                            [](const CRequirement& requirement) { return requirement.GetUniqueId(); });
    auto root = std::make_unique<CImportTreeItem>(RootText());
    std::vector<CRequirement*> tops;
    // Only parentless requirements start the open tree; AddOpenItems places the rest beneath them.
    for (CRequirement* requirement : OpenProject().GetRequirements())
        if (!requirement->GetParent()) tops.push_back(requirement);
    AddOpenItems(tops, *root);
    return root;
}

int CImportReqSelectDlg::ImageOf(const CImportTreeItem& item) const {
    return item.object ? kImageRequirement : kImageRoot;
}

void CImportReqSelectDlg::MarkUsedBy(CTaskKav& task) {
    // IDs that no imported requirement has give null, which Mark ignores.
    for (const std::string& id : task.GetRequirementIds()) Mark(FindInIndex(otherById_, id));
}

void CImportReqSelectDlg::DeleteOtherObject(CKavroObj* object) {
    auto* requirement = static_cast<CRequirement*>(object);
    // Detached from the tree before the list deletes it.
    DetachFromTree(*requirement);
    OtherProject().GetRequirements().Delete(requirement);
}
