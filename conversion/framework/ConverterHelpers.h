#pragma once
// Small pieces that the tool converters share: texts that several tools' scripts contain.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/MessageBuffer.h"

// The indent of a generated line: count tabs (none for 0 or less).
inline std::string MakeTabs(int count) { return count > 0 ? std::string(count, '\t') : std::string(); }

// Seconds with three decimals, as the tools write time-outs: 2500 gives "2.500", -1500 "-1.500".
std::string SecondsText(int milliseconds);

// Makes the folder (its parent must exist); true when it was made or something of its name
// exists already, which IsFolder then tells apart.
bool MakeFolder(const std::filesystem::path& folder);
bool IsFolder(const std::filesystem::path& path);

// Whether the text holds a CR or a LF.
bool HasLineBreak(std::string_view text);

// A text on one line: each line break (CR LF, LF or CR) becomes a blank.
std::string JoinLines(const std::string& text);

class CStepKav;
// The step's event as GetEventWithoutLineFeeds gives it, copied into room only when it holds a
// line break: most events have none, and every step of every test case asks.
std::string_view EventOnOneLine(const CStepKav& step, std::string& room);

// The local time in one form, formatted again only when its second has changed: a run stamps
// thousands of scripts within a second.
class LocalTimeStamp {
public:
    explicit LocalTimeStamp(std::string (*format)(const DateTime&)) : format_(format) {}
    const std::string& Now();

private:
    std::string (*format_)(const DateTime&);
    bool stamped_ = false;
    DateTime last_;
    std::string text_;
};

// "17.05.2024 at 09:30:00": when a script was converted, as its comment says.
std::string FormatConversionDate(const DateTime& time);

// Names as a message lists them: "A, B, C".
std::string ListNames(const std::vector<std::string>& names);
