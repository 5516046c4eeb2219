#pragma once
// One row of a tab-separated sheet, its fields written into the file as they come.
#include <string_view>
#include <vector>

#include "conversion/framework/ScriptFile.h"

class SheetRow {
public:
    explicit SheetRow(ScriptFile& file) : file_(file) {}
    SheetRow(const SheetRow&) = delete;
    SheetRow& operator=(const SheetRow&) = delete;

    // A field written as it is, unless a tab, quote or line break in it would break the columns;
    // then it is quoted.
    SheetRow& Text(std::string_view text);
    // A field always quoted (texts that users write over several lines): quotes doubled, CR LF
    // made a line feed, the whole in quotes.
    SheetRow& Quoted(std::string_view text);
    // A text of the program's own that holds none of those marks (a label, a fixed value):
    // written as it stands, without looking.
    SheetRow& Label(std::string_view text);
    SheetRow& Number(int value);
    SheetRow& Empty(int count = 1);
    // Ends the row as the file ends its lines.
    void End() { file_.WriteLine(); }

private:
    ScriptFile& file_;
    int fields_ = 0;
};

// A fixed row of field names.
void WriteSheetHeader(ScriptFile& file, const std::vector<std::string_view>& names);
