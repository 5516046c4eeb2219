#pragma once
// The elements of a UFT description: the tool data of a window that UFT addresses, as the tag
// generation makes it, the repository import reads it and the repository XML writes it. Where it
// lies in a window's tool data is the model's to say (model/WindowToolData.h).
#include <memory>

#include "model/WindowKav.h"
#include "model/WindowToolData.h"
#include "model/XMLElement.h"

namespace uft {

inline constexpr const char* kObject = kUftObjectElement;
inline constexpr const char* kChildObjects = "qtpRep:ChildObjects";
inline constexpr const char* kProperties = "qtpRep:Properties";
inline constexpr const char* kProperty = "qtpRep:Property";
inline constexpr const char* kValue = "qtpRep:Value";
inline constexpr const char* kParameter = "qtpRep:Parameter";
inline constexpr const char* kBasicIdentification = "qtpRep:BasicIdentification";
inline constexpr const char* kPropertyRef = "qtpRep:PropertyRef";
inline constexpr const char* kOrdinalIdentifier = "qtpRep:OrdinalIdentifier";

// Tool data without a UFT description belongs to another tool, which the tagging keeps. The
// conversion describes such a window from its type under its own name, as the tag generation
// describes a window without tool data.
inline bool HoldsOtherToolsData(const CWindowKav& window) {
    return window.GetToolData() && !window.GetUftDescription();
}

// Whether the tagging may give the window a description: it has no tool data, a description, or
// SMURF's data.
inline bool CanHoldDescription(const CWindowKav& window) {
    return !window.GetToolData() || window.GetUftDescription() || IsSmurfData(window.GetToolData());
}

// Gives the window the description in place of the one it had, beside its SMURF data.
inline void SetDescription(CWindowKav& window, std::unique_ptr<CXMLElement> description) {
    if (IsSmurfData(window.GetToolData())) {
        OwningList<CXMLElement>& children = window.GetToolData()->GetChildren();
        const CXMLElement* old = window.GetUftDescription();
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
