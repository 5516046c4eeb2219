/*
 * Finds the window under a screen point: the display names the top window there and its process,
 * and that process's windows are read through the reader process. The result is cached per process
 * in sources_ until Forget. Each lookup then picks, from the cached windows, the one under the
 * point inside the display's top window.
 */
#include "platform/atspi/AtspiWindowLocator.h"

#include <unistd.h>

#include <string>

#include "platform/atspi/ReaderWire.h"
#include "platform/atspi/X11Pointing.h"

PointedWindow AtspiWindowLocator::WindowAt(int x, int y, const WindowReadProgress& progress) {
    const TopWindowAtPoint top = FindTopWindowAt(x, y);
    if (!top.process) return {};
    // The spy's own windows are never read over the bus; own marks them for the caller.
    if (top.process == getpid()) return {.source = nullptr, .window = 0, .process = top.process, .topWindow = top.window, .own = true};
    std::unique_ptr<ProgramWindows>& program = sources_[top.process];
    // A failed or stopped read is cached as well, so it is not retried until Forget.
    if (!program) program = ReadWindows(top.process, progress);
    // The display knows which top window lies under the point: a program's windows may overlap
    // where the bus places them, or lie nowhere known.
    const std::optional<WindowHandle> window =
        WindowAtPointShownBy(program->windows, program->shown, program->placed, top.window, x, y);
    // A completed read that finds nothing under the point is reported as Unplaced.
    const WindowRead read = !window && program->read == WindowRead::Done ? WindowRead::Unplaced : program->read;
    return {.source = &program->windows, .window = window.value_or(0), .process = top.process, .topWindow = top.window,
            .own = false, .read = read};
}

std::unique_ptr<AtspiWindowLocator::ProgramWindows> AtspiWindowLocator::ReadWindows(pid_t process,
                                                                                  const WindowReadProgress& progress) {
    auto program = std::make_unique<ProgramWindows>();
    bool stopped = false;
    const std::optional<std::string> reply =
        reader_.Ask(std::string(kAskWindows) + " " + std::to_string(process), [&](const ReadSoFar& soFar) {
            // stopped records that the caller's progress, not the reader, ended the request.
            stopped = progress && !progress(soFar);
            return !stopped;
        });
    if (reply) {
        WireReader in(*reply);
        // The reply counts only when it parses and nothing is left over after it.
        if (ReadWindowsReply(in, program->read, program->windows) && in.AtEnd()) {
            program->shown = FindTopWindowsOf(process);
            program->placed = PlaceTopWindowsOnScreen(program->windows, program->shown);
            return program;
        }
    }
    program->windows = {};
    // Any other outcome leaves no windows; Stopped or Failed tells which way it ended.
    program->read = stopped ? WindowRead::Stopped : WindowRead::Failed;
    return program;
}
