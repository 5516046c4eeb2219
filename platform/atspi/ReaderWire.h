#pragma once
// What the reader of the accessibility bus sends the spy: the windows of a program and the web
// pages of its browser views, as numbers and length-prefixed texts. The spy reads what comes
// from another process: anything malformed is refused, never followed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/HtmlTreeSource.h"
#include "platform/WindowSourceLocator.h"
#include "platform/WindowTreeSource.h"

// The requests, each a line: the word, then its numbers separated by blanks. The reply to
// "windows" (process) is how the read ended and the window tree; to "connect" 1 or 0; to "page" (process, top window,
// screen x, screen y) the lookup, the document and the pages read for it; to "forget" nothing.
inline constexpr std::string_view kAskWindows = "windows";
inline constexpr std::string_view kAskConnect = "connect";
inline constexpr std::string_view kAskPage = "page";
inline constexpr std::string_view kAskForget = "forget";

class WireWriter {
public:
    void Number(std::int64_t value);
    void Text(std::string_view text);
    const std::string& Data() const { return data_; }

private:
    std::string data_;
};

class WireReader {
public:
    explicit WireReader(std::string_view data) : data_(data) {}
    // False when no number in the range comes next.
    bool Number(std::int64_t& value, std::int64_t min, std::int64_t max);
    bool Text(std::string& text);
    // A count of items that each take at least one more byte.
    bool Count(std::size_t& count);
    bool AtEnd() const { return position_ == data_.size(); }

private:
    std::string_view data_;
    std::size_t position_ = 0;
};

// Every window and menu of the source.
void WriteWindowTree(const WindowTreeSource& source, WireWriter& out);
// Into an empty source; false on malformed data (the source may then hold part of it).
bool ReadWindowTree(WireReader& in, WindowTreeSource& source);
// The reply to "windows": how the read ended, then the windows read.
void WriteWindowsReply(WindowRead read, const WindowTreeSource& source, WireWriter& out);
// False on malformed data, or on windows of a read that was not done.
bool ReadWindowsReply(WireReader& in, WindowRead& read, WindowTreeSource& source);

// How many documents and elements a page source held before a read added to them.
struct PageCounts {
    std::size_t documents = 0;
    std::size_t elements = 0;
    bool operator==(const PageCounts&) const = default;
};
PageCounts CountPages(const HtmlTreeSource& pages);
// The documents and elements added since the counts, in the order they were added, so that the
// reading side gives them the same handles.
void WritePagesSince(const HtmlTreeSource& pages, const PageCounts& since, WireWriter& out);
// Adds them; false on malformed data or when the source's counts are not those the writer
// started from (the source may then hold part of the data).
bool ReadPagesSince(WireReader& in, HtmlTreeSource& pages);
