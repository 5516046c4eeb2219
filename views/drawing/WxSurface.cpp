/*
 * Carries out the views' drawing primitives and text measurements on a wx device context. Measure,
 * PlaceText and DrawText share a cache of fonts: UseFont finds or makes a KnownFont, puts it in
 * the context, and drops its measured heights and widths whenever the context's scale changes.
 * WidthOf remembers each line's width per font. Draw dispatches each primitive kind. Text is split
 * into lines, placed by its alignment flags and drawn with its marked character underlined.
 * Controls are drawn natively or through a bitmap. DrawPicture replays a whole drawing onto a
 * white bitmap.
 */
#include "views/drawing/WxSurface.h"

#include <wx/control.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "views/drawing/NativeControls.h"
#include "views/drawing/TextLines.h"

namespace {

constexpr int kPointsPerInch = 72;
// A control larger than this on paper is drawn straight onto the page: a bitmap of its size
// could not be made, or would take more memory than the page's whole picture.
constexpr int kMaxControlBitmapSide = 4096;

// Merges the lambdas below into one visitor, so std::visit calls the one whose parameter matches
// the primitive's alternative.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// Single-line text becomes exactly one line with its newlines turned into spaces. Otherwise
// BreakIntoLines gets the rectangle's width only when word breaking is asked for, and 0 when it is
// not.
std::vector<std::string> LinesOf(const std::string& text, unsigned format, int width,
                                 const std::function<int(const std::string&)>& widthOf) {
    if (format & kTextSingleLine) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        return {line};
    }
    return BreakIntoLines(text, (format & kTextWordBreak) ? width : 0, widthOf);
}

}  // namespace

wxColour ToWxColour(const ViewColour& colour) {
    // A negative system index means an explicit colour made from its red, green and blue parts.
    if (colour.system >= 0) return wxSystemSettings::GetColour(static_cast<wxSystemColour>(colour.system));
    return {colour.red, colour.green, colour.blue};
}

wxFont ToWxFont(const TextFont& font) {
    wxFont made(wxFontInfo().FaceName(wxString::FromUTF8(font.face)));
    // The description's height is taken as a pixel height; a width of 0 leaves the width to the
    // font.
    made.SetPixelSize(wxSize(0, font.height));
    made.SetNumericWeight(font.weight);
    made.SetStyle(font.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    made.SetUnderlined(font.underline);
    return made;
}

wxRect ToWxRect(const ViewRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

WxSurface::WxSurface(wxDC& dc, wxWindow& window, Controls controls) : dc_(dc), window_(window), controls_(controls) {
    // Keeps the context's scale from construction as the base that SetUnitsPerInch multiplies, so
    // repeated calls replace each other rather than compound.
    dc_.GetUserScale(&pointScaleX_, &pointScaleY_);
}

WxSurface::KnownFont& WxSurface::UseFont(const TextFont& font) const {
    // Measures the scale on 65536 logical units so that a fractional scale still shows; for
    // example, a user scale of 0.5 gives 32768. Any change makes every font forget what it
    // measured at the old scale.
    const wxSize scale(dc_.LogicalToDeviceXRel(1 << 16), dc_.LogicalToDeviceYRel(1 << 16));
    if (scale != measuredAt_) {
        measuredAt_ = scale;
        for (const auto& known : fonts_) known->Forget();
    }
    // A linear search is enough for a few fonts. The unique_ptr keeps each KnownFont at a fixed
    // address while the vector grows, so references returned earlier stay valid.
    auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& known) { return known->description == font; });
    if (found == fonts_.end()) found = fonts_.insert(fonts_.end(), std::make_unique<KnownFont>(font));
    KnownFont& known = **found;
    // A control sets a font of its own.
    if (!dc_.GetFont().IsSameAs(known.font)) dc_.SetFont(known.font);
    return known;
}

int WxSurface::WidthOf(KnownFont& font, const std::string& line) const {
    // try_emplace adds an entry only for a line not seen before, and only then is the text
    // measured. It measures with the context's current font, so callers must call UseFont for this
    // font first.
    const auto [width, added] = font.widths.try_emplace(line, 0);
    if (added) width->second = dc_.GetTextExtent(wxString::FromUTF8(line)).x;
    return width->second;
}

ViewSize WxSurface::Measure(const std::string& text, const TextFont& font, int wrapWidth) const {
    KnownFont& known = UseFont(font);
    // "Ag" has both a tall letter and a descender; -1 means the height has not been measured at
    // the current scale.
    if (known.lineHeight < 0) known.lineHeight = dc_.GetTextExtent("Ag").y;
    const auto widthOf = [&](const std::string& line) { return WidthOf(known, line); };
    ViewSize size;
    const std::vector<std::string> lines = BreakIntoLines(text, wrapWidth, widthOf);
    for (const std::string& line : lines) size.width = std::max(size.width, widthOf(line));
    // For example, 3 lines with a line height of 16 give a height of 48; the width is that of the
    // widest line.
    size.height = static_cast<int>(lines.size()) * known.lineHeight;
    return size;
}

void WxSurface::SetUnitsPerInch(int unitsPerInch) {
    // A non-positive value leaves the scale as it is. For example, 96 units per inch on a base
    // scale of 1.0 gives 72/96 = 0.75.
    if (unitsPerInch <= 0) return;
    const double factor = static_cast<double>(kPointsPerInch) / unitsPerInch;
    dc_.SetUserScale(pointScaleX_ * factor, pointScaleY_ * factor);
}

void WxSurface::SetClip(const ViewRect& rect) {
    // Removing the old region first makes a new clip replace it rather than intersect it; an empty
    // rectangle just removes clipping.
    if (clipped_) dc_.DestroyClippingRegion();
    clipped_ = !rect.IsEmpty();
    if (clipped_) dc_.SetClippingRegion(ToWxRect(rect));
}

void WxSurface::Draw(const DrawPrimitive& primitive) {
    std::visit(Overloaded{
                   [&](const draw::Fill& fill) {
                       dc_.SetPen(*wxTRANSPARENT_PEN);
                       dc_.SetBrush(wxBrush(ToWxColour(fill.colour)));
                       dc_.DrawRectangle(ToWxRect(fill.rect));
                   },
                   [&](const draw::Box& box) {
                       dc_.SetPen(wxPen(ToWxColour(box.pen.colour), box.pen.width));
                       dc_.SetBrush(box.fill ? wxBrush(ToWxColour(*box.fill)) : *wxTRANSPARENT_BRUSH);
                       dc_.DrawRectangle(ToWxRect(box.rect));
                   },
                   [&](const draw::Lines& lines) {
                       // A polyline needs at least two points; fewer draw nothing.
                       if (lines.points.size() < 2) return;
                       dc_.SetPen(wxPen(ToWxColour(lines.pen.colour), lines.pen.width));
                       std::vector<wxPoint> points;
                       for (const ViewPoint& point : lines.points) points.emplace_back(point.x, point.y);
                       dc_.DrawLines(static_cast<int>(points.size()), points.data());
                   },
                   [&](const draw::Text& text) { DrawText(text); },
                   [&](const draw::Edge3D& edge) {
                       // The left and top sides take the top-left colour and the right and bottom
                       // sides the other one. They are drawn at right - 1 and bottom - 1, so the
                       // edge stays inside the rectangle.
                       const ViewRect& r = edge.rect;
                       dc_.SetPen(wxPen(ToWxColour(edge.topLeft)));
                       dc_.DrawLine(r.left, r.bottom - 1, r.left, r.top);
                       dc_.DrawLine(r.left, r.top, r.right - 1, r.top);
                       dc_.SetPen(wxPen(ToWxColour(edge.bottomRight)));
                       dc_.DrawLine(r.right - 1, r.top, r.right - 1, r.bottom - 1);
                       dc_.DrawLine(r.right - 1, r.bottom - 1, r.left - 1, r.bottom - 1);
                   },
                   [&](const draw::Frame& frame) {
                       dc_.SetPen(wxPen(ToWxColour(frame.colour)));
                       dc_.SetBrush(*wxTRANSPARENT_BRUSH);
                       dc_.DrawRectangle(ToWxRect(frame.rect));
                   },
                   [&](const draw::Control& control) { DrawControl(control); },
                   [&](const draw::Tracker& tracker) { DrawTracker(tracker); },
                   [&](const draw::Clip& clip) { SetClip(clip.rect); },
               },
               primitive);
}

std::vector<PlacedLine> WxSurface::PlaceText(const draw::Text& text) {
    KnownFont& font = UseFont(text.font);
    // The drawn line height comes from the character height and is kept apart from Measure's
    // lineHeight. Both are reset when the scale changes.
    if (font.charHeight < 0) font.charHeight = dc_.GetCharHeight();
    const auto widthOf = [&](const std::string& line) { return WidthOf(font, line); };
    const std::vector<std::string> lines = LinesOf(text.text, text.format, text.rect.Width(), widthOf);
    int y = text.rect.top;
    if ((text.format & kTextVCenter) && (text.format & kTextSingleLine)) y += (text.rect.Height() - font.charHeight) / 2;
    std::vector<PlacedLine> placed;
    for (const std::string& line : lines) {
        PlacedLine& next = placed.emplace_back();
        next.text = wxString::FromUTF8(line);
        // When prefixes are on, FindAccelIndex removes the "&" marks and gives the underlined
        // character's index. The width is measured on the text without the marks, so alignment
        // matches what is drawn.
        if (!(text.format & kTextNoPrefix) && line.find('&') != std::string::npos) {
            wxString withoutMarks;
            next.accelerator = wxControl::FindAccelIndex(next.text, &withoutMarks);
            next.text = withoutMarks;
            next.width = WidthOf(font, withoutMarks.utf8_string());
        } else {
            next.width = WidthOf(font, line);
        }
        next.height = font.charHeight;
        int x = text.rect.left;
        if (text.format & kTextRight) x = text.rect.right - next.width;
        else if (text.format & kTextCenter) x = text.rect.left + (text.rect.Width() - next.width) / 2;
        next.at = wxPoint(x, y);
        y += font.charHeight;
    }
    return placed;
}

void WxSurface::DrawText(const draw::Text& text) {
    // Empty text draws nothing and leaves the context's text colours unchanged.
    if (text.text.empty()) return;
    const std::vector<PlacedLine> lines = PlaceText(text);
    dc_.SetTextForeground(ToWxColour(text.colour));
    if (text.background) {
        dc_.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc_.SetTextBackground(ToWxColour(*text.background));
    } else {
        dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    }
    for (const PlacedLine& line : lines) {
        // Only a label underlines a marked character; it measures the line once more.
        if (line.accelerator >= 0)
            dc_.DrawLabel(line.text, wxRect(line.at, wxSize(line.width, line.height)), wxALIGN_LEFT | wxALIGN_TOP,
                          line.accelerator);
        else if (!line.text.empty())
            dc_.DrawText(line.text, line.at);
    }
}

void WxSurface::DrawControl(const draw::Control& control) {
    // An empty rectangle draws nothing, which also avoids a bitmap of zero size.
    if (control.rect.IsEmpty()) return;
    const bool tooLarge = control.rect.Width() > kMaxControlBitmapSide || control.rect.Height() > kMaxControlBitmapSide;
    if (controls_ == Controls::Native || tooLarge) {
        DrawNativeControl(dc_, window_, control);
        return;
    }
    // On paper: drawn at its size in pixels, then stretched onto the page.
    wxBitmap bitmap(control.rect.Width(), control.rect.Height());
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT)));
        memory.Clear();
        draw::Control atOrigin = control;
        atOrigin.rect = control.rect.Offset(-control.rect.left, -control.rect.top);
        DrawNativeControl(memory, window_, atOrigin);
    }
    dc_.DrawBitmap(bitmap, control.rect.left, control.rect.top);
}

void WxSurface::DrawTracker(const draw::Tracker& tracker) {
    const ViewRect& r = tracker.rect;
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(wxBrush(*wxBLACK, wxBRUSHSTYLE_BDIAGONAL_HATCH));
    // The four hatched strips surround the rectangle on its outside without overlapping one
    // another: the top and bottom strips span the width plus both corners, and the sides span only
    // the rectangle's height.
    const int b = tracker.border;
    dc_.DrawRectangle(r.left - b, r.top - b, r.Width() + 2 * b, b);
    dc_.DrawRectangle(r.left - b, r.bottom, r.Width() + 2 * b, b);
    dc_.DrawRectangle(r.left - b, r.top, b, r.Height());
    dc_.DrawRectangle(r.right, r.top, b, r.Height());
    // A dotted outline marks the rectangle itself; the handles are then filled solid black over
    // everything else.
    dc_.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc_.SetBrush(*wxTRANSPARENT_BRUSH);
    dc_.DrawRectangle(ToWxRect(r));
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(*wxBLACK_BRUSH);
    for (const ViewRect& handle : tracker.handles) dc_.DrawRectangle(ToWxRect(handle));
}

bool DrawPicture(std::optional<ViewSize> size, wxWindow& window, const std::function<DrawList(TextSurface&)>& draw,
                 wxBitmap& bitmap) {
    if (!size) return false;
    bitmap.Create(size->width, size->height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The draw callback gets the surface before the list is replayed, so it can measure its texts
    // in the picture's own context and fonts.
    WxSurface surface(dc, window);
    Replay(draw(surface), surface);
    return true;
}
