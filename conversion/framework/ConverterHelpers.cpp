/*
 * Implements the small helpers that converters share: seconds and date text, folder creation and
 * checks, line-break handling, name lists and a time stamp that is formatted at most once per
 * second. EventOnOneLine relies on HasLineBreak so that it copies an event only when the event
 * holds a line break. LocalTimeStamp keeps its last time and text between calls, so one instance
 * serves a whole run.
 */
#include "conversion/framework/ConverterHelpers.h"

#include <cstring>
#include <system_error>
#include <tuple>

#include "model/StepKav.h"
#include "platform/Format.h"
#include "platform/TextUtil.h"

std::string SecondsText(int milliseconds) {
    const char* sign = milliseconds < 0 ? "-" : "";
    // The value is widened to long long before it is negated, so the most negative int still gets
    // a positive magnitude: -1500 gives sign "-" and magnitude 1500, which prints as 1 and 500.
    const long long magnitude = milliseconds < 0 ? -static_cast<long long>(milliseconds) : milliseconds;
    return Fmt("%s%d.%03d", sign, magnitude / 1000, magnitude % 1000);
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    // The error code keeps both calls from throwing, and success is judged by existence
    // afterwards.
    return std::filesystem::exists(folder, error);
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Two scans of the library's own search beat one that tests each byte against both.
bool HasLineBreak(std::string_view text) {
    return std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size());
}

std::string JoinLines(const std::string& text) {
    return ReplaceSeparators(ReplaceSeparators(text, "\n", " "), "\r", " ");
}

std::string_view EventOnOneLine(const CStepKav& step, std::string& room) {
    const std::string& event = step.GetEventRef();
    if (!HasLineBreak(event)) return event;
    // The caller's room owns the joined copy, so the returned view stays valid only while room is
    // left unchanged.
    room = step.GetEventWithoutLineFeeds();
    return room;
}

const std::string& LocalTimeStamp::Now() {
    const DateTime now = GetClock().LocalNow();
    const auto toTheSecond = [](const DateTime& t) {
        return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
    };
    // Only the fields from year to second are compared, so a call within the same second returns
    // the cached text. The first call always formats, because stamped_ starts false.
    if (!stamped_ || toTheSecond(now) != toTheSecond(last_)) {
        text_ = format_(now);
        last_ = now;
        stamped_ = true;
    }
    return text_;
}

std::string FormatConversionDate(const DateTime& time) {
    return Fmt("%02d.%02d.%04d at %02d:%02d:%02d", time.day, time.month, time.year, time.hour, time.minute,
               time.second);
}

std::string ListNames(const std::vector<std::string>& names) {
    std::string list;
    // The separator goes before every name except the first one, and an empty vector gives an
    // empty string.
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}
