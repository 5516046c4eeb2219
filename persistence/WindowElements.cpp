// The GUI model: one top element per window (the tree is kept as parent identifiers), with the
// pages of a tab control, the window's attributes, transitions and tool data.
#include <memory>

#include "model/CloneFlags.h"
#include "model/windows/WindowTypes.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"

namespace {

constexpr int kMissingTabPageId = 44838;     // [W0838]
constexpr int kMissingTransitionId = 44849;  // [W0849]
constexpr int kMissingWindowId = 44851;      // [W0851]
constexpr int kIllegalWindowType = 44852;    // [W0852]
constexpr int kTabPageOutsideTabControl = 44853;  // [W0853]
constexpr int kMisplacedTabPage = 44899;     // [W0899]
constexpr int kIllegalWindowName = 45145;    // [W1145]

// ReadWindow and WriteWindow both use this as the GuiID default, so a window with GuiID 999 and a
// WND with no GuiID attribute describe the same thing.
constexpr int kDefaultGuiId = 999;
// Identification by caption; anything else is identification by position, written as "P".
constexpr int kMethodByCaption = 1;
// ReadWindow compares the Method value exactly, so "C" means caption while "c", "P" or no
// attribute all read as identification by position.
constexpr std::string_view kMethodByCaptionText = "C";

// ReadWindow and WriteWindow static_cast a window of these four types to CExtraTextWindowKav for
// its Extra1 text. A type added here must be made as that class. Check boxes keep Extra1 as a
// number, and tab controls keep it as the selected page's id.
bool HasExtraText(int type) {
    return type == kWndInputField || type == kWndGroupBox || type == kWndComboBox || type == kWndLink;
}

// The window that the page shows, resolved from its designator as copies of pages resolve it:
// the window's internal identifier, or "" when the designator names no window.
std::string PageWindowReference(const CTabPage& page) {
    // The clone is freed on return, and only the window reference it resolved is kept.
    const std::unique_ptr<CTabPage> resolved(page.Clone(kCloneTextsFromObjects));
    return resolved->GetPageWindowRef();
}

}  // namespace

// Reads the current WND start tag. A missing ID, a type code IsWindowTypeCode rejects, or a name
// SetName refuses sets a message and returns null. A missing Type gives kWndCustom.
std::unique_ptr<CWindowKav> CXMLDataManager::ReadWindow() {
    const std::string id = RequiredAttribute("ID", kMissingWindowId);
    if (id.empty()) return nullptr;
    const int type = GetAttributeInt("Type", kWndCustom);
    if (!IsWindowTypeCode(type)) {
        SetMessage(kIllegalWindowType, id);
        return nullptr;
    }
    WindowFields fields;
    fields.id = GetAttribute("Name", "");
    fields.numId = GetAttributeInt("NumID", 0);
    fields.guiId = GetAttributeInt("GuiID", kDefaultGuiId);
    fields.className = GetAttribute("Class", "");
    fields.tag = GetAttribute("Tag", "");
    // A Method of "C" gives kMethodByCaption (1), and any other value gives 0.
    fields.method = FindAttribute("Method") == kMethodByCaptionText ? kMethodByCaption : 0;
    fields.caption = GetAttribute("Caption", "");
    // A menu bar is made visible where the file holds no style for it.
    const std::uint32_t initialStyle = type == kWndMenu ? CMenuKav::kInitialStyle : 0;
    // Converting back to an unsigned word undoes WriteWindow's signed form, so a written
    // -2147483648 returns as 0x80000000.
    fields.style = static_cast<std::uint32_t>(GetAttributeInt("Style", static_cast<int>(initialStyle)));
    fields.exStyle = static_cast<std::uint32_t>(GetAttributeInt("ExStyle", 0));
    fields.tabNr = GetAttributeInt("TabNr", 0);
    // Extra1 is read as a number only for a check box. For text windows and tab controls it is
    // read below as a string.
    const int checkState = type == kWndCheckBox ? GetAttributeInt("Extra1", 0) : 0;
    std::unique_ptr<CWindowKav> window;
    {
        const FileGivenIds fromFile;
        if (type == kWndCheckBox)
            window = std::make_unique<CCheckBoxKav>(fields, checkState);
        else
            window.reset(CreateWindowWithFields(type, fields));
    }
    // This static_cast is valid only because HasExtraText lists just the types that are made as
    // CExtraTextWindowKav.
    if (HasExtraText(type)) static_cast<CExtraTextWindowKav&>(*window).SetInitialValue(GetAttribute("Extra1", ""));
    // The selection is kept as the page's unique id, as WriteWindow writes it. The pages
    // themselves come later as TABPAGE children placed on this window.
    if (type == kWndTabControl)
        static_cast<CTabControlKav&>(*window).SetSelectedPageUniqueId(GetAttribute("Extra1", ""));

    // The name is checked after construction. A refused name turns the reason left in the global
    // buffer into kIllegalWindowName, and the window is dropped.
    if (!window->SetName(fields.id)) {
        const std::string reason = GetGlobalMessageBuffer();
        SetMessage(kIllegalWindowName, id, reason);
        return nullptr;
    }
    window->SetInternalID(id);
    window->SetParentID(GetAttribute("ParentID", ""));
    window->SetRect({GetAttributeInt("PosL", 0), GetAttributeInt("PosT", 0), GetAttributeInt("PosR", 0),
                     GetAttributeInt("PosB", 0)});
    window->SetImportTool(GetAttributeInt("ImportTool", 0));
    window->SetFileId(CurrentFileId());
    return window;
}

// An empty ID returns null. PageWndID is stored as written, unresolved, and the page has no window
// until something resolves it.
std::unique_ptr<CTabPage> CXMLDataManager::ReadTabPage() {
    const std::string id = RequiredAttribute("ID", kMissingTabPageId);
    if (id.empty()) return nullptr;
    auto page = std::make_unique<CTabPage>(GetAttribute("Title", ""), std::string());
    page->SetUniqueId(id);
    page->SetPageWindowRef(GetAttribute("PageWndID", ""));
    return page;
}

std::unique_ptr<CTransitionKav> CXMLDataManager::ReadTransition() {
    const std::string id = RequiredAttribute("ID", kMissingTransitionId);
    if (id.empty()) return nullptr;
    StepFields f = ReadStepFields();
    auto transition = MakeWithFileId<CTransitionKav>(
        std::move(f.name), std::move(f.event), std::move(f.commands), std::move(f.description), std::move(f.input),
        std::move(f.expectedResult), nullptr, nullptr, f.delay, nullptr, f.criticality, std::move(f.resultValue),
        GetAttributeBool("ErrorCase", 0));
    transition->SetId(id);
    // The destination is kept as the window's internal id. WriteTransition writes it from the
    // resolved destination window's internal id.
    transition->SetDestWndId(GetAttribute("DestWndID", ""));
    return transition;
}

// The parent must be WND and the window a tab control. Otherwise a message is set, false is
// returned and the page is destroyed with its unique_ptr.
bool CXMLDataManager::PlaceTabPage(std::unique_ptr<CTabPage> page, std::string_view parent, CWindowKav* window) {
    if (!CheckParent(parent, "WND", kMisplacedTabPage)) return false;
    auto* tabControl = dynamic_cast<CTabControlKav*>(window);
    if (!tabControl) {
        SetMessage(kTabPageOutsideTabControl);
        return false;
    }
    // The page list takes ownership from here on.
    tabControl->GetPages().Add(page.release());
    return true;
}

// Returns 0 only when the WND element cannot be appended. Attributes come first, then child
// elements.
int CXMLDataManager::WriteWindow(const CWindowKav& window) {
    CXMLInterface& xml = builder_;
    if (!xml.AppendElement("WND", "")) return 0;
    const int type = window.GetType();
    xml.SetStringAttribute("ID", window.GetInternalID(), "");
    // A window with no parent object writes no ParentID and reads back with an empty one.
    if (const CWindowKav* parent = window.GetParent()) xml.SetStringAttribute("ParentID", parent->GetInternalID(), "");
    xml.SetStringAttribute("Name", window.GetName(), "");
    xml.SetIntAttribute("Type", type, kWndCustom);
    xml.SetIntAttribute("NumID", window.GetNumID(), 0);
    xml.SetStringAttribute("Class", window.GetClass(), "");
    xml.SetIntAttribute("GuiID", window.GetGuiID(), kDefaultGuiId);
    xml.SetStringAttribute("Caption", window.GetCaption(), "");
    xml.SetStringAttribute("Tag", window.GetTag(), "");
    // Position identification writes no Method, which ReadWindow reads as 0.
    if (window.GetMethod() == kMethodByCaption) xml.SetStringAttribute("Method", kMethodByCaptionText, "");
    // The style words are written as signed numbers: a popup window's top bit gives a negative one.
    // A menu bar with no Style loads visible, so a hidden one must say so.
    if (type == kWndMenu && window.GetStyle() == 0)
        xml.SetStringAttribute("Style", "0", "");
    else
        xml.SetIntAttribute("Style", static_cast<int>(window.GetStyle()), 0);
    xml.SetIntAttribute("ExStyle", static_cast<int>(window.GetExStyle()), 0);
    xml.SetIntAttribute("TabNr", window.GetTabNr(), 0);
    xml.SetIntAttribute("ImportTool", window.GetImportTool(), 0);
    const WindowRect& rect = window.GetRect();
    xml.SetIntAttribute("PosL", rect.left, 0);
    xml.SetIntAttribute("PosR", rect.right, 0);
    xml.SetIntAttribute("PosT", rect.top, 0);
    xml.SetIntAttribute("PosB", rect.bottom, 0);
    // The tab control is found by its class rather than its type code, and this test decides both
    // its Extra1 and its pages.
    const auto* tabControl = dynamic_cast<const CTabControlKav*>(&window);
    if (HasExtraText(type)) {
        xml.SetStringAttribute("Extra1", static_cast<const CExtraTextWindowKav&>(window).GetInitialValue(), "");
    } else if (type == kWndCheckBox) {
        xml.SetIntAttribute("Extra1", static_cast<const CCheckBoxKav&>(window).GetValue(), 0);
    } else if (tabControl) {
        // The selection is looked up by title but written as the page's unique id. When no page
        // has that title, no Extra1 is written.
        if (const CTabPage* selected = tabControl->FindTabPage(tabControl->GetSelectedPageTitle()))
            xml.SetStringAttribute("Extra1", selected->GetUniqueId(), "");
    }

    // Pages, attributes, transitions and tool data follow in this order as children of WND.
    if (tabControl)
        for (const CTabPage* page : tabControl->GetPages()) WriteTabPage(*page);
    for (const CAttributeKav* attribute : window.GetAttributes()) WriteAttribute(*attribute);
    for (const CTransitionKav* transition : window.GetTransitions()) WriteTransition(*transition);
    // WriteXmlElement may leave out the tree when its top element cannot be entered, and the
    // window still counts as written.
    if (const CXMLElement* toolData = window.GetToolData()) WriteXmlElement(*toolData);
    return 1;
}

int CXMLDataManager::WriteTabPage(const CTabPage& page) {
    CXMLInterface& xml = builder_;
    if (!EnterNewChild("TABPAGE")) return 0;
    xml.SetStringAttribute("ID", page.GetUniqueId(), "");
    // The stored reference is resolved before writing, so a page's designator is written as the
    // internal id of the window it names, or as nothing.
    xml.SetStringAttribute("PageWndID", PageWindowReference(page), "");
    xml.SetStringAttribute("Title", page.GetTitle(), "");
    xml.LeaveElement();
    return 1;
}

int CXMLDataManager::WriteTransition(const CTransitionKav& transition) {
    CXMLInterface& xml = builder_;
    if (!EnterNewChild("TRANS")) return 0;
    xml.SetStringAttribute("ID", transition.GetId(), "");
    if (const CWindowKav* dest = transition.GetDestWindow()) xml.SetStringAttribute("DestWndID", dest->GetInternalID(), "");
    WriteStepFields(transition);
    // GetAttributeBool on reading accepts only "1" or "0", and anything else falls back to 0,
    // which is no error case.
    xml.SetBoolAttribute("ErrorCase", transition.GetErrorCase() != 0, false);
    for (const CAttributeKav* field : transition.GetAttributes()) WriteStepField(*field);
    for (const CConditionKav* condition : transition.GetConditions()) WriteCondition(*condition);
    for (const CActionKav* action : transition.GetActions()) WriteAction(*action);
    xml.LeaveElement();
    return 1;
}
