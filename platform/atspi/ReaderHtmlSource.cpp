/*
 * Asks the reader process whether it reaches the bus, and which document a browser window shows.
 * The reply to a lookup also carries the pages the reader read since the last reply, and they are
 * added here with the same handles. On any malformed reply, Forget asks the reader to drop its
 * pages and clears these, because ReadPagesSince needs both sides' counts to agree.
 */
#include "platform/atspi/ReaderHtmlSource.h"

#include <limits>
#include <string>

#include "platform/atspi/ReaderWire.h"

bool ReaderHtmlSource::Connect() {
    const std::optional<std::string> reply = reader_.Ask(kAskConnect);
    if (!reply) return false;
    WireReader in(*reply);
    std::int64_t connected = 0;
    return in.Number(connected, 0, 1) && in.AtEnd() && connected == 1;
}

BrowserLookup ReaderHtmlSource::FindDocument(const BrowserWindow& window, HtmlDocument& document) {
    document = 0;
    const std::optional<std::string> reply =
        reader_.Ask(std::string(kAskPage) + " " + std::to_string(window.process) + " " + std::to_string(window.topWindow) +
                    " " + std::to_string(window.screenX) + " " + std::to_string(window.screenY));
    if (reply) {
        WireReader in(*reply);
        std::int64_t lookup = 0, found = 0;
        // The found document may be one of the pages just read, so it is checked against the count
        // only after ReadPagesSince; it must be nonzero exactly when the lookup is Found.
        if (in.Number(lookup, static_cast<int>(BrowserLookup::Found), static_cast<int>(BrowserLookup::NoDocument)) &&
            in.Number(found, 0, std::numeric_limits<int>::max()) && ReadPagesSince(in, *this) && in.AtEnd() &&
            static_cast<std::size_t>(found) <= GetDocumentCount() &&
            (found != 0) == (static_cast<BrowserLookup>(lookup) == BrowserLookup::Found)) {
            document = static_cast<HtmlDocument>(found);
            return static_cast<BrowserLookup>(lookup);
        }
    }
    // Both sides start again from no pages.
    Forget();
    return BrowserLookup::NoBrowsers;
}

void ReaderHtmlSource::Forget() {
    reader_.Ask(kAskForget);
    Clear();
}
