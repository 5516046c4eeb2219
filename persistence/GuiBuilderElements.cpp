// GUI builders and their window classes: the installation's database and the user-defined
// entries of a project file, read into the process's builder database.
#include <memory>

#include "model/GUIBuilderList.h"
#include "persistence/XMLDataManager.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kMissingGuiBuilderId = 44834;  // [W0834]
constexpr int kMissingWindowClassId = 44855;  // [W0855]
constexpr int kMisplacedGuiBuilder = 44896;  // [W0896]
constexpr int kMisplacedWindowClass = 44909;  // [W0909]

// BaseType of a window class whose element has none; WriteWindowClass passes the same value as its
// default, so the reader and the writer agree on it.
constexpr int kCustomWindowType = 3;

}  // namespace

// The builder found in the database wins over one built from the element; a created builder stays
// owned by the reading until PlaceGuiBuilder hands it to the database.
CGUIBuilder* GuiBuilderReading::get() const { return existing ? existing : created.get(); }

GuiBuilderReading CXMLDataManager::ReadGuiBuilder() {
    GuiBuilderReading reading;
    const std::string id = RequiredAttribute("ID", kMissingGuiBuilderId);
    // A missing ID gives a reading with neither pointer, so get() would be null; returning here
    // keeps SetFileId from being called through it.
    if (id.empty()) return reading;
    int guiId = GetAttributeInt("GuiID", 0);
    // A GuiID of 0, whether written or defaulted, is replaced by the number ParseLeadingInt takes
    // from the ID text.
    if (guiId == 0) guiId = ParseLeadingInt(id);
    reading.existing = GetGuiBuilderDatabase().FindByGuiID(guiId);
    // A builder of the same GuiID already in the database is reused as it is: this element's Name
    // and PreDef are not applied to it, and only its file identifier changes below.
    if (!reading.existing) {
        reading.created = std::make_unique<CGUIBuilder>(GetAttribute("Name", ""), guiId, GetAttributeBool("PreDef", 0));
        reading.created->SetId(id);
    }
    reading.get()->SetFileId(CurrentFileId());
    return reading;
}

std::unique_ptr<CWindowClass> CXMLDataManager::ReadWindowClass() {
    const std::string id = RequiredAttribute("ID", kMissingWindowClassId);
    if (id.empty()) return nullptr;
    auto windowClass = std::make_unique<CWindowClass>(GetAttribute("Name", ""),
                                                      GetAttributeInt("BaseType", kCustomWindowType),
                                                      GetAttributeBool("PreDef", 0), GetAttributeBool("Default", 0));
    windowClass->SetId(id);
    return windowClass;
}

// A builder that is not kept must not stay current: the classes that follow would join a
// builder that no longer exists.
bool CXMLDataManager::PlaceGuiBuilder(GuiBuilderReading builder, std::string_view parent) {
    currentGuiBuilder_ = nullptr;
    if (!CheckParent(parent, "KAVRO_DATA", kMisplacedGuiBuilder)) return false;
    // In project mode, a predefined builder that the database lacks is dropped with the reading;
    // currentGuiBuilder_ then stays null, and its classes are skipped.
    if (builder.existing)
        currentGuiBuilder_ = builder.existing;
    else if (builder.created && (!builder.created->IsPreDef() || !projectMode_))
        currentGuiBuilder_ = GetGuiBuilderDatabase().Add(builder.created.release());
    return true;
}

// A class that two files of a project both hold is kept once, as the file read first has it.
bool CXMLDataManager::PlaceWindowClass(std::unique_ptr<CWindowClass> windowClass, std::string_view parent) {
    if (!CheckParent(parent, "GUIBUILDER", kMisplacedWindowClass)) return false;
    // Returning true without keeping the class lets windowClass free it; a misplaced class returns
    // false and is freed the same way.
    if (!currentGuiBuilder_ || (windowClass->IsPreDef() && projectMode_)) return true;
    OwningList<CWindowClass>& classes = currentGuiBuilder_->GetWindowClasses();
    const std::string id = windowClass->GetId();
    if (classes.FindIf([&](const CWindowClass* held) { return held->GetId() == id; })) return true;
    if (projectMode_) windowClass->SetFileId(CurrentFileId());
    classes.Add(windowClass.release());
    return true;
}

int CXMLDataManager::WriteGuiBuilder(const CGUIBuilder& builder) {
    CXMLInterface& xml = builder_;
    // Each attribute's last argument is the value the reader assumes when that attribute is absent
    // (GuiID 0, Name empty, PreDef false); 0 is returned only when the element cannot be appended.
    if (!xml.AppendElement("GUIBUILDER", "")) return 0;
    xml.SetStringAttribute("ID", builder.GetId(), "");
    xml.SetIntAttribute("GuiID", builder.GetGuiID(), 0);
    xml.SetStringAttribute("Name", builder.GetName(), "");
    xml.SetBoolAttribute("PreDef", builder.IsPreDef(), false);
    // Only the classes IsWritten accepts are written, as WNDCLASS children of this GUIBUILDER.
    for (const CWindowClass* windowClass : builder.GetWindowClasses())
        if (IsWritten(*windowClass)) WriteWindowClass(*windowClass);
    return 1;
}

int CXMLDataManager::WriteWindowClass(const CWindowClass& windowClass) {
    CXMLInterface& xml = builder_;
    // EnterNewChild and LeaveElement bracket the element, so the next class becomes a sibling of
    // this one, not its child.
    if (!EnterNewChild("WNDCLASS")) return 0;
    xml.SetStringAttribute("ID", windowClass.GetId(), "");
    xml.SetStringAttribute("Name", windowClass.GetName(), "");
    xml.SetIntAttribute("BaseType", windowClass.GetBaseType(), kCustomWindowType);
    xml.SetBoolAttribute("PreDef", windowClass.IsPreDef(), false);
    xml.SetBoolAttribute("Default", windowClass.IsDefault(), false);
    xml.LeaveElement();
    return 1;
}
