// The type of an INPUT element from what three browsers say of it on the bus (as recorded in
// bus/*-form.fixture): each is classed by what it is, whatever names it.
#include <gtest/gtest.h>

#include "platform/atspi/HtmlInputType.h"

// Each row is one element as a browser reports it: role, address, name, where the name came from
// and the text it shows. The row also gives the type that element must get; fields a row leaves
// out keep their defaults.
TEST(HtmlInputType, EachInputIsClassedByWhatItIsWhateverNamesIt) {
    // A push button is expected to be submit, image or file depending on those other fields. For
    // example, Firefox's "Go" with no shown text is expected to be image, and Chromium's "Upload:
    // plan.gif" is expected to be file without any address.
    const struct {
        // Used only to label a failing case.
        const char* browser;
        InputOnBus input;
        // The expected type; "" for an element that is no input, such as the label.
        const char* type;
    } cases[] = {
        {"Firefox", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Send", .shownText = "Send"}, "submit"},
        {"Firefox", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Go", .shownText = ""}, "image"},
        {"Firefox", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Browse… No file selected.", .shownText = "Browse…No file selected."}, "file"},
        {"WebKit", {.role = ATSPI_ROLE_PUSH_BUTTON, .address = "file:///plan.gif", .name = "Go"}, "image"},
        {"WebKit", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Choose File", .shownText = "no file selected"}, "file"},
        {"WebKit", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Send"}, "submit"},
        {"Chromium", {.role = ATSPI_ROLE_PUSH_BUTTON, .address = "file:///plan.gif", .name = "Go", .nameFrom = "attribute"}, "image"},
        {"Chromium", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Send", .nameFrom = "value", .shownText = "Send"}, "submit"},
        {"Chromium", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Buy: now", .nameFrom = "value", .shownText = "Buy: now"}, "submit"},
        {"Chromium",
         {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Choose File: No file chosen", .nameFrom = "contents",
          .shownText = "Choose File: No file chosen"},
         "file"},
        // Named by its label, it shows no text on the bus.
        {"Chromium",
         {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Upload: No file chosen", .nameFrom = "related-element", .shownText = ""},
         "file"},
        {"Chromium", {.role = ATSPI_ROLE_PUSH_BUTTON, .name = "Upload: plan.gif", .nameFrom = "attribute", .shownText = ""}, "file"},
        {"any", {.role = ATSPI_ROLE_CHECK_BOX, .name = "Agree"}, "checkbox"},
        {"any", {.role = ATSPI_ROLE_RADIO_BUTTON, .name = "Tea"}, "radio"},
        {"any", {.role = ATSPI_ROLE_ENTRY}, "text"},
        {"any", {.role = ATSPI_ROLE_PASSWORD_TEXT}, "password"},
        {"any", {.role = ATSPI_ROLE_LABEL, .name = "Upload"}, ""},
    };
    // Every case runs even after a failure, and the message names the browser and the element's
    // name.
    for (const auto& c : cases) EXPECT_EQ(HtmlInputType(c.input), c.type) << c.browser << " " << c.input.name;
}
