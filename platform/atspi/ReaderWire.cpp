/*
 * Encodes window trees and web pages as decimal numbers, each ended by a blank, and as texts
 * prefixed by their length and a colon, then decodes them field by field in the same order. The
 * reading side rebuilds items in the order they were written and requires each Add to return the
 * handle the writer used, so both sides name things alike. Every reference that is read is bounded
 * to a range of handles that exist by then.
 */
#include "platform/atspi/ReaderWire.h"

#include <charconv>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Bounds of int held as 64-bit values, so a field's range is checked before it is narrowed.
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kWordMax = std::numeric_limits<std::uint32_t>::max();

// A number that is a handle of what is already there, or 0.
bool Handle(WireReader& in, std::uintptr_t& handle, std::size_t last) {
    // With last set to the handle being read minus one, only earlier items can be named: for
    // window 5, a parent of 0 to 4 is taken. Callers that must refuse 0 check it themselves.
    std::int64_t value = 0;
    if (!in.Number(value, 0, static_cast<std::int64_t>(last))) return false;
    handle = static_cast<std::uintptr_t>(value);
    return true;
}

// The narrowing readers take a number only in their target's range, so the casts cannot wrap.
bool Int(WireReader& in, int& value) {
    std::int64_t number = 0;
    if (!in.Number(number, kIntMin, kIntMax)) return false;
    value = static_cast<int>(number);
    return true;
}

bool Word(WireReader& in, std::uint32_t& value) {
    std::int64_t number = 0;
    if (!in.Number(number, 0, kWordMax)) return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool Flag(WireReader& in, bool& value) {
    std::int64_t number = 0;
    if (!in.Number(number, 0, 1)) return false;
    value = number == 1;
    return true;
}

// Writes the count, then for each item its text, state, id and sub-menu handle, in the order
// ReadMenu reads them.
void WriteMenu(const WindowTreeSource& source, MenuHandle menu, int count, WireWriter& out) {
    out.Number(count);
    for (int i = 0; i < count; ++i) {
        out.Text(source.GetMenuString(menu, i));
        out.Number(source.GetMenuState(menu, i));
        out.Number(source.GetMenuItemId(menu, i));
        out.Number(static_cast<std::int64_t>(source.GetSubMenu(menu, i)));
    }
}

// A sub-menu was read before the menu that holds it, so menus cannot hold each other in a ring.
bool ReadMenu(WireReader& in, MenuHandle handle, WindowTreeSource& source) {
    std::size_t count = 0;
    if (!in.Count(count)) return false;
    // Count has bounded count by the bytes left, so this vector cannot outgrow the data.
    std::vector<TreeMenuItem> items(count);
    for (TreeMenuItem& item : items) {
        // A sub-menu must have a smaller handle than its menu: menu 3 may hold 1 or 2, and menu 1
        // only 0.
        if (!in.Text(item.text) || !Word(in, item.state) || !Int(in, item.id) || !Handle(in, item.subMenu, handle - 1)) {
            return false;
        }
    }
    // The handle AddMenu gives must be the writer's, or the menus that windows name later would be
    // other menus.
    return source.AddMenu(std::move(items)) == handle;
}

// parentNumber is the parent's place in the written order, 0 for a top window, not a handle of the
// source.
void WriteWindow(const WindowTreeSource& source, WindowHandle window, std::int64_t parentNumber, WireWriter& out) {
    const TreeWindow& data = source.Window(window);
    out.Number(parentNumber);
    out.Text(data.className);
    out.Text(data.text);
    for (const int side : {data.rect.left, data.rect.top, data.rect.right, data.rect.bottom}) out.Number(side);
    out.Number(data.controlId);
    out.Number(data.style);
    out.Number(data.exStyle);
    // A flag, then the role or 0, so having no role is told apart from having role 0.
    out.Number(data.role.has_value());
    out.Number(data.role.value_or(0));
    out.Number(static_cast<std::int64_t>(data.childRoles.size()));
    for (const auto& [child, role] : data.childRoles) {
        out.Number(child);
        out.Number(role);
    }
    out.Number(static_cast<std::int64_t>(data.menu));
}

bool ReadWindow(WireReader& in, WindowHandle handle, std::size_t menus, WindowTreeSource& source) {
    WindowHandle parent = 0;
    TreeWindow window;
    bool hasRole = false;
    int role = 0;
    std::size_t childRoles = 0;
    if (!Handle(in, parent, handle - 1) || !in.Text(window.className) || !in.Text(window.text) ||
        !Int(in, window.rect.left) || !Int(in, window.rect.top) || !Int(in, window.rect.right) ||
        !Int(in, window.rect.bottom) || !Int(in, window.controlId) || !Word(in, window.style) ||
        !Word(in, window.exStyle) || !Flag(in, hasRole) || !Int(in, role) || !in.Count(childRoles)) {
        return false;
    }
    // The 0 written for a missing role is dropped here.
    if (hasRole) window.role = role;
    for (std::size_t i = 0; i < childRoles; ++i) {
        int child = 0, childRole = 0;
        if (!Int(in, child) || !Int(in, childRole)) return false;
        window.childRoles[child] = childRole;
    }
    // The menu is 0 or one read before the windows; the window is kept only when Add gives it the
    // handle its place in the stream implies.
    return Handle(in, window.menu, menus) && source.Add(std::move(window), parent) == handle;
}

void WriteElement(const HtmlTreeSource& pages, HtmlElement element, HtmlDocument document, bool extraImage,
                  WireWriter& out) {
    const TreeElement& data = pages.Element(element);
    out.Number(static_cast<std::int64_t>(document));
    out.Number(static_cast<std::int64_t>(pages.GetParentElement(element)));
    out.Text(data.tag);
    for (const int value : {data.offsets.left, data.offsets.top, data.offsets.width, data.offsets.height}) out.Number(value);
    out.Number(static_cast<std::int64_t>(data.offsetParent));
    out.Number(data.visible);
    out.Number(data.multiple);
    for (const std::string* text : {&data.innerText, &data.href, &data.value, &data.name, &data.inputType, &data.alt,
                                    &data.fileName, &data.useMap, &data.group}) {
        out.Text(*text);
    }
    out.Number(static_cast<std::int64_t>(data.frameDocument));
    out.Number(static_cast<std::int64_t>(data.areas.size()));
    for (const HtmlElement area : data.areas) out.Number(static_cast<std::int64_t>(area));
    out.Number(extraImage);
}

// References only go back to what was read before (an offset parent, a parent element) or, for
// a frame's document, forward to a later document: no walk over them can go round in a ring.
bool ReadElement(WireReader& in, HtmlElement handle, const PageCounts& total, HtmlTreeSource& pages) {
    HtmlDocument document = 0;
    HtmlElement parent = 0;
    TreeElement element;
    std::size_t areas = 0;
    bool extraImage = false;
    // The document must be nonzero and may be one sent in this same reply; the parent and the
    // offset parent must be 0 or earlier elements.
    if (!Handle(in, document, total.documents) || document == 0 || !Handle(in, parent, handle - 1) ||
        !in.Text(element.tag) || !Int(in, element.offsets.left) || !Int(in, element.offsets.top) ||
        !Int(in, element.offsets.width) || !Int(in, element.offsets.height) ||
        !Handle(in, element.offsetParent, handle - 1) || !Flag(in, element.visible) || !Flag(in, element.multiple)) {
        return false;
    }
    for (std::string* text : {&element.innerText, &element.href, &element.value, &element.name, &element.inputType,
                              &element.alt, &element.fileName, &element.useMap, &element.group}) {
        if (!in.Text(*text)) return false;
    }
    if (!Handle(in, element.frameDocument, total.documents) ||
        (element.frameDocument != 0 && element.frameDocument <= document) || !in.Count(areas)) {
        return false;
    }
    element.areas.resize(areas);
    for (HtmlElement& area : element.areas) {
        // Areas may name any element up to the last one this reply brings, but never 0.
        if (!Handle(in, area, total.elements) || area == 0) return false;
    }
    if (!Flag(in, extraImage) || pages.Add(document, std::move(element), parent) != handle) return false;
    // AddImage runs after Add, once the handle it marks exists.
    if (extraImage) pages.AddImage(document, handle);
    return true;
}

}  // namespace

void WireWriter::Number(std::int64_t value) {
    data_ += std::to_string(value);
    data_ += ' ';
}

// The length says where the text ends, so the text may hold blanks or colons: "ab c" is written as
// 4:ab c.
void WireWriter::Text(std::string_view text) {
    data_ += std::to_string(text.size());
    data_ += ':';
    data_ += text;
}

bool WireReader::Number(std::int64_t& value, std::int64_t min, std::int64_t max) {
    const char* begin = data_.data() + position_;
    const char* end = data_.data() + data_.size();
    std::int64_t number = 0;
    const auto [next, error] = std::from_chars(begin, end, number);
    // A number is taken only when a blank follows it and it lies in range. With min 0 and max 10,
    // "12 " is refused; on any refusal the position stays where it was, so nothing is consumed.
    if (error != std::errc() || next == end || *next != ' ' || number < min || number > max) return false;
    value = number;
    position_ = static_cast<std::size_t>(next - data_.data()) + 1;
    return true;
}

bool WireReader::Text(std::string& text) {
    const char* begin = data_.data() + position_;
    const char* end = data_.data() + data_.size();
    std::size_t length = 0;
    const auto [next, error] = std::from_chars(begin, end, length);
    if (error != std::errc() || next == end || *next != ':') return false;
    const std::size_t start = static_cast<std::size_t>(next - data_.data()) + 1;
    // start is at most the size because a colon was found before the end, so the subtraction
    // cannot wrap; for "5:ab", two bytes remain and a length of 5 is refused.
    if (length > data_.size() - start) return false;
    text.assign(data_.substr(start, length));
    position_ = start + length;
    return true;
}

bool WireReader::Count(std::size_t& count) {
    std::int64_t number = 0;
    // Each counted item takes at least one more byte, so a count above the bytes left can never be
    // met; it is refused before anyone sizes a container by it.
    if (!Number(number, 0, static_cast<std::int64_t>(data_.size() - position_))) return false;
    count = static_cast<std::size_t>(number);
    return true;
}

void WriteWindowTree(const WindowTreeSource& source, WireWriter& out) {
    // Menus keep their handles: they go in the order they were added.
    MenuHandle menus = 0;
    while (source.GetMenuItemCount(menus + 1) >= 0) ++menus;
    out.Number(static_cast<std::int64_t>(menus));
    for (MenuHandle menu = 1; menu <= menus; ++menu) WriteMenu(source, menu, source.GetMenuItemCount(menu), out);

    // Windows go parents first and are numbered in that order, which the reading side's
    // handles follow.
    std::vector<std::pair<WindowHandle, std::int64_t>> order;
    // std::function lets the lambda call itself. A window's number is its 1-based place in order,
    // handed to its children as their parent: top A is 1, its child B is 2 with parent 1, B's
    // child C is 3 with parent 2, and A's next child D is 4 with parent 1.
    const std::function<void(WindowHandle, std::int64_t)> walk = [&](WindowHandle window, std::int64_t parent) {
        order.emplace_back(window, parent);
        const auto number = static_cast<std::int64_t>(order.size());
        for (WindowHandle child = source.GetFirstChild(window); child; child = source.GetNextSibling(child)) {
            walk(child, number);
        }
    };
    for (const WindowHandle top : source.GetTopWindows()) walk(top, 0);
    out.Number(static_cast<std::int64_t>(order.size()));
    for (const auto& [window, parent] : order) WriteWindow(source, window, parent, out);
}

bool ReadWindowTree(WireReader& in, WindowTreeSource& source) {
    std::size_t menus = 0;
    if (!in.Count(menus)) return false;
    // Menus come first, since ReadWindow bounds each window's menu by their count.
    for (MenuHandle menu = 1; menu <= menus; ++menu) {
        if (!ReadMenu(in, menu, source)) return false;
    }
    std::size_t windows = 0;
    if (!in.Count(windows)) return false;
    for (WindowHandle window = 1; window <= windows; ++window) {
        if (!ReadWindow(in, window, menus, source)) return false;
    }
    return true;
}

void WriteWindowsReply(WindowRead read, const WindowTreeSource& source, WireWriter& out) {
    out.Number(static_cast<int>(read));
    WriteWindowTree(source, out);
}

bool ReadWindowsReply(WireReader& in, WindowRead& read, WindowTreeSource& source) {
    std::int64_t result = 0;
    if (!in.Number(result, static_cast<int>(WindowRead::Done), static_cast<int>(WindowRead::Stopped)) ||
        !ReadWindowTree(in, source)) {
        return false;
    }
    read = static_cast<WindowRead>(result);
    // read is set even when false comes back; a read that was not done is accepted only when it
    // brought no top windows.
    return read == WindowRead::Done || source.GetTopWindows().empty();
}

PageCounts CountPages(const HtmlTreeSource& pages) { return {pages.GetDocumentCount(), pages.GetElementCount()}; }

void WritePagesSince(const HtmlTreeSource& pages, const PageCounts& since, WireWriter& out) {
    const PageCounts now = CountPages(pages);
    // The counts the writer starts from go first, so the reading side can refuse data meant for a
    // source holding other pages.
    out.Number(static_cast<std::int64_t>(since.documents));
    out.Number(static_cast<std::int64_t>(since.elements));
    out.Number(static_cast<std::int64_t>(now.documents - since.documents));
    for (HtmlDocument document = since.documents + 1; document <= now.documents; ++document) {
        out.Text(pages.GetTitle(document));
        out.Text(pages.GetUrl(document));
    }
    // Which document each new element is in, and which of them are images without the tag.
    const std::size_t added = now.elements - since.elements;
    std::vector<HtmlDocument> documentOf(added, 0);
    std::vector<bool> extraImage(added, false);
    // Every document is walked, since a new element may sit in an older document. New element h
    // goes at index h - since.elements - 1, so with 10 elements before, element 12 is at index 1.
    for (HtmlDocument document = 1; document <= now.documents; ++document) {
        for (const HtmlElement element : pages.GetAllElements(document)) {
            if (element > since.elements) documentOf[element - since.elements - 1] = document;
        }
        for (const HtmlElement image : pages.GetImages(document)) {
            // Listed images with a tag other than IMG are flagged, so the reading side adds them
            // with AddImage too.
            if (image > since.elements && pages.GetTagName(image) != "IMG") extraImage[image - since.elements - 1] = true;
        }
    }
    out.Number(static_cast<std::int64_t>(added));
    for (std::size_t i = 0; i < added; ++i) WriteElement(pages, since.elements + 1 + i, documentOf[i], extraImage[i], out);
}

bool ReadPagesSince(WireReader& in, HtmlTreeSource& pages) {
    const PageCounts before = CountPages(pages);
    std::int64_t documentsBefore = 0, elementsBefore = 0;
    std::size_t documents = 0;
    // A source whose counts differ from the writer's starting counts is refused.
    if (!in.Number(documentsBefore, 0, kIntMax) || !in.Number(elementsBefore, 0, kIntMax) ||
        PageCounts{static_cast<std::size_t>(documentsBefore), static_cast<std::size_t>(elementsBefore)} != before ||
        !in.Count(documents)) {
        return false;
    }
    for (std::size_t i = 0; i < documents; ++i) {
        std::string title, url;
        if (!in.Text(title) || !in.Text(url)) return false;
        pages.AddDocument(std::move(title), std::move(url));
    }
    std::size_t elements = 0;
    if (!in.Count(elements)) return false;
    // total bounds the forward references, frame documents and areas, to what this reply brings.
    const PageCounts total{before.documents + documents, before.elements + elements};
    for (HtmlElement element = before.elements + 1; element <= total.elements; ++element) {
        if (!ReadElement(in, element, total, pages)) return false;
    }
    return true;
}
