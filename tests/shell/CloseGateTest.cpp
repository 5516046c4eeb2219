// The closes and replacements of the project that come while modal loops run wait for them; the
// loops end as Cancel, innermost first, but a box that asks the user is left to the answer.
#include <gtest/gtest.h>

#include <vector>

#include "shell/CloseGate.h"

namespace {

using Step = CloseGate::Step;

// One row: the loops are started in the listed order, so the last one is the innermost; next is
// what Next must answer once a frame close waits.
struct GateCase {
    const char* what;
    std::vector<ModalLoopEnd> loops;
    Step next;
};

}  // namespace

TEST(CloseGateTest, AWaitingCloseEndsTheInnermostLoopUnlessItAsksTheUser) {
    const GateCase cases[] = {
        {"no loop: the close runs", {}, Step::RunWaiting},
        {"a dialog", {ModalLoopEnd::AsCancel}, Step::EndInnermostLoop},
        {"a dialog over a dialog", {ModalLoopEnd::AsCancel, ModalLoopEnd::AsCancel}, Step::EndInnermostLoop},
        {"a box over a dialog", {ModalLoopEnd::AsCancel, ModalLoopEnd::ByAnswer}, Step::AwaitAnswer},
        {"a dialog over a box", {ModalLoopEnd::ByAnswer, ModalLoopEnd::AsCancel}, Step::EndInnermostLoop},
    };
    // Each row gets a fresh gate, so no loop or waiting close carries over from the row before.
    for (const GateCase& c : cases) {
        CloseGate gate;
        for (ModalLoopEnd end : c.loops) gate.LoopStarted(end);
        // Running loops alone ask for nothing; Next answers only for something that waits.
        EXPECT_EQ(gate.Next(), Step::Nothing) << c.what << ": nothing waits";
        gate.FrameCloseWaits();
        EXPECT_EQ(gate.Next(), c.next) << c.what;
        // The frame close is handed out only when no loop runs. With one AsCancel loop, frame is
        // false and the close keeps waiting.
        EXPECT_EQ(gate.TakeDue().frame, c.loops.empty()) << c.what;
    }
}

// Trace: with a dialog under a box, the box must be answered first. Once the box returns, the
// dialog still runs, so Next asks to end it and TakeDue gives nothing. Only after the last return
// is all of it due.
TEST(CloseGateTest, WhatWaitsIsDueOnceTheLastLoopHasReturned) {
    CloseGate gate;
    gate.LoopStarted(ModalLoopEnd::AsCancel);
    gate.LoopStarted(ModalLoopEnd::ByAnswer);
    gate.ReplacementWaits();
    // A waiting replacement is not a close, so CloseWaits stays false.
    EXPECT_FALSE(gate.CloseWaits());
    EXPECT_EQ(gate.Next(), Step::AwaitAnswer);
    gate.ProjectCloseWaits();
    gate.FrameCloseWaits();
    gate.LoopReturned();
    EXPECT_EQ(gate.Next(), Step::EndInnermostLoop);
    const CloseGate::Due early = gate.TakeDue();
    EXPECT_FALSE(early.replacement || early.project || early.frame) << "nothing runs under a loop";
    gate.LoopReturned();
    EXPECT_FALSE(gate.LoopRunning());
    ASSERT_EQ(gate.Next(), Step::RunWaiting);
    const CloseGate::Due due = gate.TakeDue();
    EXPECT_TRUE(due.replacement);
    EXPECT_TRUE(due.project);
    EXPECT_TRUE(due.frame);
    // TakeDue clears what it hands out, so nothing waits afterwards and a second Next answers
    // Nothing.
    EXPECT_FALSE(gate.Waits());
    EXPECT_EQ(gate.Next(), Step::Nothing) << "each runs once";
    // A loop that returns unnoticed leaves nothing behind.
    gate.LoopReturned();
    // A LoopReturned with no loop running must not drive the count below zero.
    EXPECT_FALSE(gate.LoopRunning());
}

TEST(CloseGateTest, AReplacedProjectNoLongerWaitsToClose) {
    CloseGate gate;
    gate.LoopStarted(ModalLoopEnd::AsCancel);
    gate.ProjectCloseWaits();
    // Dropping the close after it was queued removes it, so the loop's return finds nothing to
    // run.
    gate.DropProjectClose();
    EXPECT_FALSE(gate.Waits());
    gate.LoopReturned();
    EXPECT_EQ(gate.Next(), Step::Nothing);
}
