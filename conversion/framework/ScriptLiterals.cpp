#include "conversion/framework/ScriptLiterals.h"

std::string EscapeDoubledQuotes(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"') escaped += '"';
        escaped += c;
    }
    return escaped;
}

std::string VbLiteral(std::string_view text) { return "\"" + EscapeDoubledQuotes(text) + "\""; }

std::string EscapeTslString(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '"') escaped += '\\';
        escaped += c;
    }
    return escaped;
}
