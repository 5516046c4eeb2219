// Tool data of windows: a generic element tree, carried unchanged as nested XML_ELEMENT and
// XML_ATT elements inside the window's WND.
#include <memory>

#include "model/PreOrder.h"
#include "model/WindowKav.h"
#include "model/XMLElement.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kMisplacedXmlAttribute = 45183;  // [W1183]
constexpr int kMisplacedXmlElement = 45185;    // [W1185]

}  // namespace

std::unique_ptr<CXMLElement> CXMLDataManager::ReadXmlElement() {
    auto element = std::make_unique<CXMLElement>(FindAttribute("Name"));
    element->SetValue(FindAttribute("Value"));
    return element;
}

std::unique_ptr<CXMLAttribute> CXMLDataManager::ReadXmlAttribute() {
    return std::make_unique<CXMLAttribute>(FindAttribute("Name"), FindAttribute("Value"));
}

bool CXMLDataManager::PlaceXmlElement(std::unique_ptr<CXMLElement> element, std::string_view parent,
                                      CWindowKav* window) {
    CXMLElement* placed = nullptr;
    if (EqualsNoCase(parent, "WND")) {
        if (window) {
            // A window keeps one tree; a second one replaces the first.
            delete window->GetToolData();
            window->SetToolData(placed = element.release());
        }
    } else if (EqualsNoCase(parent, "XML_ELEMENT")) {
        if (!openXmlElements_.empty() && openXmlElements_.back())
            placed = openXmlElements_.back()->GetChildren().Add(element.release());
    } else {
        SetMessage(kMisplacedXmlElement);
        return false;
    }
    openXmlElements_.push_back(placed);
    return true;
}

bool CXMLDataManager::PlaceXmlAttribute(std::unique_ptr<CXMLAttribute> attribute, std::string_view parent) {
    if (!CheckParent(parent, "XML_ELEMENT", kMisplacedXmlAttribute)) return false;
    if (!openXmlElements_.empty() && openXmlElements_.back())
        openXmlElements_.back()->GetAttributes().Add(attribute.release());
    return true;
}

void CXMLDataManager::CloseXmlElement() {
    if (!openXmlElements_.empty()) openXmlElements_.pop_back();
}

int CXMLDataManager::WriteXmlElement(const CXMLElement& element) {
    CXMLInterface& xml = builder_;
    // With a stack of its own, as tool data may nest deeper than the call stack; an element that
    // cannot be entered is left out with what lies below it.
    bool entered = false;  // the top was entered, as nothing else is when it is not
    VisitHierarchy(
        element,
        [&](const CXMLElement& each) {
            if (!EnterNewChild("XML_ELEMENT")) return Visit::NoChildren;
            entered = true;
            xml.SetStringAttribute("Name", each.GetName(), "");
            xml.SetStringAttribute("Value", each.GetValue(), "");
            for (const CXMLAttribute* attribute : each.GetAttributes()) WriteXmlAttribute(*attribute);
            return Visit::Children;
        },
        [&xml](const CXMLElement&) {
            xml.LeaveElement();
            return true;
        });
    return entered ? 1 : 0;
}

int CXMLDataManager::WriteXmlAttribute(const CXMLAttribute& attribute) {
    CXMLInterface& xml = builder_;
    if (!EnterNewChild("XML_ATT")) return 0;
    xml.SetStringAttribute("Name", attribute.GetName(), "");
    xml.SetStringAttribute("Value", attribute.GetValue(), "");
    xml.LeaveElement();
    return 1;
}
