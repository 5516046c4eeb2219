#pragma once
// The frame never closes, nor is its project replaced, under a running modal loop: a dialog's
// caller still holds the objects that a close or a replacement frees, and the window that the
// frame's close destroys. A close or replacement that comes while loops run waits; the loops end
// as Cancel would end them, innermost first, and it goes on once the last has returned. A box
// that asks the user keeps its loop until it is answered: an answer nobody chose could drop what
// the user wanted kept.
#include <vector>

enum class ModalLoopEnd { AsCancel, ByAnswer };

class CloseGate {
public:
    void LoopStarted(ModalLoopEnd end) { loops_.push_back(end); }
    void LoopReturned();
    bool LoopRunning() const { return !loops_.empty(); }

    // What waits, in the order it runs: what VORNAK's interface takes into the project (it may
    // replace the project), the project's close (without asking), then the frame's.
    void ReplacementWaits() { replacementWaits_ = true; }
    void ProjectCloseWaits() { projectWaits_ = true; }
    void FrameCloseWaits() { frameWaits_ = true; }
    // The project that was to close went another way (replaced).
    void DropProjectClose() { projectWaits_ = false; }
    bool CloseWaits() const { return projectWaits_ || frameWaits_; }
    bool Waits() const { return replacementWaits_ || CloseWaits(); }

    enum class Step { Nothing, EndInnermostLoop, AwaitAnswer, RunWaiting };
    // What the window does for what waits, from its event loop.
    Step Next() const;
    struct Due {
        bool replacement = false;
        bool project = false;
        bool frame = false;
    };
    // What is due, taken; nothing while a loop runs.
    Due TakeDue();

private:
    std::vector<ModalLoopEnd> loops_;
    bool replacementWaits_ = false;
    bool projectWaits_ = false;
    bool frameWaits_ = false;
};
