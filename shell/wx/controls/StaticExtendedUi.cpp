/*
 * Paints a text label itself. CStaticExtended splits the text into lines and keeps the colours; a
 * colour that has been set overrides the system's button-face background or window-text colour.
 * Each setter stores its value and asks for a repaint.
 */
#include "shell/wx/controls/StaticExtendedUi.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

// An unset colour falls back to the system colour. A set one is read as packed RGB through SetRGB.
wxColour Shown(std::optional<std::uint32_t> colour, wxSystemColour fallback) {
    if (!colour) return wxSystemSettings::GetColour(fallback);
    wxColour shown;
    shown.SetRGB(*colour);
    return shown;
}

}  // namespace

CStaticExtendedUi::CStaticExtendedUi(wxWindow* parent, int id, long style)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, style) {
    // wxBG_STYLE_PAINT together with the buffered DC lets OnPaint clear and draw the whole window
    // in one pass.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CStaticExtendedUi::OnPaint, this);
}

void CStaticExtendedUi::SetText(const std::string& text) {
    text_ = text;
    Refresh();
}

void CStaticExtendedUi::SetTextColor(std::uint32_t colour) {
    label_.SetTextColor(colour);
    Refresh();
}

void CStaticExtendedUi::SetBkColor(std::uint32_t colour) {
    label_.SetBkColor(colour);
    Refresh();
}

void CStaticExtendedUi::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxColour background = Shown(label_.GetBkColor(), wxSYS_COLOUR_BTNFACE);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetFont(font_.IsOk() ? font_ : GetFont());
    dc.SetTextForeground(Shown(label_.GetTextColor(), wxSYS_COLOUR_WINDOWTEXT));
    // The text background matches the label's own background, so text drawn opaquely shows no
    // second colour.
    dc.SetTextBackground(background);
    int y = 0;
    for (const std::string& line : CStaticExtended::Lines(text_)) {
        dc.DrawText(wxString::FromUTF8(line), CStaticExtended::kTextLeft, y);
        // Lines start at the top edge, and each moves down by the font's character height.
        y += dc.GetCharHeight();
    }
}
