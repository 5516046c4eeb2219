/*
 * Edits one window's properties in a modal dialog. There are common properties (name, numeric ID,
 * class, caption, tag, flags, GUI builder, opened-by method) and per-type controls taken from
 * TypeProperties().controls, each reading and writing the window through callbacks. CreateForType
 * picks a dedicated subclass for some types and the generic dialog for other valid types.
 * EditWindow clones the window's tool data into toolData_, loads the controls and runs the dialog.
 * OnOK validates, renames if needed, hands the tool data copy over and writes the common
 * properties, while EditWindow writes the type properties after the dialog closes. The result
 * tells callers whether nothing was written, the window was written, or it was also renamed.
 */
#include "editors/windows/PropertiesDlg.h"

#include <algorithm>

#include "editors/framework/IntegerText.h"
#include "editors/windows/RanorexPropsDlg.h"
#include "editors/windows/SmurfPropsDlg.h"
#include "editors/windows/TypePropertiesDlgs.h"
#include "editors/windows/UftPropsDlg.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/GUIBuilderList.h"
#include "model/WindowKav.h"
#include "model/WindowToolData.h"
#include "model/XMLElement.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"
#include "shell/EditorHost.h"

namespace {

// Message catalogue keys, plus the output format values compared with GetOutputFormat.
constexpr int kEnterValidNumericId = 44437;
constexpr int kCaptionInvalidNumericId = 47117;
constexpr int kCaptionCannotChangeId = 47031;
constexpr int kTitleProperties = 47191;
constexpr int kOpenedByParent = 49213;
constexpr int kOpenedByCall = 49214;
constexpr int kIgnoredByUft = 49336;
constexpr int kUftButton = 49390;
constexpr int kRanorexButton = 49337;
constexpr int kSmurfButton = 49005;
constexpr int kHelpTopic = 35005;

constexpr int kFormatUft = 7;
constexpr int kFormatRanorex = 10;

// The text the toolkit shows for an edit of digits that holds no integer.
constexpr const char* kEnterInteger = "Please enter an integer.";

}  // namespace

// The resource comes from the type's property table, and each type control gets its label and its
// choice items.
CPropertiesDlg::CPropertiesDlg(EditorHost& host, CApplicationKav& project, int type)
    : EditorDialog(host, GetWindowTypeProperties(type).resourceId), project_(project), type_(type) {
    AddControl(kPropWindowId);
    AddControl(kPropNumericId);
    AddControl(kPropGuiBuilder);
    AddControl(kPropClassName);
    AddControl(kPropCaption);
    AddControl(kPropOpenedBy);
    AddControl(kPropVisible, "&Visible");
    AddControl(kPropEnabled, "&Enabled");
    AddControl(kPropTag);
    AddControl(kPropToolButton, "QTP Properties...");
    for (const TypeControl& control : TypeProperties().controls) {
        AddControl(control.id, control.label);
        SetItems(control.id, control.items);
    }
}

CPropertiesDlg::~CPropertiesDlg() = default;

// Four window types get dedicated dialogs. Other types outside 0..kWindowTypeCount-1 yield null.
std::unique_ptr<CPropertiesDlg> CPropertiesDlg::CreateForType(EditorHost& host, CApplicationKav& project, int type) {
    switch (type) {
        case kWndCheckBox: return std::make_unique<CPropsCheckBoxDlg>(host, project);
        case kWndGroupBox: return std::make_unique<CPropsGroupBoxDlg>(host, project);
        case kWndTabControl: return std::make_unique<CPropsTabControlDlg>(host, project);
        case kWndMenuItem: return std::make_unique<CPropsMenuItemDlg>(host, project);
        default: break;
    }
    if (type < 0 || type >= kWindowTypeCount) return nullptr;
    return std::unique_ptr<CPropertiesDlg>(new CPropertiesDlg(host, project, type));
}

int CPropertiesDlg::EditWindow(CWindowKav& window) {
    window_ = &window;
    readOnly_ = !window.IsEditable(false);
    // The dialog works on a clone, so Cancel or a read-only session drops the copy and leaves the
    // window's tool data alone.
    toolData_.reset(window.GetToolData() ? window.GetToolData()->Clone() : nullptr);
    ReadCommonProperties();
    ReadTypeProperties();
    // result_ starts at kNothingWritten and OnOK raises it to kWrittenAndRenamed after a
    // successful rename.
    result_ = kNothingWritten;
    const int end = Host().RunModal(*this);
    if (readOnly_ || end != kIdOk) {
        toolData_.reset();
        return kNothingWritten;
    }
    // An OK without a rename still counts as written.
    if (result_ == kNothingWritten) result_ = kWritten;
    // Type properties are written here, after the dialog closes, whereas OnOK has already written
    // the common ones.
    WriteTypeProperties();
    Host().SetModified(LoadMessage(48055));
    return result_;
}

void CPropertiesDlg::ReadCommonProperties() {
    SetText(kPropWindowId, window_->GetName());
    SetText(kPropNumericId, std::to_string(window_->GetNumID()));
    SetText(kPropClassName, window_->GetClass());
    SetText(kPropTag, window_->GetTag());
    SetText(kPropCaption, window_->GetCaption());
    SetChecked(kPropVisible, window_->IsVisible());
    SetChecked(kPropEnabled, window_->IsEnabled());
}

void CPropertiesDlg::ReadTypeProperties() {
    for (const TypeControl& control : TypeProperties().controls) {
        switch (control.kind) {
            // Any nonzero value checks the box. For a choice, a text reader takes precedence over
            // an index reader.
            case TypeControlKind::Check: SetChecked(control.id, control.readValue(*window_) != 0); break;
            case TypeControlKind::Number: SetText(control.id, std::to_string(control.readValue(*window_))); break;
            case TypeControlKind::Text: SetText(control.id, control.readText(*window_)); break;
            case TypeControlKind::Choice:
                if (control.readText) SetText(control.id, control.readText(*window_));
                else ShowChoiceIndex(control.id, control.readValue(*window_));
                break;
            case TypeControlKind::Button: break;
        }
    }
}

void CPropertiesDlg::WriteTypeProperties() {
    for (const TypeControl& control : TypeProperties().controls) {
        switch (control.kind) {
            case TypeControlKind::Check: control.writeValue(*window_, IsChecked(control.id)); break;
            case TypeControlKind::Number: control.writeValue(*window_, ParseLeadingInt(GetText(control.id))); break;
            case TypeControlKind::Text: control.writeText(*window_, GetText(control.id)); break;
            case TypeControlKind::Choice:
                if (control.writeText) control.writeText(*window_, GetText(control.id));
                else control.writeValue(*window_, ChoiceIndex(control.id));
                break;
            case TypeControlKind::Button: break;
        }
    }
}

void CPropertiesDlg::ShowChoiceIndex(int id, int index) {
    const std::vector<std::string>& items = Control(id).items;
    // An index outside the items shows empty text, e.g. -1, or 2 when there are two items.
    SetText(id, index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : "");
}

int CPropertiesDlg::ChoiceIndex(int id) const {
    const EditorControl& control = Control(id);
    // Returns -1 for empty text or text not found among the items. The match is exact and
    // case-sensitive.
    if (control.text.empty()) return -1;
    const auto found = std::find(control.items.begin(), control.items.end(), control.text);
    return found == control.items.end() ? -1 : static_cast<int>(found - control.items.begin());
}

void CPropertiesDlg::OnInitDialog() {
    SetTitle(LoadMessage(kTitleProperties) + GetWindowTypeName(type_) + " " + GetText(kPropWindowId), readOnly_);
    // A read-only dialog still allows OK, Cancel, the tool button and the tab pages, because the
    // tool dialogs receive readOnly_ themselves.
    if (readOnly_)
        for (const auto& [id, control] : Controls())
            if (id != kIdOk && id != kIdCancel && id != kPropToolButton && id != kPropTabPages) Enable(id, false);
    FillGuiBuilders();
    // The opened-by choice is always disabled, and menus get no items for it.
    Enable(kPropOpenedBy, false);
    if (type_ != kWndMenu) {
        SetItems(kPropOpenedBy, {LoadMessage(kOpenedByParent), LoadMessage(kOpenedByCall)});
        ShowChoiceIndex(kPropOpenedBy, window_->GetMethod());
    }
    ShowToolControls();
}

void CPropertiesDlg::FillGuiBuilders() {
    std::vector<std::string> names;
    for (const CGUIBuilder* builder : GetGuiBuilderDatabase()) names.push_back(builder->GetName());
    // Names are sorted ignoring case. The stable sort keeps database order among names that differ
    // only in case.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    SetItems(kPropGuiBuilder, names);
    SetText(kPropGuiBuilder, "");
    // The shown entry is the first sorted name whose lowercase form starts with the builder's
    // lowercase name. Without a known builder the field stays empty.
    const CGUIBuilder* builder = GetGuiBuilderDatabase().FindByGuiID(window_->GetGuiID());
    if (!builder) return;
    const std::string prefix = ToLowerText(builder->GetName());
    for (const std::string& name : names)
        if (ToLowerText(name).starts_with(prefix)) {
            SetText(kPropGuiBuilder, name);
            return;
        }
}

void CPropertiesDlg::ShowToolControls() {
    const int format = project_.GetOutputFormat();
    // In the kFormatUft format without tool data, the tool button is hidden and the tag field
    // shows a fixed, disabled message instead.
    if (format == kFormatUft && !toolData_) {
        Show(kPropToolButton, false);
        SetText(kPropTag, LoadMessage(kIgnoredByUft));
        Enable(kPropTag, false);
        return;
    }
    int buttonText = 0;
    if (format == kFormatUft) buttonText = kUftButton;
    else if (format == kFormatRanorex) buttonText = kRanorexButton;
    else if (project_.IsEsaOutputFormat()) buttonText = kSmurfButton;
    // Formats without a tool dialog hide the button and keep the tag field. The others label the
    // button and hide the tag field.
    if (!buttonText) {
        Show(kPropToolButton, false);
        return;
    }
    SetText(kPropToolButton, LoadMessage(buttonText));
    Show(kPropTag, false);
}

int CPropertiesDlg::HelpTopic() const {
    return kHelpTopic;
}

bool CPropertiesDlg::CheckTypeProperties() {
    // Every number control must parse as an integer. The first failure refuses with fixed text and
    // an empty caption.
    for (const TypeControl& control : TypeProperties().controls)
        if (control.kind == TypeControlKind::Number && !ParseInteger(GetText(control.id)))
            return RefuseWithCaption(kEnterInteger, "", control.id);
    return true;
}

bool CPropertiesDlg::ReadNumericId(int& numId) {
    size_t end = 0;
    // Success is judged by end: when ParseLeadingInt reads nothing, end stays 0 and the ID is
    // refused.
    numId = ParseLeadingInt(GetText(kPropNumericId), &end);
    return end != 0;
}

bool CPropertiesDlg::OnOK() {
    if (readOnly_) return true;
    // All checks that can refuse run before any write. The rename is the first write and can still
    // refuse, leaving the window unchanged.
    if (!CheckTypeProperties()) return false;
    int numId = 0;
    if (!ReadNumericId(numId)) return Refuse(kEnterValidNumericId, kCaptionInvalidNumericId, kPropNumericId);
    const std::string windowId = GetText(kPropWindowId);
    if (windowId != window_->GetName()) {
        if (!project_.GetWindowList().RenameWindow(window_, windowId))
            return RefuseWithText(GetGlobalMessageBuffer(), kCaptionCannotChangeId, kPropWindowId);
        result_ = kWrittenAndRenamed;
    }
    ApplyTypePropertiesOnOK();
    HandOverToolData();
    WriteCommonProperties(numId);
    return true;
}

void CPropertiesDlg::HandOverToolData() {
    if (!toolData_) return;
    // The copy was taken before the window table renamed the window and the tool data it had.
    if (result_ == kWrittenAndRenamed) NameToolData(toolData_.get(), window_->GetName());
    // The window's old tool data is deleted before it takes ownership of the copy.
    delete window_->GetToolData();
    window_->SetToolData(toolData_.release());
    if (project_.IsEsaOutputFormat())
        window_->SetSmurfValue("application", window_->GetSmurfValue("application"), &project_, true);
}

void CPropertiesDlg::WriteCommonProperties(int numId) {
    // Menus have no opened-by items, so their method is never written.
    if (type_ != kWndMenu) {
        // A method outside the two offered ones shows no entry and stays as it was.
        if (const int method = ChoiceIndex(kPropOpenedBy); method >= 0) window_->SetMethod(method);
    }
    const std::string builderName = GetText(kPropGuiBuilder);
    // A builder name that cannot be found leaves the GUI ID unchanged.
    if (!builderName.empty())
        if (const CGUIBuilder* builder = GetGuiBuilderDatabase().FindBuilder(builderName, false))
            window_->SetGuiID(builder->GetGuiID());
    window_->SetNumID(numId);
    window_->SetClass(GetText(kPropClassName));
    window_->SetCaption(GetText(kPropCaption));
    window_->SetVisible(IsChecked(kPropVisible));
    window_->SetEnabled(IsChecked(kPropEnabled));
    // In the kFormatUft format the tag field shows a message, not a tag, so the tag is not stored.
    if (project_.GetOutputFormat() != kFormatUft) window_->SetTag(GetText(kPropTag));
}

void CPropertiesDlg::OnToolProperties() {
    const int format = project_.GetOutputFormat();
    if (format == kFormatUft) {
        if (!toolData_) return;
        // The UFT dialog shows the typed ID; the copy goes back to the window's name, which OK
        // renames along with the window or leaves, whatever is typed by then.
        const bool typedId = GetText(kPropWindowId) != window_->GetName();
        if (typedId) NameToolData(toolData_.get(), GetText(kPropWindowId));
        CPropsQTPDlg dialog(Host());
        // A null result leaves the copy as it was.
        if (std::unique_ptr<CXMLElement> edited = dialog.EditUftProperties(*window_, toolData_.get(), readOnly_))
            toolData_ = std::move(edited);
        if (typedId) NameToolData(toolData_.get(), window_->GetName());
    } else if (format == kFormatRanorex) {
        CPropsRanorexDlg dialog(Host());
        // An empty tag from the dialog leaves the field untouched.
        if (const std::string tag = dialog.EditTag(*window_, GetText(kPropTag), readOnly_); !tag.empty())
            SetText(kPropTag, tag);
    } else if (project_.IsEsaOutputFormat()) {
        CPropsSMURFDlg dialog(Host());
        // As with the other tool dialog, a null result keeps the existing copy.
        if (std::unique_ptr<CXMLElement> edited = dialog.EditSmurfProperties(*window_, toolData_.get(), readOnly_))
            toolData_ = std::move(edited);
    }
}
