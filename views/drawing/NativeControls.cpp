/*
 * Draws a draw::Control with wxWidgets so it looks like the desktop's real control.
 * DrawNativeControl sets the control's font, the button text colour and a transparent background
 * on the device context, then picks a drawing routine by kind. Push buttons, check and radio
 * marks, the drop button, header columns and the tree's expand button come from the native
 * renderer. Group boxes, tabs, trees and window frames are drawn from lines and rectangles in
 * system colours. Labels go through Label, which hides the '&' marks and underlines the marked
 * character.
 */
#include "views/drawing/NativeControls.h"

#include <wx/control.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "views/drawing/ControlParts.h"
#include "views/drawing/WxSurface.h"

namespace {

wxColour System(wxSystemColour colour) { return wxSystemSettings::GetColour(colour); }

// A label with its "&" marking the underlined character, as a control shows its caption.
void Label(wxDC& dc, const std::string& text, const wxRect& rect, int alignment) {
    wxString withoutMarks;
    // FindAccelIndex gives the text without its marks and the index of the marked character in it,
    // which DrawLabel underlines.
    const int accelerator = wxControl::FindAccelIndex(wxString::FromUTF8(text), &withoutMarks);
    dc.DrawLabel(withoutMarks, rect, alignment, accelerator);
}

void Line(wxDC& dc, const wxColour& colour, int x1, int y1, int x2, int y2) {
    dc.SetPen(wxPen(colour));
    dc.DrawLine(x1, y1, x2, y2);
}

// An etched frame: a shadow line with a highlight line beside it.
void Etched(wxDC& dc, const wxRect& r) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(System(wxSYS_COLOUR_BTNSHADOW)));
    // Both rectangles are one pixel smaller than r, and the highlight is offset one pixel down and
    // right. Together they fill r, with the highlight just inside the shadow's top and left lines
    // and just outside its bottom and right lines.
    dc.DrawRectangle(r.x, r.y, r.width - 1, r.height - 1);
    dc.SetPen(wxPen(System(wxSYS_COLOUR_BTNHIGHLIGHT)));
    dc.DrawRectangle(r.x + 1, r.y + 1, r.width - 1, r.height - 1);
}

// The mark (check or radio) and the label beside it, at the dialogs' sizes.
template <class DrawMark>
void MarkAndLabel(wxDC& dc, const draw::Control& control, DrawMark drawMark) {
    drawMark(ToWxRect(CheckMarkRect(control.rect)));
    Label(dc, control.label, ToWxRect(CheckLabelRect(control.rect)), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void GroupBox(wxDC& dc, const wxRect& r, const std::string& label) {
    // The frame starts half a character below the top so that the one-character-high label sits
    // across its top line; with a 16-pixel character, the frame starts 8 pixels down.
    const int half = dc.GetCharHeight() / 2;
    Etched(dc, wxRect(r.x, r.y + half, r.width, r.height - half));
    if (label.empty()) return;
    wxString withoutMarks;
    wxControl::FindAccelIndex(wxString::FromUTF8(label), &withoutMarks);
    // The label is measured without its marks, since they are not shown. Its patch starts 8 pixels
    // in and is 4 pixels wider than the text. Filling it in the light colour breaks the frame's
    // top line behind the text.
    const wxRect text(r.x + 8, r.y, dc.GetTextExtent(withoutMarks).x + 4, dc.GetCharHeight());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(System(wxSYS_COLOUR_3DLIGHT)));
    dc.DrawRectangle(text);
    Label(dc, label, text, wxALIGN_CENTER);
}

void TabControl(wxDC& dc, const wxRect& r, const draw::Control& control) {
    // At least one tab, so an empty item list still draws one tab and never divides by zero. For
    // example, 300 pixels and 3 items give 100-pixel tabs; any remainder of the division is left
    // out of the tabs.
    const int tabs = std::max<int>(1, static_cast<int>(control.items.size()));
    const int tabWidth = r.width / tabs, tabHeight = dc.GetCharHeight() + 8;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(System(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(r.x, r.y + tabHeight, r.width, r.height - tabHeight);
    for (int i = 0; i < tabs; ++i) {
        // The first tab reaches the top of the rectangle; the others start 2 pixels lower.
        const int x = r.x + i * tabWidth, top = r.y + (i == 0 ? 0 : 2);
        dc.DrawRectangle(x, top, tabWidth, tabHeight);
        Line(dc, System(wxSYS_COLOUR_BTNHIGHLIGHT), x, r.y + tabHeight, x, top);
        Line(dc, System(wxSYS_COLOUR_BTNHIGHLIGHT), x, top, x + tabWidth - 1, top);
        Line(dc, System(wxSYS_COLOUR_3DDKSHADOW), x + tabWidth - 1, top, x + tabWidth - 1, r.y + tabHeight);
    }
    const int bottom = r.GetBottom(), right = r.GetRight();
    Line(dc, System(wxSYS_COLOUR_BTNHIGHLIGHT), r.x, r.y + tabHeight, r.x, bottom);
    // The body's top highlight starts at the right end of the first tab, leaving the first tab
    // open into the body.
    Line(dc, System(wxSYS_COLOUR_BTNHIGHLIGHT), r.x + tabWidth, r.y + tabHeight, right, r.y + tabHeight);
    Line(dc, System(wxSYS_COLOUR_3DDKSHADOW), right, r.y + tabHeight, right, bottom);
    Line(dc, System(wxSYS_COLOUR_3DDKSHADOW), r.x, bottom, right + 1, bottom);
    // The window's name on the first tab.
    Label(dc, control.label, wxRect(r.x, r.y, tabWidth, tabHeight), wxALIGN_CENTER);
}

void Header(wxDC& dc, wxWindow& window, const wxRect& r, const draw::Control& control) {
    const wxFont font = dc.GetFont();
    // At least one column. The columns share the width equally (250 pixels over 3 items gives 83
    // each), and each is labelled in the device context's current font.
    const int columns = std::max<int>(1, static_cast<int>(control.items.size()));
    const int width = r.width / columns;
    for (int i = 0; i < columns; ++i) {
        const wxRect column(r.x + i * width, r.y, width, r.height);
        wxHeaderButtonParams params;
        params.m_labelText = wxString::FromUTF8(control.items[i]);
        params.m_labelAlignment = wxALIGN_LEFT;
        params.m_labelFont = font;
        wxRendererNative::Get().DrawHeaderButton(&window, dc, column, 0, wxHDR_SORT_ICON_NONE, &params);
    }
}

void TreeControl(wxDC& dc, wxWindow& window, const wxRect& r, const draw::Control& control) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(System(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(r);
    // A row is the character height plus 2, the expand button is 9 pixels and each level indents
    // 19 pixels. The root takes the first row, and item i takes row i + 1.
    const int row = dc.GetCharHeight() + 2, button = 9, indent = 19;
    const int x = r.x + 4, y = r.y + 2;
    // Lines from the root down to its children, then the root's expanded button.
    const int lineX = x + button / 2;
    dc.SetPen(wxPen(System(wxSYS_COLOUR_GRAYTEXT), 1, wxPENSTYLE_DOT));
    // The dotted line runs from the middle of the root's row to the middle of the last item's row.
    // With a row of 18 and 2 items, it runs from y + 9 to y + 45.
    dc.DrawLine(lineX, y + row / 2, lineX, y + row * static_cast<int>(control.items.size()) + row / 2);
    for (std::size_t i = 0; i < control.items.size(); ++i) {
        const int itemY = y + row * static_cast<int>(i + 1) + row / 2;
        dc.DrawLine(lineX, itemY, lineX + indent, itemY);
    }
    // Drawn after the lines so it covers where they start, centred in the root's row.
    wxRendererNative::Get().DrawTreeItemButton(&window, dc, wxRect(x, y + (row - button) / 2, button, button),
                                               wxCONTROL_EXPANDED);
    dc.SetTextForeground(System(wxSYS_COLOUR_WINDOWTEXT));
    // The root's text sits one indent in, and the items' text two indents in.
    dc.DrawText(wxString::FromUTF8(control.label), x + indent, y);
    for (std::size_t i = 0; i < control.items.size(); ++i)
        dc.DrawText(wxString::FromUTF8(control.items[i]), x + 2 * indent, y + row * static_cast<int>(i + 1));
}

void CaptionFrame(wxDC& dc, const wxRect& r, const std::string& caption) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // A 3-pixel border pen on a rectangle inset by one pixel, then a dark line along the bottom
    // and right edges.
    dc.SetPen(wxPen(System(wxSYS_COLOUR_ACTIVEBORDER), 3));
    dc.DrawRectangle(r.x + 1, r.y + 1, r.width - 2, r.height - 2);
    Line(dc, System(wxSYS_COLOUR_3DDKSHADOW), r.x, r.GetBottom(), r.GetRight(), r.GetBottom());
    Line(dc, System(wxSYS_COLOUR_3DDKSHADOW), r.GetRight(), r.y, r.GetRight(), r.GetBottom() + 1);
    const int barHeight = dc.GetCharHeight() + 6;
    // The title bar is the character height plus 6, sits inside the 3-pixel border and is never
    // taller than the inside of the frame. A 20-high frame with 16-pixel characters gives a bar of
    // 14.
    const wxRect bar(r.x + 3, r.y + 3, r.width - 6, std::min(barHeight, r.height - 6));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(System(wxSYS_COLOUR_ACTIVECAPTION)));
    dc.DrawRectangle(bar);
    dc.SetTextForeground(System(wxSYS_COLOUR_CAPTIONTEXT));
    // The caption keeps 4 pixels of padding at each side of the bar.
    dc.DrawLabel(wxString::FromUTF8(caption), wxRect(bar.x + 4, bar.y, bar.width - 8, bar.height),
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void BorderFrame(wxDC& dc, const wxRect& r) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(System(wxSYS_COLOUR_WINDOWFRAME)));
    dc.DrawRectangle(r);
    // A frame line all round, then a shadow line just inside it along the left and top.
    Line(dc, System(wxSYS_COLOUR_BTNSHADOW), r.x + 1, r.GetBottom() - 1, r.x + 1, r.y + 1);
    Line(dc, System(wxSYS_COLOUR_BTNSHADOW), r.x + 1, r.y + 1, r.GetRight(), r.y + 1);
}

}  // namespace

void DrawNativeControl(wxDC& dc, wxWindow& window, const draw::Control& control) {
    // The rectangle is converted from its edges to a position and a size. The font, text colour
    // and transparent text background set here hold for every kind, though some routines set their
    // own text colour afterwards.
    const wxRect r(control.rect.left, control.rect.top, control.rect.Width(), control.rect.Height());
    wxRendererNative& renderer = wxRendererNative::Get();
    dc.SetFont(ToWxFont(control.font));
    dc.SetTextForeground(System(wxSYS_COLOUR_BTNTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    switch (control.kind) {
        case ControlKind::PushButton:
            renderer.DrawPushButton(&window, dc, r, 0);
            Label(dc, control.label, r, wxALIGN_CENTER);
            break;
        case ControlKind::CheckBox:
            // Both marks are drawn unchecked, with flags 0, in the rectangle from CheckMarkRect;
            // the label goes in the one from CheckLabelRect.
            MarkAndLabel(dc, control, [&](const wxRect& mark) { renderer.DrawCheckBox(&window, dc, mark, 0); });
            break;
        case ControlKind::RadioButton:
            MarkAndLabel(dc, control, [&](const wxRect& mark) { renderer.DrawRadioBitmap(&window, dc, mark, 0); });
            break;
        case ControlKind::GroupBox: GroupBox(dc, r, control.label); break;
        case ControlKind::DropButton: renderer.DrawComboBoxDropButton(&window, dc, r, 0); break;
        case ControlKind::TabControl: TabControl(dc, r, control); break;
        case ControlKind::Header: Header(dc, window, r, control); break;
        case ControlKind::TreeControl: TreeControl(dc, window, r, control); break;
        case ControlKind::CaptionFrame: CaptionFrame(dc, r, control.label); break;
        case ControlKind::BorderFrame: BorderFrame(dc, r); break;
    }
}
