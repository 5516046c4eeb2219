/*
 * Connects an EditorDialog, which holds the state of every control, to the wxDialog that a
 * subclass builds. Each bound event goes through Forward: the controls are read into the dialog,
 * the dialog's handler runs, the dialog's state is written back, and a pending end request then
 * closes the window. ApplyState sets applying_ while it writes, so that list events caused by its
 * own writes are not forwarded back. Ids are the dialog's, with OK and Cancel mapped to the
 * toolkit's ids. Texts cross as UTF-8, and edit positions are converted between characters and
 * bytes.
 */
#include "editors/framework/EditorDialogUi.h"

#include <algorithm>
#include <optional>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/utils.h>

#include "shell/wx/controls/ListCtrlExtendedUi.h"

wxString ToWx(const std::string& text) {
    return wxString::FromUTF8(text);
}

std::string FromWx(const wxString& text) {
    return std::string(text.utf8_str());
}

namespace {

std::vector<std::string> SortedTexts(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::vector<std::string> ChoiceItems(const wxItemContainer& choice) {
    std::vector<std::string> items;
    for (const wxString& item : choice.GetStrings()) items.push_back(FromWx(item));
    return items;
}

// A choice or combo box takes new entries only when they differ, so that it keeps its state.
void ApplyItems(wxItemContainer& choice, const std::vector<std::string>& items) {
    // Sorted copies are compared, so the same entries in another order count as unchanged.
    // {"b","a"} against {"a","b"} rebuilds nothing.
    if (SortedTexts(ChoiceItems(choice)) == SortedTexts(items)) return;
    choice.Clear();
    for (const std::string& item : items) choice.Append(ToWx(item));
}

// Positions in an edit count characters; the dialog counts the bytes of the UTF-8 text.
size_t BytesOfCharacters(const wxString& text, long characters) {
    // Negative counts clamp to 0. For "äb" with 1 character the result is 2 bytes, because ä takes
    // two bytes in UTF-8.
    return FromWx(text.Left(static_cast<size_t>(std::max(characters, 0L)))).size();
}

long CharactersOfBytes(const std::string& text, size_t bytes) {
    return static_cast<long>(ToWx(text.substr(0, bytes)).length());
}

std::string RowText(const EditorList& list, int row) {
    const std::vector<std::string>& texts = list.RowTexts(row);
    // A row without texts counts as the empty string.
    return texts.empty() ? std::string() : texts.front();
}

// A sorted list box orders its entries itself: its rows are found by their texts.
int BoxIndexOfRow(const wxListBox& box, const EditorList& list, int row) {
    if (row < 0 || row >= list.RowCount()) return wxNOT_FOUND;
    // A row outside the list gives wxNOT_FOUND. In a sorted box, two rows with the same text both
    // map to the entry FindString returns.
    return box.HasFlag(wxLB_SORT) ? box.FindString(ToWx(RowText(list, row)), true) : row;
}

int RowOfBoxIndex(const wxListBox& box, const EditorList& list, int index) {
    if (index == wxNOT_FOUND || !box.HasFlag(wxLB_SORT)) return index;
    const std::string text = FromWx(box.GetString(static_cast<unsigned>(index)));
    // The first row with that text wins; -1 when no row has it.
    for (int row = 0; row < list.RowCount(); ++row)
        if (RowText(list, row) == text) return row;
    return -1;
}

}  // namespace

EditorDialogUi::EditorDialogUi(EditorDialog& dialog, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, ToWx(dialog.GetTitle())), dialog_(dialog) {
    // Opening reads nothing from the controls: they are still empty, the dialog is not.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) {
        // The dialog sets up its state before anything is written. opening_ lets ApplyFocus focus
        // the window itself when no control was asked for.
        dialog_.OnInitDialog();
        opening_ = true;
        ApplyState();
        opening_ = false;
    });
    // OK and Cancel are bound here rather than through BindButton, because they close the window
    // only when the dialog's handler agrees.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    // Esc and closing the window come as this button too.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    // The toolkit has no help event of its own for F1: the key is caught before any control.
    Bind(wxEVT_CHAR_HOOK, &EditorDialogUi::OnKey, this);
}

// Only OK and Cancel differ between the two id spaces; every other id is the same in both.
int EditorDialogUi::WxId(int dialogId) {
    if (dialogId == kIdOk) return wxID_OK;
    if (dialogId == kIdCancel) return wxID_CANCEL;
    return dialogId;
}

int EditorDialogUi::DialogId(int wxId) {
    if (wxId == wxID_OK) return kIdOk;
    if (wxId == wxID_CANCEL) return kIdCancel;
    return wxId;
}

void EditorDialogUi::Forward(const std::function<void()>& handler) {
    // Reading first gives the handler the user's latest input. Applying after shows its changes,
    // even when it also asks to end. A zero end request means keep the window open.
    ReadControls();
    handler();
    ApplyState();
    if (const int end = dialog_.TakeEndRequest()) EndModal(WxId(end));
}

void EditorDialogUi::BindButton(int dialogId, std::function<void()> handler) {
    BindCommand(wxEVT_BUTTON, dialogId, std::move(handler));
}

void EditorDialogUi::BindCommand(const wxEventTypeTag<wxCommandEvent>& type, int dialogId,
                                 std::function<void()> handler) {
    Bind(type, [this, handler = std::move(handler)](wxCommandEvent&) { Forward(handler); }, WxId(dialogId));
}

void EditorDialogUi::BindCheck(int dialogId, std::function<void()> handler) {
    BindCommand(wxEVT_CHECKBOX, dialogId, handler);
    // Both kinds are bound, since the same id may belong to a check box or a radio button.
    BindCommand(wxEVT_RADIOBUTTON, dialogId, std::move(handler));
}

void EditorDialogUi::BindChoice(int dialogId, std::function<void()> handler) {
    BindCommand(wxEVT_CHOICE, dialogId, std::move(handler));
}

void EditorDialogUi::BindFocusLost(int dialogId, std::function<void()> handler) {
    wxWindow* control = FindWindow(WxId(dialogId));
    wxCHECK_RET(control, "no control to watch");
    // The handler runs without reading or applying state. Skip lets the toolkit still handle the
    // focus loss normally.
    control->Bind(wxEVT_KILL_FOCUS, [handler = std::move(handler)](wxFocusEvent& event) {
        handler();
        event.Skip();
    });
}

wxButton* EditorDialogUi::MakeButton(int dialogId) {
    return new wxButton(this, WxId(dialogId), ToWx(dialog_.GetText(dialogId)));
}

wxCheckBox* EditorDialogUi::MakeCheckBox(int dialogId) {
    return new wxCheckBox(this, WxId(dialogId), ToWx(dialog_.GetText(dialogId)));
}

wxRadioButton* EditorDialogUi::MakeRadioButton(int dialogId, bool startsGroup) {
    return new wxRadioButton(this, WxId(dialogId), ToWx(dialog_.GetText(dialogId)), wxDefaultPosition,
                             wxDefaultSize, startsGroup ? wxRB_GROUP : 0);
}

wxSizer* EditorDialogUi::MakeOkCancelRow(const std::vector<int>& leftButtons) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Extra buttons sit at the left; the stretch spacer pushes OK and Cancel to the right edge.
    for (int id : leftButtons) row->Add(MakeButton(id), wxSizerFlags().Border(wxRIGHT, 6));
    row->AddStretchSpacer();
    row->Add(MakeButton(kIdOk), wxSizerFlags().Border(wxRIGHT, 6));
    row->Add(MakeButton(kIdCancel));
    return row;
}

wxFlexGridSizer* EditorDialogUi::MakeNameValidGrid(wxWindow* nameLabel, wxWindow* name, wxWindow* valid) {
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    // Column 1 grows, so the name edit widens with the dialog while the label keeps its size.
    grid->AddGrowableCol(1);
    grid->Add(nameLabel, wxSizerFlags().CenterVertical());
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(name, wxSizerFlags(1).Border(wxRIGHT, 12));
    nameRow->Add(valid, wxSizerFlags().CenterVertical());
    grid->Add(nameRow, wxSizerFlags().Expand());
    return grid;
}

wxListView* EditorDialogUi::MakeList(int dialogId, wxSize size, ListWidth width) {
    // Remembered so that ApplyList widens this list to fit its columns each time it refills it.
    if (width == ListWidth::FitsColumns) listsFittingColumns_.insert(dialogId);
    auto* list = new CListCtrlExtendedUi(this, WxId(dialogId), size, wxLC_NO_SORT_HEADER | wxBORDER_SUNKEN);
    // Every click and arrow key tells the row, a click beside the rows -1.
    list->Bind(kListRowEvent, [this, list, dialogId](wxCommandEvent& event) {
        // Highlight changes made by ApplyState raise this event too. Ignoring them keeps them from
        // coming back as the user's choice.
        if (applying_) return;
        const int row = list->GetLogic().GetCurrentRow();
        const bool doubleClick = event.GetInt() == kListRowDoubleClicked;
        Forward([this, dialogId, row, doubleClick] {
            if (doubleClick) dialog_.DoubleClickRow(dialogId, row);
            else dialog_.ChooseRow(dialogId, row);
        });
    });
    return list;
}

wxListBox* EditorDialogUi::MakeListBox(int dialogId, wxSize size, long style) {
    auto* box = new wxListBox(this, WxId(dialogId), wxDefaultPosition, size, 0, nullptr, style | wxLB_SINGLE);
    box->Bind(wxEVT_LISTBOX, [this, box, dialogId](wxCommandEvent& event) {
        if (applying_) return;
        // A sorted box orders entries itself, so the box index is mapped back to the dialog's row.
        const int row = RowOfBoxIndex(*box, dialog_.List(dialogId), event.GetSelection());
        Forward([this, dialogId, row] { dialog_.ChooseRow(dialogId, row); });
    });
    return box;
}

wxSizer* EditorDialogUi::ListsSideBySide(wxWindow* leftLabel, wxWindow* left, const std::vector<wxWindow*>& buttons,
                                         wxWindow* rightLabel, wxWindow* right) {
    auto column = [](wxWindow* label, wxWindow* list) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(label);
        sizer->Add(list, wxSizerFlags(1).Expand());
        return sizer;
    };
    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->AddStretchSpacer();
    for (wxWindow* button : buttons) middle->Add(button, wxSizerFlags().Expand().Border(wxBOTTOM, 6));
    middle->AddStretchSpacer();
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(column(leftLabel, left), wxSizerFlags(1).Expand());
    lists->Add(middle, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 6));
    lists->Add(column(rightLabel, right), wxSizerFlags(1).Expand());
    return lists;
}

void EditorDialogUi::ReadControls() {
    // Only controls the dialog knows are read, each matched by its toolkit type. A combo box is
    // kept out of the choice branch and reaches the text-entry branch, so its typed text is read.
    for (const auto& [id, control] : dialog_.Controls()) {
        wxWindow* window = FindWindow(WxId(id));
        if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
            dialog_.SetChecked(id, check->GetValue());
        } else if (auto* choice = dynamic_cast<wxChoice*>(window); choice && !dynamic_cast<wxComboBox*>(window)) {
            dialog_.SetText(id, FromWx(choice->GetStringSelection()));
        } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
            dialog_.SetChecked(id, radio->GetValue());
        } else if (auto* entry = dynamic_cast<wxTextEntry*>(window)) {
            const wxString value = entry->GetValue();
            long from = 0, to = 0;
            entry->GetSelection(&from, &to);
            dialog_.SetText(id, FromWx(value));
            // The selection is stored in bytes of the UTF-8 text.
            dialog_.SetSelection(id, BytesOfCharacters(value, from), BytesOfCharacters(value, to));
        }
    }
}

void EditorDialogUi::ApplyState() {
    applying_ = true;
    if (FromWx(GetTitle()) != dialog_.GetTitle()) SetTitle(ToWx(dialog_.GetTitle()));
    bool shownChanged = false;
    for (const auto& [id, control] : dialog_.Controls()) {
        // Collects whether any control changed visibility during this pass.
        if (wxWindow* window = FindWindow(WxId(id))) shownChanged |= ApplyControl(window, control);
    }
    // The dialog may name a different default button on any pass.
    if (auto* button = dynamic_cast<wxButton*>(FindWindow(WxId(dialog_.GetDefaultButton())))) button->SetDefault();
    // The hints go too, or the window could not shrink below its first size.
    if (fitsShownControls_ && shownChanged && GetSizer()) GetSizer()->SetSizeHints(this);
    // Layout comes after the visibility changes, so hidden controls give up their space.
    Layout();
    ApplyFocus();
    // After the focus: a list box that takes it selects the row under its cursor.
    for (const auto& [id, list] : dialog_.Lists()) ApplyList(id, list);
    applying_ = false;
}

bool EditorDialogUi::ApplyControl(wxWindow* window, const EditorControl& control) {
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
        ApplyItems(*combo, control.items);
        // ChangeValue writes the text without sending a text-change event.
        if (FromWx(combo->GetValue()) != control.text) combo->ChangeValue(ToWx(control.text));
    } else if (auto* choice = dynamic_cast<wxChoice*>(window)) {
        ApplyItems(*choice, control.items);
        // Empty text clears the selection; otherwise the entry is chosen by its text.
        if (control.text.empty()) choice->SetSelection(wxNOT_FOUND);
        else choice->SetStringSelection(ToWx(control.text));
    } else if (auto* entry = dynamic_cast<wxTextEntry*>(window)) {
        if (FromWx(entry->GetValue()) != control.text) {
            entry->ChangeValue(ToWx(control.text));
            // The selection is written only together with a new text, so an unchanged edit keeps
            // the user's selection.
            entry->SetSelection(CharactersOfBytes(control.text, control.selectionFrom),
                                CharactersOfBytes(control.text, control.selectionTo));
        }
        // An edit that its window made read-only stays so.
        if (auto* edit = dynamic_cast<wxTextCtrl*>(window); edit && !edit->HasFlag(wxTE_READONLY))
            edit->SetEditable(!control.readOnly);
    } else {
        if (auto* check = dynamic_cast<wxCheckBox*>(window)) check->SetValue(control.checked);
        // A radio button is cleared by checking another of its group.
        else if (auto* radio = dynamic_cast<wxRadioButton*>(window); radio && control.checked) radio->SetValue(true);
        // For check boxes, radio buttons, static texts and buttons, the control's text is their
        // label.
        if (FromWx(window->GetLabel()) != control.text) window->SetLabel(ToWx(control.text));
    }
    window->Enable(control.enabled);
    // Show returns whether the visibility changed, which ApplyState gathers into shownChanged.
    return window->Show(control.shown);
}

void EditorDialogUi::ApplyList(int dialogId, const EditorList& list) {
    wxWindow* window = FindWindow(WxId(dialogId));
    if (auto* box = dynamic_cast<wxListBox*>(window)) {
        ApplyListBox(dialogId, *box, list);
        return;
    }
    auto* control = dynamic_cast<CListCtrlExtendedUi*>(window);
    if (!control) return;
    // The list is refilled only when the dialog's revision changed, or when it has no columns yet.
    // Lookup inserts 0 for a new id, so a list at revision 0 is still filled on the first pass.
    if (listRevisions_[dialogId] != list.Revision() || control->GetColumnCount() == 0) {
        listRevisions_[dialogId] = list.Revision();
        control->ClearAll();
        int column = 0;
        for (const EditorListColumn& header : list.Columns()) {
            control->InsertColumn(column, ToWx(header.title), wxLIST_FORMAT_LEFT, header.width);
            // Measured before any row is in: the header's own need.
            control->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
            // The column takes the larger of the dialog's width and the width the header text
            // needs: 60 against 85 gives 85.
            control->SetColumnWidth(column, std::max(header.width, control->GetColumnWidth(column)));
            ++column;
        }
        // Fitted after the columns exist and before any row goes in.
        if (listsFittingColumns_.count(dialogId)) FitListToColumns(*control);
        for (int row = 0; row < list.RowCount(); ++row) {
            const std::vector<std::string>& texts = list.RowTexts(row);
            control->InsertItem(row, texts.empty() ? wxString() : ToWx(texts.front()));
            for (size_t i = 1; i < texts.size(); ++i) control->SetItem(row, static_cast<int>(i), ToWx(texts[i]));
        }
    }
    const int highlighted = list.GetHighlighted();
    // A highlight past the last row, such as 5 in a 3-row list, clears the highlight.
    control->HighlightItem(highlighted < control->GetItemCount() ? highlighted : -1);
}

void EditorDialogUi::FitListToColumns(wxListCtrl& list) {
    int columns = 0;
    for (int column = 0; column < list.GetColumnCount(); ++column) columns += list.GetColumnWidth(column);
    // The difference between outer and client width is the control's border.
    const int frame = list.GetSize().x - list.GetClientSize().x;
    // Columns plus scrollbar plus border: 100+150 wide columns, a 17-pixel scrollbar and a 4-pixel
    // border need 271, so a scrollbar never covers the last column.
    const int needed = columns + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &list) + frame;
    // Only grows: a list that is already wide enough, or a window without a sizer, is left alone.
    if (list.GetMinSize().x >= needed || !GetSizer()) return;
    list.SetMinSize(wxSize(needed, list.GetMinSize().y));
    GetSizer()->SetSizeHints(this);
    Layout();
}

void EditorDialogUi::ApplyListBox(int dialogId, wxListBox& box, const EditorList& list) {
    if (listRevisions_[dialogId] != list.Revision()) {
        listRevisions_[dialogId] = list.Revision();
        wxArrayString texts;
        for (int row = 0; row < list.RowCount(); ++row) texts.Add(ToWx(RowText(list, row)));
        box.Set(texts);
    }
    // A row outside the list shows as no selection. The selection is set only when it differs.
    const int shown = BoxIndexOfRow(box, list, list.GetHighlighted());
    if (box.GetSelection() != shown) box.SetSelection(shown);
}

void EditorDialogUi::ApplyFocus() {
    const FocusRequest request = dialog_.GetFocusRequest();
    // The request is used once; later passes move the focus only if the dialog asks again.
    dialog_.ClearFocusRequest();
    wxWindow* window = request.control ? FindWindow(WxId(request.control)) : nullptr;
    // A control that is unknown or disabled cannot take the focus, and the request is dropped.
    if (!window || !window->IsEnabled()) {
        // A window opens with the focus on its first control unless its dialog asks for another.
        if (opening_) SetFocus();
        return;
    }
    window->SetFocus();
    // The toolkit selects an edit's whole text when it takes the focus; only a refusal should.
    if (auto* entry = dynamic_cast<wxTextEntry*>(window)) {
        const EditorControl& control = dialog_.Control(request.control);
        if (request.selectText) entry->SelectAll();
        else entry->SetSelection(CharactersOfBytes(control.text, control.selectionFrom),
                                 CharactersOfBytes(control.text, control.selectionTo));
    }
}

void EditorDialogUi::OnKey(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_F1) {
        event.Skip();
        return;
    }
    wxWindow* focus = FindFocus();
    // Focus outside this dialog counts as 0. The Shift state goes with the help request.
    const int focused = focus && IsDescendant(focus) ? DialogId(focus->GetId()) : 0;
    Forward([this, shift = event.ShiftDown(), focused] { dialog_.OnHelp(shift, focused); });
}

void EditorDialogUi::OnCancel() {
    bool close = false;
    Forward([this, &close] { close = dialog_.OnCancel(); });
    // The dialog's OnCancel can refuse, and then the window stays open.
    if (close) EndModal(wxID_CANCEL);
}

void EditorDialogUi::OnOk() {
    std::optional<wxBusyCursor> waiting;
    // The busy cursor lasts only until this method returns, and only when the dialog reports that
    // OK takes long.
    if (dialog_.OKTakesLong()) waiting.emplace();
    bool close = false;
    Forward([this, &close] { close = dialog_.OnOK(); });
    if (close) EndModal(wxID_OK);
}
