#pragma once
// The elements of a UFT description: the tool data of a window that UFT addresses, as the tag
// generation makes it, the repository import reads it and the repository XML writes it.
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

// The window's UFT description; null when it has none, also when its tool data is another
// tool's (such as SMURF's). Element names compare as the repository import reads them.
inline CXMLElement* DescriptionOf(const CWindowKav& window) {
    CXMLElement* data = window.GetToolData();
    return data && EqualsNoCase(data->GetName(), kObject) ? data : nullptr;
}

// Tool data that is no UFT description belongs to another tool, which the tagging keeps. Such a
// window cannot hold a description of its own; the conversion describes it from its type under
// its own name, as the tag generation describes a window without tool data.
inline bool HoldsOtherToolsData(const CWindowKav& window) { return window.GetToolData() && !DescriptionOf(window); }

}  // namespace uft
