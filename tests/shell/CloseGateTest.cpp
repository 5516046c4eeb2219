// The closes that come while modal loops run wait for them; the loops end as Cancel, innermost
// first, but a box that asks the user is left to the answer.
#include <gtest/gtest.h>

#include <vector>

#include "shell/CloseGate.h"

namespace {

using Step = CloseGate::Step;

struct GateCase {
    const char* what;
    std::vector<ModalLoopEnd> loops;
    Step next;
};

}  // namespace

TEST(CloseGateTest, AWaitingCloseEndsTheInnermostLoopUnlessItAsksTheUser) {
    const GateCase cases[] = {
        {"no loop: the close runs", {}, Step::RunCloses},
        {"a dialog", {ModalLoopEnd::AsCancel}, Step::EndInnermostLoop},
        {"a dialog over a dialog", {ModalLoopEnd::AsCancel, ModalLoopEnd::AsCancel}, Step::EndInnermostLoop},
        {"a box over a dialog", {ModalLoopEnd::AsCancel, ModalLoopEnd::ByAnswer}, Step::AwaitAnswer},
        {"a dialog over a box", {ModalLoopEnd::ByAnswer, ModalLoopEnd::AsCancel}, Step::EndInnermostLoop},
    };
    for (const GateCase& c : cases) {
        CloseGate gate;
        for (ModalLoopEnd end : c.loops) gate.LoopStarted(end);
        EXPECT_EQ(gate.Next(), Step::Nothing) << c.what << ": nothing waits";
        gate.FrameCloseWaits();
        EXPECT_EQ(gate.Next(), c.next) << c.what;
        EXPECT_EQ(gate.TakeDue().frame, c.loops.empty()) << c.what;
    }
}

TEST(CloseGateTest, TheClosesRunOnceTheLastLoopHasReturnedProjectFirst) {
    CloseGate gate;
    gate.LoopStarted(ModalLoopEnd::AsCancel);
    gate.LoopStarted(ModalLoopEnd::ByAnswer);
    gate.ProjectCloseWaits();
    gate.FrameCloseWaits();
    gate.LoopReturned();
    EXPECT_EQ(gate.Next(), Step::EndInnermostLoop);
    const CloseGate::Closes early = gate.TakeDue();
    EXPECT_FALSE(early.project || early.frame) << "nothing closes under a loop";
    gate.LoopReturned();
    EXPECT_FALSE(gate.LoopRunning());
    ASSERT_EQ(gate.Next(), Step::RunCloses);
    const CloseGate::Closes due = gate.TakeDue();
    EXPECT_TRUE(due.project);
    EXPECT_TRUE(due.frame);
    EXPECT_FALSE(gate.CloseWaits());
    EXPECT_EQ(gate.Next(), Step::Nothing) << "each close runs once";
    // A loop that returns unnoticed leaves nothing behind.
    gate.LoopReturned();
    EXPECT_FALSE(gate.LoopRunning());
}

TEST(CloseGateTest, AReplacedProjectNoLongerWaitsToClose) {
    CloseGate gate;
    gate.LoopStarted(ModalLoopEnd::AsCancel);
    gate.ProjectCloseWaits();
    gate.DropProjectClose();
    EXPECT_FALSE(gate.CloseWaits());
    gate.LoopReturned();
    EXPECT_EQ(gate.Next(), Step::Nothing);
}
