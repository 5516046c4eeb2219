/*
 * Connects a wxListView to CListCtrlExtended, which keeps the highlighted-row logic. The control
 * passes clicks and navigation keys to the logic, serves it rows through ListRows, and turns its
 * ListParent messages into kListRowEvent command events. After each click or handled key,
 * ShowHighlight copies the logic's highlighted row into the native selection.
 */
#include "shell/wx/controls/ListCtrlExtendedUi.h"

wxDEFINE_EVENT(kListRowEvent, wxCommandEvent);

CListCtrlExtendedUi::CListCtrlExtendedUi(wxWindow* parent, int id, const wxSize& size, long style)
    : wxListView(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_SINGLE_SEL | style) {
    // From here on, the logic's messages come back to this control through OnListMessage.
    list_.SetParent(this);
    Bind(wxEVT_LEFT_DOWN, &CListCtrlExtendedUi::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CListCtrlExtendedUi::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CListCtrlExtendedUi::OnKeyDown, this);
}

std::string CListCtrlExtendedUi::GetRowText(int row, int column) const {
    return std::string(GetItemText(row, column).utf8_str());
}

void CListCtrlExtendedUi::HighlightItem(int row) {
    list_.HighlightItem(row);
    ShowHighlight();
}

void CListCtrlExtendedUi::HighlightItemByData(std::uintptr_t value) {
    list_.HighlightItemByData(value);
    ShowHighlight();
}

void CListCtrlExtendedUi::ShowHighlight() {
    const int highlighted = list_.GetHighlightedRow();
    // Every other row loses selection and focus, so the native list never shows a second selected
    // row. A highlighted row below zero leaves no row selected.
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemState(row, row == highlighted ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    if (highlighted >= 0) EnsureVisible(highlighted);
}

void CListCtrlExtendedUi::OnListMessage(int message, std::uintptr_t data) {
    wxCommandEvent event(kListRowEvent, GetId());
    event.SetEventObject(this);
    event.SetInt(message);
    // The item data is narrowed to long, the type the event's extra long holds.
    event.SetExtraLong(static_cast<long>(data));
    GetEventHandler()->ProcessEvent(event);
}

void CListCtrlExtendedUi::OnMouse(wxMouseEvent& event) {
    // The event is skipped so that the native list still handles the click itself.
    event.Skip();
    int flags = 0;
    // HitTest gives a negative row below the last item, and the logic receives that value as it
    // is.
    const long row = HitTest(event.GetPosition(), flags);
    list_.OnClick(static_cast<int>(row), event.GetEventType() == wxEVT_LEFT_DCLICK);
    // Deferred until the native control has applied its own selection for this click, so that the
    // highlight is copied after it.
    CallAfter([this] { ShowHighlight(); });
}

void CListCtrlExtendedUi::OnKeyDown(wxKeyEvent& event) {
    ListKey key;
    switch (event.GetKeyCode()) {
        case WXK_PAGEUP: key = ListKey::PageUp; break;
        case WXK_HOME: key = ListKey::Home; break;
        case WXK_PAGEDOWN: key = ListKey::PageDown; break;
        case WXK_END: key = ListKey::End; break;
        case WXK_UP: key = ListKey::Up; break;
        case WXK_DOWN: key = ListKey::Down; break;
        // Keys not listed keep their native handling. The listed ones are not skipped, so the
        // native list does not also move its selection.
        default: event.Skip(); return;
    }
    list_.OnKey(key);
    ShowHighlight();
}
