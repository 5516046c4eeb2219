/*
 * Keeps the tab items, lays them out and tracks the selection, leaving measuring and painting to
 * its window. SetClientSize and every add or delete recompute each tab's x and width, and the
 * rectangle queries build on those values: tab, text, icon and caption rectangles, and the caption
 * cut to fit. Every change of the selection, by key, click or program, goes through SetCurSel,
 * which notifies the parent before and after.
 */
#include "shell/controls/XTabCtrl.h"

#include <algorithm>

// Only the two edge bits are kept, so a style of 4 becomes 0 and then top; with both bits set the
// tabs count as top, since TabsAtTop tests the top bit.
CXTabCtrl::CXTabCtrl(int style) : style_(style & (kTabsTop | kTabsBottom)) {
    if (!style_) style_ = kTabsTop;
}

void CXTabCtrl::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    RecalcLayout();
}

int CXTabCtrl::AddItem(const std::string& caption, std::uintptr_t data, bool hasIcon) {
    auto item = std::make_unique<CTabItem>();
    item->caption = caption;
    item->data = data;
    item->hasIcon = hasIcon;
    items_.push_back(std::move(item));
    RecalcLayout();
    return GetItemCount() - 1;
}

int CXTabCtrl::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount()) return 0;
    items_.erase(items_.begin() + index);
    RecalcLayout();
    return 1;
}

const CXTabCtrl::CTabItem* CXTabCtrl::GetItem(int index) const {
    return index >= 0 && index < GetItemCount() ? items_[index].get() : nullptr;
}

// An index of -1 gives the whole strip's width.
int CXTabCtrl::GetItemWidth(int index) const {
    if (const CTabItem* item = GetItem(index)) return item->width;
    int sum = 0;
    for (const auto& item : items_) sum += item->width;
    return sum;
}

// OnSelChanging runs before selected_ changes, so GetCurSel still returns the old tab there (-1
// before the first selection).
void CXTabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount()) return;
    if (parent_) parent_->SelectionChanging();
    OnSelChanging(selected_, index);
    selected_ = index;
    if (parent_) parent_->SelectionChanged();
}

// With an icon and a caption 40 wide: 3 + 16 + 6 + 40 = 65; with no icon and an empty caption the
// floor gives 11.
int CXTabCtrl::CalcWidth(const CTabItem& item) const {
    const int iconPart = item.hasIcon ? kMargin + kIconSize : 0;
    return std::max(kMargin + 8, iconPart + 2 * kMargin + TextWidth(item.caption));
}

// The 1 is the strip's left edge, where RecalcLayout places the first tab.
int CXTabCtrl::GetNeededWidth() const {
    int width = 1;
    for (const auto& item : items_) width += CalcWidth(*item);
    return width;
}

// When the natural widths do not fit, every tab gets an even share instead.
void CXTabCtrl::RecalcLayout() {
    if (GetNeededWidth() > clientWidth_) {
        FitItems(clientWidth_);
        return;
    }
    int x = 1;
    for (auto& item : items_) {
        item->width = CalcWidth(*item);
        item->x = x;
        x += item->width;
    }
}

// 100 pixels over 3 tabs gives 33, 33 and 34: the last tab takes the remainder of the division.
void CXTabCtrl::FitItems(int availableWidth) {
    if (items_.empty()) return;
    const int count = GetItemCount();
    const int share = availableWidth / count;
    int x = 1;
    for (int i = 0; i < count; ++i) {
        items_[i]->width = i + 1 < count ? share : availableWidth - share * (count - 1);
        items_[i]->x = x;
        x += items_[i]->width;
    }
}

PixelRect CXTabCtrl::GetRect(int index) const {
    const CTabItem* item = GetItem(index);
    if (!item) return {};
    // Tabs at the bottom leave one pixel below them: with a height of 200 the strip covers 175 to
    // 199.
    const int top = TabsAtTop() ? 0 : clientHeight_ - GetItemHeight() - 1;
    return {item->x, top, item->x + item->width, top + GetItemHeight()};
}

PixelRect CXTabCtrl::GetPageRect() const {
    // With a client area of 300 by 200 and tabs at the top this yields 2, 24, 298, 198.
    PixelRect rect{2, 2, clientWidth_ - 2, clientHeight_ - 2};
    if (TabsAtTop()) rect.top += GetItemHeight();
    else rect.bottom -= GetItemHeight();
    // A strip smaller than its borders has an empty page.
    rect.right = std::max(rect.left, rect.right);
    rect.bottom = std::max(rect.top, rect.bottom);
    return rect;
}

int CXTabCtrl::HitTest(int x, int y) const {
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetRect(i).Contains(x, y)) return i;
    return -1;
}

PixelRect CXTabCtrl::GetTextRect(int index) const {
    PixelRect rect = GetRect(index);
    rect.left += kMargin;
    rect.right -= kMargin;
    // The shift moves both edges, so the height stays the same.
    if (index != selected_) {
        rect.top += 2;
        rect.bottom += 2;
    }
    return rect;
}

PixelRect CXTabCtrl::GetIconRect(const PixelRect& textRect) const {
    if (textRect.Width() < kIconSize + 1) return {};
    // In a 22-high text rectangle the icon starts 3 below its top.
    const int top = textRect.top + (textRect.Height() - kIconSize) / 2;
    return {textRect.left, top, textRect.left + kIconSize, top + kIconSize};
}

std::string CXTabCtrl::FitCaption(const std::string& caption, int width) const {
    // Without a measure every width is 0, so the caption comes back whole.
    if (TextWidth(caption) <= width) return caption;
    // Shorter and shorter beginnings with "...", down to one character.
    for (std::size_t keep = caption.size(); keep-- > 1;) {
        const std::string shortened = caption.substr(0, keep) + "...";
        if (TextWidth(shortened) <= width) return shortened;
    }
    // Even one character with "..." is too wide: "..." loses characters from its end.
    std::string text = caption.substr(0, 1) + "...";
    while (!text.empty() && TextWidth(text) > width) text.pop_back();
    return text;
}

PixelRect CXTabCtrl::GetCaptionRect(int index) const {
    PixelRect rect = GetTextRect(index);
    const CTabItem* item = GetItem(index);
    const PixelRect icon = GetIconRect(rect);
    // kMargin / 2 is 1, so the caption starts one pixel right of the icon.
    if (item && item->hasIcon && icon.Width() > 0) rect.left = icon.right + kMargin / 2;
    return rect;
}

std::string CXTabCtrl::GetShownCaption(int index) const {
    const CTabItem* item = GetItem(index);
    return item ? FitCaption(item->caption, GetCaptionRect(index).Width()) : std::string();
}

// Selections wrap: with 4 tabs, Right from the last goes to 0, and Left with no selection (-1)
// goes to the last.
TabKeyEffect CXTabCtrl::OnKey(TabKey key, bool ctrl, bool shift) {
    if (items_.empty()) return TabKeyEffect::None;
    const int last = GetItemCount() - 1;
    int target = -1;
    TabKeyEffect effect = TabKeyEffect::Selection;
    if (key == TabKey::Tab) {
        if (ctrl) target = shift ? (selected_ <= 0 ? last : selected_ - 1) : (selected_ >= last ? 0 : selected_ + 1);
        else effect = shift ? TabKeyEffect::FocusPreviousStop : TabKeyEffect::FocusNextStop;
    } else {
        // Ctrl or Shift with any other key returns before the parent hears of it.
        if (ctrl || shift) return TabKeyEffect::None;
        switch (key) {
            case TabKey::Left: target = selected_ <= 0 ? last : selected_ - 1; break;
            case TabKey::Right: target = selected_ >= last ? 0 : selected_ + 1; break;
            case TabKey::Home: target = 0; break;
            case TabKey::End: target = last; break;
            // Up and Down reach this case and move the focus into the page.
            default: effect = TabKeyEffect::FocusFirstChild; break;
        }
    }
    // The parent hears the key before the selection changes.
    if (parent_) parent_->KeyDown(key);
    if (effect == TabKeyEffect::Selection) SetCurSel(target);
    return effect;
}

// Clicking the selected tab still sends both selection notifications; a miss sends nothing.
void CXTabCtrl::OnLeftButtonDown(int x, int y) {
    const int hit = HitTest(x, y);
    if (hit < 0) return;
    SetCurSel(hit);
    if (parent_) parent_->Clicked();
}
