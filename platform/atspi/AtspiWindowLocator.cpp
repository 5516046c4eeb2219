#include "platform/atspi/AtspiWindowLocator.h"

#include <unistd.h>

#include <string>

#include "platform/atspi/ReaderWire.h"
#include "platform/atspi/X11Pointing.h"

PointedWindow AtspiWindowLocator::WindowAt(int x, int y, const WindowReadProgress& progress) {
    const TopWindowAtPoint top = FindTopWindowAt(x, y);
    if (!top.process) return {};
    if (top.process == getpid()) return {.source = nullptr, .window = 0, .process = top.process, .topWindow = top.window, .own = true};
    std::unique_ptr<WindowTreeSource>& source = sources_[top.process];
    if (!source) source = ReadWindows(top.process, progress);
    return {.source = source.get(), .window = source->WindowAtPoint(x, y), .process = top.process,
            .topWindow = top.window, .own = false};
}

std::unique_ptr<WindowTreeSource> AtspiWindowLocator::ReadWindows(pid_t process, const WindowReadProgress& progress) {
    auto windows = std::make_unique<WindowTreeSource>();
    const std::optional<std::string> reply = reader_.Ask(std::string(kAskWindows) + " " + std::to_string(process), progress);
    if (!reply) return windows;
    WireReader in(*reply);
    if (ReadWindowTree(in, *windows) && in.AtEnd()) return windows;
    return std::make_unique<WindowTreeSource>();
}
