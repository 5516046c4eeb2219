/*
 * Prints the window view: the picture scaled to fit the page, a numbered label on each arrow, and
 * a text listing of the transitions below. PrintDialogPage first fits the view's extent, then
 * computes the scale. On page 1 it replays Paint at a scaled units-per-inch, overlays the labels
 * and rules a line under the picture. CTransitionPrinter then lists the transitions, starting just
 * below that line. Labels number every arrow in order, while the listing counts only arrows that
 * have a transition.
 */
#include "views/window/DialogViewPrint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "platform/Format.h"
#include "resources/MessageCatalogue.h"
#include "views/print/PrintPage.h"
#include "views/print/TransitionPrinter.h"
#include "views/window/DialogView.h"

namespace {

// Message id of the footer format, which takes the page number.
constexpr int kPageFooter = 49156;
constexpr int kPointsPerInch = 72;

const TextFont& LabelFont() {
    // Built once on the first call and shared by every later call.
    static const TextFont font{"Arial", 10, 400};
    return font;
}

// The label's box centred on the place, grown by the margin on each side.
ViewRect LabelBox(ViewPoint place, ViewSize text, int margin) {
    // Uses integer halving. For example, place (100,50), a 20x10 text and margin 2 give
    // (90,45,110,55), grown to (88,43,112,57).
    const int left = place.x - text.width / 2, top = place.y - text.height / 2;
    return ViewRect{left, top, left + text.width, top + text.height}.Inflated(margin, margin);
}

// Along the loop's top segment from its middle outward, alternately right and left, the first
// place whose label meets no kept label; the last place tried when none is free.
ViewPoint PlaceOnLoop(const CCorner& corner, ViewSize text, const std::vector<ViewRect>& kept) {
    // Points 1 and 2 of the four-point corner bound the top segment, and every place is set at
    // point 1's height.
    const ViewPoint a = corner.GetPoint(1), b = corner.GetPoint(2);
    const int low = std::min(a.x, b.x), high = std::max(a.x, b.x);
    const int middle = (a.x + b.x) / 2;
    ViewPoint place{middle, a.y};
    // Step 0 tries the middle twice. With middle 50, low 40 and high 60, the order is 50, 50, 51,
    // 49, 52, 48, up to 60 and 40.
    for (int step = 0; middle + step <= high || middle - step >= low; ++step) {
        for (const int x : {middle + step, middle - step}) {
            if (x < low || x > high) continue;
            place = {x, a.y};
            const ViewRect box = LabelBox(place, text, 2);
            if (std::none_of(kept.begin(), kept.end(), [&](const ViewRect& k) { return !Intersection(box, k).IsEmpty(); }))
                return place;
        }
    }
    return place;
}

}  // namespace

void DrawTransitionLabels(const CDialogView& view, TextSurface& surface) {
    std::vector<ViewRect> kept;
    int number = 1;
    for (const auto& arrow : view.Arrows().GetArrows()) {
        const std::string label = std::to_string(number++);
        const ViewSize text = surface.Measure(label, LabelFont(), 0);
        ViewPoint place;
        // A four-point corner is placed along its loop. Any other arrow is labelled halfway
        // between its start and outline point 3.
        if (arrow->corner && arrow->corner->GetPoints().size() == 4) {
            place = PlaceOnLoop(*arrow->corner, text, kept);
        } else {
            const ViewPoint start = arrow->shape.GetStart(), fourth = arrow->shape.GetOutline()[3];
            place = {(start.x + fourth.x) / 2, (start.y + fourth.y) / 2};
        }
        const ViewRect box = LabelBox(place, text, 1);
        surface.Draw(draw::Box{box, ViewPen{kBlack}, kWhite});
        surface.Draw(draw::Text{box, label, LabelFont(), kBlack, kTextCenter | kTextVCenter | kTextSingleLine});
        // Kept boxes are grown by one more unit, so later labels keep a gap from this one.
        kept.push_back(box.Inflated(1, 1));
    }
}

int PrintDialogPage(CDialogView& view, TextSurface& surface, const ViewRect& page, int pageNumber) {
    view.FitExtentToDrawing(surface);
    // The picture shrinks to the page's width, then to its height.
    double scale = 1.0;
    int height = view.GetScrollExtent().height;
    const int width = view.GetScrollExtent().width;
    // For example, an extent of 1000x800 on a 500x600 page gives scale 2 and height 400. Since 400
    // fits within 600, there is no further shrink.
    if (page.Width() < width) {
        scale = static_cast<double>(width) / page.Width();
        height = static_cast<int>(height / scale);
    }
    if (page.Height() < height) {
        const double further = static_cast<double>(height) / page.Height();
        scale *= further;
        height = static_cast<int>(height / further);
    }
    if (pageNumber == 1) {
        // Units per inch is the scale times 72, rounded, so the picture shrinks by the scale. It
        // is reset to 72 before the rule and the text.
        surface.SetUnitsPerInch(static_cast<int>(scale * kPointsPerInch + 0.5));
        Replay(view.Paint(surface, true), surface);
        DrawTransitionLabels(view, surface);
        surface.SetUnitsPerInch(kPointsPerInch);
        surface.Draw(draw::Lines{{{page.left, height}, {page.right, height}}, ViewPen{kBlack}});
    }

    const ViewRect textRect = page.Inflated(-30, -30);
    // The listing starts 10 units below the picture's scaled height. The page the printer ends on
    // is returned.
    CTransitionPrinter printer(height + 10, 1, textRect, pageNumber, surface, CurrentApplication->GetMetaConditions());
    printer.OutputLine("Transitions:", 0, true, CTransitionPrinter::kItalic);
    int number = 1;
    for (const auto& arrow : view.Arrows().GetArrows())
        if (arrow->transition) printer.PrintTransition(*arrow->transition, number++, arrow->source->GetName(), 0);
    // A footer is drawn only for positive page numbers.
    if (pageNumber > 0) DrawPageFooter(surface, textRect, Fmt(LoadMessage(kPageFooter), pageNumber));
    return printer.GetPosition().page;
}
