// UFT descriptions of windows: the identification properties of each window, and ordinal
// identifiers for windows that they do not tell apart.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "conversion/framework/GuiBuilders.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/uft/QTP.h"
#include "conversion/uft/UftDescription.h"
#include "model/PreOrder.h"
#include "model/XMLElement.h"
#include "model/windows/WindowTypes.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

// The message id for a description that cannot hold properties or ordinals.
constexpr int kInvalidUftProperties = 41146;
// These value types go into the "Type" attribute through TypeText; only kStringValue values are
// also written as regular expressions.
constexpr int kNumberValue = 2;
constexpr int kBoolValue = 3;
constexpr int kStringValue = 4;
// The farthest a label may lie from the window's corner to be its attached text.
constexpr double kAttachedTextDistance = 35.0;


// Shown to the user as a warning; callers also return 0 or false.
void ReportInvalidUftProperties() {
    GetInteraction().Inform(FormatMessageId(kInvalidUftProperties), MessageIcon::Warning);
}

// A string property's value as the regular expression UFT matches: a value with ".*" (a wildcard
// class) is one already, in any other the characters with a meaning get a backslash.
std::string RegularExpression(const std::string& value) {
    // For example, "Save.*" stays as it is, while "a.b" becomes "a\.b". Once a value contains
    // ".*", none of its other characters are escaped either.
    if (value.find(".*") != std::string::npos) return value;
    std::string expression;
    for (const char c : value) {
        if (std::string_view("$()*+.[]?\\/^{}|").find(c) != std::string_view::npos) expression += '\\';
        expression += c;
    }
    return expression;
}

const char* TypeText(int valueType) {
    switch (valueType) {
        case kNumberValue: return "NUMBER";
        case kBoolValue: return "BOOL";
        default: return "STRING";
    }
}

// Returns the new child so callers can give it attributes and children of its own.
CXMLElement* AddChild(CXMLElement& parent, const std::string& name, const std::string& value = {}) {
    auto* child = new CXMLElement(name);
    child->SetValue(value);
    parent.GetChildren().Add(child);
    return child;
}

void AddAttribute(CXMLElement& element, const std::string& name, const std::string& value) {
    element.GetAttributes().Add(new CXMLAttribute(name, value));
}

// Only children named as properties count, matched without case; any other children are ignored.
std::vector<const CXMLElement*> PropertiesOf(const CXMLElement& properties) {
    std::vector<const CXMLElement*> list;
    for (const CXMLElement* child : properties.GetChildren())
        if (EqualsNoCase(child->GetName(), uft::kProperty)) list.push_back(child);
    return list;
}

double Distance(int x1, int y1, int x2, int y2) { return std::hypot(x2 - x1, y2 - y1); }

// Left to right, and top to bottom at equal left edges.
void SortByLocation(std::vector<CWindowKav*>& group) {
    // Pairwise swaps sort the group in place: lefts 30, 10, 10 with tops 0, 40, 20 end up ordered
    // as (10,20), (10,40), (30,0).
    for (size_t i = 0; i + 1 < group.size(); ++i)
        for (size_t j = i + 1; j < group.size(); ++j) {
            const WindowRect a = group[i]->GetAbsoluteRect();
            const WindowRect b = group[j]->GetAbsoluteRect();
            if (a.left > b.left || (a.left == b.left && a.top >= b.top)) std::swap(group[i], group[j]);
        }
}

// Writes the ordinal into the window's description; false when the description cannot hold one.
bool SetOrdinal(CWindowKav& window, const std::string& type, int ordinal) {
    // A window without a description or without basic identification returns false, and
    // AssignOrdinalIdentifiers reports that.
    CXMLElement* description = window.GetUftDescription();
    CXMLElement* identification = description ? description->FindChild(uft::kBasicIdentification) : nullptr;
    if (!identification) return false;
    CXMLElement* identifier = identification->FindChild(uft::kOrdinalIdentifier);
    // A new identifier gets its Type and Value; an existing one has its Type overwritten (or
    // added) and must already contain a Value.
    if (!identifier) {
        identifier = AddChild(*identification, uft::kOrdinalIdentifier);
        AddAttribute(*identifier, "Type", type);
        AddChild(*identifier, uft::kValue, std::to_string(ordinal));
        return true;
    }
    CXMLElement* value = identifier->FindChild(uft::kValue);
    if (!value) return false;
    if (!identifier->SetAttributeValue("Type", type)) AddAttribute(*identifier, "Type", type);
    value->SetValue(std::to_string(ordinal));
    return true;
}

}  // namespace

int GenerateUftTags(CWindowKav& window, int preferCaption) {
    // A converter built only to describe windows; the result is always 1.
    CQTP converter(0, nullptr);
    return converter.GenerateTags(&window, preferCaption);
}

int CQTP::GenerateTags(CWindowKav* window, int preferCaption) {
    VisitHierarchy(
        *window,
        [&](CWindowKav& each) {
            // Windows imported from UFT keep their own description; windows that cannot hold a
            // description, and unsupported ones, get none. The tag is cleared once a description
            // is written.
            if (each.GetImportTool() != kFormatUft && uft::CanHoldDescription(each) &&
                !parser_.IsWindowUnsupported(&each, 1)) {
                uft::SetDescription(each, Describe(each, preferCaption));
                each.SetTag("");
            }
            return Visit::Children;
        },
        [this](CWindowKav& each) {
            // Ordinals compare descendants' descriptions, so those descriptions must already
            // exist; only windows with HasCaption start this grouping.
            if (each.HasCaption()) AssignOrdinalIdentifiers(&each);
            return true;
        });
    return 1;
}

std::unique_ptr<CXMLElement> CQTP::Describe(const CWindowKav& window, int preferCaption) {
    return MakeDescription(CQTPEventParser::GetQtpClass(&window), window.GetName(),
                           CollectProperties(window, preferCaption));
}

// The properties depend on the GUI builder. HTML uses the window's HTML text as the property name
// ("name" if it is empty), holding the caption, plus href for links. Java uses toolkit class,
// developer name, then label or attached text. Menus use menuobjtype 2. Anything else uses
// nativeclass and one of window id, text or attached text.
std::vector<CQTP::IdentificationProperty> CQTP::CollectProperties(const CWindowKav& window, int preferCaption) {
    std::vector<IdentificationProperty> properties;
    const auto add = [&](const std::string& name, const std::string& value, int type = kStringValue) {
        properties.push_back({name, type, value});
    };
    // Turning "*" into ".*" makes a wildcard class a regular expression, which RegularExpression
    // then leaves as it is.
    const std::string className = ReplaceSeparators(window.GetClass(), "*", ".*");
    const std::string caption = window.GetCaption();
    const int type = window.GetType();
    // kNoControlId counts as 0, so such windows never get a window id property.
    const int numericId = window.GetNumID() == kNoControlId ? 0 : window.GetNumID();

    if (window.GetGuiID() == kHtmlGui) {
        const std::string webName = window.GetHtmlText();
        add(webName.empty() ? "name" : webName, caption);
        if (type == kWndLink) add("href", static_cast<const CLinkKav&>(window).GetInitialValue());
    } else if (window.GetGuiID() == kJavaGuiBuilderId) {
        const std::string developerName = window.GetJavaText();
        if (!className.empty()) add("toolkit class", className);
        if (!developerName.empty() && !window.HasCaption()) add("developer name", developerName);
        if (!caption.empty()) add("label", caption);
        else if (developerName.empty())
            if (const std::string label = FindAttachedText(&window); !label.empty()) add("attached text", label);
    } else if (type == kWndMenu) {
        add("menuobjtype", "2", kNumberValue);
    } else {
        if (!className.empty()) add("nativeclass", className);
        // For example, caption "OK", id 7, preferCaption 0, no HasCaption and not a menu item
        // gives "window id" 7; with preferCaption 1 it gives "text" "OK" instead.
        if ((caption.empty() || preferCaption == 0) && numericId != 0 && !window.HasCaption() && type != kWndMenuItem)
            add("window id", std::to_string(numericId), kNumberValue);
        else if (!caption.empty())
            add("text", caption);
        else if (const std::string label = FindAttachedText(&window); !label.empty())
            add("attached text", label);
    }
    return properties;
}

std::unique_ptr<CXMLElement> CQTP::MakeDescription(const std::string& className, const std::string& name,
                                                   const std::vector<IdentificationProperty>& properties) {
    // Each property appears twice: as a Property holding its value under Properties, and as a
    // PropertyRef naming it under BasicIdentification, in the same order.
    auto object = std::make_unique<CXMLElement>(uft::kObject);
    AddAttribute(*object, "Class", className);
    AddAttribute(*object, "Name", name);
    CXMLElement* list = AddChild(*object, uft::kProperties);
    CXMLElement* identification = AddChild(*object, uft::kBasicIdentification);
    for (const IdentificationProperty& property : properties) {
        const bool text = property.type == kStringValue;
        CXMLElement* element = AddChild(*list, uft::kProperty);
        AddAttribute(*element, "Name", property.name);
        AddAttribute(*element, "Type", TypeText(property.type));
        // Only string values are flagged and escaped as regular expressions; numbers and bools are
        // written as they are.
        if (text) AddAttribute(*element, "RegularExpression", "-1");
        AddChild(*element, uft::kValue, text ? RegularExpression(property.value) : property.value);
        AddChild(*identification, uft::kPropertyRef, property.name);
    }
    return object;
}

void CQTP::CollectDescendants(CWindowKav* window, std::vector<CWindowKav*>& list) {
    // Descent goes only through supported children without HasCaption; begin() + 1 skips the
    // window itself, which comes first in pre-order. Windows holding another tool's data are left
    // out.
    const auto inScope = [this](const CWindowKav& child) {
        return !child.HasCaption() && !parser_.IsWindowUnsupported(&child, 1);
    };
    const std::vector<CWindowKav*> scope = PreOrder(*window, inScope);
    std::copy_if(scope.begin() + 1, scope.end(), std::back_inserter(list),
                 [](const CWindowKav* each) { return !uft::HoldsOtherToolsData(*each); });
}

int CQTP::AssignOrdinalIdentifiers(CWindowKav* window) {
    std::vector<CWindowKav*> candidates;
    CollectDescendants(window, candidates);
    // Java windows are numbered by Index in list order; all others by Location after
    // SortByLocation.
    const std::string type = window->GetGuiID() == kJavaGuiBuilderId ? "Index" : "Location";
    while (!candidates.empty()) {
        // The first candidate and every later one with the same description form a group, and the
        // rest wait for the next round. With A, B, C, D where A matches C, the first group is {A,
        // C}, numbered 0 and 1. Groups of one get no ordinal.
        std::vector<CWindowKav*> group{candidates.front()};
        std::vector<CWindowKav*> rest;
        for (size_t i = 1; i < candidates.size(); ++i)
            (HaveSameDescription(group.front(), candidates[i]) ? group : rest).push_back(candidates[i]);
        candidates.swap(rest);
        if (group.size() < 2) continue;
        if (type == "Location") SortByLocation(group);
        for (size_t ordinal = 0; ordinal < group.size(); ++ordinal) {
            // The first failure reports the problem and stops; ordinals already written stay in
            // place.
            if (!SetOrdinal(*group[ordinal], type, static_cast<int>(ordinal))) {
                ReportInvalidUftProperties();
                return 0;
            }
        }
    }
    return 1;
}

bool CQTP::HaveSameDescription(const CWindowKav* a, const CWindowKav* b) {
    const CXMLElement* descriptionA = a->GetUftDescription();
    const CXMLElement* descriptionB = b->GetUftDescription();
    const CXMLElement* first = descriptionA ? descriptionA->FindChild(uft::kProperties) : nullptr;
    const CXMLElement* second = descriptionB ? descriptionB->FindChild(uft::kProperties) : nullptr;
    // Missing properties are reported and count as different descriptions.
    if (!first || !second) {
        ReportInvalidUftProperties();
        return false;
    }
    const std::vector<const CXMLElement*> properties = PropertiesOf(*first);
    // Only a's property names are checked, but the equal count means each name from a is compared
    // on both windows.
    if (properties.size() != PropertiesOf(*second).size()) return false;
    for (const CXMLElement* property : properties) {
        const std::string name = property->GetAttributeValue("Name");
        if (a->GetQtpPropertyValue(name) != b->GetQtpPropertyValue(name)) return false;
    }
    return true;
}

std::string CQTP::FindAttachedText(const CWindowKav* window) {
    // Menus, menu items and windows without a parent have no attached text.
    if (!window || window->GetType() == kWndMenu || window->GetType() == kWndMenuItem || !window->GetParent())
        return {};
    const WindowRect& own = window->GetRect();
    // Only labels closer than 35 count. A strictly closer label replaces the current one, so a tie
    // keeps the earlier label.
    double best = kAttachedTextDistance;
    std::string text;
    for (const CWindowKav* label : window->GetParent()->GetChildren()) {
        if (label->GetType() != kWndStaticText && label->GetType() != kWndGroupBox) continue;
        const WindowRect& rect = label->GetRect();
        // This measures from the window's top-left to a label's top-right (label to its left) or
        // bottom-left (label above it). A window at (100, 50) and a label with right 80 and top 50
        // gives 20.
        const double toTopRight = Distance(own.left, own.top, rect.right, rect.top);
        const double toBottomLeft = Distance(own.left, own.top, rect.left, rect.bottom);
        if (toTopRight < best) {
            best = toTopRight;
            text = label->GetCaption();
        }
        if (toBottomLeft < best) {
            best = toBottomLeft;
            text = label->GetCaption();
        }
    }
    return text;
}
