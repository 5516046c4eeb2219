/*
 * Keeps each successful event translation per window and event text, and asks the parser only when
 * a pair is not yet kept.
 */
#include "conversion/framework/TranslatedEvents.h"

#include <cstring>

int TranslatedEvents::Translate(std::string_view event, const CWindowKav* window, std::string& out) {
    // The key starts with the window pointer's raw bytes, so the same event on two windows keeps
    // two entries.
    key_.assign(sizeof window, '\0');
    std::memcpy(key_.data(), &window, sizeof window);
    key_.append(event);
    if (const auto found = statements_.find(key_); found != statements_.end()) {
        out = found->second;
        return 1;
    }
    const int result = parser_.TranslateEventString(event, window, out);
    if (result == 1) statements_.emplace(key_, out);
    return result;
}
