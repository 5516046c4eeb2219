#pragma once
// An element's text split where its next children go, so that children built one at a time in
// the same scratch document can be written between the halves and a large element is never
// built whole.
#include <string>

class CXMLInterface;

struct ElementHalves {
    std::string head;
    std::string tail;
};

// The halves of the document's current element, whose children so far stay in the head; the
// document is reset.
ElementHalves SplitWhereChildrenGo(CXMLInterface& document);
