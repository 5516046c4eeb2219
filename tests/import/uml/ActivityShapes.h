#pragma once
// UML models in XMI form whose one activity has a shape that makes the UML import's passes work
// hard: k decision nodes joined by double flows (2^k ways through them), chains of actions or of
// merge nodes, and one node fanning out to many actions; and small random activities with loops,
// dead ends, shared and odd identifiers, to compare the passes with their former versions.
#include <cstdint>
#include <string>
#include <vector>

namespace activity_shapes {

inline std::string Node(const std::string& type, const std::string& id, const std::string& name = "") {
    return "<node xmi:type=\"uml:" + type + "\" xmi:id=\"" + id + "\"" + (name.empty() ? "" : " name=\"" + name + "\"") +
           "/>\n";
}

inline std::string Flow(const std::string& id, const std::string& source, const std::string& target) {
    return "<edge xmi:type=\"uml:ControlFlow\" xmi:id=\"" + id + "\" source=\"" + source + "\" target=\"" + target +
           "\"/>\n";
}

inline std::string Activity(const std::string& id, const std::string& body) {
    return "<ownedBehavior xmi:type=\"uml:Activity\" xmi:id=\"" + id + "\">\n" + body + "</ownedBehavior>\n";
}

inline std::string UseCase(const std::string& id, const std::string& activities) {
    return "<packagedElement xmi:type=\"uml:UseCase\" xmi:id=\"" + id + "\" name=\"Use case " + id + "\">\n" +
           activities + "</packagedElement>\n";
}

inline std::string Model(const std::string& useCases) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xmi:XMI xmi:version=\"2.1\" "
           "xmlns:xmi=\"http://schema.omg.org/spec/XMI/2.1\" xmlns:uml=\"http://schema.omg.org/spec/UML/2.1\">\n"
           "<uml:Model xmi:type=\"uml:Model\" xmi:id=\"m\" name=\"Shapes\">\n" +
           useCases + "</uml:Model>\n</xmi:XMI>\n";
}

inline std::string OneActivity(const std::string& body) { return Model(UseCase("u", Activity("act", body))); }

// What the last decision's two flows lead to.
enum class DiamondEnd {
    Step,       // the action z: 2^k ways from a to z
    Final,      // a final node: no way leads to a step
    LoopBack,   // the merge s before d1, which also leads to z: every way through the decisions ends at s
    TwoSteps,   // one flow to z and one to y, so that the ways to z and to y alternate
};

// initial i -> action a -> d1 => d2 => ... => dk => end, each "=>" two flows.
inline std::string DoubleFlowDiamonds(int k, DiamondEnd end) {
    std::string nodes = Node("InitialNode", "i") + Node("OpaqueAction", "a", "A") + Node("OpaqueAction", "z", "Z") +
                        Node("OpaqueAction", "y", "Y") + Node("ActivityFinalNode", "end");
    std::string flows = Flow("f0", "i", "a");
    if (end == DiamondEnd::LoopBack) {
        nodes += Node("MergeNode", "s");
        flows += Flow("f1", "a", "s") + Flow("fs", "s", "z") + Flow("fd", "s", "d1");
    } else {
        flows += Flow("f1", "a", "d1");
    }
    const std::string last = end == DiamondEnd::Step ? "z" : end == DiamondEnd::Final ? "end" : "s";
    for (int d = 1; d <= k; ++d) {
        const std::string decision = "d" + std::to_string(d);
        nodes += Node("DecisionNode", decision);
        const std::string next = d < k ? "d" + std::to_string(d + 1) : last;
        const bool split = d == k && end == DiamondEnd::TwoSteps;
        flows += Flow("e" + std::to_string(d) + "a", decision, split ? "z" : next) +
                 Flow("e" + std::to_string(d) + "b", decision, split ? "y" : next);
    }
    return OneActivity(nodes + flows);
}

// initial i -> a0 -> a1 -> ... -> a(n-1).
inline std::string Chain(int actions) {
    std::string nodes = Node("InitialNode", "i");
    std::string flows = Flow("f0", "i", "a0");
    for (int a = 0; a < actions; ++a) {
        nodes += Node("OpaqueAction", "a" + std::to_string(a), "Step " + std::to_string(a));
        if (a + 1 < actions) flows += Flow("f" + std::to_string(a + 1), "a" + std::to_string(a), "a" + std::to_string(a + 1));
    }
    return OneActivity(nodes + flows);
}

// The initial node (or a fork after it) with a flow to each of n actions.
inline std::string FanOut(int actions, bool throughFork) {
    const std::string from = throughFork ? "fork" : "i";
    std::string nodes = Node("InitialNode", "i") + (throughFork ? Node("ForkNode", "fork") : "");
    std::string flows = throughFork ? Flow("f", "i", "fork") : "";
    for (int a = 0; a < actions; ++a) {
        nodes += Node("OpaqueAction", "a" + std::to_string(a), "Step " + std::to_string(a));
        flows += Flow("f" + std::to_string(a), from, "a" + std::to_string(a));
    }
    return OneActivity(nodes + flows);
}

// i -> a -> m0 -> m1 -> ... -> m(n-1) -> z through n merge nodes.
inline std::string MergeChain(int merges) {
    std::string nodes = Node("InitialNode", "i") + Node("OpaqueAction", "a", "A") + Node("OpaqueAction", "z", "Z");
    std::string flows = Flow("f0", "i", "a") + Flow("f1", "a", "m0");
    for (int m = 0; m < merges; ++m) {
        nodes += Node("MergeNode", "m" + std::to_string(m));
        flows += Flow("g" + std::to_string(m), "m" + std::to_string(m), m + 1 < merges ? "m" + std::to_string(m + 1) : "z");
    }
    return OneActivity(nodes + flows);
}

// A small generator of its own, so that a seed gives the same model everywhere.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint32_t>(bound)); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    std::uint32_t state_;
};

// One to three use cases of one or two activities, each of up to 12 nodes of every kind (control
// nodes most) and up to 25 flows between them: loops, dead ends, flows to nowhere, identifiers
// shared within and between activities, with a space, or empty.
inline std::string RandomModel(std::uint32_t seed) {
    static const std::vector<std::string> kKinds = {
        "InitialNode", "OpaqueAction", "OpaqueAction", "CallBehaviorAction", "DecisionNode", "DecisionNode",
        "DecisionNode", "MergeNode", "MergeNode", "MergeNode", "ForkNode", "JoinNode", "ActivityFinalNode",
        "FlowFinalNode", "ObjectNode"};
    Random random(seed);
    std::string useCases;
    const int useCaseCount = 1 + random.Below(3);
    for (int u = 0; u < useCaseCount; ++u) {
        std::string activities;
        const int activityCount = random.OneIn(3) ? 2 : 1;
        for (int a = 0; a < activityCount; ++a) {
            const std::string prefix = random.OneIn(2) ? "n" : "u" + std::to_string(u) + "a" + std::to_string(a);
            std::vector<std::string> ids;
            const int nodeCount = 1 + random.Below(12);
            for (int n = 0; n < nodeCount; ++n) ids.push_back(prefix + std::to_string(n));
            if (random.OneIn(5)) ids[random.Below(nodeCount)] = prefix + " x";
            if (random.OneIn(5)) ids[random.Below(nodeCount)] = ids[random.Below(nodeCount)];
            if (random.OneIn(10)) ids[random.Below(nodeCount)] = "x";
            if (random.OneIn(20)) ids[random.Below(nodeCount)] = "";
            std::string body;
            for (const std::string& id : ids)
                body += Node(kKinds[random.Below(static_cast<int>(kKinds.size()))], id, random.OneIn(2) ? "" : "N" + id);
            const int flowCount = random.Below(26);
            for (int f = 0; f < flowCount; ++f) {
                const std::string source = random.OneIn(20) ? "nowhere" : ids[random.Below(nodeCount)];
                const std::string target = random.OneIn(20) ? "nowhere" : ids[random.Below(nodeCount)];
                body += Flow(prefix + "e" + std::to_string(f), source, target);
            }
            activities += Activity("u" + std::to_string(u) + "act" + std::to_string(a), body);
        }
        useCases += UseCase("u" + std::to_string(u), activities);
    }
    return Model(useCases);
}

}  // namespace activity_shapes
