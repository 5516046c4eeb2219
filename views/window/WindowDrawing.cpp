/*
 * Turns model windows into drawing commands appended to a DrawList instead of painting them
 * directly; later commands paint over earlier ones. DrawWindowObject walks a window in pre-order,
 * together with its nested controls when grandchildren are shown. For each one, TypeDrawing emits
 * commands chosen by the window's type, then a red outline is added if the window is selected.
 * OrderForDrawing decides which children of the shown window come later and so cover others.
 * ControlFont lowers the view font's height until the letters are no wider than the dialog
 * letters. Between calls, the only kept state is the function-local statics.
 */
#include "views/window/WindowDrawing.h"

#include <algorithm>
#include <string>

#include "model/PreOrder.h"

namespace {

// Style bits that mean a title bar. A nested control with any of them is left out of its parent's
// walk unless the parent belongs to kAllChildrenBuilder.
constexpr std::uint32_t kCaptionBits = 0xC00000;
constexpr int kAllChildrenBuilder = 995;
// Bit of displayFlags. Without it the walk's predicate rejects every child.
constexpr int kShowGrandchildren = 8;

constexpr ViewPen kHighlightPen{ViewColour::System(kColourButtonHighlight)};
constexpr ViewPen kLightPen{ViewColour::System(kColourLight)};
constexpr ViewPen kShadowPen{ViewColour::System(kColourButtonShadow)};
constexpr ViewPen kDarkShadowPen{ViewColour::System(kColourDarkShadow)};
constexpr ViewColour kLinkBlue = ViewColour::Rgb(0, 0, 255);
constexpr ViewPen kLinkPen{kLinkBlue};
// Red, two pixels wide, so the outline stays visible over any control's own edges.
constexpr ViewPen kSelectionPen{ViewColour::Rgb(255, 0, 0), 2};
constexpr ViewColour kImageGreen = ViewColour::Rgb(22, 230, 0);
// The desktop dialogs' font: a 13-pixel cell, letters 6 pixels wide on average. Smaller texts
// could not be read.
constexpr int kDialogCellHeight = 13;
constexpr int kDialogLetterWidth = 6;
// Floor of ControlFont's search: height 8 is returned, unmeasured, when no height from 13 down to
// 9 fits.
constexpr int kSmallestFontHeight = 8;
// The sunken edge of fields is two pixels wide; a scroll bar's arrow is 17 pixels wide.
constexpr int kEdgeWidth = 2;
constexpr int kScrollArrowWidth = 17;

bool Contains(const std::vector<CWindowKav*>& list, const CWindowKav* window) {
    return std::find(list.begin(), list.end(), window) != list.end();
}

bool IsHtmlClass(const CWindowKav& window, const char* first, const char* second) {
    return window.GetClass() == first || window.GetClass() == second;
}

// Both sides are widened before the multiplication, so the product of two large sides cannot
// overflow int.
long long Area(const WindowRect& rect) {
    return static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

ViewRect ToView(const WindowRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Appends the drawing of one window at the rectangle r.
class TypeDrawing {
public:
    // The object holds references to the window, font and list, which must outlive it.
    // DrawWindowObject only ever uses it as a temporary, and the rectangle is copied.
    TypeDrawing(const CWindowKav& window, const ViewRect& r, const TextFont& font, DrawList& out)
        : window_(window), r_(r), font_(font), out_(out) {}

    void Draw() {
        // In every case the order of the pushes is the painting order. A table, for example, is
        // filled, named and lined, and only then edged, so the edge lies over the row lines.
        switch (window_.GetType()) {
            case kWndMain: return Window(kColourWindow, true, window_.HasCaption());
            case kWndChild: return Window(kColourButtonFace, false, window_.HasCaption());
            case kWndDialogBox: return Window(kColourButtonFace, true, window_.HasCaption());
            case kWndCustom:
                // Frames and areas of web pages never have a title bar.
                if (IsHtmlClass(window_, "html_frame", "html_rect")) return Window(kColourButtonHighlight, true, false);
                return Window(kColourLight, true, window_.HasCaption());
            case kWndStaticText:
                return InBitmap(kColourLight, [&] { out_.push_back(draw::Text{r_, window_.GetCaption(), font_}); });
            // Field-like types share one look: a window-colour fill, a sunken edge and the
            // window's name, drawn without a clip.
            case kWndInputField:
            case kWndListBox:
            case kWndListView:
                Fill(kColourWindow);
                SunkenEdge();
                return NameText();
            case kWndGroupBox: return InBitmap(kColourLight, [&] { RealControl(ControlKind::GroupBox, window_.GetCaption()); });
            case kWndPushButton:
                return InBitmap(kColourLight, [&] { RealControl(ControlKind::PushButton, window_.GetCaption()); });
            case kWndCheckBox: return InBitmap(kColourLight, [&] { RealControl(ControlKind::CheckBox, window_.GetCaption()); });
            case kWndRadioButton:
                return InBitmap(kColourLight, [&] { RealControl(ControlKind::RadioButton, window_.GetCaption()); });
            case kWndComboBox:
                Fill(kColourWindow);
                SunkenEdge();
                // The drop button is pushed after the edge, so it covers the edge's inner part at
                // the right end.
                out_.push_back(draw::Control{ControlKind::DropButton, DropButtonRect(), "", {}, font_});
                return NameText();
            case kWndTabControl:
                return InBitmap(kColourLight, [&] { RealControl(ControlKind::TabControl, window_.GetName(), {"", "", ""}); });
            case kWndToolBar:
                Fill(kColourButtonFace);
                out_.push_back(draw::Edge3D{r_, ViewColour::System(kColourButtonHighlight),
                                            ViewColour::System(kColourButtonShadow)});
                return;
            case kWndHeader:
                return InBitmap(kColourLight, [&] { RealControl(ControlKind::Header, "", {window_.GetName(), "", ""}); });
            case kWndTreeControl:
                return InBitmap(kColourLight, [&] {
                    RealControl(ControlKind::TreeControl, window_.GetName(), {"Item1", "Item2"});
                    // Inside the clip and after the control, so the tree's sunken edge lies over
                    // the control's own border.
                    SunkenEdge();
                });
            case kWndTable:
                Fill(kColourWindow);
                NameText();
                TableLines();
                return SunkenEdge();
            case kWndLink: return InBitmap(kColourButtonHighlight, [&] { Link(); });
            case kWndImage:
                return InBitmap(kColourLight, [&] {
                    out_.push_back(draw::Box{r_, kDarkShadowPen, kImageGreen});
                    out_.push_back(draw::Text{{r_.left + 3, r_.top + 3, r_.right, r_.bottom}, window_.GetName(), font_});
                });
            default: return;  // menu bars and menu items are the menu view's
        }
    }

private:
    void Fill(SystemColour colour) { out_.push_back(draw::Fill{r_, ViewColour::System(colour)}); }

    void NameText() {
        out_.push_back(draw::Text{{r_.left + 3, r_.top + 3, r_.right, r_.bottom}, window_.GetName(), font_});
    }

    // A top-level window: its background, its name, and its frame with or without title bar.
    void Window(SystemColour background, bool named, bool captioned) {
        Fill(background);
        if (named) NameText();
        WindowFrame(captioned);
    }

    void WindowFrame(bool captioned) {
        if (captioned) out_.push_back(draw::Control{ControlKind::CaptionFrame, r_, window_.GetCaption(), {}, font_});
        else out_.push_back(draw::Control{ControlKind::BorderFrame, r_, "", {}, font_});
    }

    void RealControl(ControlKind kind, const std::string& label, std::vector<std::string> items = {}) {
        out_.push_back(draw::Control{kind, r_, label, std::move(items), font_});
    }

    // Drawn as on a bitmap of the rectangle's size filled with the colour: nothing reaches
    // outside the rectangle.
    template <class Drawing>
    void InBitmap(SystemColour background, Drawing drawing) {
        // The empty Clip after the drawing closes the bracket opened here, so later windows are
        // not clipped to this rectangle.
        out_.push_back(draw::Clip{r_});
        Fill(background);
        drawing();
        out_.push_back(draw::Clip{});
    }

    // Inside the sunken edge at the right end, as wide as a scroll bar's arrow.
    ViewRect DropButtonRect() const {
        // A 17-pixel button inside the 2-pixel edge. For r = (10, 20, 110, 41) it gives (91, 22,
        // 108, 39).
        return {r_.right - kEdgeWidth - kScrollArrowWidth, r_.top + kEdgeWidth, r_.right - kEdgeWidth,
                r_.bottom - kEdgeWidth};
    }

    void SunkenEdge() {
        const ViewRect& r = r_;
        // The outer pair is shadow at top and left and highlight at bottom and right. The inner
        // pair is dark shadow and light, one pixel in. The light lower right against the dark
        // upper left makes the field look pressed in.
        out_.push_back(draw::Lines{{{r.left, r.bottom - 2}, {r.left, r.top}, {r.right - 1, r.top}}, kShadowPen});
        out_.push_back(draw::Lines{{{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1}},
                                   kHighlightPen});
        out_.push_back(draw::Lines{{{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}},
                                   kDarkShadowPen});
        out_.push_back(draw::Lines{{{r.right - 2, r.top + 1}, {r.right - 2, r.bottom - 2}, {r.left - 1, r.bottom - 2}},
                                   kLightPen});
    }

    // A column line down the middle and a row line every 15 pixels.
    void TableLines() {
        const ViewRect& r = r_;
        // For left 0, right 100 and height 50, the column is at x = 50, and 50 / 15 = 3 rows are
        // drawn at top + 15, 30 and 45.
        const int middle = (r.left + r.right) / 2;
        out_.push_back(draw::Lines{{{middle, r.top + 2}, {middle, r.bottom - 1}}, kDarkShadowPen});
        for (int k = 1; k <= r.Height() / 15; ++k)
            out_.push_back(draw::Lines{{{r.left + 2, r.top + 15 * k}, {r.right - 1, r.top + 15 * k}}, kDarkShadowPen});
    }

    void Link() {
        // HTML map areas and rectangles get only an unfilled blue box. Other links get a blue
        // caption underlined 14 pixels below the top, from left to right − 1.
        if (IsHtmlClass(window_, "html_area", "html_rect")) {
            out_.push_back(draw::Box{r_, kLinkPen, std::nullopt});
            return;
        }
        out_.push_back(draw::Text{r_, window_.GetCaption(), font_, kLinkBlue});
        out_.push_back(draw::Lines{{{r_.left, r_.top + 14}, {r_.left + r_.Width() - 1, r_.top + 14}}, kLinkPen});
    }

    const CWindowKav& window_;
    const ViewRect r_;
    const TextFont& font_;
    DrawList& out_;
};

}  // namespace

const TextFont& ViewFont() {
    // Built once; callers may keep the returned reference.
    static const TextFont font{"Microsoft Sans Serif", 14, 400};
    return font;
}

TextFont ControlFont(const TextSurface& surface) {
    // 52 letters, so the average is met when the measured width is at most 6 × 52 = 312.
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    TextFont font = ViewFont();
    // The search tries 13 down to 9 and stops at the first height that fits. For example, 330
    // pixels measured at 13 is too wide; if 12 then measures 305, the result is 12.
    for (font.height = kDialogCellHeight; font.height > kSmallestFontHeight; --font.height)
        if (surface.Measure(letters, font, 0).width <= kDialogLetterWidth * static_cast<int>(letters.size())) break;
    return font;
}

void DrawWindowObject(const CWindowKav& window, const WindowDrawingScope& scope, DrawList& out) {
    // From a list, as controls may nest deeper than the stack.
    const auto drawnInsideParent = [&scope](const CWindowKav& child) {
        const CWindowKav& parent = *child.GetParent();
        return (scope.displayFlags & kShowGrandchildren) && &parent != scope.layout.GetWindow() &&
               (!(child.GetStyle() & kCaptionBits) || parent.GetGuiID() == kAllChildrenBuilder);
    };
    // Parents come before their children, so nested controls are drawn over the container they sit
    // in.
    for (const CWindowKav* each : PreOrder(window, drawnInsideParent)) {
        const ViewRect r = scope.layout.GetViewRect(each);
        TypeDrawing(*each, r, scope.font, out).Draw();
        // Pushed after the window's own commands, so the outline lies on top of them.
        if (Contains(scope.selection, each))
            out.push_back(draw::Lines{{{r.left, r.top + 1},
                                       {r.right - 1, r.top + 1},
                                       {r.right - 1, r.bottom - 1},
                                       {r.left + 1, r.bottom - 1},
                                       {r.left + 1, r.top}},
                                      kSelectionPen});
    }
}

std::vector<CWindowKav*> OrderForDrawing(const CWindowKav& displayed, const std::vector<CWindowKav*>& selection,
                                         const CWindowKav* picked) {
    // Built by insertion: each child goes before the first entry it must not follow, or at the
    // end.
    std::vector<CWindowKav*> order;
    for (CWindowKav* c : displayed.GetChildren()) {
        if (c->GetType() == kWndMenu || c->GetType() == kWndMenuItem) continue;
        const bool cSelected = Contains(selection, c);
        auto place = order.begin();
        for (; place != order.end(); ++place) {
            const CWindowKav* e = *place;
            const ViewRect i = Intersection(ToView(c->GetRect()), ToView(e->GetRect()));
            // Identical rectangles also match this test first, so a later child with the same
            // rectangle keeps its place after the earlier one.
            if (i == ToView(c->GetRect())) continue;  // c lies inside e
            if (i == ToView(e->GetRect())) break;     // e lies inside c
            const bool eSelected = Contains(selection, e);
            // The picked child always goes later. A selected child passes an unselected one.
            // Otherwise, unless e is picked, or is selected while c is not, c goes later when the
            // two do not overlap or c is no larger. With overlapping unselected areas of 400 and
            // 1000, the 400 one goes later and is drawn over the larger.
            const bool cGoesLater = c == picked || (cSelected && !eSelected) ||
                                    (e != picked && (!eSelected || cSelected) &&
                                     (i.IsEmpty() || Area(c->GetRect()) <= Area(e->GetRect())));
            if (!cGoesLater) break;
        }
        order.insert(place, c);
    }
    return order;
}
