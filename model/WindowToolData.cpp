// The window's lookups in its tool data: named "smurfData" values and its UFT description.
#include "model/WindowToolData.h"

#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "model/XMLElement.h"
#include "platform/TextUtil.h"

namespace {

// FindByAttribute and RemoveByAttribute match this element name together with a "name" attribute
// equal to the property, without case.
constexpr const char* kQtpProperty = "qtpRep:Property";

}  // namespace

// Null gives false; this name compares with case, while FindUftDescription compares the UFT
// element name without case.
bool IsSmurfData(const CXMLElement* toolData) { return toolData && toolData->GetName() == kSmurfDataElement; }

CXMLElement* FindUftDescription(CXMLElement* toolData) {
    if (!toolData) return nullptr;
    // Inside SMURF data, only the first direct child of that name counts; a description deeper
    // down is not found.
    if (IsSmurfData(toolData)) return toolData->FindChild(kUftObjectElement);
    return EqualsNoCase(toolData->GetName(), kUftObjectElement) ? toolData : nullptr;
}

void NameToolData(CXMLElement* toolData, const std::string& name) {
    if (!toolData) return;
    CXMLElement* description = FindUftDescription(toolData);
    (description ? description : toolData)->SetAttributeValue("Name", name);
}

// The caller's pointer holds the result afterwards. Null becomes new SMURF data. SMURF data, for
// which FindUftDescription returns its child or null, comes back as it is, and so does another
// tool's data, which gives null. Only a bare UFT description returns itself, and it is wrapped as
// the only child of a new root that then owns it.
CXMLElement* SmurfDataOf(CXMLElement*& toolData) {
    if (!toolData) return toolData = new CXMLElement(kSmurfDataElement);
    if (FindUftDescription(toolData) != toolData) return toolData;
    auto* root = new CXMLElement(kSmurfDataElement);
    root->GetChildren().Add(toolData);
    return toolData = root;
}

CXMLElement* CWindowKav::GetUftDescription() const { return FindUftDescription(GetToolData()); }

std::string CWindowKav::GetSmurfValue(const std::string& name) const {
    // Values are read only from direct children of SMURF data; a bare UFT description or another
    // tool's data gives "".
    if (!IsSmurfData(GetToolData())) return {};
    const CXMLElement* element = GetToolData()->FindChild(name);
    return element ? element->GetValue() : std::string();
}

void CWindowKav::SetSmurfValue(const std::string& name, const std::string& value, CApplicationKav* application,
                               bool recursive) {
    WindowsByInternalId changed;
    // An explicit stack instead of recursion. With recursive, each window's children are pushed in
    // turn, so the whole subtree is written.
    std::vector<CWindowKav*> pending{this};
    while (!pending.empty()) {
        CWindowKav* window = pending.back();
        pending.pop_back();
        // SmurfDataOf may replace the tool data with a new root, so it works on the reference that
        // Edit() returns.
        CXMLElement* root = SmurfDataOf(window->seldom_.Edit().toolData);
        CXMLElement* element = root->FindChild(name);
        // The first child of that name, without case, is reused; otherwise a new element is
        // appended after the existing values.
        if (!element) element = root->GetChildren().Add(new CXMLElement(name));
        element->SetValue(value);
        changed.emplace(window->GetInternalID(), window);
        if (recursive) pending.insert(pending.end(), window->children_.begin(), window->children_.end());
    }
    // This runs once, after every window has been written, and it passes all of them.
    if (application) application->UpdateGuiBuildingBlockCalls(changed);
}

std::string CWindowKav::GetQtpPropertyValue(const std::string& property) const {
    CXMLElement* description = GetUftDescription();
    const CXMLElement* element = description ? description->FindByAttribute(kQtpProperty, "name", property) : nullptr;
    if (!element) return {};
    const CXMLElement* value = element->FindChild("qtpRep:Value");
    // A "qtpRep:Value" child wins; "qtpRep:Parameter" is read only when there is no value child;
    // with neither, the result is "".
    if (!value) value = element->FindChild("qtpRep:Parameter");
    return value ? value->GetValue() : std::string();
}

void CWindowKav::RemoveQtpProperty(const std::string& property) {
    CXMLElement* description = GetUftDescription();
    if (!description) return;
    // This removes the property elements and also any "qtpRep:PropertyRef" whose text equals the
    // property name, both anywhere below the description.
    description->RemoveByAttribute(kQtpProperty, "name", property);
    description->RemoveByNameAndValue("qtpRep:PropertyRef", property);
}
