#pragma once
// An application's objects from its cache on the bus (org.a11y.atspi.Cache): the whole tree with
// names, roles and states comes in one call; the extents, which the cache does not hold, are
// asked for many at a time. Where the cache does not know an object's children (GTK's menus, scroll
// bars without a place), they are asked for over the bus. An application whose cache is missing
// or of another form, or an object with children in another program, leaves the tree not
// Complete: read it plainly then. A program that does not answer in time is in Trouble: it is
// busy, and a plain read would fare no better.
#include <dbus/dbus.h>

#include <map>
#include <string>

#include "platform/atspi/AtspiObjectTree.h"
#include "platform/atspi/AtspiObjects.h"

// The screen rectangle in a reply to GetExtents, as the plain walk makes it of the same extents;
// the library's rectangle of -1s when the reply holds none.
ScreenRect AtspiExtentsOfReply(DBusMessage* reply);

class AtspiCachedTree : public AtspiObjectTree {
public:
    // Told every second while the program builds its tree, how long it has been waited for.
    using Waiting = std::function<void(int secondsWaited)>;

    // The application object stays the caller's.
    explicit AtspiCachedTree(AtspiAccessible* application, const AtspiReadLimits& limits = {}, const Waiting& waiting = {});
    // The tree of a cache's reply to GetItems alone, without a bus to ask: what the reply does
    // not hold leaves the tree not Complete, and extents are unknown. The reply stays the caller's.
    explicit AtspiCachedTree(DBusMessage* items);

    // False as soon as the cache failed to give what the reader asked for, or gave a tree whose
    // counts of children disagree with the parents its objects name (GTK 4 counts no children of
    // the application whose windows name it as their parent).
    bool Complete() const { return complete_; }

    std::vector<AtspiNode> TopObjects() override;
    AtspiRole Role(AtspiNode node) override { return KnownAtspiRole(Item(node).role); }
    std::string RoleName(AtspiNode node) override;
    std::string Name(AtspiNode node) override { return Item(node).name; }
    AtspiStates States(AtspiNode node) override { return Item(node).states; }
    std::vector<AtspiNode> Children(AtspiNode node) override;
    bool IsDialogWindow(AtspiNode node) override;
    void ReadExtents(AtspiNode node, std::function<void(const ScreenRect&)> deliver) override;
    void Finish() override;
    WindowRead Trouble() const override { return timedOut_ ? WindowRead::TimedOut : WindowRead::Done; }

private:
    struct CacheItem {
        std::string path{};
        std::string parentPath{};
        int indexInParent = -1;
        int childCount = 0;
        bool hasComponent = false;
        // The cache gave a place to each child; else they are asked for when needed.
        bool childrenKnown = false;
        std::string name{};
        // As the program gave it: a number the library may not know.
        std::uint32_t role = ATSPI_ROLE_INVALID;
        AtspiStates states = 0;
        // By index in the parent; 0 where the cache holds no child.
        std::vector<AtspiNode> children{};
    };
    struct PendingExtents {
        AtspiNode node;
        std::function<void(const ScreenRect&)> deliver;
    };

    bool LoadItems(const Waiting& waiting);
    // False for a reply that is no cache's.
    bool ReadItems(DBusMessage* reply);
    void LinkChildren();
    // Asks the object for its children, reading those the cache does not hold.
    void LoadChildren(AtspiNode node);
    // An object the cache does not hold, read with a call for each thing; 0 when it fails.
    AtspiNode LoadObject(const std::string& path);
    const CacheItem& Item(AtspiNode node) const { return items_.at(node - 1); }
    // Notes a reply that did not come in time; true for one that came.
    bool Answered(DBusMessage* reply);

    // The reply of a call to the object, or null; with two text arguments when given.
    DBusMessage* Call(const std::string& path, const char* interface, const char* method,
                      const char* argument1 = nullptr, const char* argument2 = nullptr);

    DBusConnection* bus_ = nullptr;
    std::string busName_;
    int treeTimeoutMs_ = 0;
    int callTimeoutMs_ = 0;
    bool complete_ = true;
    bool timedOut_ = false;
    std::vector<CacheItem> items_;
    std::map<std::string, AtspiNode> byPath_;
    std::vector<PendingExtents> pending_;
};
