#pragma once
// An application's objects read over the bus one call at a time, through the AT-SPI library:
// the plain walk, which every application answers.
#include <unordered_set>

#include "platform/atspi/AtspiObjectTree.h"

class AtspiLiveTree : public AtspiObjectTree {
public:
    // The application object stays the caller's.
    explicit AtspiLiveTree(AtspiAccessible* application) : application_(application) {}
    AtspiLiveTree(const AtspiLiveTree&) = delete;
    AtspiLiveTree& operator=(const AtspiLiveTree&) = delete;
    ~AtspiLiveTree() override;

    std::vector<AtspiNode> TopObjects() override { return Children(Node(application_)); }
    AtspiRole Role(AtspiNode node) override;
    std::string RoleName(AtspiNode node) override;
    std::string Name(AtspiNode node) override;
    AtspiStates States(AtspiNode node) override;
    std::vector<AtspiNode> Children(AtspiNode node) override;
    bool IsDialogWindow(AtspiNode node) override;
    void ReadExtents(AtspiNode node, std::function<void(const ScreenRect&)> deliver) override;

private:
    static AtspiNode Node(AtspiAccessible* accessible) { return reinterpret_cast<AtspiNode>(accessible); }
    static AtspiAccessible* Object(AtspiNode node) { return reinterpret_cast<AtspiAccessible*>(node); }

    AtspiAccessible* application_;
    // Every object handed out, with a reference, so that no other object takes its address
    // while the tree lives.
    std::unordered_set<AtspiAccessible*> held_;
};
