/*
 * Builds the "Import Project Data" window from wxWidgets controls and keeps it in step with
 * CProjectDataImportDlg, which holds the trees, options and rules. The constructor makes one tree
 * per notebook page plus the option boxes and buttons, then copies the logic's state onto them
 * through ShowTrees and ShowOptions. Every user action goes through Apply: it reads the check and
 * radio values back into the options, runs the logic's handler, then rebuilds every tree and
 * option control. Between clicks the controls keep no state of their own. OK reads the options
 * once more before ending the modal loop, and RunProjectDataImportDlg reports whether the window
 * ended with OK.
 */
#include "editors/import/ProjectDataImportDlgUi.h"

#include <vector>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/renderer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/treectrl.h>

#include "shell/Help.h"
#include "shell/wx/controls/TreeExpansionKeys.h"

namespace {

using Dlg = CProjectDataImportDlg;
// Shared by the tree on every page; the click handlers tell the trees apart by the page they
// capture, not by this id.
constexpr int kTreeId = 1456;
// Side of each check image in pixels; the box itself is drawn two pixels smaller, inset by one on
// every side.
constexpr int kCheckImageSize = 16;

// Ties a tree row back to the logic's item by reference only: the tree deletes this data with its
// row, while the CImportTreeItem stays with the dialog's pages.
class ItemData : public wxTreeItemData {
public:
    explicit ItemData(CImportTreeItem& item) : item(item) {}
    CImportTreeItem& item;
};

// The five check states: none, unchecked, checked, and the two drawn as automatic.
wxImageList* MakeCheckImages(wxWindow* window) {
    // The image index is the state value that SetItemState receives, so the order of these flags
    // decides which checkState shows which image: index 0 is blank, 1 unchecked, 2 checked, 3
    // undetermined, 4 checked and disabled.
    auto* images = new wxImageList(kCheckImageSize, kCheckImageSize, true, 5);
    const int flags[] = {-1, 0, wxCONTROL_CHECKED, wxCONTROL_UNDETERMINED, wxCONTROL_CHECKED | wxCONTROL_DISABLED};
    for (int flag : flags) {
        wxBitmap bitmap(kCheckImageSize, kCheckImageSize);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // -1 marks the blank image: nothing is drawn on the white background.
        if (flag >= 0)
            wxRendererNative::Get().DrawCheckBox(window, dc, wxRect(1, 1, kCheckImageSize - 2, kCheckImageSize - 2),
                                                 flag);
        // The bitmap is released from the DC before it is added, so the list gets the finished
        // drawing.
        dc.SelectObject(wxNullBitmap);
        images->Add(bitmap);
    }
    return images;
}

// Starts from the tree's own font, so only weight and slant change; kBold and kItalic are bit
// flags and can both apply.
wxFont FontOf(const wxFont& base, int style) {
    wxFont font = base;
    if (style & ImportItemLook::kBold) font.SetWeight(wxFONTWEIGHT_BOLD);
    if (style & ImportItemLook::kItalic) font.SetStyle(wxFONTSTYLE_ITALIC);
    return font;
}

// Model strings are UTF-8, so the encoding is given to wxString explicitly.
wxString Text(const std::string& text) { return wxString::FromUTF8(text); }

}  // namespace

// The check images must exist before MakeControls hands them to the trees, and the trees and
// option controls must exist before ShowTrees and ShowOptions fill them.
ProjectDataImportDlgUi::ProjectDataImportDlgUi(CProjectDataImportDlg& dialog, wxWindow* parent)
    : wxDialog(parent, Dlg::kDialogId, "Import Project Data", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      dialog_(dialog) {
    checkImages_ = MakeCheckImages(this);
    MakeControls();
    ShowTrees();
    ShowOptions();
}

// SetStateImageList does not take ownership of the list, so the window deletes it itself.
ProjectDataImportDlgUi::~ProjectDataImportDlgUi() { delete checkImages_; }

void ProjectDataImportDlgUi::MakeControls() {
    notebook_ = new wxNotebook(this, Dlg::kIdTabs);
    // trees_[page] and notebook page `page` are kept in the same order as the logic's pages, which
    // ShowTree and OnTreeClick rely on.
    for (int page = 0; page < CProjectDataImportTabCtrl::kPageCount; ++page) {
        auto* tree = new wxTreeCtrl(notebook_, kTreeId, wxDefaultPosition, FromDIP(wxSize(420, 320)),
                                    wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_LINES_AT_ROOT);
        tree->SetStateImageList(checkImages_);
        KeepExpansionKeysToTheSelection(*tree);
        // Left clicks are caught before the tree's own handling, so a click on the check image can
        // toggle the check instead of selecting the row.
        tree->Bind(wxEVT_LEFT_DOWN, [this, page](wxMouseEvent& event) { OnTreeClick(page, event); });
        notebook_->AddPage(tree, CProjectDataImportTabCtrl::TabTitle(page));
        trees_[static_cast<size_t>(page)] = tree;
    }
    // Opens on the page the logic last showed; the page-changed handler is bound only afterwards,
    // so this first selection is not reported to OnTabChanged.
    notebook_->SetSelection(dialog_.GetTabs().GetShownPage());
    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        Apply([&] { dialog_.OnTabChanged(event.GetSelection()); });
    });

    // Builds one static box of check boxes or radio buttons. The first radio button gets
    // wxRB_GROUP, so each box is its own exclusive group. The box takes the group id, which is the
    // id ShowOptions shows or hides.
    auto group = [this](int id, const char* label, std::initializer_list<std::pair<int, const char*>> boxes,
                        bool radios) {
        auto* sizer = new wxStaticBoxSizer(new wxStaticBox(this, id, label), wxVERTICAL);
        bool first = true;
        for (auto [boxId, text] : boxes) {
            wxWindow* control = radios ? static_cast<wxWindow*>(new wxRadioButton(
                                             sizer->GetStaticBox(), boxId, text, wxDefaultPosition, wxDefaultSize,
                                             first ? wxRB_GROUP : 0))
                                       : new wxCheckBox(sizer->GetStaticBox(), boxId, text);
            sizer->Add(control, wxSizerFlags().Border(wxALL, 2));
            first = false;
        }
        return sizer;
    };
    auto* options = new wxBoxSizer(wxVERTICAL);
    options->Add(group(Dlg::kIdAutoselectGroup, "Autoselect",
                       {{Dlg::kIdAutoselectBlocks, "Associated Building Blocks"},
                        {Dlg::kIdAutoselectRequirements, "Associated Requirements"},
                        {Dlg::kIdAutoselectWindows, "Associated Windows"}},
                       false),
                 wxSizerFlags().Expand());
    options->Add(group(Dlg::kIdDuplicatesGroup, "Identify Duplicates by...",
                       {{Dlg::kIdRequirementsByXmlId, "XML ID"}, {Dlg::kIdRequirementsByUserId, "User ID"}}, true),
                 wxSizerFlags().Expand());
    options->Add(group(Dlg::kIdDataSetsGroup, "Duplicate Data Sets",
                       {{Dlg::kIdOnlyNewRecords, "Only import new records"},
                        {Dlg::kIdReplaceDataSet, "Replace entire data set"}},
                       true),
                 wxSizerFlags().Expand());
    options->Add(group(Dlg::kIdOtherElementsGroup, "Other Model Elements",
                       {{Dlg::kIdOnlyNewElements, "Only import new items"},
                        {Dlg::kIdAlsoUpdateElements, "Also update existing items"}},
                       true),
                 wxSizerFlags().Expand());
    // These four check boxes stand outside any box; kIdSyncMasters is also among the ids
    // ShowOptions may hide.
    for (auto [id, text] : {std::pair{Dlg::kIdImportAttributes, "Import Global Attributes"},
                            std::pair{Dlg::kIdImportConditions, "Import Meta-Conditions"},
                            std::pair{Dlg::kIdImportStepFields, "Import User-def. Step Fields"},
                            std::pair{Dlg::kIdSyncMasters, "Synchronize Master Projects"}})
        options->Add(new wxCheckBox(this, id, text), wxSizerFlags().Border(wxALL, 2));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, Dlg::kIdSelectNew, "Select all New Items"));
    buttons->Add(new wxButton(this, Dlg::kIdSelectChanged, "Select all Changed Items"),
                 wxSizerFlags().Border(wxLEFT, 6));
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"));
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), wxSizerFlags().Border(wxLEFT, 6));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(notebook_, wxSizerFlags(1).Expand());
    body->Add(options, wxSizerFlags().Border(wxLEFT, 8));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, wxSizerFlags(1).Expand().Border(wxALL, 8));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    // Fits the window to the trees' 420x320 DIP size plus the options column and the button row.
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply([&] { dialog_.OnSelectNewItems(); }); }, Dlg::kIdSelectNew);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply([&] { dialog_.OnSelectChangedItems(); }); },
         Dlg::kIdSelectChanged);
    // Autoselect boxes and the duplicate rule go to the logic at once, because they can change the
    // tree checks; the other options are only read back at the next Apply or at OK.
    for (int id : {Dlg::kIdAutoselectBlocks, Dlg::kIdAutoselectRequirements, Dlg::kIdAutoselectWindows})
        Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& event) {
            Apply([&] { dialog_.OnAutoselectBox(id, event.IsChecked() ? 1 : 0); });
        }, id);
    for (int id : {Dlg::kIdRequirementsByXmlId, Dlg::kIdRequirementsByUserId})
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { Apply([&] { dialog_.OnRequirementRule(id); }); }, id);
    // OK reads the options without calling any logic handler or redrawing; Cancel keeps wxDialog's
    // default handling.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ReadOptions();
        EndModal(wxID_OK);
    }, wxID_OK);
    // The char hook sees F1 before any child control does; every other key is skipped on, so the
    // controls still get it. Shift is passed to the logic before the help context is asked for.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_F1) {
            event.Skip();
            return;
        }
        dialog_.OnHelpKey(event.ShiftDown());
        ShowHelp(dialog_.GetHelpContext(0));
    });
}

void ProjectDataImportDlgUi::ShowTrees() {
    for (int page = 0; page < CProjectDataImportTabCtrl::kPageCount; ++page) ShowTree(page);
}

// Rebuilds the page's tree from nothing under a hidden root, frozen so the rebuild does not
// flicker. The top item is shown only when the logic marks it inTree, and it gets only its check
// state, not the colour and font that the items below it get.
void ProjectDataImportDlgUi::ShowTree(int page) {
    wxTreeCtrl& tree = *trees_[static_cast<size_t>(page)];
    tree.Freeze();
    tree.DeleteAllItems();
    const wxTreeItemId hidden = tree.AddRoot("");
    if (CImportTreeItem* root = dialog_.GetTabs().GetPage(page).GetRoot(); root && root->inTree) {
        const wxTreeItemId shown = tree.AppendItem(hidden, Text(root->displayText), -1, -1, new ItemData(*root));
        tree.SetItemState(shown, root->look.checkState);
        InsertShownBelow(tree, shown, *root);
    }
    tree.Thaw();
}

// Each item is expanded once the items below it are in, the top one last.
void ProjectDataImportDlgUi::InsertShownBelow(wxTreeCtrl& tree, const wxTreeItemId& top, CImportTreeItem& item) {
    std::vector<wxTreeItemId> open{top};  // the ids of the last item inserted and of those above it
    const auto closeDownTo = [&](size_t depth) {
        for (; open.size() > depth; open.pop_back()) tree.Expand(open.back());
    };
    // ShownBelow gives each item with its depth, 1 for a direct child. With depths 1, 2, 2, 1: the
    // first item goes under top, the second under the first, closeDownTo(2) expands the second
    // before the third goes beside it, and closeDownTo(1) expands the third and the first before
    // the fourth goes under top.
    for (const auto& [child, depth] : CImportSelectPage::ShownBelow(item)) {
        closeDownTo(depth);
        const wxTreeItemId id = tree.AppendItem(open.back(), Text(child->displayText), -1, -1, new ItemData(*child));
        const ImportItemLook& look = child->look;
        tree.SetItemState(id, look.checkState);
        tree.SetItemTextColour(id, wxColour(look.textColour.red, look.textColour.green, look.textColour.blue));
        tree.SetItemFont(id, FontOf(tree.GetFont(), look.fontStyle));
        open.push_back(id);
    }
    closeDownTo(0);
}

void ProjectDataImportDlgUi::OnTreeClick(int page, wxMouseEvent& event) {
    wxTreeCtrl& tree = *trees_[static_cast<size_t>(page)];
    int flags = 0;
    const wxTreeItemId hit = tree.HitTest(event.GetPosition(), flags);
    // Clicks anywhere but a row's check image are passed on, so the tree still selects and expands
    // as usual.
    if (!hit.IsOk() || !(flags & wxTREE_HITTEST_ONITEMSTATEICON)) {
        event.Skip();
        return;
    }
    auto* data = static_cast<ItemData*>(tree.GetItemData(hit));
    // A row without ItemData ignores the click, and the click is not passed on.
    if (!data) return;
    // The click is not skipped, so the row is not selected as well; Apply then rebuilds every
    // tree, which deletes `hit`'s row and its data.
    Apply([&] { dialog_.GetTabs().GetPage(page).OnCheckBoxClicked(data->item); });
}

void ProjectDataImportDlgUi::ShowOptions() {
    const Dlg::Options& options = dialog_.GetOptions();
    auto check = [this](int id, int value) {
        if (auto* box = dynamic_cast<wxCheckBox*>(FindWindow(id))) box->SetValue(value != 0);
    };
    // The logic stores each radio pair as 0 or 1: 0 selects the first id and any other value the
    // second.
    auto radio = [this](int firstId, int secondId, int value) {
        if (auto* button = dynamic_cast<wxRadioButton*>(FindWindow(value ? secondId : firstId))) button->SetValue(true);
    };
    check(Dlg::kIdAutoselectBlocks, options.autoselectBlocks);
    check(Dlg::kIdAutoselectRequirements, options.autoselectRequirements);
    check(Dlg::kIdAutoselectWindows, options.autoselectWindows);
    check(Dlg::kIdImportAttributes, options.importAttributes);
    check(Dlg::kIdImportConditions, options.importConditions);
    check(Dlg::kIdImportStepFields, options.importStepFields);
    check(Dlg::kIdSyncMasters, options.syncMasters);
    radio(Dlg::kIdRequirementsByXmlId, Dlg::kIdRequirementsByUserId, options.requirementRule);
    radio(Dlg::kIdOnlyNewRecords, Dlg::kIdReplaceDataSet, options.dataSetRule);
    radio(Dlg::kIdOnlyNewElements, Dlg::kIdAlsoUpdateElements, options.otherElementsRule);
    // The logic decides which boxes and the sync check box are visible; the Layout below closes
    // the gap a hidden control leaves.
    for (int id : {Dlg::kIdAutoselectGroup, Dlg::kIdDuplicatesGroup, Dlg::kIdDataSetsGroup, Dlg::kIdSyncMasters})
        if (wxWindow* control = FindWindow(id)) control->Show(dialog_.IsControlShown(id));
    // The select buttons take their labels from the logic, so the labels can change after any
    // Apply.
    FindWindow(Dlg::kIdSelectNew)->SetLabel(Text(dialog_.GetSelectNewText()));
    FindWindow(Dlg::kIdSelectChanged)->SetLabel(Text(dialog_.GetSelectChangedText()));
    Layout();
}

// Writes back only the four plain check boxes and two of the radio pairs; the autoselect boxes and
// the duplicate rule reach the logic through their own handlers and are not overwritten here. A
// missing control reads as 0, which for a radio pair means the first choice.
void ProjectDataImportDlgUi::ReadOptions() {
    Dlg::Options& options = dialog_.GetOptions();
    auto checked = [this](int id) {
        auto* box = dynamic_cast<wxCheckBox*>(FindWindow(id));
        return box && box->GetValue() ? 1 : 0;
    };
    auto second = [this](int secondId) {
        auto* button = dynamic_cast<wxRadioButton*>(FindWindow(secondId));
        return button && button->GetValue() ? 1 : 0;
    };
    options.importAttributes = checked(Dlg::kIdImportAttributes);
    options.importConditions = checked(Dlg::kIdImportConditions);
    options.importStepFields = checked(Dlg::kIdImportStepFields);
    options.syncMasters = checked(Dlg::kIdSyncMasters);
    options.dataSetRule = second(Dlg::kIdReplaceDataSet);
    options.otherElementsRule = second(Dlg::kIdAlsoUpdateElements);
}

// The window lives only for this call; the logic object outlives it and keeps the options read at
// OK.
bool RunProjectDataImportDlg(CProjectDataImportDlg& dialog, wxWindow* parent) {
    ProjectDataImportDlgUi window(dialog, parent);
    return window.ShowModal() == wxID_OK;
}
