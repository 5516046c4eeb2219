#include "conversion/xml/ElementHalves.h"

#include <string_view>

#include "persistence/XMLInterface.h"

namespace {

// Stands where the children go while the element is written; cut out of its text afterwards.
constexpr std::string_view kPlaceholder = "<INSERT_HERE/>\r\n";

}  // namespace

ElementHalves SplitWhereChildrenGo(CXMLInterface& document) {
    document.AppendChildElement("INSERT_HERE", "");
    const std::string& text = document.GetDocumentText();
    const size_t at = text.find(kPlaceholder);
    ElementHalves halves{text.substr(0, at), text.substr(at + kPlaceholder.size())};
    document.SetDocument();
    return halves;
}
