/*
 * Draws a one-field status bar by hand. CXStatusBar keeps the status text. From the bar's width
 * and the text's measured width, it decides what text to show, whether in its own style, and where
 * a rule goes. OnPaint only measures, asks the logic and draws. ShowStatusText stores a new text
 * in the logic and forces an immediate paint. The wx text of field 0 is passed to that decision as
 * well.
 */
#include "shell/wx/controls/XStatusBarUi.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "shell/wx/ToolkitCalls.h"

CXStatusBarUi::CXStatusBarUi(wxWindow* parent) : wxStatusBar(parent, wxID_ANY, wxSTB_DEFAULT_STYLE) {
    SetFieldsCount(1);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CXStatusBarUi::OnPaint, this);
}

void CXStatusBarUi::ShowStatusText(const std::string& text) {
    // Painting at once paints the whole frame: only a new text is worth that.
    if (text == bar_.GetStatusText()) return;
    bar_.SetStatusText(text);
    Refresh();
    PaintNow(*this);
}

void CXStatusBarUi::SetTextColor(const wxColour& colour) {
    colour_ = colour;
    // The logic keeps the colour as packed RGB, and colour_ keeps the wx form for painting.
    bar_.SetTextColor(colour.GetRGB());
}

void CXStatusBarUi::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    dc.SetPen(wxPen(face));
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(0, 0, size.x, size.y);
    // The sunken frame: light below and at the right, shadow above and at the left.
    dc.SetPen(wxPen(highlight));
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
    dc.DrawLine(size.x - 1, 2, size.x - 1, size.y);
    dc.SetPen(wxPen(shadow));
    dc.DrawLine(0, 2, size.x, 2);
    dc.DrawLine(0, size.y - 2, size.x, size.y - 2);
    dc.DrawLine(0, 2, 0, size.y - 1);

    // The text is clipped to kTextHeight rows, ending before the size grip at the right.
    const wxRect textRect(0, 0, size.x - CXStatusBar::kGripWidth, CXStatusBar::kTextHeight);
    const std::string& status = bar_.GetStatusText();
    // The custom font applies only to a stored status text. With no stored text, the bar's own
    // font measures and draws.
    dc.SetFont(!status.empty() && font_.IsOk() ? font_ : GetFont());
    // An empty status text counts as zero pixels wide without being measured.
    const int textWidth = status.empty() ? 0 : dc.GetTextExtent(wxString::FromUTF8(status)).x;
    const StatusBarFace shown = bar_.Face(size.x, textWidth, std::string(GetStatusText(0).utf8_str()));
    // The custom colour shows only when the logic picks its own style and a valid colour has been
    // set.
    dc.SetTextForeground(shown.ownStyle && colour_.IsOk() ? colour_
                                                          : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    {
        wxDCClipper clip(dc, textRect);
        dc.DrawText(wxString::FromUTF8(shown.text), CXStatusBar::kTextLeft, 3);
    }
    // The logic may give no rule, for example when it finds no room for one.
    if (!shown.rule) return;
    const struct {
        wxPen pen;
        int y;
    } lines[] = {{wxPen(*wxRED, 2), 8}, {wxPen(highlight, 1), 9}, {wxPen(highlight, 1), 10}, {wxPen(*wxBLACK, 2), 12}};
    for (const auto& line : lines) {
        dc.SetPen(line.pen);
        dc.DrawLine(shown.ruleLeft, line.y, shown.ruleRight, line.y);
    }
}
