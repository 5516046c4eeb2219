/*
 * Implements the window object: construction from WindowFields, checked renaming, the parent and
 * child links, walks over a window's subtree, deep copies and comparison. The tree lives in
 * parent_ and children_ together, and AddChild, RemoveChild and TakePlaceOf update both sides.
 * Deep walks go through lists from PreOrder, BelowTop or CopyHierarchy rather than recursion.
 * Clone builds each window through the per-type factory and lets the type copy its own data.
 */
#include "model/WindowKav.h"

#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/Hierarchy.h"
#include "model/ObjectNames.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/WindowToolData.h"
#include "model/XMLElement.h"
#include "model/windows/WindowTypes.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"

CWindowKav::CWindowKav(int type, const WindowFields& fields)
    : CKavroObj(kKindWindow),
      style_(fields.style),
      exStyle_(fields.exStyle),
      numId_(fields.numId),
      guiId_(fields.guiId),
      type_(type),
      tabNr_(fields.tabNr),
      internalId_(MakeUniqueId()) {
    className_ = fields.className;
    tag_ = fields.tag;
    SetMethod(fields.method);
    // The unique ID is made first and, under an ESA output format, turned into GUID form from that
    // value.
    if (CurrentApplication && CurrentApplication->IsEsaOutputFormat()) internalId_ = MakeGuidText(internalId_);
    SetName(fields.id);
    SetCaption(fields.caption);
}

CWindowKav::~CWindowKav() { delete GetToolData(); }

WindowFields CWindowKav::GetFields() const {
    return {name_, numId_, guiId_, className_.Get(), tag_.Get(), GetMethod(), caption_, style_, exStyle_, tabNr_};
}

bool CWindowKav::SetName(const std::string& name, bool updateToolData) {
    // A refused name leaves name_ and the tool data unchanged.
    if (!CheckName(name, {44524, 44525, 50, 44526})) return false;
    name_ = name;
    if (updateToolData) NameToolData(GetToolData(), name);
    return true;
}

bool CWindowKav::SetCaption(const std::string& caption) {
    caption_ = caption;
    // The cast keeps bytes of 0x80 and above as they are, so only control characters change. For
    // example, "A\tB" becomes "A B".
    for (char& c : caption_)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return true;
}

bool CWindowKav::AddChild(CWindowKav* child, CApplicationKav* application) {
    if (!child) return false;
    // A window is listed only under the one its parent pointer names: the list is searched only
    // to confirm that, not for every new child.
    if (child->parent_ == this && HasChild(children_, child)) {
        SetMessage(44528, child->name_, name_);
        return false;
    }
    // Every check runs before any list changes, so a refused child stays with its former parent.
    if (WouldCloseCycle(this, child)) {
        SetMessage(44527);
        return false;
    }
    const bool childIsItem = child->type_ == kWndMenuItem;
    // A menu takes only menu items. A menu item takes items only while it is no separator and has
    // no transitions. Any other window refuses menu items.
    if (type_ == kWndMenu && !childIsItem) {
        SetMessage(44529);
        return false;
    }
    if (type_ == kWndMenuItem) {
        if (!childIsItem) {
            SetMessage(44530);
            return false;
        }
        if (style_ & win32::MF_SEPARATOR) {
            SetMessage(44531);
            return false;
        }
        if (!transitions_.empty()) {
            SetMessage(44532);
            return false;
        }
    } else if (childIsItem && type_ != kWndMenu) {
        SetMessage(44534);
        return false;
    }
    // The child leaves its former parent first; if that fails, it is not attached here.
    if (child->parent_ && !child->parent_->RemoveChild(child)) return false;
    children_.push_back(child);
    child->parent_ = this;
    // A menu item with children becomes a popup; RemoveChild clears the flag when its last child
    // leaves.
    if (type_ == kWndMenuItem) style_ |= win32::MF_POPUP;
    // Only a non-empty value is passed on, and recursively, so every descendant of the child gets
    // it too.
    if (const std::string inherited = GetSmurfValue("application"); !inherited.empty())
        child->SetSmurfValue("application", inherited, application, true);
    return true;
}

bool CWindowKav::RemoveChild(CWindowKav* child) {
    // A null child also takes the message path, with an empty child name.
    if (!child || !EraseChild(children_, child)) {
        SetMessage(44535, child ? child->name_ : std::string(), name_);
        return false;
    }
    child->parent_ = nullptr;
    if (type_ == kWndMenuItem && children_.empty()) style_ &= ~win32::MF_POPUP;
    return true;
}

void CWindowKav::TakePlaceOf(CWindowKav& other) {
    // The other window's children are appended after any this window already has, and the other
    // window is left childless.
    for (CWindowKav* child : other.children_) {
        children_.push_back(child);
        child->parent_ = this;
    }
    other.children_.clear();
    if (CWindowKav* parent = other.parent_) {
        parent->RemoveChild(&other);
        parent->children_.push_back(this);
        parent_ = parent;
    }
}

// All descendants are gathered before any is deleted, so no deleted window's child list is read
// during the walk.
void CWindowKav::DeleteChildren() {
    // From a list, as windows may nest deeper than the stack.
    const std::vector<CWindowKav*> below = BelowTop(*this);
    children_.clear();
    for (CWindowKav* window : below) delete window;
}

CWindowKav* CWindowKav::FindMenu() const {
    for (CWindowKav* child : children_)
        if (child->type_ == kWndMenu) return child;
    return nullptr;
}

int CWindowKav::CountTransitions() const {
    int count = 0;
    // PreOrder includes the window itself, so its own transitions are counted too.
    for (const CWindowKav* window : PreOrder(*this)) count += static_cast<int>(window->transitions_.size());
    return count;
}

// Example: a control at (10,20,110,70) inside a child at (5,5,200,100) of a captioned dialog. The
// levels, read top-down, are child then control. The child gives an offset of (5,5). The control
// then gives (15,25,115,75). The captioned window's own rectangle is never added.
WindowRect CWindowKav::GetAbsoluteRect() const {
    // Up to the window the coordinates start from, then down again, each level's offset added
    // (and kept in range) in turn; a loop, as windows may nest deeper than the stack.
    std::vector<const CWindowKav*> levels;
    for (const CWindowKav* window = this; window->parent_ && !window->HasCaption(); window = window->parent_)
        levels.push_back(window);
    WindowRect absolute{};
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        const WindowRect& rect = (*level)->rect_;
        // All four sums read the previous level's absolute left and top: right and bottom are
        // moved by the offset, not added to the new left.
        absolute = {CoordinateSum(rect.left, absolute.left), CoordinateSum(rect.top, absolute.top),
                    CoordinateSum(rect.right, absolute.left), CoordinateSum(rect.bottom, absolute.top)};
    }
    return absolute;
}

CWindowKav* CWindowKav::Clone(int flags) const {
    const auto cloneOwn = [flags](const CWindowKav& window) {
        // The factory creates the window of the right type from the current fields; the type's own
        // data follows in CopyTypeDataTo.
        CWindowKav* copy = CreateWindowWithFields(window.type_, window.GetFields());
        window.CopyTypeDataTo(*copy, flags);
        if (flags & kCloneKeepId) copy->internalId_ = window.internalId_;
        copy->TakeFileFromClone(window, flags);
        // The parent ID comes from the actual parent's internal ID or from the stored text. With
        // neither flag it stays at its default.
        if (flags & kCloneTextsFromObjects) {
            if (window.parent_) copy->parentId_ = window.parent_->internalId_;
        } else if (flags & kCloneTextsAsStored) {
            copy->parentId_ = window.parentId_;
        }
        copy->rect_ = window.rect_;
        copy->SetImportTool(window.GetImportTool());
        if (const CXMLElement* toolData = window.GetToolData()) copy->SetToolData(toolData->Clone());
        // A window's transitions start at the window that holds them: the copy's at the copy.
        for (const CTransitionKav* transition : window.transitions_)
            copy->transitions_.Add(transition->Clone(flags))->SetStartWindow(copy);
        for (const CAttributeKav* attribute : window.attributes_) copy->attributes_.Add(attribute->Clone(flags));
        return copy;
    };
    // Without kCloneChildren only this window is copied, and it has no children.
    if (!(flags & kCloneChildren)) return cloneOwn(*this);
    // From a list, as windows may nest deeper than the stack. A menu item made a separator after
    // its children were attached refuses them here.
    return CopyHierarchy(*this, cloneOwn);
}

bool CWindowKav::IsEqual(const CKavroObj* other) const {
    if (!CKavroObj::IsEqual(other)) return false;
    const auto& w = static_cast<const CWindowKav&>(*other);
    if (type_ != w.type_ || name_ != w.name_ || numId_ != w.numId_ || guiId_ != w.guiId_ ||
        className_ != w.className_ || tag_ != w.tag_ || GetMethod() != w.GetMethod() || caption_ != w.caption_ ||
        style_ != w.style_ || exStyle_ != w.exStyle_ || tabNr_ != w.tabNr_ || rect_ != w.rect_)
        return false;
    if (!IsTypeDataEqual(w)) return false;
    // If both sides have no tool data, they count as equal; if only the other side has some, they
    // differ.
    if (const CXMLElement* toolData = GetToolData(); toolData ? !toolData->IsEqual(w.GetToolData()) : w.GetToolData() != nullptr)
        return false;
    return HasEqualTransitions(w) && HasEqualAttributes(w);
}

// Transitions are paired by identifier, not by position, so the same transitions in another order
// still compare equal.
bool CWindowKav::HasEqualTransitions(const CWindowKav& other) const {
    if (transitions_.size() != other.transitions_.size()) return false;
    for (const CTransitionKav* transition : transitions_) {
        const CTransitionKav* match =
            other.transitions_.FindIf([&](const CTransitionKav* t) { return t->GetId() == transition->GetId(); });
        if (!match || !transition->IsEqual(match)) return false;
    }
    return true;
}

// Attributes are paired by name and compared by type and value only, in any order.
bool CWindowKav::HasEqualAttributes(const CWindowKav& other) const {
    if (attributes_.size() != other.attributes_.size()) return false;
    for (const CAttributeKav* attribute : attributes_) {
        const CAttributeKav* match =
            other.attributes_.FindIf([&](const CAttributeKav* a) { return a->GetName() == attribute->GetName(); });
        if (!match || match->GetType() != attribute->GetType() || match->GetValue() != attribute->GetValue())
            return false;
    }
    return true;
}

bool CWindowKav::SetStyleBits(std::uint32_t bits, bool on) {
    if (on) style_ |= bits;
    else style_ &= ~bits;
    return true;
}

// Example: for window "Main" with transitions "MAIN_T1" and "Main_T3", n=1 matches without case,
// so the result is "Main_T2". At most one try more than the number of transitions is needed.
std::string MakeTransitionName(const CWindowKav* window) {
    for (int n = 1;; ++n) {
        std::string name = window->GetName() + "_T" + std::to_string(n);
        if (!window->GetTransitions().FindIf([&](const CTransitionKav* t) { return EqualsNoCase(t->GetName(), name); }))
            return name;
    }
}
