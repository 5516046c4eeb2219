/*
 * Carries out CXMLElement's lookups, removals, comparison, deep copy and destruction over a tree
 * in which each element owns its attributes and children. Finds walk depth first through
 * FindDepthFirst and return the first match, the element itself included. Removals go through
 * RemoveBelow, which gives a verdict for each child and descends only into those to search.
 * IsEqual and the destructor keep their own lists of elements instead of calling themselves.
 * Lookups compare names and values without case, while IsEqual compares with case.
 */
#include "model/XMLElement.h"

#include <memory>
#include <utility>
#include <vector>

#include "model/PreOrder.h"
#include "platform/TextUtil.h"

namespace {

// Removes and deletes the elements below the top for which decide says Remove, searches those
// for which it says Search, and leaves the others; TRUE when anything was removed at any depth.
enum class Verdict { Remove, Search, Keep };

template <class Decide>
bool RemoveBelow(CXMLElement& top, Decide decide) {
    bool removed = false;
    // An element's children to visit are those left to search once its matches are gone.
    const auto removeAndLeaveSearched = [&](CXMLElement& element) {
        std::vector<CXMLElement*> searched;
        OwningList<CXMLElement>& children = element.GetChildren();
        // The loop runs over a snapshot because Delete changes the live child list while it runs.
        for (CXMLElement* child : children.Snapshot()) {
            switch (decide(*child)) {
                case Verdict::Remove:
                    children.Delete(child);
                    removed = true;
                    break;
                case Verdict::Search:
                    searched.push_back(child);
                    break;
                case Verdict::Keep:
                    break;
            }
        }
        // With children a (Remove), b (Search) and c (Keep), a is deleted with its subtree, only b
        // is visited next, and nothing below c is looked at.
        return searched;
    };
    // The top element is handed to removeAndLeaveSearched, which judges only its children, so
    // decide never sees the top and it is never removed.
    VisitHierarchy(
        top, removeAndLeaveSearched, [](CXMLElement&) { return Visit::Children; }, [](CXMLElement&) { return true; });
    return removed;
}

template <class Matches>
CXMLElement* FindDepthFirst(CXMLElement* element, Matches matches) {
    CXMLElement* found = nullptr;
    VisitHierarchy(
        *element,
        [&](CXMLElement& visited) {
            // Stop ends the whole walk at the first match, so the result is the earliest element
            // in depth-first order and later matches are never visited.
            if (!matches(visited)) return Visit::Children;
            found = &visited;
            return Visit::Stop;
        },
        [](CXMLElement&) { return true; });
    return found;
}

}  // namespace

CXMLElement::~CXMLElement() {
    // From a list, as tool data may nest deeper than the stack: each element below is freed with
    // its children already taken out of it.
    const std::vector<CXMLElement*> below = BelowTop(*this);
    // Each descendant's list is emptied before any delete, and the top's own list too, so no
    // element is freed twice through an owning list.
    for (CXMLElement* element : below) element->children_.Pointers().clear();
    children_.Pointers().clear();
    // Every delete finds its element with no children left, so its destructor frees only that
    // element.
    for (CXMLElement* element : below) delete element;
}

CXMLAttribute* CXMLElement::FindAttribute(const std::string& name) const {
    // The first attribute in document order whose name matches without case; null when none does.
    return attributes_.FindIf([&](const CXMLAttribute* a) { return EqualsNoCase(a->GetName(), name); });
}

std::string CXMLElement::GetAttributeValue(const std::string& name) const {
    const CXMLAttribute* attribute = FindAttribute(name);
    return attribute ? attribute->GetValue() : std::string();
}

bool CXMLElement::SetAttributeValue(const std::string& name, const std::string& value) {
    CXMLAttribute* attribute = FindAttribute(name);
    if (!attribute) return false;
    attribute->SetValue(value);
    return true;
}

bool CXMLElement::HasAttribute(const std::string& name, const std::string& value) const {
    // Name and value both compare without case, so an attribute NAME="Foo" matches a query for
    // "name" and "foo".
    return attributes_.FindIf([&](const CXMLAttribute* a) {
        return EqualsNoCase(a->GetName(), name) && EqualsNoCase(a->GetValue(), value);
    }) != nullptr;
}

CXMLElement* CXMLElement::FindChild(const std::string& name) const {
    // Only direct children are looked at, in child order.
    return children_.FindIf([&](const CXMLElement* e) { return EqualsNoCase(e->name_, name); });
}

CXMLElement* CXMLElement::FindByName(const std::string& name) {
    return FindDepthFirst(this, [&](const CXMLElement& e) { return EqualsNoCase(e.name_, name); });
}

CXMLElement* CXMLElement::FindNamedValue(const std::string& name, const std::string& value) {
    return FindDepthFirst(
        this, [&](const CXMLElement& e) { return EqualsNoCase(e.name_, name) && EqualsNoCase(e.value_, value); });
}

CXMLElement* CXMLElement::FindByAttribute(const std::string& elementName, const std::string& attributeName,
                                          const std::string& attributeValue) {
    return FindDepthFirst(this, [&](const CXMLElement& e) {
        return EqualsNoCase(e.name_, elementName) && e.HasAttribute(attributeName, attributeValue);
    });
}

bool CXMLElement::RemoveByName(const std::string& name) {
    return RemoveBelow(*this, [&](const CXMLElement& e) {
        // A matching element goes with its whole subtree, so matches inside it are deleted without
        // being judged; every other element is searched.
        return EqualsNoCase(e.name_, name) ? Verdict::Remove : Verdict::Search;
    });
}

bool CXMLElement::RemoveByNameAndValue(const std::string& name, const std::string& value) {
    return RemoveBelow(*this, [&](const CXMLElement& e) {
        return EqualsNoCase(e.name_, name) && EqualsNoCase(e.value_, value) ? Verdict::Remove : Verdict::Search;
    });
}

bool CXMLElement::RemoveByAttribute(const std::string& elementName, const std::string& attributeName,
                                    const std::string& attributeValue) {
    return RemoveBelow(*this, [&](const CXMLElement& e) {
        // For example, a "qtpRep:Property" named "x" nested in one named "y" survives a removal of
        // "x", because "y" is kept and not searched.
        if (!EqualsNoCase(e.name_, elementName)) return Verdict::Search;
        return e.HasAttribute(attributeName, attributeValue) ? Verdict::Remove : Verdict::Keep;
    });
}

bool CXMLElement::HasSameOwnData(const CXMLElement* other) const {
    // These compare with case, unlike the lookups; a null other is unequal.
    if (!other || name_ != other->name_ || value_ != other->value_) return false;
    // Only the child counts are checked here; IsEqual compares the children themselves as further
    // pairs.
    if (attributes_.size() != other->attributes_.size() || children_.size() != other->children_.size()) return false;
    for (size_t i = 0; i < attributes_.size(); ++i) {
        const CXMLAttribute* mine = attributes_[i];
        const CXMLAttribute* theirs = other->attributes_[i];
        // The attributes compare by position, so the same attributes in another order count as
        // different.
        if (mine->GetName() != theirs->GetName() || mine->GetValue() != theirs->GetValue()) return false;
    }
    return true;
}

bool CXMLElement::IsEqual(const CXMLElement* other) const {
    // Pairs still to compare, from a list, as tool data may nest deeper than the stack.
    std::vector<std::pair<const CXMLElement*, const CXMLElement*>> waiting{{this, other}};
    while (!waiting.empty()) {
        const auto [mine, theirs] = waiting.back();
        waiting.pop_back();
        // A null or differing element returns at once. Children are queued only after their counts
        // matched, so the index stays in range for both lists.
        if (!mine->HasSameOwnData(theirs)) return false;
        for (size_t i = 0; i < mine->children_.size(); ++i)
            waiting.emplace_back(mine->children_[i], theirs->children_[i]);
    }
    return true;
}

CXMLElement* CXMLElement::Clone() const {
    // Holds the copy of this element, which every later copy ends up beneath.
    std::unique_ptr<CXMLElement> top;
    // The copies whose children are being copied, innermost last.
    std::vector<CXMLElement*> open;
    VisitHierarchy(
        *this,
        [&](const CXMLElement& element) {
            auto copy = std::make_unique<CXMLElement>(element.name_);
            copy->value_ = element.value_;
            for (const CXMLAttribute* attribute : element.attributes_)
                copy->attributes_.Add(new CXMLAttribute(attribute->GetName(), attribute->GetValue()));
            // The copy is pushed before it is linked, so end()[-2] is the open copy of its parent.
            // For A with child B, open becomes [A', B'] and B' is added to A'.
            open.push_back(copy.get());
            if (!top) top = std::move(copy);
            else open.end()[-2]->children_.Add(copy.release());
            return Visit::Children;
        },
        [&open](const CXMLElement&) {
            // A copy leaves the list once its subtree is done, so the next sibling's copy again
            // finds its parent at end()[-2].
            open.pop_back();
            return true;
        });
    // The caller owns the returned tree.
    return top.release();
}
