/*
 * Builds a D-Bus method return that a test hands to the cache code as if a program had answered
 * GetItems, one struct per CacheReplyItem in the given order. Each struct carries three (so)
 * references (the item, the root, its parent), the index and child count, the interface names, the
 * name, role, an empty description and the state words. D-Bus only accepts valid object paths and
 * UTF-8 strings, so bad paths become the root's path and bad names become empty. The message is
 * built without a destination or serial.
 */
#pragma once
// A program's reply to the cache's GetItems, made up by a test: each item as the program would
// send it, whatever it claims.
#include <dbus/dbus.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct CacheReplyItem {
    std::string path;
    std::string parentPath;
    std::int32_t indexInParent = 0;
    std::int32_t childCount = 0;
    // When true, the item lists the Component interface after Accessible; when false, it lists
    // Accessible alone.
    bool component = true;
    std::string name{};
    std::uint32_t role = 0;
    // Two 32-bit state words, each appended as one element of the item's "au" array.
    std::array<std::uint32_t, 2> states{};
};

namespace cache_reply {

// Appends one (so) struct: the fixed bus name ":1.1" and the path, which must already be a valid
// object path.
inline void AppendReference(DBusMessageIter* into, const std::string& path) {
    DBusMessageIter reference;
    const char* bus = ":1.1";
    const char* object = path.c_str();
    dbus_message_iter_open_container(into, DBUS_TYPE_STRUCT, nullptr, &reference);
    dbus_message_iter_append_basic(&reference, DBUS_TYPE_STRING, &bus);
    dbus_message_iter_append_basic(&reference, DBUS_TYPE_OBJECT_PATH, &object);
    dbus_message_iter_close_container(into, &reference);
}

}  // namespace cache_reply

// The reply, which the caller frees; paths that are no object paths are the root's.
inline DBusMessage* MakeCacheReply(const std::vector<CacheReplyItem>& items) {
    using cache_reply::AppendReference;
    DBusMessage* reply = dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN);
    DBusMessageIter top, list;
    dbus_message_iter_init_append(reply, &top);
    // This signature must match the order of the appends below; reordering a field without
    // changing it breaks the message.
    dbus_message_iter_open_container(&top, DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)", &list);
    // For example, "not a path" fails validation and is sent as the root's path, while "/a/b" is
    // kept.
    const auto valid = [](const std::string& path) {
        return dbus_validate_path(path.c_str(), nullptr) ? path : std::string("/org/a11y/atspi/accessible/root");
    };
    for (const CacheReplyItem& item : items) {
        DBusMessageIter fields, interfaces, states;
        dbus_message_iter_open_container(&list, DBUS_TYPE_STRUCT, nullptr, &fields);
        AppendReference(&fields, valid(item.path));
        // The second reference is always the root, whatever the item says.
        AppendReference(&fields, "/org/a11y/atspi/accessible/root");
        AppendReference(&fields, valid(item.parentPath));
        dbus_message_iter_append_basic(&fields, DBUS_TYPE_INT32, &item.indexInParent);
        dbus_message_iter_append_basic(&fields, DBUS_TYPE_INT32, &item.childCount);
        dbus_message_iter_open_container(&fields, DBUS_TYPE_ARRAY, "s", &interfaces);
        const char* accessible = "org.a11y.atspi.Accessible";
        const char* component = "org.a11y.atspi.Component";
        dbus_message_iter_append_basic(&interfaces, DBUS_TYPE_STRING, &accessible);
        if (item.component) dbus_message_iter_append_basic(&interfaces, DBUS_TYPE_STRING, &component);
        dbus_message_iter_close_container(&fields, &interfaces);
        const std::string name = dbus_validate_utf8(item.name.c_str(), nullptr) ? item.name : "";
        const char* text = name.c_str();
        const char* description = "";
        dbus_message_iter_append_basic(&fields, DBUS_TYPE_STRING, &text);
        dbus_message_iter_append_basic(&fields, DBUS_TYPE_UINT32, &item.role);
        dbus_message_iter_append_basic(&fields, DBUS_TYPE_STRING, &description);
        dbus_message_iter_open_container(&fields, DBUS_TYPE_ARRAY, "u", &states);
        // Always exactly two elements, because the array has a fixed size of two.
        for (const std::uint32_t word : item.states) dbus_message_iter_append_basic(&states, DBUS_TYPE_UINT32, &word);
        dbus_message_iter_close_container(&fields, &states);
        dbus_message_iter_close_container(&list, &fields);
    }
    dbus_message_iter_close_container(&top, &list);
    // The caller owns the reference and releases it with dbus_message_unref.
    return reply;
}
