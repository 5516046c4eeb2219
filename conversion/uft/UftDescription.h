#pragma once
// The elements of a UFT description: the tool data of a window that UFT addresses, as the tag
// generation makes it, the repository import reads it and the repository XML writes it.
#include <memory>

#include "model/WindowKav.h"
#include "model/XMLElement.h"
#include "platform/TextUtil.h"

namespace uft {

inline constexpr const char* kObject = "qtpRep:Object";
inline constexpr const char* kChildObjects = "qtpRep:ChildObjects";
inline constexpr const char* kProperties = "qtpRep:Properties";
inline constexpr const char* kProperty = "qtpRep:Property";
inline constexpr const char* kValue = "qtpRep:Value";
inline constexpr const char* kParameter = "qtpRep:Parameter";
inline constexpr const char* kBasicIdentification = "qtpRep:BasicIdentification";
inline constexpr const char* kPropertyRef = "qtpRep:PropertyRef";
inline constexpr const char* kOrdinalIdentifier = "qtpRep:OrdinalIdentifier";

inline constexpr const char* kSmurfData = "smurfData";

// SMURF's data is the one tool data that a UFT description lives beside: the description is then
// a child of the SMURF data.
inline bool HoldsSmurfData(const CWindowKav& window) {
    return window.GetToolData() && window.GetToolData()->GetName() == kSmurfData;
}

// The window's UFT description; null when it has none, also when its tool data is another
// tool's (such as Ranorex's). Element names compare as the repository import reads them.
inline CXMLElement* DescriptionOf(const CWindowKav& window) {
    CXMLElement* data = window.GetToolData();
    if (!data) return nullptr;
    if (HoldsSmurfData(window)) return data->FindChild(kObject);
    return EqualsNoCase(data->GetName(), kObject) ? data : nullptr;
}

// Tool data without a UFT description belongs to another tool, which the tagging keeps. The
// conversion describes such a window from its type under its own name, as the tag generation
// describes a window without tool data.
inline bool HoldsOtherToolsData(const CWindowKav& window) { return window.GetToolData() && !DescriptionOf(window); }

// Whether the tagging may give the window a description: it has no tool data, a description, or
// SMURF's data.
inline bool CanHoldDescription(const CWindowKav& window) {
    return !window.GetToolData() || DescriptionOf(window) || HoldsSmurfData(window);
}

// Gives the window the description in place of the one it had, beside its SMURF data.
inline void SetDescription(CWindowKav& window, std::unique_ptr<CXMLElement> description) {
    if (HoldsSmurfData(window)) {
        OwningList<CXMLElement>& children = window.GetToolData()->GetChildren();
        const CXMLElement* old = DescriptionOf(window);
        size_t at = 0;
        while (at < children.size() && children[at] != old) ++at;
        if (old) children.Delete(old);
        children.InsertAt(at, description.release());
        return;
    }
    delete window.GetToolData();
    window.SetToolData(description.release());
}

}  // namespace uft
