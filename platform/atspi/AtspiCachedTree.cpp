/*
 * Builds an AT-SPI application's tree of accessible objects over the bus with as few round trips
 * as it can. One GetItems call to the application's cache object brings every item; ReadItems
 * numbers them from 1 in byPath_, and LinkChildren puts each into its parent's child slots,
 * trusting a list only when every counted slot got filled. Other children are fetched with
 * GetChildren on first need, loading objects the cache lacked one by one. complete_ turns false
 * whenever the cache and live answers disagree, and TopObjects then gives nothing; timedOut_ marks
 * a program that did not answer in time. Extents asked for through ReadExtents are fetched only in
 * Finish, many calls at once.
 */
#include "platform/atspi/AtspiCachedTree.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <string_view>
#include <thread>


namespace {

// kRootPath is the application's own object, the parent of its top objects.
constexpr const char* kCachePath = "/org/a11y/atspi/cache";
constexpr const char* kCacheInterface = "org.a11y.atspi.Cache";
constexpr const char* kAccessibleInterface = "org.a11y.atspi.Accessible";
constexpr const char* kComponentInterface = "org.a11y.atspi.Component";
constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
// Each item: itself, its application, its parent, its index there, its number of children, its
// interfaces, name, role, description and states.
constexpr const char* kItemsSignature = "a((so)(so)(so)iiassusau)";
// Enough to keep the application busy without a pause, few enough to keep the bus's queues short.
constexpr std::size_t kCallsInFlight = 256;

// Frees a message of the bus library.
struct MessageRef {
    // Owns one reference to the message, given up in the destructor; copies are deleted so it is
    // given up only once, and a null message is allowed.
    explicit MessageRef(DBusMessage* owned) : message(owned) {}
    MessageRef(const MessageRef&) = delete;
    MessageRef& operator=(const MessageRef&) = delete;
    ~MessageRef() {
        if (message) dbus_message_unref(message);
    }
    DBusMessage* message;
};

// The string points into the message, so it is copied before the message can be freed; a null
// string reads as empty.
std::string Text(DBusMessageIter* field) {
    const char* text = nullptr;
    dbus_message_iter_get_basic(field, &text);
    return text ? text : "";
}

// The object path of a reference (bus name, path).
std::string ReferencePath(DBusMessageIter* reference) {
    // A reference is a (bus name, path) struct: the bus name is stepped over.
    DBusMessageIter fields;
    dbus_message_iter_recurse(reference, &fields);
    dbus_message_iter_next(&fields);
    return Text(&fields);
}

template <class T>
T Basic(DBusMessageIter* field) {
    T value{};
    dbus_message_iter_get_basic(field, &value);
    return value;
}

// An array of interface names.
bool HasComponent(DBusMessageIter* names) {
    // The walk ends at the first element that is not a string, which is the end of the array.
    DBusMessageIter name;
    for (dbus_message_iter_recurse(names, &name); dbus_message_iter_get_arg_type(&name) == DBUS_TYPE_STRING;
         dbus_message_iter_next(&name)) {
        if (Text(&name) == kComponentInterface) return true;
    }
    return false;
}

// A reply the program did not give in time.
bool IsTimeout(DBusMessage* reply) {
    return dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR &&
           (dbus_message_is_error(reply, DBUS_ERROR_NO_REPLY) || dbus_message_is_error(reply, DBUS_ERROR_TIMEOUT));
}

// Blocks until the reply came or its time ran out, telling the waiting every second meanwhile.
void BlockTelling(DBusPendingCall* call, const AtspiCachedTree::Waiting& waiting) {
    // Without a waiting callback no clock thread is needed.
    if (!waiting) {
        dbus_pending_call_block(call);
        return;
    }
    std::mutex mutex;
    std::condition_variable ended;
    bool replied = false;
    // The callback runs on this clock thread, not the caller's, with the mutex held; it gets 1, 2,
    // 3 and so on for each full second without a reply, as wait_for gives false only when the
    // second ran out unreplied.
    std::thread clock([&] {
        std::unique_lock lock(mutex);
        for (int seconds = 1; !ended.wait_for(lock, std::chrono::seconds(1), [&] { return replied; }); ++seconds) {
            waiting(seconds);
        }
    });
    dbus_pending_call_block(call);
    {
        const std::lock_guard lock(mutex);
        // Set under the lock so the clock cannot check the flag, miss it and wait another second;
        // the join comes before the locals the clock refers to go away.
        replied = true;
    }
    ended.notify_one();
    clock.join();
}

int Milliseconds(std::chrono::milliseconds limit) {
    // The bus takes int milliseconds: a longer limit is clamped to the largest int rather than
    // wrapping.
    return static_cast<int>(std::min<std::int64_t>(limit.count(), std::numeric_limits<int>::max()));
}

// An array of two words of state bits.
AtspiStates StatesOf(DBusMessageIter* words) {
    AtspiStates states = 0;
    DBusMessageIter word;
    unsigned shift = 0;
    // Word one fills bits 0 to 31 and word two bits 32 to 63; further words are not read, e.g.
    // {0x2, 0x1} gives 0x100000002.
    for (dbus_message_iter_recurse(words, &word); dbus_message_iter_get_arg_type(&word) == DBUS_TYPE_UINT32 && shift < 64;
         dbus_message_iter_next(&word), shift += 32) {
        states |= AtspiStates{Basic<dbus_uint32_t>(&word)} << shift;
    }
    return states;
}

}  // namespace

ScreenRect AtspiExtentsOfReply(DBusMessage* reply) {
    // What the plain walk gets for extents that cannot be had.
    if (!reply || !dbus_message_has_signature(reply, "(iiii)")) return {-1, -1, -2, -2};
    DBusMessageIter top, box;
    dbus_message_iter_init(reply, &top);
    dbus_message_iter_recurse(&top, &box);
    int values[4];
    // The four ints are read in order and handed on as they come.
    for (int& value : values) {
        value = Basic<dbus_int32_t>(&box);
        dbus_message_iter_next(&box);
    }
    return AtspiExtentsRect(values[0], values[1], values[2], values[3]);
}

AtspiCachedTree::AtspiCachedTree(AtspiAccessible* application, const AtspiReadLimits& limits, const Waiting& waiting)
    : treeTimeoutMs_(Milliseconds(limits.tree)), callTimeoutMs_(Milliseconds(limits.call)) {
    // Without a bus connection and name bus_ is not set, complete_ ends false and nothing is read.
    const AtspiApplication* owner = ATSPI_OBJECT(application)->app;
    if (owner && owner->bus && owner->bus_name) {
        bus_ = owner->bus;
        busName_ = owner->bus_name;
    }
    complete_ = bus_ && LoadItems(waiting);
    if (complete_) LinkChildren();
}

AtspiCachedTree::AtspiCachedTree(DBusMessage* items) {
    // A GetItems reply already in hand, read as LoadItems reads its own; nothing here sets a bus.
    complete_ = Answered(items) && ReadItems(items);
    if (complete_) LinkChildren();
}

bool AtspiCachedTree::Answered(DBusMessage* reply) {
    // A timeout is noted even though the reply is not a return, so Finish later drops the extents
    // of a program that stopped answering.
    if (reply && IsTimeout(reply)) timedOut_ = true;
    return reply && dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
}

DBusMessage* AtspiCachedTree::Call(const std::string& path, const char* interface, const char* method,
                                   const char* argument1, const char* argument2) {
    // Returns a reply the caller owns, or null; with argument1 given, argument2 must be given too,
    // as both are appended as strings (interface and property for Properties.Get).
    if (!bus_) return nullptr;
    MessageRef call(dbus_message_new_method_call(busName_.c_str(), path.c_str(), interface, method));
    if (!call.message) return nullptr;
    if (argument1 && !dbus_message_append_args(call.message, DBUS_TYPE_STRING, &argument1, DBUS_TYPE_STRING, &argument2,
                                               DBUS_TYPE_INVALID)) {
        return nullptr;
    }
    DBusError error;
    dbus_error_init(&error);
    // Blocks for at most callTimeoutMs_; a missing reply or timeout is remembered in timedOut_ and
    // the reply is then null.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_, call.message, callTimeoutMs_, &error);
    if (dbus_error_is_set(&error)) {
        if (dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT)) {
            timedOut_ = true;
        }
        dbus_error_free(&error);
    }
    return reply;
}

bool AtspiCachedTree::LoadItems(const Waiting& waiting) {
    MessageRef call(dbus_message_new_method_call(busName_.c_str(), kCachePath, kCacheInterface, "GetItems"));
    DBusPendingCall* pending = nullptr;
    // Sent without blocking so that BlockTelling can report each waited second; the tree's own
    // limit applies here, not the per-call one.
    if (!call.message || !dbus_connection_send_with_reply(bus_, call.message, &pending, treeTimeoutMs_) || !pending) {
        return false;
    }
    BlockTelling(pending, waiting);
    MessageRef reply(dbus_pending_call_steal_reply(pending));
    // The pending call is released once MessageRef has taken over its reply.
    dbus_pending_call_unref(pending);
    return Answered(reply.message) && ReadItems(reply.message);
}

bool AtspiCachedTree::ReadItems(DBusMessage* reply) {
    // Any other layout is refused as a whole, and the tree stays incomplete.
    if (!dbus_message_has_signature(reply, kItemsSignature)) return false;
    DBusMessageIter top, list;
    dbus_message_iter_init(reply, &top);
    dbus_message_iter_recurse(&top, &list);
    for (; dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&list)) {
        DBusMessageIter field;
        dbus_message_iter_recurse(&list, &field);
        CacheItem item;
        item.path = ReferencePath(&field);
        // The application reference is stepped over.
        dbus_message_iter_next(&field);
        dbus_message_iter_next(&field);
        item.parentPath = ReferencePath(&field);
        dbus_message_iter_next(&field);
        item.indexInParent = Basic<dbus_int32_t>(&field);
        dbus_message_iter_next(&field);
        item.childCount = Basic<dbus_int32_t>(&field);
        dbus_message_iter_next(&field);
        item.hasComponent = HasComponent(&field);
        dbus_message_iter_next(&field);
        item.name = Text(&field);
        dbus_message_iter_next(&field);
        item.role = Basic<dbus_uint32_t>(&field);
        // The description is stepped over.
        dbus_message_iter_next(&field);
        dbus_message_iter_next(&field);
        item.states = StatesOf(&field);
        // A path listed twice keeps its first item; a node is its index plus one, so 0 is no node.
        if (!byPath_.emplace(item.path, items_.size() + 1).second) continue;
        items_.push_back(std::move(item));
    }
    // The application's own object, when the cache leaves it out.
    if (!byPath_.contains(kRootPath)) {
        // childCount -1 keeps its children from being taken as known, so the first Children call
        // on the root asks the program with GetChildren.
        byPath_.emplace(kRootPath, items_.size() + 1);
        items_.push_back({.path = kRootPath, .childCount = -1});
    }
    return true;
}

void AtspiCachedTree::LinkChildren() {
    // A program may claim any number of children: no object has more places for them than the
    // cache has items.
    for (CacheItem& item : items_) {
        // Negative counts give no slots; a claim of 1000000 children among 50 items gives 50
        // slots, and the count no longer matching them leaves those children unknown.
        item.children.assign(std::min(static_cast<std::size_t>(std::max(item.childCount, 0)), items_.size()), 0);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const CacheItem& item = items_[i];
        // The application's parent is the desktop, another program's object of the same path.
        if (item.path == kRootPath) continue;
        const auto parent = byPath_.find(item.parentPath);
        // An object its parent does not list (GTK 3's are at -1) is not the parent's child.
        if (parent == byPath_.end() || item.indexInParent < 0) continue;
        const CacheItem& owner = items_[parent->second - 1];
        std::vector<AtspiNode>& siblings = items_[parent->second - 1].children;
        // A parent that does not count its children (-1, as the added root) takes none from the
        // cache, without making the read incomplete.
        if (item.indexInParent >= owner.childCount) {
            // A parent that counts its children and has fewer than the object's place says: the
            // cache cannot be trusted.
            if (owner.childCount >= 0) complete_ = false;
            continue;
        }
        // A place past the cache's items cannot be filled: the parent's children are asked for.
        if (static_cast<std::size_t>(item.indexInParent) >= siblings.size()) continue;
        AtspiNode& slot = siblings[static_cast<std::size_t>(item.indexInParent)];
        // When two items claim one place the first keeps it; the other is not linked.
        if (!slot) slot = i + 1;
    }
    // Known only when a count was given, equals the slots and every slot got an item; otherwise
    // Children asks the program.
    for (CacheItem& item : items_) {
        // A filler without children may be a socket that embeds another program's objects,
        // which the cache does not count.
        item.childrenKnown = item.childCount >= 0 && static_cast<std::size_t>(item.childCount) == item.children.size() &&
                             std::find(item.children.begin(), item.children.end(), 0) == item.children.end() &&
                             !(KnownAtspiRole(item.role) == ATSPI_ROLE_FILLER && item.childCount == 0);
    }
}

void AtspiCachedTree::LoadChildren(AtspiNode node) {
    std::vector<AtspiNode> children;
    // Children in the order the program lists them; paths the cache lacks are loaded one by one.
    MessageRef reply(Call(Item(node).path, kAccessibleInterface, "GetChildren"));
    if (Answered(reply.message) && dbus_message_has_signature(reply.message, "a(so)")) {
        DBusMessageIter top, list;
        dbus_message_iter_init(reply.message, &top);
        for (dbus_message_iter_recurse(&top, &list); dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_STRUCT;
             dbus_message_iter_next(&list)) {
            DBusMessageIter reference;
            dbus_message_iter_recurse(&list, &reference);
            if (Text(&reference) != busName_) {
                // Another program's object, embedded here: the plain walk follows it.
                complete_ = false;
                continue;
            }
            dbus_message_iter_next(&reference);
            const std::string path = Text(&reference);
            const auto known = byPath_.find(path);
            // LoadObject may grow items_, which is why the node is indexed afresh below rather
            // than held by reference.
            const AtspiNode child = known != byPath_.end() ? known->second : LoadObject(path);
            // An object that could not be loaded is left out; LoadObject has already marked the
            // read incomplete.
            if (child) children.push_back(child);
        }
    }
    // An embedding object (a browser view holding its page's process) counts a child that it
    // does not list.
    MessageRef count(Call(Item(node).path, "org.freedesktop.DBus.Properties", "Get", kAccessibleInterface, "ChildCount"));
    DBusMessageIter top, inner;
    if (!count.message || !dbus_message_has_signature(count.message, "v")) {
        complete_ = false;
    } else {
        dbus_message_iter_init(count.message, &top);
        dbus_message_iter_recurse(&top, &inner);
        if (dbus_message_iter_get_arg_type(&inner) != DBUS_TYPE_INT32 ||
            static_cast<std::size_t>(std::max(Basic<dbus_int32_t>(&inner), 0)) != children.size()) {
            complete_ = false;
        }
    }
    items_[node - 1].children = std::move(children);
    // Known even when the read turned incomplete, so the same object is never asked twice.
    items_[node - 1].childrenKnown = true;
}

AtspiNode AtspiCachedTree::LoadObject(const std::string& path) {
    // Four blocking calls; any one missing or of the wrong signature drops the object and marks
    // the read incomplete.
    MessageRef role(Call(path, kAccessibleInterface, "GetRole"));
    MessageRef states(Call(path, kAccessibleInterface, "GetState"));
    MessageRef interfaces(Call(path, kAccessibleInterface, "GetInterfaces"));
    MessageRef name(Call(path, "org.freedesktop.DBus.Properties", "Get", kAccessibleInterface, "Name"));
    if (!role.message || !dbus_message_has_signature(role.message, "u") || !states.message ||
        !dbus_message_has_signature(states.message, "au") || !interfaces.message ||
        !dbus_message_has_signature(interfaces.message, "as") || !name.message ||
        !dbus_message_has_signature(name.message, "v")) {
        complete_ = false;
        return 0;
    }
    CacheItem item{.path = path};
    DBusMessageIter top, inner;
    dbus_message_iter_init(role.message, &top);
    item.role = Basic<dbus_uint32_t>(&top);
    dbus_message_iter_init(states.message, &top);
    item.states = StatesOf(&top);
    dbus_message_iter_init(interfaces.message, &top);
    item.hasComponent = HasComponent(&top);
    dbus_message_iter_init(name.message, &top);
    dbus_message_iter_recurse(&top, &inner);
    // A name of another type in the variant leaves the name empty.
    if (dbus_message_iter_get_arg_type(&inner) == DBUS_TYPE_STRING) item.name = Text(&inner);
    byPath_.emplace(path, items_.size() + 1);
    items_.push_back(std::move(item));
    return items_.size();
}

std::vector<AtspiNode> AtspiCachedTree::TopObjects() {
    const auto root = byPath_.find(kRootPath);
    // The root is used only when complete_ holds, which needs ReadItems to have run and added it.
    return complete_ ? Children(root->second) : std::vector<AtspiNode>{};
}

std::vector<AtspiNode> AtspiCachedTree::Children(AtspiNode node) {
    // Returns a copy, as later loads may grow items_ and move the stored lists.
    if (!Item(node).childrenKnown) LoadChildren(node);
    return Item(node).children;
}

std::string AtspiCachedTree::RoleName(AtspiNode node) {
    // As the library names a role it knows; the application names the others.
    const std::uint32_t role = Item(node).role;
    // ATSPI_ROLE_EXTENDED and numbers beyond the library's table are named by the application; a
    // failed call gives an empty name.
    if (role < ATSPI_ROLE_COUNT && role != ATSPI_ROLE_EXTENDED) return TakeAtspiString(atspi_role_get_name(KnownAtspiRole(role)));
    MessageRef reply(Call(Item(node).path, kAccessibleInterface, "GetRoleName"));
    if (!reply.message || !dbus_message_has_signature(reply.message, "s")) return "";
    DBusMessageIter top;
    dbus_message_iter_init(reply.message, &top);
    return Text(&top);
}

bool AtspiCachedTree::IsDialogWindow(AtspiNode node) {
    // The first window-type attribute decides; a failed call or no such attribute counts as no
    // dialog.
    MessageRef reply(Call(Item(node).path, kAccessibleInterface, "GetAttributes"));
    if (!reply.message || !dbus_message_has_signature(reply.message, "a{ss}")) return false;
    DBusMessageIter top, pairs;
    dbus_message_iter_init(reply.message, &top);
    for (dbus_message_iter_recurse(&top, &pairs); dbus_message_iter_get_arg_type(&pairs) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&pairs)) {
        DBusMessageIter pair;
        dbus_message_iter_recurse(&pairs, &pair);
        if (Text(&pair) != "window-type") continue;
        dbus_message_iter_next(&pair);
        return Text(&pair) == "dialog";
    }
    return false;
}

void AtspiCachedTree::ReadExtents(AtspiNode node, std::function<void(const ScreenRect&)> deliver) {
    // Objects without the component interface get an empty rectangle at once, which IsPlaceUnknown
    // counts unknown. Queued deliveries are called in Finish, in the order given, or not at all.
    if (Item(node).hasComponent) pending_.push_back({node, std::move(deliver)});
    else deliver({});
}

void AtspiCachedTree::Finish() {
    // An incomplete read is read again plainly; one the program did not answer in time ends.
    if (!complete_ || timedOut_) pending_.clear();
    if (!bus_) {
        // Each queued object gets AtspiExtentsOfReply(nullptr), the rectangle counted unknown.
        for (PendingExtents& extents : pending_) extents.deliver(AtspiExtentsOfReply(nullptr));
        pending_.clear();
    }
    // The calls go out while earlier replies are on their way: the application answers one
    // after the other without waiting for this process.
    std::deque<std::pair<DBusPendingCall*, std::size_t>> inFlight;
    const auto receiveOldest = [&] {
        // A slot without a call (the message could not be made or sent) delivers the unknown
        // rectangle; error replies do the same through Answered, which also notes timeouts.
        auto [call, index] = inFlight.front();
        inFlight.pop_front();
        DBusMessage* reply = nullptr;
        if (call) {
            dbus_pending_call_block(call);
            reply = dbus_pending_call_steal_reply(call);
            dbus_pending_call_unref(call);
        }
        MessageRef owned(reply);
        pending_[index].deliver(AtspiExtentsOfReply(Answered(reply) ? reply : nullptr));
    };
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        DBusPendingCall* call = nullptr;
        MessageRef message(dbus_message_new_method_call(busName_.c_str(), Item(pending_[i].node).path.c_str(),
                                                        kComponentInterface, "GetExtents"));
        const dbus_uint32_t screen = ATSPI_COORD_TYPE_SCREEN;
        if (message.message && dbus_message_append_args(message.message, DBUS_TYPE_UINT32, &screen, DBUS_TYPE_INVALID) &&
            !dbus_connection_send_with_reply(bus_, message.message, &call, callTimeoutMs_)) {
            call = nullptr;
        }
        inFlight.emplace_back(call, i);
        // As soon as kCallsInFlight calls are out, the oldest reply is collected before the next
        // goes out; replies are taken in queue order, so deliveries keep the order of ReadExtents.
        if (inFlight.size() >= kCallsInFlight) receiveOldest();
    }
    while (!inFlight.empty()) receiveOldest();
    // Emptied after every delivery, so the queue can be filled afresh.
    pending_.clear();
}
