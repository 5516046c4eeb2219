#include "platform/atspi/AtspiHtmlSource.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Coordinates.h"
#include "platform/TextUtil.h"
#include "platform/atspi/AtspiObjects.h"
#include "platform/atspi/HtmlInputType.h"

namespace {

bool Holds(const ScreenRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// An object without extents says nothing about where its children lie.
bool MayHold(const ScreenRect& r, int x, int y) { return r.right <= r.left || r.bottom <= r.top || Holds(r, x, y); }

std::string Attribute(GHashTable* attributes, const char* name) {
    const auto* value = attributes ? static_cast<const gchar*>(g_hash_table_lookup(attributes, name)) : nullptr;
    return value ? value : "";
}

std::string DocumentAttribute(AtspiAccessible* document, const char* name) {
    AtspiRef<AtspiDocument> interface(atspi_accessible_get_document_iface(document));
    if (!interface.get()) return {};
    std::string key = name;
    return TakeAtspiString(atspi_document_get_document_attribute_value(interface.get(), key.data(), nullptr));
}

// The address a link, an area or an image leads to.
std::string HyperlinkUri(AtspiAccessible* accessible) {
    AtspiRef<AtspiHyperlink> link(atspi_accessible_get_hyperlink(accessible));
    return link.get() ? TakeAtspiString(atspi_hyperlink_get_uri(link.get(), 0, nullptr)) : "";
}

// An image's alternative text: WebKit gives it as the image's description, Firefox, Chromium (and
// WebKit for an image map, which has no image interface) as its name. A browser that describes an
// image itself where the page's text says little (Chromium) says so by a role description and adds
// its own last sentence to the name.
std::string ImageText(AtspiAccessible* accessible, const std::string& name, bool describedByBrowser) {
    AtspiRef<AtspiImage> image(atspi_accessible_get_image_iface(accessible));
    const std::string description =
        image.get() ? TakeAtspiString(atspi_image_get_image_description(image.get(), nullptr)) : "";
    if (!description.empty()) return description;
    if (!describedByBrowser) return name;
    const std::size_t pageTextEnd = name.rfind(". ");
    return pageTextEnd == std::string::npos ? "" : name.substr(0, pageTextEnd);
}

// The text a push button shows, if the bus gives one (Firefox does for each, WebKit for a file
// field only).
std::optional<std::string> ShownText(AtspiAccessible* accessible) {
    AtspiRef<AtspiText> text(atspi_accessible_get_text_iface(accessible));
    if (!text.get()) return std::nullopt;
    return TakeAtspiString(atspi_text_get_text(text.get(), 0, -1, nullptr));
}

// What a search below an object makes of an object it meets.
enum class Met { Skip, LookBelow, Found };

// The first object below the object, depth first, that the judge finds, with a reference. Without
// recursion: a program may nest its objects deeper than the stack reaches. Each object met is
// held by the visits until they end.
AtspiAccessible* FindBelow(AtspiAccessible* object, AtspiVisits& visits, const std::function<Met(AtspiAccessible*)>& judge) {
    struct Level {
        AtspiAccessible* accessible;
        int childCount;
        int next = 0;
    };
    std::vector<Level> levels{{object, AtspiChildCount(object)}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next >= level.childCount) {
            levels.pop_back();
            continue;
        }
        AtspiRef<AtspiAccessible> child(atspi_accessible_get_child_at_index(level.accessible, level.next++, nullptr));
        if (!child.get() || !visits.FirstVisit(child.get())) continue;
        switch (judge(child.get())) {
        case Met::Found: return static_cast<AtspiAccessible*>(g_object_ref(child.get()));
        case Met::LookBelow: levels.push_back({child.get(), AtspiChildCount(child.get())}); break;
        case Met::Skip: break;
        }
    }
    return nullptr;
}

// Reads documents with their elements into the tree.
class PageReader {
public:
    explicit PageReader(HtmlTreeSource& tree) : tree_(tree) {}

    // The document with the documents of its frames, however deep they nest.
    HtmlDocument ReadDocument(AtspiAccessible* accessible) {
        visits_.FirstVisit(accessible);
        const HtmlDocument document = StartDocument(accessible, "");
        ReadLevels();
        return document;
    }

private:
    // WebKit gives the title as the document's attribute; Firefox names the document by it.
    static std::string DocumentTitle(AtspiAccessible* document) {
        const std::string title = DocumentAttribute(document, "Title");
        return title.empty() ? AtspiName(document) : title;
    }

    // WebKit's attribute, else Firefox's.
    static std::string DocumentAddress(AtspiAccessible* document) {
        const std::string address = DocumentAttribute(document, "URI");
        return address.empty() ? DocumentAttribute(document, "DocURL") : address;
    }

    // An object whose children are being read: an element (none: the document) of its document with
    // the origin of its page and the name of the nearest named group around it (a fieldset by its
    // legend, a radio group by its label), which stands in for the name of its radio buttons.
    struct Level {
        AtspiAccessible* accessible;
        HtmlDocument document;
        HtmlElement element;
        ScreenRect origin;
        std::string group;
        int childCount;
        int next = 0;
    };

    // Adds the document, its elements to be read next. A frame's document takes the frame's
    // title, where it has one, as its own.
    HtmlDocument StartDocument(AtspiAccessible* accessible, const std::string& frameTitle) {
        const ScreenRect origin = AtspiExtents(accessible);
        const HtmlDocument document = tree_.AddDocument(frameTitle.empty() ? DocumentTitle(accessible) : frameTitle,
                                                        DocumentAddress(accessible));
        levels_.push_back({accessible, document, 0, origin, "", AtspiChildCount(accessible)});
        return document;
    }

    // Depth first without recursion: pages, and frames in them, may nest deeper than the stack
    // reaches. Each object met is held by the visits until the read ends.
    void ReadLevels() {
        while (!levels_.empty()) {
            Level& level = levels_.back();
            if (level.next == level.childCount) {
                CollectAreas(level.element);
                levels_.pop_back();
                continue;
            }
            AtspiRef<AtspiAccessible> child(atspi_accessible_get_child_at_index(level.accessible, level.next++, nullptr));
            if (!child.get() || !visits_.FirstVisit(child.get())) continue;
            if (AtspiRoleOf(child.get()) == ATSPI_ROLE_DOCUMENT_WEB) continue;
            // A frame's document goes on top of the levels: what the child needs is taken first.
            const HtmlDocument document = level.document;
            const HtmlElement parent = level.element;
            const ScreenRect origin = level.origin;
            std::string group = level.group;
            const HtmlElement element = ReadElement(child.get(), document, parent, origin, group);
            if (element) levels_.push_back({child.get(), document, element, origin, std::move(group), AtspiChildCount(child.get())});
        }
    }

    // The element's own data; its children are to be read unless it is 0 (a frame holds a
    // document of its own, which is read next). The group becomes the one around its children.
    HtmlElement ReadElement(AtspiAccessible* accessible, HtmlDocument document, HtmlElement parent,
                            const ScreenRect& origin, std::string& group) {
        const AtspiRole role = AtspiRoleOf(accessible);
        GHashTable* attributes = atspi_accessible_get_attributes(accessible, nullptr);
        const std::string tag = ToUpperText(Attribute(attributes, "tag"));
        const std::string id = Attribute(attributes, "id");
        const bool grouping = IsGrouping(tag, role, Attribute(attributes, "computed-role"), Attribute(attributes, "xml-roles"));
        const std::string source = Attribute(attributes, "src");
        // Chromium gives a form control its own HTML name.
        const std::string htmlName = Attribute(attributes, "html-input-name");
        const std::string nameFrom = Attribute(attributes, "name-from");
        const bool describedByBrowser = !Attribute(attributes, "roledescription").empty();
        if (attributes) g_hash_table_unref(attributes);
        // Firefox shows a SELECT's list as a child of the same tag: it is part of the SELECT.
        if (tag == "SELECT" && parent && tree_.GetTagName(parent) == "SELECT") return 0;
        // An image map: WebKit says so by its role, Firefox shows the image with its areas.
        const bool imageMap = role == ATSPI_ROLE_IMAGE_MAP || (tag == "IMG" && HoldsAreas(accessible));
        const std::string name = AtspiName(accessible);
        const ScreenRect r = AtspiExtents(accessible);
        AtspiRef<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));

        TreeElement element{.tag = imageMap ? "MAP" : tag,
                            .offsets = {CoordinateDifference(r.left, origin.left), CoordinateDifference(r.top, origin.top),
                                        CoordinateDifference(r.right, r.left), CoordinateDifference(r.bottom, r.top)},
                            .visible = atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING) != 0,
                            .multiple = atspi_state_set_contains(states.get(), ATSPI_STATE_MULTISELECTABLE) != 0,
                            .innerText = name,
                            .name = !htmlName.empty() ? htmlName : role == ATSPI_ROLE_RADIO_BUTTON ? group : id};
        if (role == ATSPI_ROLE_RADIO_BUTTON) element.group = group;
        const std::string address = tag == "A" || tag == "AREA" || tag == "INPUT" || tag == "IMG" ? HyperlinkUri(accessible) : "";
        if (tag == "A" || tag == "AREA") element.href = address;
        if (tag == "INPUT") {
            const bool mayShowText = role == ATSPI_ROLE_PUSH_BUTTON && address.empty();
            element.inputType = HtmlInputType({.role = role, .address = address, .name = name, .nameFrom = nameFrom,
                                               .shownText = mayShowText ? ShownText(accessible) : std::nullopt});
            if (role == ATSPI_ROLE_PUSH_BUTTON || role == ATSPI_ROLE_RADIO_BUTTON) element.value = name;
        }
        if (tag == "IMG") {
            element.alt = ImageText(accessible, name, describedByBrowser);
            // WebKit gives the image's address as its link, Firefox as an attribute; the link of
            // Firefox's image map is its first area's.
            const std::string image = source.empty() && !imageMap ? address : source;
            element.fileName = image.substr(image.find_last_of('/') + 1);
        }
        if (element.tag == "MAP") element.useMap = "#" + id;
        if (tag == "AREA" && parent && tree_.GetTagName(parent) == "MAP") PlaceArea(element, r, origin, parent);
        const bool frame = tag == "FRAME" || tag == "IFRAME";
        if (frame) {
            // The bus calls a frame by its title. Its name it shows only where the frame has no
            // title, as what it calls the frame's document when that is not the document's title
            // (WebKit).
            std::string documentName;
            element.frameDocument = StartFrameDocument(accessible, name, documentName);
            element.name = name.empty() ? documentName : "";
        }

        const HtmlElement handle = tree_.Add(document, std::move(element), parent);
        // The image map is both the image and its map.
        if (tree_.Element(handle).tag == "MAP") tree_.AddImage(document, handle);
        if (frame) return 0;
        if (grouping && !name.empty()) group = name;
        return handle;
    }

    // A group that stands for the name of the radio buttons in it: a fieldset, named by its
    // legend, or what the page calls a group or a radio group.
    static bool IsGrouping(const std::string& tag, AtspiRole role, const std::string& computedRole,
                           const std::string& xmlRoles) {
        const auto group = [](const std::string& pageRole) { return pageRole == "group" || pageRole == "radiogroup"; };
        return tag == "FIELDSET" || role == ATSPI_ROLE_GROUPING || group(computedRole) || group(xmlRoles);
    }

    // Firefox shows an image map as the image holding its areas.
    static bool HoldsAreas(AtspiAccessible* image) {
        if (AtspiChildCount(image) == 0) return false;
        AtspiRef<AtspiAccessible> first(atspi_accessible_get_child_at_index(image, 0, nullptr));
        if (!first.get()) return false;
        GHashTable* attributes = atspi_accessible_get_attributes(first.get(), nullptr);
        const bool area = EqualsNoCase(Attribute(attributes, "tag"), "area");
        if (attributes) g_hash_table_unref(attributes);
        return area;
    }

    // WebKit gives an area's place in its image, and never shows it: the area lies in its image
    // (its offset parent), and shows where the image does.
    void PlaceArea(TreeElement& area, const ScreenRect& r, const ScreenRect& origin, HtmlElement map) {
        const ElementOffsets image = tree_.GetOffsets(map);
        const int left = CoordinateDifference(r.left, origin.left), top = CoordinateDifference(r.top, origin.top);
        // A program that gives the place on the screen gives one inside the image.
        const bool onPage = left >= image.left && top >= image.top && left - image.left < image.width &&
                            top - image.top < image.height;
        area.offsets.left = onPage ? left - image.left : r.left;
        area.offsets.top = onPage ? top - image.top : r.top;
        area.offsetParent = map;
        area.visible = tree_.Element(map).visible;
    }

    // The areas of an image map are those of its children.
    void CollectAreas(HtmlElement element) {
        if (!element || tree_.Element(element).tag != "MAP") return;
        std::vector<HtmlElement> areas;
        for (const HtmlElement child : tree_.GetChildren(element)) {
            if (tree_.GetTagName(child) == "AREA") areas.push_back(child);
        }
        tree_.Element(element).areas = std::move(areas);
    }

    // The document a frame element of that title holds somewhere below it, to be read next. The
    // name the bus gives the document goes to documentName unless it is the document's title.
    HtmlDocument StartFrameDocument(AtspiAccessible* frame, const std::string& frameTitle, std::string& documentName) {
        const AtspiRef<AtspiAccessible> document(FindBelow(frame, visits_, [](AtspiAccessible* object) {
            return AtspiRoleOf(object) == ATSPI_ROLE_DOCUMENT_WEB ? Met::Found : Met::LookBelow;
        }));
        if (!document.get()) return 0;
        const std::string named = AtspiName(document.get());
        if (named != DocumentTitle(document.get())) documentName = named;
        return StartDocument(document.get(), frameTitle);
    }

    HtmlTreeSource& tree_;
    AtspiVisits visits_;
    std::vector<Level> levels_;
};

AtspiAccessible* FindTopWindow(AtspiAccessible* application, int x, int y) {
    for (int i = 0; i < AtspiChildCount(application); ++i) {
        AtspiAccessible* window = atspi_accessible_get_child_at_index(application, i, nullptr);
        if (window && HasAtspiState(window, ATSPI_STATE_SHOWING) && Holds(AtspiExtents(window), x, y)) return window;
        if (window) g_object_unref(window);
    }
    return nullptr;
}

// The outermost document below the object that shows at the point, with a reference.
AtspiAccessible* FindDocumentAt(AtspiAccessible* object, int x, int y, AtspiVisits& visits) {
    return FindBelow(object, visits, [x, y](AtspiAccessible* child) {
        if (!MayHold(AtspiExtents(child), x, y)) return Met::Skip;
        const AtspiRole role = AtspiRoleOf(child);
        if (role == ATSPI_ROLE_DOCUMENT_WEB) return HasAtspiState(child, ATSPI_STATE_SHOWING) ? Met::Found : Met::Skip;
        if (role == ATSPI_ROLE_MENU_BAR || HasAtspiState(child, ATSPI_STATE_MANAGES_DESCENDANTS)) return Met::Skip;
        return Met::LookBelow;
    });
}

}  // namespace

AtspiHtmlSource::~AtspiHtmlSource() { Forget(); }

bool AtspiHtmlSource::Connect() {
    atspi_init();
    AtspiRef<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop.get()) return false;
    GError* error = nullptr;
    atspi_accessible_get_child_count(desktop.get(), &error);
    if (!error) return true;
    g_error_free(error);
    return false;
}

void AtspiHtmlSource::Forget() {
    for (const auto& [accessible, document] : pages_) g_object_unref(accessible);
    pages_.clear();
    Clear();
}

BrowserLookup AtspiHtmlSource::FindDocument(const BrowserWindow& window, HtmlDocument& document) {
    document = 0;
    AtspiRef<AtspiAccessible> application(FindAtspiApplication(window.process));
    if (!application.get()) return BrowserLookup::NoBrowsers;
    AtspiRef<AtspiAccessible> topWindow(FindTopWindow(application.get(), window.screenX, window.screenY));
    if (!topWindow.get()) return BrowserLookup::NotReachable;
    AtspiVisits visits;
    AtspiAccessible* found = FindDocumentAt(topWindow.get(), window.screenX, window.screenY, visits);
    if (!found) return BrowserLookup::NoDocument;
    for (const auto& [accessible, page] : pages_) {
        if (accessible == found) {
            g_object_unref(found);
            document = page;
            return BrowserLookup::Found;
        }
    }
    document = PageReader(*this).ReadDocument(found);
    pages_.emplace_back(found, document);
    return BrowserLookup::Found;
}
