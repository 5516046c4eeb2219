/*
 * Prints a menu as diagrams and then as text on paged output. For each popup among the top-level
 * items, PrintPopupTree draws its caption and then its drop-downs as boxes, one column per depth,
 * with lines from each popup row to its sub-menu. After the diagrams, a CTransitionPrinter lists
 * every item's caption and transitions. y_ and page_ hold the output position that every step
 * advances. Drawing happens only when Printing holds for the page, and DrawJoin checks
 * pageToPrint_, so the same pass both lays out and draws. A diagram that would cross a page
 * boundary is first run by a measuring copy and, if needed, moved to the next page.
 */
#include "views/print/MenuPrinter.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "model/PreOrder.h"
#include "model/TransitionKav.h"
#include "model/windows/MenuWindows.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kTransitionsLine = 49196;
constexpr int kNoTransitionsLine = 49195;
// Space above and below the rule drawn after each top-level item.
constexpr int kRowGap = 10;
// Distance between parallel join lines; a column's margin is this times its number of sub-menus,
// so three sub-menus need 12.
constexpr int kJoinStep = 4;

const TextFont kFont{"Arial", 14, 400};
constexpr ViewColour kCaptionBlue = ViewColour::Rgb(20, 0, 150);
constexpr ViewColour kBoxGrey = ViewColour::Rgb(200, 200, 200);
constexpr ViewColour kLightEdge = ViewColour::Rgb(240, 240, 240);
constexpr ViewColour kDarkEdge = ViewColour::Rgb(160, 160, 160);

const CMenuItemKav* AsItem(const CWindowKav* window) {
    // Null windows and windows of other types give null, and every caller skips those.
    return window && window->GetType() == kWndMenuItem ? static_cast<const CMenuItemKav*>(window) : nullptr;
}

bool IsPopupItem(const CWindowKav& window) {
    const CMenuItemKav* item = AsItem(&window);
    return item && item->IsPopup();
}

// The item's caption and, for a plain item, its transitions; a popup's items follow it.
void PrintItemLines(CTransitionPrinter& printer, const CMenuItemKav& item, int level) {
    printer.OutputLine(item.GetCaption(), level, true, CTransitionPrinter::kUnderlined);
    // Popups list their items separately and separators have no transitions, so both stop after
    // the caption.
    if (item.IsPopup() || item.IsSeparator()) return;
    if (item.GetTransitions().empty()) {
        printer.OutputLine(LoadMessage(kNoTransitionsLine), level + 1, true, CTransitionPrinter::kItalic);
        return;
    }
    printer.OutputLine(LoadMessage(kTransitionsLine), level + 1, true, CTransitionPrinter::kNormal);
    // Numbering restarts at 1 for each item.
    int number = 1;
    for (const CTransitionKav* transition : item.GetTransitions())
        printer.PrintTransition(*transition, number++, "", level + 1);
}

}  // namespace

CMenuPrinter::CMenuPrinter(int y, int page, const ViewRect& area, int pageToPrint, TextSurface& surface,
                           const CConditionList& metaConditions)
    : y_(y), page_(page), area_(area), pageToPrint_(pageToPrint), surface_(surface), metaConditions_(metaConditions) {}

int CMenuPrinter::TextHeight(const std::string& text) const { return surface_.Measure(text, kFont, 0).height; }

void CMenuPrinter::PrintMenu(const CMenuKav& menu) {
    // The rule follows every menu item, popup or not; non-items add nothing.
    for (const CWindowKav* window : menu.GetChildren()) {
        const CMenuItemKav* item = AsItem(window);
        if (!item) continue;
        if (item->IsPopup()) PrintPopupTree(*item);
        y_ += kRowGap;
        if (Printing(page_)) surface_.Draw(draw::Lines{{{area_.left, y_}, {area_.right, y_}}, ViewPen{kBlack}});
        y_ += kRowGap;
    }
    // The transition printer starts at the position the diagrams reached, and its final position
    // is copied back so that later output continues below it.
    CTransitionPrinter printer(y_, page_, area_, pageToPrint_, surface_, metaConditions_);
    printer.SetIndent(30);
    for (const CWindowKav* window : menu.GetChildren())
        if (const CMenuItemKav* item = AsItem(window)) PrintItemTransitions(printer, *item, 0);
    y_ = printer.GetPosition().y;
    page_ = printer.GetPosition().page;
}

// Each item below a popup one level further in.
void CMenuPrinter::PrintItemTransitions(CTransitionPrinter& printer, const CMenuItemKav& item, int level) const {
    // level goes up by one when a popup's children are taken, and the second callback takes it
    // back down by one, so each popup's items print one level further in.
    VisitHierarchy<const CWindowKav>(
        item,
        [&](const CWindowKav& window) {
            const CMenuItemKav* entry = AsItem(&window);
            if (!entry) return Visit::NoChildren;
            PrintItemLines(printer, *entry, level);
            if (!entry->IsPopup()) return Visit::NoChildren;
            ++level;
            return Visit::Children;
        },
        [&](const CWindowKav&) {
            --level;
            return true;
        });
}

// ---- One top-level drop-down

void CMenuPrinter::PrintPopupTree(const CMenuItemKav& popup) {
    // The block moves to a new page rather than cross a page boundary.
    if (!measuring_ && y_ != area_.top) {
        // The copy prints page 0, for which DrawJoin draws nothing, and measuring_ stops it from
        // making a trial of its own. The check is skipped at the top of a page, where moving would
        // not help.
        CMenuPrinter trial(y_, page_, area_, 0, surface_, metaConditions_);
        trial.measuring_ = true;
        trial.PrintPopupTree(popup);
        // The trial ended on another page, so the whole diagram starts at the top of the next
        // page.
        if (trial.page_ != page_) {
            y_ = area_.top;
            ++page_;
        }
    }
    PrintCaption(popup);
    // Fills columns_ with the popup's items at depth 0 and each nested popup's items one column
    // deeper.
    BuildColumns(popup.GetChildren(), 0);
    int x = area_.left;
    int band = 0;
    int bandY = y_;
    int bandPage = page_;
    const ColumnInfo* previous = nullptr;
    // Every menu is measured before the column is placed, so its width fits its widest menu and
    // its sub-menu count sums all its menus.
    for (ColumnInfo& column : columns_) {
        for (MenuInfo& menu : column.menus) {
            MeasureMenu(menu);
            column.width = std::max(column.width, menu.width);
            column.subMenuCount += menu.subMenuCount;
        }
        const int margin = kJoinStep * column.subMenuCount;
        // The column wraps to a new band when it would reach the right edge, except when it is the
        // first in its band. The band starts below y_, as PlaceColumn left it, and is indented by
        // the margin for routed joins. For example, three sub-menus give a margin of 12, so the
        // band starts at left + 32.
        if (x + column.width + margin >= area_.right && x != area_.left) {
            ++band;
            bandY = y_ + margin + 10;
            bandPage = page_;
            x = area_.left + margin + 20;
        }
        column.x = x;
        column.band = band;
        x += column.width + 20;
        PlaceColumn(column, bandY, bandPage);
        // Joins the rows of the column to its left with their sub-menus in this one.
        if (previous) JoinColumns(*previous, column, bandY);
        previous = &column;
    }
    // Cleared so that the next popup's diagram starts with no columns.
    columns_.clear();
}

void CMenuPrinter::PrintCaption(const CMenuItemKav& popup) {
    // The blue box is 4 larger than the text each way and the text is inset by 2; y_ advances even
    // on pages that are not printed.
    const ViewSize size = surface_.Measure(popup.GetCaption(), kFont, 0);
    if (Printing(page_)) {
        surface_.Draw(draw::Fill{{area_.left, y_, area_.left + size.width + 4, y_ + size.height + 4}, kCaptionBlue});
        surface_.Draw(draw::Text({area_.left + 2, y_ + 2, area_.left + 2 + size.width, y_ + 2 + size.height},
                                 popup.GetCaption(), kFont, kWhite, kTextLeft | kTextNoPrefix));
    }
    y_ += size.height + 4;
}

// A column for each depth of drop-downs, each column's menus in the order of a walk that takes
// a menu before its sub-menus.
CMenuPrinter::MenuInfo* CMenuPrinter::BuildColumns(const std::vector<CWindowKav*>& items, std::size_t depth) {
    // Where the menu of each popup met goes: the slot of its row in the menu above, and its column.
    std::unordered_map<const CWindowKav*, std::pair<MenuInfo**, std::size_t>> slots;
    // Adds a menu for rows to the given column, growing columns_ as needed. Each popup row gets a
    // slot where its sub-menu will be stored and the column one further right.
    const auto addMenu = [&](const std::vector<CWindowKav*>& rows, std::size_t column) {
        if (columns_.size() <= column) columns_.resize(column + 1);
        MenuInfo& menu = columns_[column].menus.emplace_back();
        menu.items = &rows;
        // One entry per row, left null or 0 for rows that are not popups.
        menu.subMenus.assign(rows.size(), nullptr);
        menu.rowCentres.assign(rows.size(), 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i] || !IsPopupItem(*rows[i])) continue;
            slots.emplace(rows[i], std::pair{&menu.subMenus[i], column + 1});
            ++menu.subMenuCount;
        }
        return &menu;
    };
    // The top menu goes in the column for depth.
    MenuInfo* top = addMenu(items, depth);
    for (const CWindowKav* window : items) {
        if (!window || !IsPopupItem(*window)) continue;
        // PreOrder reaches a popup before its descendants, so each popup's slot was already
        // recorded when its parent's menu was added.
        for (const CWindowKav* popup : PreOrder(*window, IsPopupItem)) {
            const auto [slot, column] = slots.at(popup);
            *slot = addMenu(popup->GetChildren(), column);
        }
    }
    return top;
}

// Recomputes the size from zero. A separator adds 10, a caption row its text height plus 4, and
// the width allows 22 beyond the widest caption. A popup's centre is the middle of its row
// measured from the menu top: after one 20-high row, a 20-high popup row has its centre at 30.
void CMenuPrinter::MeasureMenu(MenuInfo& menu) const {
    menu.width = 0;
    menu.height = 0;
    for (std::size_t i = 0; i < menu.items->size(); ++i) {
        const CMenuItemKav* item = AsItem((*menu.items)[i]);
        if (!item) continue;
        if (item->IsSeparator()) {
            menu.height += 10;
            continue;
        }
        const ViewSize size = surface_.Measure(item->GetCaption(), kFont, 0);
        menu.width = std::max(menu.width, size.width + 22);
        if (item->IsPopup()) menu.rowCentres[i] = (size.height + 4) / 2 + menu.height;
        menu.height += size.height + 4;
    }
}

// Stacks the column's menus 10 apart from the band's start; a menu that would pass the bottom goes
// to the next page, 10 below the top. The end moves y_ forward on a later page, raises it on the
// same page and leaves it alone when the column ended on an earlier page.
void CMenuPrinter::PlaceColumn(ColumnInfo& column, int startY, int startPage) {
    int y = startY;
    int page = startPage;
    for (MenuInfo& menu : column.menus) {
        if (y + menu.height > area_.bottom) {
            ++page;
            y = area_.top + 10;
        }
        menu.x = column.x;
        menu.y = y;
        menu.page = page;
        if (Printing(page)) DrawMenuBox(menu);
        y += menu.height + 10;
    }
    if (page > page_) {
        page_ = page;
        y_ = y;
    } else if (page == page_) {
        y_ = std::max(y_, y);
    }
}

// Rows advance exactly as in MeasureMenu, so the join lines meet the rows at rowCentres.
void CMenuPrinter::DrawMenuBox(const MenuInfo& menu) {
    const ViewRect box{menu.x, menu.y, menu.x + menu.width, menu.y + menu.height};
    surface_.Draw(draw::Fill{box, kBoxGrey});
    surface_.Draw(draw::Edge3D{box, kLightEdge, kDarkEdge});
    int row = menu.y;
    for (const CWindowKav* window : *menu.items) {
        const CMenuItemKav* item = AsItem(window);
        if (!item) continue;
        if (item->IsSeparator()) {
            surface_.Draw(draw::Edge3D{{menu.x + 2, row + 4, box.right - 2, row + 6}, kDarkEdge, kLightEdge});
            row += 10;
            continue;
        }
        const ViewSize size = surface_.Measure(item->GetCaption(), kFont, 0);
        surface_.Draw(draw::Text({menu.x + 2, row + 2, menu.x + 2 + size.width, row + 2 + size.height},
                                 item->GetCaption(), kFont, kBlack, kTextLeft | kTextNoPrefix));
        if (item->IsPopup()) {
            // The arrow is right-aligned inside the box's 2-unit inset.
            const ViewSize arrow = surface_.Measure(">", kFont, 0);
            surface_.Draw(draw::Text({box.right - 2 - arrow.width, row + 2, box.right - 2, row + 2 + arrow.height}, ">",
                                     kFont, kBlack, kTextLeft | kTextNoPrefix));
        }
        row += size.height + 4;
    }
}

// ---- Joining lines

void CMenuPrinter::JoinColumns(const ColumnInfo& parents, const ColumnInfo& column, int bandY) {
    int routed = 0;
    const int margin = kJoinStep * column.subMenuCount;
    for (const MenuInfo& parent : parents.menus) {
        for (std::size_t i = 0; i < parent.subMenus.size(); ++i) {
            const MenuInfo* sub = parent.subMenus[i];
            if (!sub) continue;
            const int entryY = parent.y + parent.rowCentres[i];
            const ViewPoint entry{parent.x + parent.width, entryY};
            const ViewPoint target{sub->x, sub->y + 9};
            if (parents.band == column.band) {
                // The first two points lie on the parent's page and the target on the sub-menu's.
                DrawJoin({entry, {parent.x + parents.width, entryY}, target}, 2, parent.page, sub->page);
                continue;
            }
            const int inset = kJoinStep * routed++;
            const int right = area_.right - 1 - inset;
            const int bandLine = bandY - 10 - inset;
            const int leftMargin = area_.left + margin - inset;
            DrawJoin({entry, {right, entryY}, {right, bandLine}, {leftMargin, bandLine}, {leftMargin, target.y}, target},
                     2, parent.page, sub->page);
        }
    }
}

// Points before firstOnSubPage lie on the parent's page, the rest on the sub-menu's.
void CMenuPrinter::DrawJoin(std::vector<ViewPoint> points, std::size_t firstOnSubPage, int parentPage, int subPage) {
    // Nothing is drawn when no page is printed or the printed page lies outside the pages the join
    // spans.
    if (pageToPrint_ <= 0 || pageToPrint_ < parentPage || pageToPrint_ > subPage) return;
    const int height = area_.Height();
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].y -= (pageToPrint_ - (i < firstOnSubPage ? parentPage : subPage)) * height;
    surface_.Draw(draw::Lines{std::move(points), ViewPen{kBlack}});
}
