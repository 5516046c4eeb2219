#pragma once
// The states that the simulations of paths through a task graph pass through, numbered, and
// what a node's simulation makes of a state: learnt from the paths simulated so far, so that a
// path search can tell where a way it has not walked would lead. Both hold for one coverage
// target: its data set in use stays, and the simulation of a node depends on nothing else.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

class CCombination;
class CTaskNode;

// A node with a number of what stands at it (a state, a walk point), as the keys of tables.
using NodeAndNumber = std::pair<const CTaskNode*, int>;
struct NodeAndNumberHash {
    size_t operator()(const NodeAndNumber& key) const {
        return std::hash<const void*>()(key.first) * 31 + std::hash<int>()(key.second);
    }
};

class WalkStates {
public:
    static constexpr int kUnknown = -1;
    static constexpr int kFails = -2;  // the node's check fails

    void Clear();

    // The number of the state of a walk with this combination: equal numbers, equal walks from
    // there on. The current record of every data set is part of the state.
    int Number(const CCombination& combination);

    // A walk that came to the node in state before left it in state after, or failed there
    // (kFails).
    void Learn(const CTaskNode* node, int before, int after);
    // The state after the node, or kFails, for a walk that comes to it in state before;
    // kUnknown when no walk has shown it yet.
    int After(const CTaskNode* node, int before) const;

private:
    std::unordered_map<std::string, int> numbers_;
    std::string key_;
    std::unordered_map<NodeAndNumber, int, NodeAndNumberHash> after_;
};

// Where a walk stands after a node: its state, and whether the path so far had another way in
// (on that hangs whether a node that fails later is blocked).
struct WalkPoint {
    int state = WalkStates::kUnknown;
    bool otherWayIn = false;

    bool Known() const { return state >= 0; }
    bool operator==(const WalkPoint&) const = default;
};
