#include "shell/CloseGate.h"

void CloseGate::LoopReturned() {
    // A loop that started before the frame watched returns unnoticed.
    if (!loops_.empty()) loops_.pop_back();
}

CloseGate::Step CloseGate::Next() const {
    if (!CloseWaits()) return Step::Nothing;
    if (loops_.empty()) return Step::RunCloses;
    return loops_.back() == ModalLoopEnd::AsCancel ? Step::EndInnermostLoop : Step::AwaitAnswer;
}

CloseGate::Closes CloseGate::TakeDue() {
    if (!loops_.empty()) return {};
    const Closes due{projectWaits_, frameWaits_};
    projectWaits_ = frameWaits_ = false;
    return due;
}
