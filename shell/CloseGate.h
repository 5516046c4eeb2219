#pragma once
// The frame never closes under a running modal loop: a dialog's caller still holds the objects
// that a close frees, and the window that the frame's close destroys. A close that comes while
// loops run waits; the loops end as Cancel would end them, innermost first, and the close goes
// on once the last has returned. A box that asks the user keeps its loop until it is answered:
// an answer nobody chose could drop what the user wanted kept.
#include <vector>

enum class ModalLoopEnd { AsCancel, ByAnswer };

class CloseGate {
public:
    void LoopStarted(ModalLoopEnd end) { loops_.push_back(end); }
    void LoopReturned();
    bool LoopRunning() const { return !loops_.empty(); }

    // The closes that wait, in the order they run: the project's (without asking), then the
    // frame's.
    void ProjectCloseWaits() { projectWaits_ = true; }
    void FrameCloseWaits() { frameWaits_ = true; }
    // The project that was to close went another way (replaced).
    void DropProjectClose() { projectWaits_ = false; }
    bool CloseWaits() const { return projectWaits_ || frameWaits_; }

    enum class Step { Nothing, EndInnermostLoop, AwaitAnswer, RunCloses };
    // What the window does for the waiting closes, from its event loop.
    Step Next() const;
    struct Closes {
        bool project = false;
        bool frame = false;
    };
    // The closes that are due, taken; none while a loop runs.
    Closes TakeDue();

private:
    std::vector<ModalLoopEnd> loops_;
    bool projectWaits_ = false;
    bool frameWaits_ = false;
};
