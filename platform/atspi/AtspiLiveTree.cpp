/*
 * Answers each question of the window reader about one application with a direct AT-SPI call on
 * the object whose address is the node number, and converts the result to the tree's own types.
 * Objects enter the tree only through Children, which TopObjects also uses; each distinct child
 * keeps one reference in held_ until the destructor drops them all. Extents are delivered at once,
 * so Finish has nothing left to deliver.
 */
#include "platform/atspi/AtspiLiveTree.h"

#include <string_view>

#include "platform/atspi/AtspiObjects.h"

// application_ is never put in held_, so the caller's reference to it is left alone.
AtspiLiveTree::~AtspiLiveTree() {
    for (AtspiAccessible* object : held_) g_object_unref(object);
}

AtspiRole AtspiLiveTree::Role(AtspiNode node) { return AtspiRoleOf(Object(node)); }

std::string AtspiLiveTree::RoleName(AtspiNode node) {
    return TakeAtspiString(atspi_accessible_get_role_name(Object(node), nullptr));
}

std::string AtspiLiveTree::Name(AtspiNode node) { return AtspiName(Object(node)); }

AtspiStates AtspiLiveTree::States(AtspiNode node) {
    AtspiRef<AtspiStateSet> set(atspi_accessible_get_state_set(Object(node)));
    AtspiStates states = 0;
    // With no state set, the node reads as having no states at all.
    if (!set.get()) return states;
    // Bit n is state n; states past bit 63 cannot fit in AtspiStates and are not asked for.
    for (int state = 0; state < ATSPI_STATE_LAST_DEFINED && state < 64; ++state) {
        if (atspi_state_set_contains(set.get(), static_cast<AtspiStateType>(state))) states |= AtspiStates{1} << state;
    }
    return states;
}

std::vector<AtspiNode> AtspiLiveTree::Children(AtspiNode node) {
    std::vector<AtspiNode> children;
    // The count is asked of the bus again on each turn of the loop.
    for (int i = 0; i < AtspiChildCount(Object(node)); ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(Object(node), i, nullptr);
        // A child the bus cannot give is skipped, so the list may be shorter than the count.
        if (!child) continue;
        // One reference per object is enough.
        if (!held_.insert(child).second) g_object_unref(child);
        children.push_back(Node(child));
    }
    return children;
}

bool AtspiLiveTree::IsDialogWindow(AtspiNode node) {
    GHashTable* attributes = atspi_accessible_get_attributes(Object(node), nullptr);
    if (!attributes) return false;
    const auto* type = static_cast<const gchar*>(g_hash_table_lookup(attributes, "window-type"));
    // type points into the table, so the comparison must happen before the table is released.
    const bool dialog = type && std::string_view(type) == "dialog";
    g_hash_table_unref(attributes);
    return dialog;
}

void AtspiLiveTree::ReadExtents(AtspiNode node, std::function<void(const ScreenRect&)> deliver) {
    deliver(AtspiExtents(Object(node)));
}
