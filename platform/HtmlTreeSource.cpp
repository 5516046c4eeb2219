/*
 * Keeps documents and elements in vectors whose handles are index plus one, so 0 stays free for
 * none and at() throws on unknown handles. Add links each element under its parent or the
 * document's roots, and into its element and image lists. Page corners are cached and rebuilt when
 * elements change.
 */
#include "platform/HtmlTreeSource.h"

#include <utility>

#include "platform/Coordinates.h"

// The handle is the count after the push, so the first document is 1.
HtmlDocument HtmlTreeSource::AddDocument(std::string title, std::string url) {
    documents_.push_back({.title = std::move(title), .url = std::move(url), .roots = {}, .all = {}, .images = {}});
    return documents_.size();
}

HtmlElement HtmlTreeSource::Add(HtmlDocument document, TreeElement element, HtmlElement parent) {
    const bool image = element.tag == "IMG";
    elements_.push_back({.data = std::move(element), .parent = parent, .children = {}, .broken = false});
    const HtmlElement handle = elements_.size();
    DocumentNode& node = documents_.at(document - 1);
    (parent ? elements_.at(parent - 1).children : node.roots).push_back(handle);
    node.all.push_back(handle);
    if (image) node.images.push_back(handle);
    return handle;
}

// A missing item is a 0 with no node. Without a parent it joins only the document's element list,
// never its roots.
void HtmlTreeSource::AddBrokenItem(HtmlDocument document, HtmlElement parent, bool missing) {
    HtmlElement item = 0;
    if (!missing) {
        elements_.push_back({.data = {}, .parent = parent, .children = {}, .broken = true});
        item = elements_.size();
    }
    (parent ? elements_.at(parent - 1).children : documents_.at(document - 1).all).push_back(item);
}

void HtmlTreeSource::Clear() {
    elements_.clear();
    documents_.clear();
    browsers_.clear();
    pageCorners_.clear();
}

// Only the top window picks the browser. The document stays 0 on every result but Found.
BrowserLookup HtmlTreeSource::FindDocument(const BrowserWindow& window, HtmlDocument& document) {
    document = 0;
    if (browsers_.empty()) return BrowserLookup::NoBrowsers;
    const auto browser = browsers_.find(window.topWindow);
    if (browser == browsers_.end()) return BrowserLookup::NotReachable;
    document = browser->second;
    return document ? BrowserLookup::Found : BrowserLookup::NoDocument;
}

ClientPosition HtmlTreeSource::PageCorner(HtmlElement element) const {
    // A changed size means elements were added; then every cached corner is dropped.
    if (pageCorners_.size() != elements_.size()) pageCorners_.assign(elements_.size(), std::nullopt);
    // Up to the first offset parent whose corner is known; a chain that runs in a circle stops
    // when it has met more elements than there are.
    std::vector<HtmlElement> chain;
    HtmlElement above = element;
    while (above && !pageCorners_[above - 1] && chain.size() <= elements_.size()) {
        chain.push_back(above);
        above = Data(above).offsetParent;
    }
    ClientPosition corner = above && pageCorners_[above - 1] ? *pageCorners_[above - 1] : ClientPosition{};
    // Topmost first, each element adds its offsets to its offset parent's corner, starting at (0,
    // 0) when no known corner ended the walk: offsets (10, 20) then (5, 5) give corners (10, 20)
    // and (15, 25).
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ElementOffsets& offsets = Data(*it).offsets;
        corner = {CoordinateSum(corner.left, offsets.left), CoordinateSum(corner.top, offsets.top)};
        pageCorners_[*it - 1] = corner;
    }
    return *pageCorners_[element - 1];
}

ElementOffsets HtmlTreeSource::GetPageBox(HtmlElement element) const {
    const ClientPosition corner = PageCorner(element);
    const ElementOffsets& offsets = Data(element).offsets;
    return {corner.left, corner.top, offsets.width, offsets.height};
}

ClientPosition HtmlTreeSource::GetClientPosition(HtmlElement element) const { return PageCorner(element); }

// Depth first without recursion: pages may nest deeper than the stack reaches.
HtmlElement HtmlTreeSource::LastAtPoint(const std::vector<HtmlElement>& elements, int x, int y) const {
    HtmlElement found = 0;
    // A stack of sibling lists with the next index to visit; an element is tested before its
    // children, so the last match in document order wins.
    std::vector<std::pair<const std::vector<HtmlElement>*, std::size_t>> levels{{&elements, 0}};
    while (!levels.empty()) {
        auto& [siblings, next] = levels.back();
        if (next == siblings->size()) {
            levels.pop_back();
            continue;
        }
        const HtmlElement element = (*siblings)[next++];
        if (!element || At(element).broken) continue;
        const ElementOffsets box = GetPageBox(element);
        // Half-open box: left 10 and width 5 take x from 10 to 14. A hidden element never matches,
        // yet its children are still searched.
        if (Data(element).visible && x >= box.left && x - box.left < box.width && y >= box.top &&
            y - box.top < box.height) {
            found = element;
        }
        // Children may lie outside their parent's box.
        levels.emplace_back(&At(element).children, 0);
    }
    return found;
}

HtmlElement HtmlTreeSource::ElementFromPoint(HtmlDocument document, int x, int y) const {
    return LastAtPoint(Document(document).roots, x, y);
}

std::string HtmlTreeSource::GetText(HtmlElement element, ElementText text) const {
    const TreeElement& data = Data(element);
    switch (text) {
    case ElementText::InnerText: return data.innerText;
    case ElementText::Href: return data.href;
    case ElementText::Value: return data.value;
    case ElementText::Name: return data.name;
    case ElementText::InputType: return data.inputType;
    case ElementText::Alt: return data.alt;
    case ElementText::FileName: return data.fileName;
    case ElementText::UseMap: return data.useMap;
    case ElementText::Group: return data.group;
    }
    // Only a value outside the enumerators reaches this empty text.
    return {};
}
