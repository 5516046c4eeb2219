// Appending at the end of a document being built: the text grows in a buffer of its own, and the
// elements open at its end keep their closing text unwritten until something other than an
// append needs the document complete.
#include "persistence/XMLInterface.h"

int CXMLInterface::OpenLevelOf(int index) const {
    for (size_t level = openAtEnd_.size(); level-- > 0;)
        if (openAtEnd_[level].index == index) return static_cast<int>(level);
    return -1;
}

// The new element becomes the last child of the open element at level; the open elements below
// that level are closed first, as nothing can be added to them after it.
int CXMLInterface::AppendAtEnd(int level, std::string_view name, std::string_view text) {
    while (openAtEnd_.size() > static_cast<size_t>(level) + 1) CloseLastOpen();
    const int parent = openAtEnd_.back().index;
    const int index = NewRecord();
    ElemPos& p = records_[parent];
    if (parent && !p.firstChild) {
        p.startTagEnd = static_cast<Pos>(appended_.size());
        PutPieces(appended_.Extend(3), ">\r\n");
    }

    ElemPos& e = records_[index];
    e.parent = parent;
    e.start = static_cast<Pos>(appended_.size());
    const Pos nameLength = static_cast<Pos>(name.size());
    if (text.empty()) {
        PutPieces(appended_.Extend(name.size() + 1), "<", name);
    } else {
        // Copied as it is and checked where it lies; escaped only when that finds a reason.
        const size_t mark = appended_.size();
        char* textAt = PutPieces(appended_.Extend(2 * name.size() + text.size() + 7), "<", name, ">");
        PutPieces(textAt, text, "</", name, ">\r\n");
        std::string_view escaped = text;
        if (!NeedsNoEscapePadded(textAt, text.size(), false)) {
            appended_.Truncate(mark);
            escaped = Escaped(text, false);
            PutPieces(appended_.Extend(2 * name.size() + escaped.size() + 7), "<", name, ">", escaped, "</", name,
                      ">\r\n");
        }
        e.startTagEnd = e.start + nameLength + 1;
        e.endTagStart = e.startTagEnd + static_cast<Pos>(escaped.size()) + 1;
        e.endTagEnd = e.endTagStart + 2 + nameLength;
        e.following = e.endTagEnd + 3;
    }

    OpenElement& open = openAtEnd_.back();
    if (open.lastChild)
        records_[open.lastChild].nextSibling = index;
    else
        p.firstChild = index;
    open.lastChild = index;
    if (text.empty()) openAtEnd_.push_back(OpenElement{index, 0, name.size()});
    return index;
}

// "<n .../>" for an element without children, "</n>" after the children of one with them.
void CXMLInterface::CloseLastOpen() const {
    const OpenElement closing = openAtEnd_.back();
    openAtEnd_.pop_back();
    if (closing.index == 0) return;
    ElemPos& e = records_[closing.index];
    e.endTagStart = static_cast<Pos>(appended_.size());
    if (!e.firstChild) {
        e.startTagEnd = e.endTagStart + 1;
        e.endTagEnd = e.startTagEnd;
        PutPieces(appended_.Extend(4), "/>\r\n");
    } else {
        char* room = appended_.Extend(closing.nameLength + 5);
        const std::string_view name(appended_.data() + e.start + 1, closing.nameLength);
        PutPieces(room, "</", name, ">\r\n");
        e.endTagEnd = e.endTagStart + 1 + static_cast<Pos>(closing.nameLength) + 1;
    }
    e.following = e.endTagEnd + 3;
}

void CXMLInterface::HandOverText(const std::function<void(std::string_view)>& take) {
    if (buildingAtEnd_) {
        while (!openAtEnd_.empty()) CloseLastOpen();
        take(std::string_view(appended_.data(), appended_.size()));
    } else {
        take(document_);
    }
    constexpr std::size_t kLongText = std::size_t{1} << 20;
    if (appended_.capacity() >= kLongText) appended_ = AppendedText();
    if (document_.capacity() >= kLongText) std::string().swap(document_);
    SetDocument();
}

void CXMLInterface::CloseOpenElements() const {
    if (!buildingAtEnd_) return;
    while (!openAtEnd_.empty()) CloseLastOpen();
    document_.assign(appended_.data(), appended_.size());
    buildingAtEnd_ = false;
}
