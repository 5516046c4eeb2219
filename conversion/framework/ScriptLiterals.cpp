/*
 * Turns texts into the forms the tools' scripts read: one command line, string literals escaped by
 * doubling quotes or by TSL's backslash rules, and script identifiers. Each function builds a
 * fresh string character by character.
 */
#include "conversion/framework/ScriptLiterals.h"

#include "model/ApplicationKav.h"
#include "model/ObjectNames.h"
#include "model/ShellServices.h"

std::string OneCommandLine(std::string_view parameters) {
    std::string line;
    for (size_t at = 0; at < parameters.size(); ++at) {
        const char c = parameters[at];
        // A CR LF pair skips its LF, so the pair becomes one blank: "a\r\nb" gives "a b", not "a
        // b".
        if (c == '\r' && at + 1 < parameters.size() && parameters[at + 1] == '\n') ++at;
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    return line;
}

std::string EscapeDoubledQuotes(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\r' || c == '\n') continue;
        // The quote is written twice: say "hi" becomes say ""hi"".
        if (c == '"') escaped += '"';
        escaped += c;
    }
    return escaped;
}

std::string VbLiteral(std::string_view text) { return "\"" + EscapeDoubledQuotes(text) + "\""; }

std::string EscapeTslString(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\r': escaped += "\\r"; break;
            case '\n': escaped += "\\n"; break;
            case '\\':
            case '"': escaped += {'\\', c}; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string MakeScriptIdentifier(const std::string& name) {
    // The mapping would cut a long name that is an identifier already.
    const bool identifier = !name.empty() && !(name[0] >= '0' && name[0] <= '9') && FindNonIdentifierChar(name) < 0;
    // Any other name, such as "1st step", which starts with a digit, goes through the
    // application's object-name mapping.
    return identifier ? name : CurrentApplication->MakeValidObjectName(name, kKindTask, 99);
}
