#pragma once
// One row of a tab-separated sheet, its fields put in place in the text as they come.
#include <string_view>
#include <vector>

#include "conversion/framework/ScriptFile.h"
#include "persistence/AppendedText.h"

// Rows made once and written again and again (a task's rows under each of its test cases),
// ended as the file they go to ends its lines.
class SheetText {
public:
    explicit SheetText(LineEnd lineEnd) : lineEnd_(lineEnd) {}

    char* Room(size_t size) { return text_.Room(size); }
    void Filled(const char* end) { text_.Filled(end); }
    LineEnd GetLineEnd() const { return lineEnd_; }
    std::string_view View() const { return {text_.data(), text_.size()}; }
    void Clear() { text_.clear(); }

private:
    AppendedText text_;
    LineEnd lineEnd_;
};

// Sink is a ScriptFile or a SheetText.
template <class Sink>
class BasicSheetRow {
public:
    explicit BasicSheetRow(Sink& sink) : sink_(sink) {}
    BasicSheetRow(const BasicSheetRow&) = delete;
    BasicSheetRow& operator=(const BasicSheetRow&) = delete;

    // A field written as it is, unless a tab, quote or line break in it would break the columns;
    // then it is quoted.
    BasicSheetRow& Text(std::string_view text);
    // A field always quoted (texts that users write over several lines): quotes doubled, CR LF
    // made a line feed, the whole in quotes.
    BasicSheetRow& Quoted(std::string_view text);
    // A text of the program's own that holds none of those marks (a label, a fixed value):
    // written as it stands, without looking.
    BasicSheetRow& Label(std::string_view text);
    BasicSheetRow& Number(int value);
    BasicSheetRow& Empty(int count = 1);
    // Ends the row as the text ends its lines.
    void End() { sink_.Filled(PutLineEnd(sink_.Room(2), sink_.GetLineEnd())); }

private:
    Sink& sink_;
    int fields_ = 0;
};

extern template class BasicSheetRow<ScriptFile>;
extern template class BasicSheetRow<SheetText>;

using SheetRow = BasicSheetRow<ScriptFile>;

// A fixed row of field names.
void WriteSheetHeader(ScriptFile& file, const std::vector<std::string_view>& names);
