/*
 * Loads a German message catalogue when the user's "Language" setting is "German", and installs
 * its texts as translations of the built-in messages. The whole file is read from the program
 * folder and handed to ParseMessageCatalogue. That function reads each line through LineReader and
 * ReadEntry, and checks each entry with FitsBuiltInText. The translations are installed only when
 * every line passes. Any bad line discards everything read so far, so the built-in texts stay in
 * use.
 */
#include "shell/LanguageModule.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <iterator>
#include <system_error>

#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "platform/Registry.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"

namespace {

// The message id that both failure paths of LoadLanguageModule set, with the file's path as its
// text.
constexpr int kLanguageModuleFailed = 45114;

struct CatalogueLine {
    int id = 0;
    std::string text;
};

// Reads one catalogue line from left to right. Each reading method skips spaces and tabs first,
// and on success consumes what it read from rest_.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    void SkipBlanks() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
    }
    bool Take(char c) {
        SkipBlanks();
        if (rest_.empty() || rest_.front() != c) return false;
        rest_.remove_prefix(1);
        return true;
    }
    // Reads unsigned decimal digits only, so "-5" or "+5" gives no number and the line fails.
    std::optional<int> Number() {
        SkipBlanks();
        size_t digits = 0;
        while (digits < rest_.size() && std::isdigit(static_cast<unsigned char>(rest_[digits]))) ++digits;
        if (digits == 0) return std::nullopt;
        const int number = ParseLeadingInt(rest_.substr(0, digits));
        rest_.remove_prefix(digits);
        return number;
    }
    // A text in double quotes with its escapes resolved.
    std::optional<std::string> QuotedText() {
        if (!Take('"')) return std::nullopt;
        std::string text;
        while (!rest_.empty()) {
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (c == '"') return text;
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash at the end of the line, or an escape other than n, r, t, quote,
            // apostrophe or backslash, rejects the whole text. An unclosed quote is rejected
            // below. Example: `"a\tb"` becomes a, tab, b.
            if (rest_.empty()) return std::nullopt;
            const char escaped = rest_.front();
            rest_.remove_prefix(1);
            switch (escaped) {
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case '"':
                case '\'':
                case '\\': text += escaped; break;
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }
    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

private:
    std::string_view rest_;
};

// `{id, "text"},` with the closing comma optional.
std::optional<CatalogueLine> ReadEntry(std::string_view line) {
    LineReader reader(line);
    CatalogueLine entry;
    if (!reader.Take('{')) return std::nullopt;
    std::optional<int> id = reader.Number();
    if (!id || !reader.Take(',')) return std::nullopt;
    std::optional<std::string> text = reader.QuotedText();
    if (!text || !reader.Take('}')) return std::nullopt;
    // The closing comma is optional, and anything else left after it rejects the line. For
    // example, `{12, "x"} y` fails.
    reader.Take(',');
    if (!reader.AtEnd()) return std::nullopt;
    return CatalogueLine{*id, std::move(*text)};
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Whether the translation can stand for the built-in text of its id.
bool FitsBuiltInText(const CatalogueLine& entry) {
    // The built-in text, whatever translation is installed at the moment.
    for (const MessageEntry& builtIn : AllMessageEntries()) {
        // An id with no built-in text falls through to false, so an unknown id counts as a fault.
        if (builtIn.id != entry.id) continue;
        // The same placeholders to the letter: another width or precision would show the
        // values otherwise, or ask the formatter for a field no line can show.
        return FormatPlaceholders(builtIn.text) == FormatPlaceholders(entry.text) &&
               EndsWith(entry.text, MessageCode(entry.id));
    }
    return false;
}

// Blank lines, lines of only spaces and tabs, and lines whose first non-blank characters are //
// are not entries.
bool IsSkipped(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line.substr(first).starts_with("//");
}

}  // namespace

CatalogueReading ParseMessageCatalogue(std::string_view text) {
    CatalogueReading reading;
    std::string_view rest = text;
    int lineNumber = 0;
    // lineNumber counts skipped lines too, so faultLine is the 1-based line of the file. A fault
    // on the third line gives 3, even when the first two are comments.
    for (bool lastLine = false; !lastLine;) {
        ++lineNumber;
        const std::string line(SplitFirstLine(rest, lastLine));
        if (IsSkipped(line)) continue;
        std::optional<CatalogueLine> entry = ReadEntry(line);
        // A malformed line, a text that does not fit its built-in message, or a second entry for
        // an id already read all end the reading. The texts are cleared so a partial catalogue is
        // never installed.
        if (!entry || !FitsBuiltInText(*entry) || reading.texts.contains(entry->id)) {
            reading.texts.clear();
            reading.faultLine = lineNumber;
            return reading;
        }
        reading.texts.emplace(entry->id, std::move(entry->text));
    }
    return reading;
}

int LoadLanguageModule(const std::filesystem::path& programFolder) {
    // Any value other than "German", an empty one included, needs no module and counts as success
    // (1).
    if (ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Language") != "German") return 1;
    const std::filesystem::path file = programFolder / kGermanCatalogueName;
    std::error_code ignored;
    std::ifstream in;
    // The error_code overload keeps a missing or unreadable path from throwing. A path that is not
    // a regular file leaves the stream closed and takes the failure path below.
    if (std::filesystem::is_regular_file(file, ignored)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        SetMessage(kLanguageModuleFailed, file.string());
        return 0;
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    CatalogueReading reading = ParseMessageCatalogue(content);
    if (reading.faultLine != 0) {
        SetMessage(kLanguageModuleFailed, Fmt("%s (line %d)", file.string(), reading.faultLine));
        return 0;
    }
    InstallMessageTranslations(std::move(reading.texts));
    return 1;
}
