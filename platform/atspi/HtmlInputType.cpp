#include "platform/atspi/HtmlInputType.h"

namespace {

// Chromium names a file field after what names it (its label, a title, or its button's text
// "Choose File") and the choice: "Upload: No file chosen". Only a button's value names the others.
bool IsChromiumFileField(const InputOnBus& input) {
    return !input.nameFrom.empty() && input.nameFrom != "value" && input.name.find(": ") != std::string::npos;
}

}  // namespace

// Of the push buttons, an image has an address (WebKit, Chromium) or shows no text beside its
// name, the alternative text (Firefox); a file field shows a text other than its name (that no
// file is chosen, or the chosen file's), or is named so by Chromium.
std::string HtmlInputType(const InputOnBus& input) {
    switch (input.role) {
    case ATSPI_ROLE_PUSH_BUTTON: {
        if (!input.address.empty()) return "image";
        if (IsChromiumFileField(input)) return "file";
        if (!input.shownText || *input.shownText == input.name) return "submit";
        return input.shownText->empty() ? "image" : "file";
    }
    case ATSPI_ROLE_CHECK_BOX: return "checkbox";
    case ATSPI_ROLE_RADIO_BUTTON: return "radio";
    case ATSPI_ROLE_ENTRY: case ATSPI_ROLE_TEXT: return "text";
    case ATSPI_ROLE_PASSWORD_TEXT: return "password";
    default: return "";
    }
}
