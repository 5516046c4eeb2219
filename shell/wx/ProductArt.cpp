/*
 * Draws the program's pictures at run time as filled square tiles with a darker border and white
 * letters. It also finds each button's picture: a stock picture from the art provider, an SVG
 * file, or, when neither gives a valid picture, a tile with the initials of the button's name.
 */
#include "shell/wx/ProductArt.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

#include "shell/ToolIcons.h"

namespace {

constexpr int kButtonSize = 16;

// Takes the first character of each of the first two words, with spaces as the only separators.
// For example, "Open Project" gives "OP" and "Run" gives "R".
std::string Initials(const std::string& name) {
    std::string initials;
    bool wordStart = true;
    for (char c : name) {
        if (c == ' ') wordStart = true;
        else if (wordStart && initials.size() < 2) initials += c, wordStart = false;
        else wordStart = false;
    }
    return initials;
}

wxBitmap Glyph(const std::string& text, int size, const wxColour& back) {
    wxBitmap bitmap(size, size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(back));
    dc.Clear();
    // The border is a darker shade of the fill.
    dc.SetPen(wxPen(back.ChangeLightness(60)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size, size);
    // The letter height is 9/16 of the tile: 9 pixels on a 16-pixel tile, 36 on the 64-pixel logo.
    dc.SetFont(wxFontInfo(wxSize(0, size * 9 / 16)).Family(wxFONTFAMILY_SWISS).Bold());
    dc.SetTextForeground(*wxWHITE);
    dc.DrawLabel(wxString::FromUTF8(text), wxRect(0, 0, size, size), wxALIGN_CENTER);
    // The bitmap is deselected from the DC before it is returned.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// Invalid when the command has no picture or it cannot be had.
wxBitmapBundle StockOrDrawnIcon(int command, const wxSize& size) {
    const ToolIcon* icon = FindToolIcon(command);
    if (!icon) return wxBitmapBundle();
    if (icon->stock) return wxArtProvider::GetBitmapBundle(wxArtID(icon->stock), wxART_TOOLBAR, size);
    // A missing file gets the tile, not a message box from the toolkit's log.
    const wxLogNull quiet;
    return wxBitmapBundle::FromSVGFile(wxString::FromUTF8(ToolIconFile(*icon).string()), size);
}

}  // namespace

wxBitmap ProductLogo() { return Glyph("K", 64, wxColour(5, 130, 10)); }

wxBitmapBundle CommandIcon(int command, const std::string& name) {
    // The size is in device-independent pixels; a fallback tile takes its height.
    const wxSize size = wxArtProvider::GetDIPSizeHint(wxART_TOOLBAR);
    const wxBitmapBundle icon = StockOrDrawnIcon(command, size);
    if (icon.IsOk()) return icon;
    return Glyph(Initials(name), size.y, wxColour(60, 90, 150));
}

wxBitmap PageIcon(WorkspacePageIndex page) {
    switch (page) {
        case WorkspacePageIndex::Tasks: return Glyph("T", kButtonSize, wxColour(5, 130, 10));
        case WorkspacePageIndex::Requirements: return Glyph("R", kButtonSize, wxColour(150, 90, 20));
        case WorkspacePageIndex::Windows: return Glyph("W", kButtonSize, wxColour(60, 90, 150));
        case WorkspacePageIndex::TestData: return Glyph("D", kButtonSize, wxColour(120, 60, 140));
    }
    return wxBitmap();
}
