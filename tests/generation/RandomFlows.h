#pragma once
// Random task flows for the coverage tests and benchmarks, drawn from a seed so that a flow is
// the same wherever it is built. Connections go from lower to higher steps, at most span apart
// (0: any distance); every step is entered from an earlier one and leads to a later one.
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

struct FlowShape {
    int steps;
    int connections;
    int span;
    std::uint32_t seed;
    int priorities = 1;  // priorities drawn from 1..priorities
    int loopEvery = 0;   // every n-th step runs twice
    int gates = 0;       // attributes that one step sets, one clears and a later one needs
    int callEvery = 0;   // every n-th step calls a sub-task or a building block that loops
};

// Step numbers of one gate: the attribute is set to 1, set to 0, and required to be 1.
struct FlowGate {
    int sets;
    int clears;
    int needs;
};

struct DrawnFlow {
    // In the order they are made, so that successor lists are not sorted.
    std::vector<std::pair<int, int>> connections;
    std::vector<int> priorities;  // of each step; the start's stays 1
    std::vector<FlowGate> gates;  // gate i is on attribute "G<i>"
};

inline int DrawBetween(std::mt19937& random, int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
}

// The connections of a flow, sorted.
inline std::vector<std::pair<int, int>> DrawConnections(std::mt19937& random, int steps, int connections, int span) {
    auto within = [&](int from) { return span ? std::min(steps - 1, from + span) : steps - 1; };
    std::set<std::pair<int, int>> chosen;
    std::vector<bool> leads(static_cast<size_t>(steps), false);
    for (int to = 1; to < steps; ++to) {
        const int from = DrawBetween(random, span ? std::max(0, to - span) : 0, to - 1);
        chosen.emplace(from, to);
        leads[static_cast<size_t>(from)] = true;
    }
    for (int from = 0; from + 1 < steps; ++from)
        if (!leads[static_cast<size_t>(from)]) chosen.emplace(from, DrawBetween(random, from + 1, within(from)));
    while (static_cast<int>(chosen.size()) < connections) {
        const int from = DrawBetween(random, 0, steps - 2);
        chosen.emplace(from, DrawBetween(random, from + 1, within(from)));
    }
    return {chosen.begin(), chosen.end()};
}

// The connections in random order, then the priorities and the gates. Loops and calls draw
// nothing: every loopEvery-th and callEvery-th step has them.
inline DrawnFlow DrawFlow(const FlowShape& shape) {
    std::mt19937 random(shape.seed);
    DrawnFlow flow{DrawConnections(random, shape.steps, shape.connections, shape.span),
                   std::vector<int>(static_cast<size_t>(shape.steps), 1),
                   {}};
    std::shuffle(flow.connections.begin(), flow.connections.end(), random);
    if (shape.priorities > 1)
        for (size_t i = 1; i < flow.priorities.size(); ++i) flow.priorities[i] = DrawBetween(random, 1, shape.priorities);
    for (int gate = 0; gate < shape.gates; ++gate) {
        const int needs = DrawBetween(random, 2, shape.steps - 1);
        const int sets = DrawBetween(random, 1, needs - 1);
        flow.gates.push_back({sets, DrawBetween(random, 1, needs - 1), needs});
    }
    return flow;
}
