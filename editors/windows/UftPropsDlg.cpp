/*
 * Edits the UFT description inside a window's tool data on a clone: the name, the class, an
 * ordinal identifier, and a list of properties, each holding either a constant value or a
 * parameter, with flags for regular expression and basic identification. EditUftProperties warns
 * and returns null when the clone has no description or the window has no tool data. Otherwise it
 * runs the dialog with description_ pointing into copy_, and OnInitDialog sets properties_. Set
 * and Delete change the copy at once, and each list row carries its property element, which is how
 * a chosen row maps back to its element. OnOK checks the header fields, applies any property still
 * in the edit fields, and writes name, class and ordinal. The copy is returned only when the
 * dialog was editable, ended with OK and something changed.
 */
#include "editors/windows/UftPropsDlg.h"

#include <algorithm>

#include "conversion/uft/UftClassTable.h"
#include "model/DisplayTexts.h"
#include "model/WindowKav.h"
#include "model/WindowToolData.h"
#include "model/XMLElement.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"
#include "shell/EditorHost.h"

namespace {

constexpr int kNoUftProperties = 45184;
constexpr int kInvalidStructure = 41146;
constexpr int kEnterValidName = 44739;
constexpr int kNewNameExists = 44746;
constexpr int kRenamedNameExists = 44747;
constexpr int kInvalidClass = 45186;
constexpr int kEnterOrdinal = 45192;
constexpr int kOrdinalDigits = 45193;
constexpr int kReallyDelete = 43019;

constexpr int kCaptionNoUftWindow = 47245;
constexpr int kTitleUft = 47246;
constexpr int kCaptionInvalidName = 47006;
constexpr int kCaptionInvalidClass = 47251;
constexpr int kCaptionInvalidXml = 47252;
constexpr int kCaptionInvalidOrdinal = 47257;
constexpr int kCaptionDeleteItem = 47113;
constexpr int kColumnName = 47247;
constexpr int kColumnType = 47248;
constexpr int kColumnValue = 47249;
constexpr int kColumnRegex = 47250;
constexpr int kColumnId = 47260;

constexpr const char* kProperties = "qtpRep:Properties";
constexpr const char* kProperty = "qtpRep:Property";
constexpr const char* kValue = "qtpRep:Value";
constexpr const char* kParameter = "qtpRep:Parameter";
constexpr const char* kBasicIdentification = "qtpRep:BasicIdentification";
constexpr const char* kPropertyRef = "qtpRep:PropertyRef";
constexpr const char* kOrdinalIdentifier = "qtpRep:OrdinalIdentifier";
constexpr const char* kRegexAttribute = "RegularExpression";
constexpr const char* kRegexOn = "-1";
constexpr const char* kDefaultType = "STRING";
constexpr const char* kDefaultParameter = "param1";
constexpr const char* kUnknownEnvironment = "UNKNOWN";

// Radio index 0 means a constant value and index 1 means a parameter.
const std::vector<int> kValueKinds{kUftConstant, kUftParameter};

// The new element belongs to the caller until it is added to a child list.
CXMLElement* MakeElement(const std::string& name, const std::string& value,
                         const std::vector<std::pair<std::string, std::string>>& attributes) {
    auto* element = new CXMLElement(name);
    element->SetValue(value);
    for (const auto& [attribute, text] : attributes) element->GetAttributes().Add(new CXMLAttribute(attribute, text));
    return element;
}

// Sets the attribute, adding it when the element has none.
void PutAttribute(CXMLElement& element, const std::string& name, const std::string& value) {
    if (!element.SetAttributeValue(name, value)) element.GetAttributes().Add(new CXMLAttribute(name, value));
}

// The property's "qtpRep:Value" or else "qtpRep:Parameter" child.
CXMLElement* ValueChild(const CXMLElement& property) {
    // When a property has both children, the Value child wins.
    if (CXMLElement* value = property.FindChild(kValue)) return value;
    return property.FindChild(kParameter);
}

bool IsDigits(const std::string& text) {
    // An empty text passes this check, so OnOK tests for emptiness before calling it.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CPropsQTPDlg::CPropsQTPDlg(EditorHost& host) : EditorDialog(host, kResourceId) {
    AddControl(kUftName);
    AddControl(kUftEnvironment);
    AddControl(kUftClass);
    AddControl(kUftOrdinalType);
    AddControl(kUftOrdinalValue);
    AddList(kUftProperties);
    AddControl(kUftPropertyName);
    AddControl(kUftPropertyType);
    AddControl(kUftConstant, "Constant Value");
    AddControl(kUftParameter, "Parameter");
    AddControl(kUftValue);
    AddControl(kUftParameterName);
    AddControl(kUftRegex, "Regular Expression");
    AddControl(kUftBasicId, "Used for Basic Identification");
    AddControl(kUftNew, "New");
    AddControl(kUftSet, "Set");
    AddControl(kUftDelete, "Delete");
    // The environment is derived from the class through the class table, so it is only displayed.
    SetReadOnly(kUftEnvironment);
    // The choices are sorted.
    SetItems(kUftOrdinalType, {"", "CreationTime", "Index", "Location"});
    SetItems(kUftPropertyType, {"BOOL", "I2", "NUMBER", "STRING"});
    SetItems(kUftParameterName, {"param1", "param2", "param3"});
}

CPropsQTPDlg::~CPropsQTPDlg() = default;

std::unique_ptr<CXMLElement> CPropsQTPDlg::EditUftProperties(const CWindowKav& window, const CXMLElement* toolData,
                                                             bool readOnly) {
    window_ = &window;
    readOnly_ = readOnly;
    changed_ = false;
    // Holding the clone in a unique_ptr makes the early return below destroy it.
    std::unique_ptr<CXMLElement> copy(toolData ? toolData->Clone() : nullptr);
    CXMLElement* description = FindUftDescription(copy.get());
    // The toolData argument and the window's own tool data are checked separately; missing either
    // one ends the edit before the dialog opens.
    if (!description || !window.GetToolData()) {
        GetInteraction().ShowMessage({LoadMessage(kNoUftProperties), LoadMessage(kCaptionNoUftWindow),
                                      MessageButtons::Ok, MessageIcon::Warning});
        return nullptr;
    }
    copy_ = std::move(copy);
    description_ = description;
    const int end = Host().RunModal(*this);
    // The pointers into copy_ are cleared before copy_ may be destroyed, so none is left dangling.
    properties_ = nullptr;
    description_ = nullptr;
    if (readOnly_ || end != kIdOk || !changed_) copy_.reset();
    return std::move(copy_);
}

void CPropsQTPDlg::ShowInvalidStructure() {
    GetInteraction().ShowMessage(
        {LoadMessage(kInvalidStructure), LoadMessage(kCaptionInvalidXml), MessageButtons::Ok, MessageIcon::Warning});
}

// Picks the first item, in list order, that starts with the text ignoring case; if none matches,
// the control keeps its text. For example, "string" selects "STRING", while an empty text matches
// the first item, "BOOL" among the property types.
void CPropsQTPDlg::SelectEntry(int id, const std::string& text) {
    const std::string prefix = ToLowerText(text);
    for (const std::string& item : Control(id).items)
        if (ToLowerText(item).starts_with(prefix)) {
            SetText(id, item);
            return;
        }
}

void CPropsQTPDlg::OnInitDialog() {
    SetTitle(LoadMessage(kTitleUft) + GetWindowTypeName(window_->GetType()) + " " + window_->GetName(), readOnly_);
    SetText(kUftName, description_->GetAttributeValue("Name"));
    SetText(kUftClass, description_->GetAttributeValue("Class"));
    // A class missing from the class table shows the environment as UNKNOWN.
    const CQTPWndType* entry = FindClassEntry(GetText(kUftClass));
    SetText(kUftEnvironment, entry ? entry->environment : kUnknownEnvironment);
    // Cleared first, so a description without an ordinal identifier leaves the type empty and the
    // value field disabled.
    SetText(kUftOrdinalType, "");
    if (const CXMLElement* ordinal = description_->FindByName(kOrdinalIdentifier)) {
        SelectEntry(kUftOrdinalType, ordinal->GetAttributeValue("Type"));
        if (const CXMLElement* value = ordinal->FindChild(kValue)) SetText(kUftOrdinalValue, value->GetValue());
    }
    Enable(kUftOrdinalValue, !GetText(kUftOrdinalType).empty());

    EditorList& rows = EditList(kUftProperties);
    rows.SetColumns({{LoadMessage(kColumnName), 110},
                     {LoadMessage(kColumnType), 60},
                     {LoadMessage(kColumnValue), 205},
                     {LoadMessage(kColumnRegex), 28},
                     {LoadMessage(kColumnId), 28}});
    // The list is sorted, so rows are found again through their attached elements rather than by
    // insertion order.
    rows.SetSorted(true);
    rows.Clear();
    // Without a Properties element the list stays empty and properties_ stays null. Set then
    // refuses, Delete does nothing, and the read-only and edit-mode setup below is skipped.
    properties_ = description_->FindChild(kProperties);
    if (!properties_) {
        ShowInvalidStructure();
        return;
    }
    for (CXMLElement* property : properties_->GetChildren()) AddRow(property);

    SetText(kUftPropertyType, kDefaultType);
    CheckRadio(kValueKinds, 0);
    SetText(kUftParameterName, kDefaultParameter);
    if (readOnly_) {
        for (int button : {kUftNew, kUftSet, kUftDelete}) Show(button, false);
        for (int id : {kUftName, kUftClass, kUftEnvironment, kUftOrdinalType, kUftOrdinalValue, kUftPropertyName,
                       kUftPropertyType, kUftConstant, kUftParameter, kUftValue, kUftParameterName, kUftRegex,
                       kUftBasicId})
            Enable(id, false);
        SetDefaultButton(kIdOk);
    }
    // The dialog starts ready to enter a new property.
    SetEditMode(kNewProperty);
}

// Column order matches SetColumns. The regex column shows Y only for the attribute value "-1", and
// the ID column shows Y when a basic-identification PropertyRef carries the name.
std::vector<std::string> CPropsQTPDlg::RowTexts(const CXMLElement& property) const {
    const CXMLElement* value = ValueChild(property);
    const std::string name = property.GetAttributeValue("Name");
    return {name, property.GetAttributeValue("Type"), value ? value->GetValue() : std::string(),
            value && value->GetAttributeValue(kRegexAttribute) == kRegexOn ? "Y" : "N",
            IsBasicIdentificationProperty(name) ? "Y" : "N"};
}

void CPropsQTPDlg::AddRow(CXMLElement* property) {
    EditList(kUftProperties).AddRow(RowTexts(*property), property);
}

// Both modes enable the edit fields and make Set the default button. Chosen mode leaves the fields
// as OnPropertyChosen filled them, while new mode clears them and removes the highlight. newEntry_
// then tells ApplyProperty whether Set adds a property or updates one.
void CPropsQTPDlg::SetEditMode(int mode) {
    if (!readOnly_) {
        Enable(kUftPropertyName);
        SetFocus(kUftPropertyName);
        for (int id : {kUftPropertyType, kUftConstant, kUftParameter, kUftRegex, kUftBasicId, kUftSet}) Enable(id);
        SetDefaultButton(kUftSet);
    }
    if (mode == kChosenProperty) {
        if (!readOnly_) {
            OnValueKind();
            Enable(kUftDelete);
        }
        newEntry_ = false;
        return;
    }
    if (!readOnly_) {
        Enable(kUftValue);
        Enable(kUftParameterName, false);
        Enable(kUftDelete, false);
    }
    SetText(kUftPropertyName, "");
    SetText(kUftValue, "");
    SetText(kUftPropertyType, kDefaultType);
    CheckRadio(kValueKinds, 0);
    SetText(kUftParameterName, kDefaultParameter);
    SetChecked(kUftRegex, false);
    EditList(kUftProperties).Highlight(-1);
    newEntry_ = true;
}

void CPropsQTPDlg::OnValueKind() {
    if (readOnly_) return;
    // A parameter enables the parameter choice, and a constant enables the free value field.
    const bool parameter = IsParameterChosen();
    Enable(kUftValue, !parameter);
    Enable(kUftParameterName, parameter);
}

void CPropsQTPDlg::OnOrdinalType() {
    Enable(kUftOrdinalValue, !readOnly_ && !GetText(kUftOrdinalType).empty());
}

bool CPropsQTPDlg::IsParameterChosen() const {
    // With no radio checked, the -1 result counts as a constant.
    return CheckedRadio(kValueKinds) == 1;
}

void CPropsQTPDlg::OnListRowChosen(int list, int row) {
    // A row with no element attached leads to new-property mode.
    if (list == kUftProperties) OnPropertyChosen(List(kUftProperties).ItemAt<CXMLElement>(row));
}

void CPropsQTPDlg::OnPropertyChosen(CXMLElement* property) {
    if (!property) {
        SetEditMode(kNewProperty);
        return;
    }
    SetText(kUftPropertyName, property->GetAttributeValue("Name"));
    SelectEntry(kUftPropertyType, property->GetAttributeValue("Type"));
    SetText(kUftParameterName, kDefaultParameter);
    // A Value child makes the property a constant. Otherwise it needs a Parameter child, and
    // without one the warning returns before the edit mode changes.
    const CXMLElement* value = property->FindChild(kValue);
    if (value) {
        SetText(kUftValue, value->GetValue());
        CheckRadio(kValueKinds, 0);
    } else {
        SetText(kUftValue, "");
        CheckRadio(kValueKinds, 1);
        value = property->FindChild(kParameter);
        if (!value) {
            ShowInvalidStructure();
            return;
        }
        SelectEntry(kUftParameterName, value->GetValue());
    }
    SetChecked(kUftRegex, value->GetAttributeValue(kRegexAttribute) == kRegexOn);
    SetChecked(kUftBasicId, IsBasicIdentificationProperty(property->GetAttributeValue("Name")));
    SetEditMode(kChosenProperty);
}

CXMLElement* CPropsQTPDlg::BasicIdentification() const {
    return description_->FindByName(kBasicIdentification);
}

bool CPropsQTPDlg::IsBasicIdentificationProperty(const std::string& name) const {
    CXMLElement* basic = BasicIdentification();
    return basic && basic->FindNamedValue(kPropertyRef, name);
}

// Expects the basic identification element to exist; ApplyProperty checks this before calling. A
// reference is added only when none exists, so a name is never listed twice.
void CPropsQTPDlg::UpdateBasicIdentification(const std::string& name, bool used) {
    CXMLElement* basic = BasicIdentification();
    if (used && !basic->FindNamedValue(kPropertyRef, name)) basic->GetChildren().Add(MakeElement(kPropertyRef, name, {}));
    if (!used) basic->RemoveByNameAndValue(kPropertyRef, name);
}

// The regex flag is stored as "-1" for on and "0" for off, and a parameter also gets Type
// "Repository".
CXMLElement* CPropsQTPDlg::MakeValueElement() const {
    const std::string regex = IsChecked(kUftRegex) ? kRegexOn : "0";
    if (IsParameterChosen())
        return MakeElement(kParameter, GetText(kUftParameterName), {{kRegexAttribute, regex}, {"Type", "Repository"}});
    return MakeElement(kValue, GetText(kUftValue), {{kRegexAttribute, regex}});
}

bool CPropsQTPDlg::ApplyProperty() {
    // In read-only mode this counts as success without writing anything.
    if (readOnly_) return true;
    const std::string name = GetText(kUftPropertyName);
    if (name.empty()) return Refuse(kEnterValidName, kCaptionInvalidName, kUftPropertyName);
    if (!properties_) {
        ShowInvalidStructure();
        return false;
    }
    // Names compare ignoring case, so "text" finds an existing "Text".
    const CXMLElement* existing = properties_->GetChildren().FindIf(
        [&](const CXMLElement* property) { return EqualsNoCase(property->GetAttributeValue("Name"), name); });
    // An empty type falls back to STRING.
    const std::string type = GetText(kUftPropertyType).empty() ? kDefaultType : GetText(kUftPropertyType);

    CXMLElement* property = nullptr;
    int row = -1;
    if (newEntry_) {
        if (existing) return Refuse(kNewNameExists, kCaptionInvalidName, kUftPropertyName);
        if (!BasicIdentification()) {
            ShowInvalidStructure();
            return false;
        }
        // Add returns the element it took over, so the value child goes onto the stored property.
        property = properties_->GetChildren().Add(MakeElement(kProperty, "", {{"Name", name}, {"Type", type}}));
        property->GetChildren().Add(MakeValueElement());
    } else {
        // Updating works on the highlighted row's element.
        row = List(kUftProperties).GetHighlighted();
        property = List(kUftProperties).ItemAt<CXMLElement>(row);
        if (!property) return false;
        // Since existing may be the property itself, the refusal applies only when the name really
        // changes. Renaming "Text" to "TEXT" passes, while renaming it to another property's name
        // is refused.
        if (!EqualsNoCase(name, property->GetAttributeValue("Name")) && existing)
            return Refuse(kRenamedNameExists, kCaptionInvalidName, kUftPropertyName);
        if (!ValueChild(*property) || !BasicIdentification()) {
            ShowInvalidStructure();
            return false;
        }
        PutAttribute(*property, "Name", name);
        PutAttribute(*property, "Type", type);
        const char* wanted = IsParameterChosen() ? kParameter : kValue;
        const char* other = IsParameterChosen() ? kValue : kParameter;
        // Switching between constant and parameter replaces the old child with a fresh one;
        // keeping the same kind updates the child in place and keeps its other attributes.
        if (property->FindChild(other)) {
            property->RemoveByName(other);
            property->GetChildren().Add(MakeValueElement());
        } else {
            CXMLElement* value = property->FindChild(wanted);
            value->SetValue(IsParameterChosen() ? GetText(kUftParameterName) : GetText(kUftValue));
            PutAttribute(*value, kRegexAttribute, IsChecked(kUftRegex) ? kRegexOn : "0");
        }
    }
    // Basic identification is updated before the row texts are built, so the ID column shows the
    // new state.
    UpdateBasicIdentification(name, IsChecked(kUftBasicId));
    // Only an update has a row of 0 or more; a new property gets a new row instead.
    if (row >= 0) EditList(kUftProperties).SetRowTexts(row, RowTexts(*property));
    else AddRow(property);
    changed_ = true;
    SetEditMode(kNewProperty);
    return true;
}

void CPropsQTPDlg::OnDelete() {
    const int row = List(kUftProperties).GetHighlighted();
    CXMLElement* property = List(kUftProperties).ItemAt<CXMLElement>(row);
    // The confirmation is asked only when a row with an element and a Properties element both
    // exist.
    if (!property || !properties_ || !AskYesNo(kReallyDelete, kCaptionDeleteItem)) return;
    // The row goes first so the list never holds the deleted element, and its name is read for the
    // reference removal before Delete destroys it.
    EditList(kUftProperties).RemoveRow(row);
    description_->RemoveByNameAndValue(kPropertyRef, property->GetAttributeValue("Name"));
    properties_->GetChildren().Delete(property);
    changed_ = true;
    SetEditMode(kNewProperty);
}

// Checks run before any write: name, class, ordinal, ordinal structure, then the pending property.
// A failure keeps the dialog open on the field at fault.
bool CPropsQTPDlg::OnOK() {
    if (readOnly_) return true;
    if (GetText(kUftName).empty()) return Refuse(kEnterValidName, kCaptionInvalidName, kUftName);
    if (!FindClassEntry(GetText(kUftClass)))
        return RefuseWithText(FormatMessageId(kInvalidClass, GetText(kUftClass)), kCaptionInvalidClass, kUftClass);
    const std::string ordinalType = GetText(kUftOrdinalType);
    const std::string ordinalValue = GetText(kUftOrdinalValue);
    if (!ordinalType.empty()) {
        if (ordinalValue.empty()) return Refuse(kEnterOrdinal, kCaptionInvalidOrdinal, kUftOrdinalValue);
        if (!IsDigits(ordinalValue)) return Refuse(kOrdinalDigits, kCaptionInvalidOrdinal, kUftOrdinalValue);
    }
    CXMLElement* basic = BasicIdentification();
    CXMLElement* ordinal = basic ? basic->FindByName(kOrdinalIdentifier) : nullptr;
    // An existing ordinal without a Value child could not take the new value, so OK is refused.
    if (ordinal && !ordinalType.empty() && !ordinal->FindChild(kValue)) {
        ShowInvalidStructure();
        return false;
    }
    // A property name left in the edit fields is applied as if Set were pressed, and its refusal
    // keeps the dialog open.
    if (!GetText(kUftPropertyName).empty() && !ApplyProperty()) return false;

    description_->SetAttributeValue("Name", GetText(kUftName));
    description_->SetAttributeValue("Class", GetText(kUftClass));
    // Without a basic identification element the ordinal fields are not written, although name and
    // class are.
    if (basic) {
        if (ordinalType.empty()) {
            basic->RemoveByName(kOrdinalIdentifier);
        } else if (ordinal) {
            PutAttribute(*ordinal, "Type", ordinalType);
            ordinal->FindChild(kValue)->SetValue(ordinalValue);
        } else {
            CXMLElement* added = basic->GetChildren().Add(MakeElement(kOrdinalIdentifier, "", {{"Type", ordinalType}}));
            added->GetChildren().Add(MakeElement(kValue, ordinalValue, {}));
        }
    }
    // A successful OK marks the copy as changed even when no field differs.
    changed_ = true;
    return true;
}
