/*
 * Puts a CXTabCtrl strip on screen. The strip owns the items, the selection, the geometry and the
 * key logic. This window feeds it size, clicks and keys, measures captions for it in font_, and
 * draws the tabs from the rectangles it returns. The strip calls back through its parent for
 * selection changes and clicks. These become notebook page-changing and page-changed events, or a
 * left-click command event, sent through this window's own handler. icons_ runs parallel to the
 * strip's items, one bitmap per accepted item in the same order.
 */
#include "shell/wx/controls/XTabCtrlUi.h"

#include <wx/notebook.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>

namespace {

const wxColour kLightGrey(0xC0, 0xC0, 0xC0);
const wxColour kDarkGrey(0x80, 0x80, 0x80);

wxRect ToRect(const PixelRect& rect) { return wxRect(rect.left, rect.top, rect.Width(), rect.Height()); }

}  // namespace

// wxWANTS_CHARS lets arrow and Tab keys reach OnKeyDown rather than being taken for dialog
// navigation. wxCLIP_CHILDREN keeps this window's painting off its child windows.
CXTabCtrlUi::CXTabCtrlUi(wxWindow* parent, int id, std::unique_ptr<CXTabCtrl> strip)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxCLIP_CHILDREN),
      strip_(std::move(strip)),
      font_(wxFontInfo(wxSize(0, 11)).Family(wxFONTFAMILY_SWISS)) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(font_);
    strip_->SetParent(this);
    // The strip sizes its tabs with this measure, so captions are measured in the same font that
    // OnPaint draws them in.
    strip_->SetTextMeasure([this](const std::string& text) {
        wxClientDC dc(this);
        dc.SetFont(font_);
        return dc.GetTextExtent(wxString::FromUTF8(text)).x;
    });
    Bind(wxEVT_PAINT, &CXTabCtrlUi::OnPaint, this);
    Bind(wxEVT_SIZE, &CXTabCtrlUi::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CXTabCtrlUi::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CXTabCtrlUi::OnKeyDown, this);
    // Focus changes repaint because the focus rectangle around the selected caption depends on
    // HasFocus. The events are skipped so that default focus handling still runs.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) { Refresh(); event.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { Refresh(); event.Skip(); });
}

int CXTabCtrlUi::AddItem(const wxString& caption, std::uintptr_t data, const wxBitmap& icon) {
    const int index = strip_->AddItem(std::string(caption.utf8_str()), data, icon.IsOk());
    // An icon is stored only when the strip accepted the item with an index of zero or more, which
    // keeps icons_ aligned with the strip's indices.
    if (index >= 0) icons_.push_back(icon);
    Refresh();
    return index;
}

void CXTabCtrlUi::SetCurSel(int index) {
    strip_->SetCurSel(index);
    Refresh();
}

void CXTabCtrlUi::SendSelectionEvent(wxEventType type) {
    // The event carries the strip's selection at the moment it is sent, as the notebook page
    // number.
    wxBookCtrlEvent event(type, GetId(), strip_->GetCurSel());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void CXTabCtrlUi::SelectionChanging() { SendSelectionEvent(wxEVT_NOTEBOOK_PAGE_CHANGING); }

void CXTabCtrlUi::SelectionChanged() {
    // The repaint is asked before the event goes out, so the new selection shows even if a handler
    // takes a while.
    Refresh();
    SendSelectionEvent(wxEVT_NOTEBOOK_PAGE_CHANGED);
}

void CXTabCtrlUi::Clicked() {
    wxCommandEvent event(wxEVT_COMMAND_LEFT_CLICK, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void CXTabCtrlUi::OnSize(wxSizeEvent& event) {
    const wxSize size = GetClientSize();
    // The strip lays out its tabs from the client size, so it receives every resize before the
    // repaint.
    strip_->SetClientSize(size.x, size.y);
    Refresh();
    event.Skip();
}

void CXTabCtrlUi::OnLeftDown(wxMouseEvent& event) {
    // Focus is taken first, so after a click the keyboard acts on the strip.
    SetFocus();
    strip_->OnLeftButtonDown(event.GetX(), event.GetY());
}

void CXTabCtrlUi::OnKeyDown(wxKeyEvent& event) {
    TabKey key;
    switch (event.GetKeyCode()) {
        case WXK_LEFT: key = TabKey::Left; break;
        case WXK_RIGHT: key = TabKey::Right; break;
        case WXK_TAB: key = TabKey::Tab; break;
        case WXK_HOME: key = TabKey::Home; break;
        case WXK_END: key = TabKey::End; break;
        case WXK_UP: key = TabKey::Up; break;
        case WXK_DOWN: key = TabKey::Down; break;
        default: event.Skip(); return;
    }
    // The strip decides what each key does. None is skipped on to the parent, Selection is
    // consumed, and the focus effects move focus to the next or previous stop or into the first
    // child window.
    switch (strip_->OnKey(key, event.ControlDown(), event.ShiftDown())) {
        case TabKeyEffect::None: event.Skip(); break;
        case TabKeyEffect::Selection: break;
        case TabKeyEffect::FocusNextStop: Navigate(wxNavigationKeyEvent::IsForward); break;
        case TabKeyEffect::FocusPreviousStop: Navigate(wxNavigationKeyEvent::IsBackward); break;
        case TabKeyEffect::FocusFirstChild:
            // With no child windows, FocusFirstChild leaves focus where it is.
            if (!GetChildren().empty()) GetChildren().GetFirst()->GetData()->SetFocus();
            break;
    }
}

void CXTabCtrlUi::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetFont(font_);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxSize size = GetClientSize();
    dc.SetBrush(wxBrush(kLightGrey));
    dc.SetPen(wxPen(kLightGrey));
    dc.DrawRectangle(0, 0, size.x, size.y);
    // The raised body without the tab strip.
    wxRect body(0, 0, size.x, size.y);
    // The body starts one pixel inside the tab row. With tabs 20 pixels tall at the top, the body
    // begins at y 19 and is 19 pixels shorter.
    const int strip = strip_->GetItemHeight() - 1;
    if (strip_->TabsAtTop()) body.y += strip, body.height -= strip;
    else body.height -= strip;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    // White at the left and top and black at the right and bottom give the body its raised look.
    dc.DrawLine(body.GetLeft(), body.GetBottom(), body.GetLeft(), body.GetTop());
    dc.DrawLine(body.GetLeft(), body.GetTop(), body.GetRight(), body.GetTop());
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(body.GetRight(), body.GetTop(), body.GetRight(), body.GetBottom());
    dc.DrawLine(body.GetLeft(), body.GetBottom(), body.GetRight() + 1, body.GetBottom());
    // Tabs are drawn after the body, so their edges lie over its outline.
    for (int i = 0; i < strip_->GetItemCount(); ++i) DrawTab(dc, i, HasFocus());
}

void CXTabCtrlUi::DrawTab(wxDC& dc, int index, bool focused) {
    const bool selected = index == strip_->GetCurSel();
    const PixelRect tab = strip_->GetRect(index);
    int left = tab.left, top = tab.top, right = tab.right, bottom = tab.bottom;
    const wxPen white(*wxWHITE), black(*wxBLACK), dark(kDarkGrey), light(kLightGrey);
    if (strip_->TabsAtTop()) {
        // Unselected tabs start two pixels lower, so the selected tab stands taller.
        if (!selected) top += 2;
        // The selected tab opens into the body below it.
        dc.SetPen(selected ? light : white);
        // On the selected tab, this bottom edge is light grey, the body's fill colour, drawn over
        // the body's white top line.
        dc.DrawLine(right - 1, bottom - 1, left, bottom - 1);
        dc.SetPen(white);
        dc.DrawLine(left, bottom - 1, left, top + 2);
        dc.DrawLine(left, top + 2, left + 2, top);
        dc.DrawLine(left + 2, top, right - 2, top);
        dc.SetPen(dark);
        dc.DrawLine(right - 2, top + 1, right - 2, bottom - 1);
        dc.SetPen(black);
        dc.DrawLine(right - 1, top + 2, right - 1, bottom - 1);
    } else {
        // With tabs at the bottom, the selected tab is filled in the body colour over the body's
        // lower line, while unselected tabs end two pixels higher.
        if (selected) {
            dc.SetPen(light);
            dc.SetBrush(wxBrush(kLightGrey));
            dc.DrawRectangle(left + 1, top, right - left - 3, bottom - top);
        } else {
            bottom -= 2;
        }
        dc.SetPen(white);
        dc.DrawLine(left, selected ? top : top + 2, left, bottom - 1);
        dc.SetPen(dark);
        dc.DrawLine(left + 1, bottom - 2, right - 2, bottom - 1);
        dc.DrawLine(right - 3, bottom - 2, right - 1, bottom - 2);
        dc.DrawLine(right - 2, bottom - 2, right - 2, selected ? top - 1 : top + 1);
        dc.SetPen(black);
        dc.DrawLine(left + 2, bottom, right - 2, bottom);
        dc.DrawLine(right - 2, bottom, right - 1, bottom - 1);
        dc.DrawLine(right - 1, bottom - 2, right - 1, top + 1);
    }

    // The icon's place is derived from the text rectangle. A zero-width place means there is no
    // room, and the icon is skipped.
    const PixelRect iconRect = strip_->GetIconRect(strip_->GetTextRect(index));
    // Indexing icons_ relies on it holding one entry for each of the strip's items.
    const wxBitmap& icon = icons_[index];
    if (icon.IsOk() && iconRect.Width() > 0) dc.DrawBitmap(icon, iconRect.left, iconRect.top, true);
    dc.SetTextForeground(*wxBLACK);
    const wxRect area = ToRect(strip_->GetCaptionRect(index));
    // The strip supplies the caption to show, placed at the left and centred vertically in the
    // caption rectangle.
    dc.DrawLabel(wxString::FromUTF8(strip_->GetShownCaption(index)), area, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    if (selected && focused) {
        wxRect focus = area;
        // The focus rectangle is the caption area less two pixels at the top and at the bottom.
        focus.Deflate(0, 2);
        wxRendererNative::Get().DrawFocusRect(this, dc, focus);
    }
}
