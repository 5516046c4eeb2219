// The window that each kind of element becomes, with its caption, identification property and
// rectangle.
#include <initializer_list>

#include "capture/GuiSpyDlg.h"
#include "capture/HtmlCapture.h"
#include "model/windows/WindowTypes.h"
#include "platform/Coordinates.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

// Set when a frame's own document cannot be found.
constexpr int kNoDocument = 41082;
// Style words given to the windows, chosen per element kind in MakeElementWindow.
constexpr std::uint32_t kPlainStyle = 0x10000000, kTabStopStyle = 0x10010000, kCheckBoxStyle = 0x10010003,
                        kRadioButtonStyle = 0x10000009, kListBoxStyle = 0x10010002, kComboBoxStyle = 0x10010102,
                        kPageStyle = 0x10C80000;
// A SELECT element higher than this is a list, else a drop-down list.
constexpr int kComboBoxHeight = 30;

// A caption and the property that recognises the element by it.
struct Caption {
    std::string text;
    std::string property;
};

// The first candidate with a text; the last one's property when none has.
Caption FirstNonEmpty(std::initializer_list<Caption> candidates) {
    // Candidates are tried in order; value "", innertext "OK", name "b1" gives "OK" with property
    // innertext.
    for (const Caption& candidate : candidates) {
        if (!candidate.text.empty()) return candidate;
    }
    // When every text is empty, the caption is empty but the last candidate's property is kept, so
    // the window still names an attribute. Every call site passes a non-empty list, which end() -
    // 1 needs.
    return {"", (candidates.end() - 1)->property};
}

WindowRect MovedBy(const WindowRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// A check box or radio button reaches over its label, which the page shows beside it.
void WidenForLabel(WindowRect& rect, const std::string& caption) {
    // Adds (the caption length in UTF-16 units + 2) × 5 to the right edge, so the caption "Yes"
    // adds 25. The product is computed in 64 bits before the sum.
    rect.right = CoordinateSum(rect.right, (static_cast<std::int64_t>(Utf16Length(caption)) + 2) * 5);
}

}  // namespace

CWindowKav* CHtmlCapture::NewWindow(int type, const std::string& name, const char* className, std::uint32_t style,
                                    const std::string& caption, const std::string& property) const {
    // Every capture window gets the web GuiID and numeric id 0, and the given name becomes its id.
    CWindowKav* window = CreateWindowOfType(type, {.id = name, .numId = 0, .guiId = kWebGuiId, .className = className,
                                                   .tag = {}, .method = 0, .caption = caption, .style = style,
                                                   .exStyle = 0, .tabNr = 0});
    window->SetFile(mainFile_);
    // The identifying attribute's name is stored as the window's HTML text.
    window->SetHtmlText(property);
    return window;
}

CWindowKav* CHtmlCapture::NewBrowserMain(HtmlDocument document) const {
    // The page window is captioned by the document's title and identified by "name".
    return NewPageWindow("BrowserMain", documents_.GetTitle(document), "name");
}

CWindowKav* CHtmlCapture::NewPageWindow(const std::string& name, const std::string& caption,
                                        const std::string& property) const {
    CWindowKav* window = NewWindow(kWndCustom, name, "html_frame", kPageStyle, caption, property);
    window->SetMethod(1);
    return window;
}

int CHtmlCapture::MakeElementWindow(HtmlDocument document, HtmlElement element, HtmlElement pointed, int x, int y,
                                    bool capture, CWindowKav*& window, WindowRect& rect) {
    const std::string tag = ToUpperText(documents_.GetTagName(element));
    // page stays in page coordinates and becomes the window's rectangle. Only a probe also fills
    // rect: the same size, placed at the element's client position. For example, page
    // 100,200,180,230 with client position 10,20 gives rect 10,20,90,50.
    WindowRect page = GetElementRect(element);
    if (!capture) {
        const ClientPosition client = documents_.GetClientPosition(element);
        rect = {client.left, client.top, client.left + page.right - page.left, client.top + page.bottom - page.top};
    }
    // Frames and maps branch off before any captions are read. When probing, they rely on rect
    // already holding the element's client position.
    if (tag == "FRAME" || tag == "IFRAME") return MakeFrameWindow(document, element, x, y, capture, window, rect);
    if (tag == "MAP") return MakeMapWindow(document, element, pointed, capture, window, rect);

    const auto text = [this, element](ElementText which) { return documents_.GetText(element, which); };
    const Caption innerText{text(ElementText::InnerText), "innertext"};
    const Caption name{text(ElementText::Name), "name"};
    // A button's caption prefers value, then inner text, then name.
    const Caption buttonCaption = FirstNonEmpty({{text(ElementText::Value), "value"}, innerText, name});
    const std::string inputType = ToLowerText(text(ElementText::InputType));
    if (tag == "A") {
        window = NewWindow(kWndLink, tag, "html_text_link", kPlainStyle, innerText.text, innerText.property);
        // The link keeps its href as its initial value.
        static_cast<CLinkKav*>(window)->SetInitialValue(text(ElementText::Href));
    } else if (tag == "BUTTON" || (tag == "INPUT" && (inputType == "button" || inputType == "reset" || inputType == "submit"))) {
        window = NewWindow(kWndPushButton, tag, "html_push_button", kTabStopStyle, buttonCaption.text, buttonCaption.property);
    } else if (tag == "INPUT" && inputType == "checkbox") {
        window = NewWindow(kWndCheckBox, tag, "html_check_button", kCheckBoxStyle, name.text, name.property);
        // Where the browser's boxes do not contain their labels, the rectangle is widened over the
        // label text shown beside the box.
        if (!documents_.BoxesHoldLabels()) WidenForLabel(page, window->GetCaption());
    } else if (tag == "INPUT" && inputType == "radio") {
        const Caption value{text(ElementText::Value), "value"};
        window = NewWindow(kWndRadioButton, tag, "html_radio_button", kRadioButtonStyle, value.text, value.property);
        // The tag holds the name attribute, and GroupRadioButtons groups by it; radioGroups_ keeps
        // the enclosing group's label for the same pass.
        window->SetTag(name.text);
        radioGroups_[window] = text(ElementText::Group);
        if (!documents_.BoxesHoldLabels()) WidenForLabel(page, window->GetCaption());
    } else if (tag == "INPUT" && (inputType == "text" || inputType == "textarea" || inputType == "password")) {
        window = NewWindow(kWndInputField, tag, "html_edit", kTabStopStyle, name.text, name.property);
    } else if (tag == "INPUT" && inputType == "file") {
        window = NewWindow(kWndInputField, tag, "html_file", kTabStopStyle, name.text, name.property);
    } else if (tag == "INPUT" && inputType == "image") {
        window = NewWindow(kWndImage, tag, "html_rect", kPlainStyle, name.text, name.property);
    } else if (tag == "SELECT" && page.bottom - page.top > kComboBoxHeight) {
        // A SELECT taller than 30, for example 80 high, becomes a list box; one 30 or lower
        // becomes a drop-down combo box.
        window = NewWindow(kWndListBox, tag, "html_listbox", kListBoxStyle, name.text, name.property);
        if (documents_.AllowsMultiple(element)) static_cast<CListBoxKav*>(window)->SetSelectionMode(CListBoxKav::kMultiple);
    } else if (tag == "SELECT") {
        window = NewWindow(kWndComboBox, tag, "html_combobox", kComboBoxStyle, name.text, name.property);
        static_cast<CComboBoxKav*>(window)->SetBoxType(CComboBoxKav::kDroplist);
    } else if (tag == "TEXTAREA") {
        window = NewWindow(kWndInputField, tag, "html_textarea", kTabStopStyle, name.text, name.property);
    } else if (tag == "IMG" && !(capture && !text(ElementText::UseMap).empty())) {
        // In a capture an image with a map comes with its MAP element.
        const Caption caption =
            FirstNonEmpty({{text(ElementText::Alt), "alt"}, name, {text(ElementText::FileName), "file name"}});
        // The image's caption prefers alt, then name, then file name.
        window = NewWindow(kWndImage, tag, "html_rect", kPlainStyle, caption.text, caption.property);
    } else {
        // Other INPUT types (hidden ones among them) are skipped with what they hold.
        return 0;
    }
    // Every window made above gets the page rectangle, including any widening for a label.
    window->SetRect(page);
    return 1;
}

int CHtmlCapture::MakeFrameWindow(HtmlDocument document, HtmlElement frame, int x, int y, bool capture,
                                  CWindowKav*& window, WindowRect& rect) {
    // frameDocument may be 0. Its title and URL are then empty, and the caption comes from the
    // name, or stays empty with property "url".
    const HtmlDocument frameDocument = FindFrameDocument(document, frame);
    const Caption caption = FirstNonEmpty({{documents_.GetText(frame, ElementText::Name), "name"},
                                           {frameDocument ? documents_.GetTitle(frameDocument) : "", "title"},
                                           {frameDocument ? documents_.GetUrl(frameDocument) : "", "url"}});
    const std::string tag = ToUpperText(documents_.GetTagName(frame));
    // A capture walks the frame's own document into a frame window. A missing document makes
    // CaptureDocument return 0, which fails here with kNoDocument.
    if (capture) {
        CWindowKav* frameWindow = NewPageWindow(tag, caption.text, caption.property);
        frameWindow->SetRect(GetElementRect(frame));
        const int result = CaptureDocument(frameDocument, x, y, frameWindow);
        if (result != 1) {
            CGuiSpyDlg::DeleteWindowTree(frameWindow);
            if (result == 0) SetMessage(kNoDocument);
            return -1;
        }
        window = frameWindow;
        return 1;
    }
    // The element of the frame's own document under the point, moved into the client area.
    const int frameLeft = rect.left, frameTop = rect.top;
    const HtmlElement inner = frameDocument ? documents_.ElementFromPoint(frameDocument, x - frameLeft, y - frameTop) : 0;
    if (inner) {
        CWindowKav* innerWindow = nullptr;
        WindowRect innerRect;
        // The inner probe may itself enter nested frames; each level adds its own offset back on
        // the way out.
        if (CaptureElement(frameDocument, inner, x - frameLeft, y - frameTop, nullptr, false, innerWindow, innerRect) == -1) {
            return -1;
        }
        if (innerWindow) {
            window = innerWindow;
            rect = MovedBy(innerRect, frameLeft, frameTop);
            return 1;
        }
    }
    // No element was found inside the frame, so the frame itself is reported and remembered. A
    // later capture then walks it as a frame.
    Remember(document, frame);
    window = NewPageWindow(tag, caption.text, caption.property);
    // rect keeps the frame element's client rectangle set by MakeElementWindow.
    window->SetRect(GetElementRect(frame));
    return 1;
}

int CHtmlCapture::MakeMapWindow(HtmlDocument document, HtmlElement map, HtmlElement pointed, bool capture,
                                CWindowKav*& window, WindowRect& rect) {
    const HtmlElement image = FindMapImage(document, map);
    // A map that no image uses makes no window and is skipped with its areas.
    if (!image) return 0;
    const auto text = [this, image](ElementText which) { return documents_.GetText(image, which); };
    // The window stands for the image rather than the map, and is captioned like an image.
    const Caption caption = FirstNonEmpty(
        {{text(ElementText::Alt), "alt"}, {text(ElementText::Name), "name"}, {text(ElementText::FileName), "file name"}});
    const WindowRect imageRect = GetElementRect(image);
    // Areas lie on the page like any element; their windows lie inside the image, in its
    // coordinates.
    const auto newArea = [this, &imageRect](HtmlElement area) {
        CWindowKav* link = NewWindow(kWndLink, "AREA", "html_area", kPlainStyle, "", "");
        static_cast<CLinkKav*>(link)->SetInitialValue(documents_.GetText(area, ElementText::Href));
        // An area at page position 130,220 in an image at 100,200 lies at 30,20 in the window.
        link->SetRect(MovedBy(GetElementRect(area), -imageRect.left, -imageRect.top));
        return link;
    };
    // A capture makes the image window with one link child per area; a link the window refuses is
    // deleted.
    if (capture) {
        window = NewWindow(kWndImage, "IMG", "html_rect", kPlainStyle, caption.text, caption.property);
        window->SetRect(imageRect);
        for (const HtmlElement area : documents_.GetAreas(map)) {
            CWindowKav* link = newArea(area);
            if (!window->AddChild(link)) CGuiSpyDlg::DeleteWindowTree(link);
        }
        return 1;
    }
    const ClientPosition client = documents_.GetClientPosition(image);
    // Probing on an AREA reports only that area. Its image-relative rectangle plus the image's
    // client position gives its client rectangle.
    if (EqualsNoCase(documents_.GetTagName(pointed), "AREA")) {
        window = newArea(pointed);
        rect = MovedBy(window->GetRect(), client.left, client.top);
    } else {
        // Pointing anywhere else on the mapped image reports the image, placed at its client
        // position.
        window = NewWindow(kWndImage, "IMG", "html_rect", kPlainStyle, caption.text, caption.property);
        window->SetRect(imageRect);
        rect = {client.left, client.top, client.left + imageRect.right - imageRect.left,
                client.top + imageRect.bottom - imageRect.top};
    }
    return 1;
}
