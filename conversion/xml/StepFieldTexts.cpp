/*
 * Splits a text into its first line, its second line and the name=value pairs of the lines after
 * them, and turns a criticality code into its name.
 */
#include "conversion/xml/StepFieldTexts.h"

#include "platform/TextUtil.h"

int ParseNameValueList(std::string_view text, std::string& first, std::string& second,
                       std::vector<std::string>& names, std::vector<std::string>& values) {
    first.clear();
    second.clear();
    names.clear();
    values.clear();
    std::string_view rest = text;
    bool last = false;
    first = SplitFirstLine(rest, last);
    if (first.empty() || last) return 1;
    second = SplitFirstLine(rest, last);
    while (!last) {
        const std::string_view line = SplitFirstLine(rest, last);
        const size_t equals = line.find('=');
        // A line without "=" is skipped; the first "=" splits, so "a=b=c" gives name "a" and value
        // "b=c".
        if (equals == std::string_view::npos) continue;
        names.emplace_back(line.substr(0, equals));
        values.emplace_back(line.substr(equals + 1));
    }
    return 1;
}

std::string GetCriticalityName(int code) {
    switch (code) {
        case 0: return "NEGLIGIBLE";
        case 1: return "SIGNIFICANT";
        case 3: return "CRITICAL";
        case 4: return "CATASTROPHIC";
        // Code 2 and every unlisted code give MAJOR.
        default: return "MAJOR";
    }
}
