/*
 * Keeps a copy of the document text and an array of element records linked by parent, first-child
 * and next-sibling indexes, with record 0 as a root whose first child is the top element.
 * Navigation moves current_ and currentChild_ through these links, and depth_ counts how many
 * times EnterChild has gone down. The readers take a record index and call CloseOpenElements
 * before looking at records. Attribute names are walked with a single attributeCursor_ that
 * persists across calls, so a walk must start with restart set.
 */
#include "persistence/XMLInterface.h"

// Going through SetDocument means records_ holds at least eight records and record 0 is reset
// before any navigation.
CXMLInterface::CXMLInterface() { SetDocument(); }

bool CXMLInterface::SetDocument(std::string_view text) {
    openAtEnd_.clear();
    buildingAtEnd_ = false;
    document_.assign(text);
    parseError_.clear();
    replacedCharacters_ = 0;
    // One record per 64 characters is plenty for typical documents; the array never shrinks.
    size_t wanted = document_.size() / 64 + 8;
    if (records_.size() < wanted) records_.resize(wanted);
    records_[0] = ElemPos{};
    nextFree_ = 1;
    ResetPosition();
    // Empty text still leaves a usable empty root and a reset position; it only reports false.
    if (document_.empty()) return false;

    int top = ParseDocument();
    // On a failed parse the root is cleared and nextFree_ rewound, so no partly built tree stays
    // reachable.
    if (top <= 0) {
        records_[0] = ElemPos{};
        nextFree_ = 1;
        return false;
    }
    records_[0].firstChild = top;
    return true;
}

void CXMLInterface::ResetPosition() {
    current_ = 0;
    currentChild_ = 0;
    depth_ = 0;
}

int CXMLInterface::NewRecord() {
    // Growth is by half plus one: eight records become thirteen.
    if (static_cast<size_t>(nextFree_) >= records_.size()) records_.resize(records_.size() + records_.size() / 2 + 1);
    records_[nextFree_] = ElemPos{};
    return nextFree_++;
}

int CXMLInterface::LastChild(int parent) const {
    int child = records_[parent].firstChild;
    while (child && records_[child].nextSibling) child = records_[child].nextSibling;
    return child;
}

bool CXMLInterface::FindElement(std::string_view name) {
    CloseOpenElements();
    // With no current element the search starts at the top level, and an empty name accepts the
    // first candidate.
    int candidate = current_ ? records_[current_].nextSibling : records_[0].firstChild;
    while (candidate && !name.empty() && GetElementName(candidate) != name) candidate = records_[candidate].nextSibling;
    if (!candidate) return false;
    current_ = candidate;
    currentChild_ = 0;
    return true;
}

bool CXMLInterface::FindChildElement(std::string_view name) {
    CloseOpenElements();
    // Without a current element, the first top-level element is chosen first.
    if (!current_ && !FindElement()) return false;
    if (IsEmptyElement(records_[current_])) return false;
    int candidate = currentChild_ ? records_[currentChild_].nextSibling : records_[current_].firstChild;
    while (candidate && !name.empty() && GetElementName(candidate) != name) candidate = records_[candidate].nextSibling;
    if (!candidate) return false;
    currentChild_ = candidate;
    return true;
}

bool CXMLInterface::EnterChild() {
    if (!currentChild_ && !FindChildElement()) return false;
    current_ = currentChild_;
    currentChild_ = 0;
    ++depth_;
    return true;
}

bool CXMLInterface::LeaveElement() {
    if (!current_ || depth_ == 0) return false;
    // The element being left becomes currentChild_, so the next FindChildElement continues after
    // it.
    currentChild_ = current_;
    current_ = records_[current_].parent;
    --depth_;
    return true;
}

std::string CXMLInterface::GetElementName(int index) const {
    CloseOpenElements();
    if (!IsInUse(index)) return {};
    Token token;
    token.next = records_[index].start + 1;
    if (!NextToken(token)) return {};
    return std::string(TokenText(token));
}

std::string CXMLInterface::GetElementAttribute(int index, std::string_view name) const {
    CloseOpenElements();
    if (!IsInUse(index) || name.empty()) return {};
    AttributeCursor cursor;
    cursor.token.next = records_[index].start + 1;
    cursor.mark = CursorMark::TagName;
    if (!FindAttributeToken(cursor, name)) return {};
    return DecodeText(cursor.token.start, cursor.token.end);
}

std::string CXMLInterface::GetElementData(int index) const {
    CloseOpenElements();
    if (!IsInUse(index)) return {};
    const ElemPos& e = records_[index];
    // Elements with children, or empty ones, give no data.
    if (e.firstChild || IsEmptyElement(e)) return {};
    return CharacterData(e.startTagEnd + 1, e.endTagStart);
}

std::string CXMLInterface::GetNextAttributeName(bool restart, std::string_view name) {
    return NextAttributeOf(current_, restart, name);
}

std::string CXMLInterface::GetNextChildAttributeName(bool restart, std::string_view name) {
    return NextAttributeOf(currentChild_, restart, name);
}

std::string CXMLInterface::NextAttributeOf(int index, bool restart, std::string_view name) {
    CloseOpenElements();
    if (!IsInUse(index)) return {};
    // Without restart the cursor resumes where the last call stopped, even if that call was about
    // the other element.
    if (restart) {
        attributeCursor_ = AttributeCursor{};
        attributeCursor_.token.next = records_[index].start + 1;
        attributeCursor_.mark = CursorMark::TagName;
    }
    if (!FindAttributeToken(attributeCursor_, name)) return {};
    return std::string(TokenText(attributeCursor_.token));
}
