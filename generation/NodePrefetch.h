#pragma once
// A walk over the nodes of a large task graph, along a path or through the graph's list, meets
// each node, its step and their lists far from the last ones in memory, and would wait for
// each. Asking for them some places ahead lets the memory work while the walk does; it changes
// nothing the walk computes.
#include <cstddef>
#include <string>

#include "generation/TaskNode.h"
#include "model/TaskStep.h"
#include "platform/PrefetchLines.h"

// What a node points to: its step's texts kept apart from the step, and its lists of neighbours.
[[gnu::always_inline]] inline void PrefetchNodeParts(const CTaskNode& node) {
    const CStepKav& step = *node.step;
    for (const std::string* text : {&step.GetCommandsRef(), &step.GetDescriptionRef(), &step.GetInputRef(),
                                    &step.GetResultValueRef(), &step.GetExpectedResultRef()})
        __builtin_prefetch(text);
    __builtin_prefetch(node.predecessors.data());
    __builtin_prefetch(node.successors.data());
}

// What a walk reads of each node: only its head (its marks, step pointer and lists of
// neighbours, the first two cache lines), or all of it with its step and the step's texts.
enum class NodeReads { kHead, kAll };

// Called before the walk handles nodes[index]: the node some places ahead, and for a walk that
// reads all, the step of a nearer node and the parts of a nearer one still, each reached through
// what was asked for before. Nodes is a list of node pointers: a path or the graph's own list.
template <NodeReads reads = NodeReads::kAll, class Nodes>
[[gnu::always_inline]] inline void PrefetchNodesAhead(const Nodes& nodes, std::size_t index) {
    constexpr std::size_t kNodesAhead = 12;
    constexpr std::size_t kStepsAhead = 8;
    constexpr std::size_t kPartsAhead = 4;
    constexpr std::size_t kHeadBytes = 128;
    if constexpr (reads == NodeReads::kHead) {
        if (index + kNodesAhead < nodes.size()) PrefetchLines(nodes[index + kNodesAhead], kHeadBytes);
        if (index + kPartsAhead < nodes.size()) {
            __builtin_prefetch(nodes[index + kPartsAhead]->predecessors.data());
            __builtin_prefetch(nodes[index + kPartsAhead]->successors.data());
        }
    } else {
        if (index + kNodesAhead < nodes.size()) PrefetchLines(nodes[index + kNodesAhead], sizeof(CTaskNode));
        if (index + kStepsAhead < nodes.size()) PrefetchLines(nodes[index + kStepsAhead]->step, sizeof(CTaskStep));
        if (index + kPartsAhead < nodes.size()) PrefetchNodeParts(*nodes[index + kPartsAhead]);
    }
}
