#pragma once
// The views' surface on a wx device context: the screen, a bitmap or a printer page. Controls
// take the desktop's look from the native renderer; on paper they are drawn into a bitmap of
// their size first, which the page's scale stretches.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/window.h>

#include "views/drawing/TextSurface.h"

wxColour ToWxColour(const ViewColour& colour);
wxFont ToWxFont(const TextFont& font);
wxRect ToWxRect(const ViewRect& rect);

// A line of a text where it lands on the context, without the "&" that marks its underlined
// character.
struct PlacedLine {
    wxString text;
    wxPoint at;
    int width = 0;
    int height = 0;
    int accelerator = -1;  // the underlined character's index, or -1
};

// A surface serves one drawing (a paint, a picture, a page): it keeps the fonts it made and the
// widths it measured until it goes, so that a text measured to break it into lines is not
// measured again to place and draw it.
class WxSurface : public TextSurface {
public:
    enum class Controls { Native, ThroughBitmaps };

    // The window is the one whose look the renderer follows. The context's scale at this
    // moment counts as 72 units per inch for SetUnitsPerInch.
    WxSurface(wxDC& dc, wxWindow& window, Controls controls = Controls::Native);

    ViewSize Measure(const std::string& text, const TextFont& font, int wrapWidth) const override;
    void Draw(const DrawPrimitive& primitive) override;
    void SetUnitsPerInch(int unitsPerInch) override;

    // The lines of the text and where they land; the context takes the text's font.
    std::vector<PlacedLine> PlaceText(const draw::Text& text);

private:
    // A font of the drawing, made once, with what was measured in it at the context's scale.
    struct KnownFont {
        explicit KnownFont(const TextFont& description) : description(description), font(ToWxFont(description)) {}
        void Forget() {
            charHeight = lineHeight = -1;
            widths.clear();
        }

        TextFont description;
        wxFont font;
        int charHeight = -1;  // the height of a drawn line
        int lineHeight = -1;  // the height of a measured line
        std::unordered_map<std::string, int> widths;  // by the line's text
    };
    // The font, now the context's. A drawing uses a few fonts, each for many texts.
    KnownFont& UseFont(const TextFont& font) const;
    int WidthOf(KnownFont& font, const std::string& line) const;

    void DrawText(const draw::Text& text);
    void DrawControl(const draw::Control& control);
    void DrawTracker(const draw::Tracker& tracker);
    void SetClip(const ViewRect& rect);

    wxDC& dc_;
    wxWindow& window_;
    Controls controls_;
    double pointScaleX_;
    double pointScaleY_;
    bool clipped_ = false;
    mutable std::vector<std::unique_ptr<KnownFont>> fonts_;
    // The context's scale, as device units of 65536 logical ones, that the widths were measured at.
    mutable wxSize measuredAt_;
};

// A view's whole drawing on white in a new bitmap of the size, its controls in the window's
// look; false, and the bitmap untouched, without a size.
bool DrawPicture(std::optional<ViewSize> size, wxWindow& window, const std::function<DrawList(TextSurface&)>& draw,
                 wxBitmap& bitmap);
