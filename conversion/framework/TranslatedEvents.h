#pragma once
// The statements of a run's events, each translated once: the test cases of a package repeat the
// same events on the same windows, and a statement depends on nothing else that can change
// during a run (the parser's tool and key table are fixed when the converter is made, and the
// model stays as it is while a conversion runs). A converter keeps one for its run only.
#include <string>
#include <string_view>
#include <unordered_map>

#include "conditions/EventParser.h"

class CWindowKav;

class TranslatedEvents {
public:
    explicit TranslatedEvents(CEventParser& parser) : parser_(parser) {}
    TranslatedEvents(const TranslatedEvents&) = delete;
    TranslatedEvents& operator=(const TranslatedEvents&) = delete;

    // As CEventParser::TranslateEventString. A failure is not kept: it is translated again,
    // message and all, each time it is asked for.
    int Translate(std::string_view event, const CWindowKav* window, std::string& out);

private:
    CEventParser& parser_;
    std::unordered_map<std::string, std::string> statements_;
    // The window's address and the event's text side by side; its room used again for each
    // look-up.
    std::string key_;
};
