/*
 * Picks the frame's next step from the loop stack, and takes waiting work only once no loop runs.
 */
#include "shell/CloseGate.h"

void CloseGate::LoopReturned() {
    // A loop that started before the frame watched returns unnoticed.
    if (!loops_.empty()) loops_.pop_back();
}

CloseGate::Step CloseGate::Next() const {
    if (!Waits()) return Step::Nothing;
    if (loops_.empty()) return Step::RunWaiting;
    // Only the innermost loop counts; one ended by an answer is awaited.
    return loops_.back() == ModalLoopEnd::AsCancel ? Step::EndInnermostLoop : Step::AwaitAnswer;
}

CloseGate::Due CloseGate::TakeDue() {
    if (!loops_.empty()) return {};
    const Due due{replacementWaits_, projectWaits_, frameWaits_};
    replacementWaits_ = projectWaits_ = frameWaits_ = false;
    return due;
}
