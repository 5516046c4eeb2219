/*
 * Wraps the AT-SPI calls that the readers share so that each one hands back plain values. Library
 * strings are copied and freed, a negative child count becomes zero, a missing component or
 * missing extents give an empty rect, and a role number the library does not know becomes
 * ATSPI_ROLE_UNKNOWN. Only FindAtspiApplication returns an object with a reference the caller must
 * release; the other functions release what they take before returning, mostly through AtspiRef.
 */
#include "platform/atspi/AtspiObjects.h"

#include <algorithm>
#include <cstdint>
#include <limits>

AtspiAccessible* FindAtspiApplication(pid_t process) {
    atspi_init();
    AtspiRef<AtspiAccessible> desktop(atspi_get_desktop(0));
    for (int i = 0; i < AtspiChildCount(desktop.get()); ++i) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop.get(), i, nullptr);
        // The first child whose process id matches is returned with the reference it was fetched
        // with; each other child's reference is dropped.
        if (application && atspi_accessible_get_process_id(application, nullptr) == static_cast<guint>(process)) {
            return application;
        }
        if (application) g_object_unref(application);
    }
    return nullptr;
}

std::string TakeAtspiString(gchar* text) {
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

int AtspiChildCount(AtspiAccessible* accessible) {
    const gint count = atspi_accessible_get_child_count(accessible, nullptr);
    // A failed call gives a negative count, so loops over the children run zero times.
    return count < 0 ? 0 : count;
}

std::string AtspiName(AtspiAccessible* accessible) {
    return TakeAtspiString(atspi_accessible_get_name(accessible, nullptr));
}

ScreenRect AtspiExtents(AtspiAccessible* accessible) {
    AtspiRef<AtspiComponent> component(atspi_accessible_get_component_iface(accessible));
    if (!component.get()) return {};
    AtspiRect* extents = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, nullptr);
    if (!extents) return {};
    const ScreenRect rect = AtspiExtentsRect(extents->x, extents->y, extents->width, extents->height);
    g_free(extents);
    return rect;
}

ScreenRect AtspiExtentsRect(int x, int y, int width, int height) {
    // The far edge is summed in 64 bits and then clamped: x = 2147483000 with width = 1000 gives
    // 2147484000, which is stored as 2147483647.
    const auto edge = [](int from, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{from} + size, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    return {x, y, edge(x, width), edge(y, height)};
}

bool HasAtspiState(AtspiAccessible* accessible, AtspiStateType state) {
    AtspiRef<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    return states.get() && atspi_state_set_contains(states.get(), state);
}

AtspiRole KnownAtspiRole(std::uint32_t number) {
    // Every number at or above ATSPI_ROLE_COUNT maps to the unknown role.
    return number < ATSPI_ROLE_COUNT ? static_cast<AtspiRole>(number) : ATSPI_ROLE_UNKNOWN;
}

AtspiRole AtspiRoleOf(AtspiAccessible* accessible) {
    // The library keeps whatever number the program sent as its role.
    return KnownAtspiRole(static_cast<std::uint32_t>(atspi_accessible_get_role(accessible, nullptr)));
}

AtspiVisits::~AtspiVisits() {
    for (AtspiAccessible* object : visited_) g_object_unref(object);
}

bool AtspiVisits::FirstVisit(AtspiAccessible* accessible) {
    // A repeat visit takes no second reference, so the destructor drops exactly one per object.
    if (!visited_.insert(accessible).second) return false;
    g_object_ref(accessible);
    return true;
}
