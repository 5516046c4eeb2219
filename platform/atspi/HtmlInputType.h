#pragma once
// What type of INPUT element a browser shows on the accessibility bus, where it is known only by
// its role and what it says of itself.
#include <atspi/atspi.h>

#include <optional>
#include <string>

struct InputOnBus {
    AtspiRole role = ATSPI_ROLE_INVALID;
    // Where it leads: an image input's image (WebKit, Chromium).
    std::string address{};
    std::string name{};
    // Where the browser says the name comes from (Chromium): "value", "contents", "related-element"...
    std::string nameFrom{};
    // The text it shows, where the bus gives one; asked of push buttons without an address alone.
    std::optional<std::string> shownText{};
};

// The element's type attribute, or "" where the role tells none.
std::string HtmlInputType(const InputOnBus& input);
