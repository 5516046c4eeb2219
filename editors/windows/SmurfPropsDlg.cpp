/*
 * Edits a window's SMURF tool data on a clone, so the window's own data stays as it was until the
 * caller takes the returned copy. EditSmurfProperties clones the given data and keeps what
 * SmurfDataOf returns for the clone. It then runs the dialog and returns that copy only when the
 * dialog was editable, ended with OK and OnOK rebuilt it. OnInitDialog spreads the copy's children
 * over three text fields and an XML text of the remaining ones. OnOK parses that text back and
 * rebuilds the copy's children around it.
 */
#include "editors/windows/SmurfPropsDlg.h"

#include "conversion/xml/XMLConverter.h"
#include "model/DisplayTexts.h"
#include "model/WindowKav.h"
#include "model/WindowToolData.h"
#include "model/XMLElement.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "shell/EditorHost.h"

namespace {

constexpr int kTitleSmurf = 47118;
constexpr int kCaptionInvalidXml = 47211;

constexpr const char* kDescription = "description";
constexpr const char* kType = "smurfType";
constexpr const char* kApplication = "application";
// The element that carries the identification properties in the XML text.
constexpr const char* kTestObject = "testObject";

// The returned element belongs to the caller until it is added to a child list.
CXMLElement* MakeValue(const char* name, const std::string& value) {
    auto* element = new CXMLElement(name);
    element->SetValue(value);
    return element;
}

}  // namespace

CPropsSMURFDlg::CPropsSMURFDlg(EditorHost& host) : EditorDialog(host, kResourceId) {
    AddControl(kSmurfSymbolicName);
    AddControl(kSmurfType);
    AddControl(kSmurfApplication);
    AddControl(kSmurfDescription);
    AddControl(kSmurfXml);
    SetReadOnly(kSmurfSymbolicName);
}

CPropsSMURFDlg::~CPropsSMURFDlg() = default;

std::unique_ptr<CXMLElement> CPropsSMURFDlg::EditSmurfProperties(const CWindowKav& window,
                                                                 const CXMLElement* toolData, bool readOnly) {
    window_ = &window;
    readOnly_ = readOnly;
    changed_ = false;
    // copy_ takes ownership of the element SmurfDataOf gives for the clone; a null toolData passes
    // null in.
    CXMLElement* copy = toolData ? toolData->Clone() : nullptr;
    copy_.reset(SmurfDataOf(copy));
    const int end = Host().RunModal(*this);
    // changed_ is set only by a successful OnOK, so a read-only session, Cancel, or an OK that
    // failed to parse destroys the copy and the caller gets null.
    if (readOnly_ || end != kIdOk || !changed_) copy_.reset();
    return std::move(copy_);
}

void CPropsSMURFDlg::OnInitDialog() {
    SetTitle(LoadMessage(kTitleSmurf) + GetWindowTypeName(window_->GetType()) + " " + window_->GetName(), readOnly_);
    SetText(kSmurfSymbolicName, window_->GetInternalID());
    // A temporary parent element that only borrows the copy's other children, so they can be
    // written out together as one XML text.
    CXMLElement properties(kTestObject);
    // A UFT description beside the data is UFT's, not one of SMURF's properties.
    const CXMLElement* uftDescription = FindUftDescription(copy_.get());
    // For example, children description, smurfType and class end up as two filled fields and an
    // XML text holding only class.
    for (CXMLElement* child : copy_->GetChildren()) {
        if (child == uftDescription) continue;
        const std::string name = child->GetName();
        if (name == kDescription) SetText(kSmurfDescription, child->GetValue());
        else if (name == kType) SetText(kSmurfType, child->GetValue());
        else if (name == kApplication) SetText(kSmurfApplication, child->GetValue());
        else properties.GetChildren().Add(child);
    }
    SetText(kSmurfXml, CXMLConverter(XmlConverterMode::SmurfObjectMaps).WriteElementTree(&properties, true));
    // The children stay the copy's.
    properties.GetChildren().Pointers().clear();
    // Only a top-level window carries its application here.
    if (window_->GetParent()) Enable(kSmurfApplication, false);
    // The symbolic name is already read-only from the constructor, so only the four editable
    // fields need disabling here.
    if (readOnly_)
        for (int field : {kSmurfDescription, kSmurfType, kSmurfApplication, kSmurfXml}) Enable(field, false);
    SetFocus(kSmurfXml);
}

bool CPropsSMURFDlg::OnOK() {
    // When the text does not parse, nothing in the copy has changed yet and the dialog stays open
    // on the XML field.
    std::unique_ptr<CXMLElement> parsed = CXMLConverter(XmlConverterMode::SmurfObjectMaps).ParseElementTree(GetText(kSmurfXml));
    if (!parsed) return RefuseWithText(GetGlobalMessageBuffer(), kCaptionInvalidXml, kSmurfXml);
    OwningList<CXMLElement>& children = copy_->GetChildren();
    CXMLElement* uftDescription = FindUftDescription(copy_.get());
    // Release detaches the UFT description so that DeleteAll does not destroy it; it is appended
    // again after the rebuilt children.
    if (uftDescription) children.Release(uftDescription);
    children.DeleteAll();
    children.Add(MakeValue(kDescription, GetText(kSmurfDescription)));
    children.Add(MakeValue(kType, GetText(kSmurfType)));
    children.Add(MakeValue(kApplication, GetText(kSmurfApplication)));
    // The parsed children move into the copy, and clearing the parsed list's pointers below keeps
    // parsed from deleting them when it goes out of scope.
    for (CXMLElement* child : parsed->GetChildren()) children.Add(child);
    parsed->GetChildren().Pointers().clear();
    if (uftDescription) children.Add(uftDescription);
    changed_ = true;
    return true;
}
