#include "conversion/framework/ScriptLiterals.h"

std::string EscapeDoubledQuotes(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\r' || c == '\n') continue;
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
