/*
 * Turns the elements of a browser page into model windows, either by probing for the one element
 * under a point or by capturing an element or a whole page with everything below it. CaptureAt
 * looks up the top window's document and picks a path. A probe calls CaptureElement without
 * capture and remembers what it found. A later capture replays the remembered document and
 * element, or CapturePage walks the whole document. The walk recurses through CaptureElementAt and
 * CaptureChildren with a depth counter and makes child rectangles parent-relative. CaptureDocument
 * ends by grouping radio buttons; captureLog_ and radioGroups_ are cleared when a capture starts.
 */
#include "capture/HtmlCapture.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "capture/GuiSpyDlg.h"
#include "model/WindowKav.h"
#include "platform/Coordinates.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"

namespace {

// Message numbers that FailWith and SetMessage store; each failure path below picks its own.
constexpr int kBrowserUnreachable = 44725, kNotReachable = 44726, kNoBrowsers = 41081, kNoDocument = 41082,
              kMissingItem = 41083, kItemNoElement = 41084, kMissingChild = 41119, kChildNoElement = 41120;
// Page and frame windows carry this class; children under them keep their page coordinates
// unchanged instead of being made relative.
constexpr const char* kFrameClass = "html_frame";
// Elements narrower or lower than this are passed through; for example, a 2×40 element makes no
// window of its own.
constexpr int kMinimumSize = 3;
constexpr int kTooDeep = 45842;

// Stores the message in the global buffer and yields the -1 failure code, so callers can return
// the call directly.
int FailWith(int messageId) {
    SetMessage(messageId);
    return -1;
}

// Upper-casing first makes the match case-insensitive, so "iframe" and "IFrame" both count; only
// elements with these tags can become windows.
bool IsRelevantTag(const std::string& tag) {
    static const char* const kTags[] = {"A", "BUTTON", "FRAME", "IFRAME", "IMG", "INPUT", "MAP", "SELECT", "TEXTAREA"};
    const std::string upper = ToUpperText(tag);
    for (const char* known : kTags) {
        if (upper == known) return true;
    }
    return false;
}

// Hands the window to the parent, or frees it when the parent refuses it.
void AttachOrDiscard(CWindowKav* parent, CWindowKav* child) {
    // Afterwards the child is either owned by the parent or deleted with its whole tree, so
    // callers must not use it after this call.
    if (!parent->AddChild(child)) CGuiSpyDlg::DeleteWindowTree(child);
}

}  // namespace

CHtmlCapture::CHtmlCapture(HtmlDocumentSource& documents, CFileKav* mainFile)
    : documents_(documents), mainFile_(mainFile) {}

// The remembered element is cleared before connecting, so a failed connect leaves nothing for a
// capture; connected_ then gates every CaptureAt.
void CHtmlCapture::InitBrowserInterface() {
    rememberedDocument_ = 0;
    rememberedElement_ = 0;
    connected_ = documents_.Connect();
    if (!connected_) GetInteraction().Inform(LoadMessage(kBrowserUnreachable), MessageIcon::None);
}

void CHtmlCapture::Forget() {
    documents_.Forget();
    rememberedDocument_ = 0;
    rememberedElement_ = 0;
}

void CHtmlCapture::Remember(HtmlDocument document, HtmlElement element) {
    rememberedDocument_ = document;
    rememberedElement_ = element;
}

int CHtmlCapture::CaptureAt(int x, int y, bool completePage, bool capture, const BrowserWindow& topWindow,
                            CWindowKav*& window, WindowRect& rect) {
    // Cleared first, so a failure leaves the out-parameter null unless a window was made.
    window = nullptr;
    if (capture) {
        // Only a capture resets the log and the radio labels; a probe leaves those of the last
        // capture in place.
        captureLog_.clear();
        radioGroups_.clear();
    }
    // Without a connection no browser can be counted.
    if (!connected_) return FailWith(kNoBrowsers);
    HtmlDocument document = 0;
    // Each outcome other than Found maps to its own failure message.
    switch (documents_.FindDocument(topWindow, document)) {
    case BrowserLookup::NoBrowsers: return FailWith(kNoBrowsers);
    case BrowserLookup::NotReachable: return FailWith(kNotReachable);
    case BrowserLookup::NoDocument: return FailWith(kNoDocument);
    case BrowserLookup::Found: break;
    }
    // A complete page ignores what the probe remembered and walks the document just found.
    if (completePage) return CapturePage(document, x, y, window);
    if (capture) {
        // Nothing has been probed yet, or Forget cleared it: the capture gives 0, which is not a
        // failure.
        if (!rememberedDocument_) return 0;
        // The probe found the page itself.
        if (!rememberedElement_) return CapturePage(rememberedDocument_, x, y, window);
        // A null window with no failure means the element's tag was skipped, and that is reported
        // as 0.
        if (CaptureElement(rememberedDocument_, rememberedElement_, x, y, nullptr, true, window, rect) == -1) return -1;
        return window ? 1 : 0;
    }
    // Probe: find the innermost element at the point, then report the window of its nearest
    // relevant ancestor.
    const HtmlElement element = documents_.ElementFromPoint(document, x, y);
    if (element && CaptureElement(document, element, x, y, nullptr, false, window, rect) == -1) return -1;
    // A point on the page's text, or on no element, finds the page itself.
    if (!window) {
        // Remembering element 0 makes the next capture take the whole page through CapturePage.
        Remember(document, 0);
        rect = {};
        window = NewBrowserMain(document);
    }
    return 1;
}

int CHtmlCapture::CapturePage(HtmlDocument document, int x, int y, CWindowKav*& window) {
    // If the document walk fails, the page window is deleted with everything already attached, so
    // the caller only receives a finished tree.
    CWindowKav* page = NewBrowserMain(document);
    if (CaptureDocument(document, x, y, page) != 1) {
        CGuiSpyDlg::DeleteWindowTree(page);
        return -1;
    }
    window = page;
    return 1;
}

int CHtmlCapture::CaptureElement(HtmlDocument document, HtmlElement element, int x, int y, CWindowKav* parent,
                                 bool capture, CWindowKav*& window, WindowRect& rect) {
    return CaptureElementAt(document, element, x, y, parent, capture, 0, window, rect);
}

int CHtmlCapture::CaptureElementAt(HtmlDocument document, HtmlElement element, int x, int y, CWindowKav* parent,
                                   bool capture, int depth, CWindowKav*& window, WindowRect& rect) {
    window = nullptr;
    if (!element) return 0;
    // Climbs to the first ancestor that is not ignored; for example, a SPAN inside an A resolves
    // to the A. relevant becomes 0 when no ancestor qualifies.
    HtmlElement relevant = element;
    while (relevant && IsIgnoredElement(relevant)) relevant = documents_.GetParentElement(relevant);
    CWindowKav* made = nullptr;
    // A capture makes windows only for the relevant elements themselves; the walk passes
    // through the others.
    if (relevant && (!capture || relevant == element)) {
        // Probing remembers the ancestor that was found, so a later capture starts from it.
        Remember(document, relevant);
        const int result = MakeElementWindow(document, relevant, element, x, y, capture, made, rect);
        // 0 (tag skipped) ends the walk at this element, and its descendants are dropped along
        // with it.
        if (result != 1) return result;
    }
    // A probe stops at one window and never walks descendants.
    if (!capture) {
        window = made;
        return 1;
    }
    // An element that makes no window passes its descendants to the given parent; with no parent
    // either, there is nowhere to attach them and the result is 0.
    CWindowKav* childParent = made ? made : parent;
    if (!childParent) return 0;
    if (CaptureChildren(document, element, depth, x, y, childParent) == -1) {
        // Deleting made also removes the descendant windows already attached to it.
        CGuiSpyDlg::DeleteWindowTree(made);
        return -1;
    }
    window = made;
    return 1;
}

int CHtmlCapture::CaptureChildren(HtmlDocument document, HtmlElement element, int depth, int x, int y,
                                  CWindowKav* parent) {
    const std::vector<HtmlElement> children = documents_.GetChildren(element);
    // The walk goes one call deeper per level: what lies too deep is left out, and said so.
    if (!children.empty() && depth + 1 >= kMaxElementDepth) {
        captureLog_.push_back(FormatMessageId(kTooDeep, kMaxElementDepth, ToUpperText(documents_.GetTagName(element))));
        return 1;
    }
    for (const HtmlElement child : children) {
        // A null child or one that is not an element aborts the whole capture; it is not skipped.
        if (!child) return FailWith(kMissingChild);
        if (!documents_.IsElement(child)) return FailWith(kChildNoElement);
        CWindowKav* window = nullptr;
        WindowRect rect;
        if (CaptureElementAt(document, child, x, y, parent, true, depth + 1, window, rect) == -1) return -1;
        if (!window) continue;
        // Child rectangles arrive in page coordinates. Under any window other than a page or frame
        // they are made relative: inner left 120 under outer left 100 becomes 20. This works
        // because the parent's own rectangle is still absolute until its caller's level makes it
        // relative.
        if (parent->GetClass() != kFrameClass) {
            const WindowRect& outer = parent->GetRect();
            const WindowRect& inner = window->GetRect();
            window->SetRect({inner.left - outer.left, inner.top - outer.top, inner.right - outer.left,
                             inner.bottom - outer.top});
        }
        AttachOrDiscard(parent, window);
    }
    return 1;
}

int CHtmlCapture::CaptureDocument(HtmlDocument document, int x, int y, CWindowKav* parent) {
    if (!document) return 0;
    // Only root elements start a walk; every descendant is reached through the walk from its root.
    for (const HtmlElement element : documents_.GetAllElements(document)) {
        if (!element) return FailWith(kMissingItem);
        if (!documents_.IsElement(element)) return FailWith(kItemNoElement);
        if (documents_.GetParentElement(element)) continue;
        CWindowKav* window = nullptr;
        WindowRect rect;
        if (CaptureElement(document, element, x, y, parent, true, window, rect) == -1) return -1;
        // Root windows keep page coordinates, because the parent here is a page or frame window.
        if (window) AttachOrDiscard(parent, window);
    }
    // Grouping runs once per document, after all its windows are attached, and sees only the
    // parent's direct children.
    GroupRadioButtons(parent);
    return 1;
}

void CHtmlCapture::GroupRadioButtons(CWindowKav* parent) const {
    struct Group {
        std::string name;
        WindowRect frame;
        // The label of the group round every radio button of the name, or none.
        std::optional<std::string> label;
    };
    std::vector<Group> groups;
    // Labels round radio buttons of more than one name caption none of them.
    std::map<std::string, std::string> namesByLabel;
    std::set<std::string> sharedLabels;
    for (const CWindowKav* child : parent->GetChildren()) {
        if (child->GetType() != kWndRadioButton) continue;
        const auto found = radioGroups_.find(child);
        // A radio button with no entry counts as having the empty label.
        const std::string label = found == radioGroups_.end() ? "" : found->second;
        // Records the first name seen under each label; a second, different name marks the label
        // as shared, for example a legend round radios named "size" and "color".
        if (const auto [named, added] = namesByLabel.emplace(label, child->GetTag()); !added && named->second != child->GetTag()) {
            sharedLabels.insert(label);
        }
        const WindowRect& r = child->GetRect();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.name == child->GetTag(); });
        if (group == groups.end()) {
            // Buttons are grouped by their tag, which holds the name attribute; the first button
            // of a name sets the frame and the label.
            groups.push_back({child->GetTag(), r, label});
            continue;
        }
        // A name whose buttons sit under different labels gets no label.
        if (group->label != label) group->label.reset();
        WindowRect& frame = group->frame;
        frame = {std::min(frame.left, r.left), std::min(frame.top, r.top), std::max(frame.right, r.right),
                 std::max(frame.bottom, r.bottom)};
    }
    for (const auto& [name, r, label] : groups) {
        // The caption falls back to the name when the label is missing, empty, or shared by
        // several names.
        const bool labelled = label && !label->empty() && !sharedLabels.contains(*label);
        CWindowKav* box = NewWindow(kWndGroupBox, "GROUP", "html_group", 0x10000007, labelled ? *label : name, "name");
        // The box reaches 7 beyond the union on the left, right and bottom and 12 above it; a
        // union of 100,50,200,90 gives 93,38,207,97.
        box->SetRect({r.left - 7, r.top - 12, r.right + 7, r.bottom + 7});
        AttachOrDiscard(parent, box);
    }
}

WindowRect CHtmlCapture::GetElementRect(HtmlElement element) const {
    const ElementOffsets box = documents_.GetPageBox(element);
    return {box.left, box.top, CoordinateSum(box.left, box.width), CoordinateSum(box.top, box.height)};
}

HtmlDocument CHtmlCapture::FindFrameDocument(HtmlDocument document, HtmlElement frame) const {
    return documents_.GetFrameDocument(document, frame);
}

HtmlElement CHtmlCapture::FindMapImage(HtmlDocument document, HtmlElement map) const {
    // Matches usemap equal to the map's name or to "#" plus it; for a map m, usemap "#m" matches.
    // The first matching image wins.
    const std::string name = documents_.GetText(map, ElementText::Name);
    for (const HtmlElement image : documents_.GetImages(document)) {
        const std::string useMap = documents_.GetText(image, ElementText::UseMap);
        // An image without a map uses none, also not a map without a name.
        if (!useMap.empty() && (useMap == name || useMap == "#" + name)) return image;
    }
    return 0;
}

bool CHtmlCapture::IsIgnoredElement(HtmlElement element) const {
    // Null elements, tags outside the list, and elements below the minimum width or height are
    // passed through.
    if (!element || !IsRelevantTag(documents_.GetTagName(element))) return true;
    const ElementOffsets box = documents_.GetOffsets(element);
    return box.width < kMinimumSize || box.height < kMinimumSize;
}
