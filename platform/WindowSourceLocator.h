#pragma once
// Finds the window under a screen point of the desktop, with the program it belongs to. The
// windows of each program are read once and kept until the locator forgets them, so that a
// pointer moving over one program does not read it again and again; a read that failed is kept
// too, and tried again after the locator forgot it.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/WindowSource.h"

// How the read of a program's windows ended.
enum class WindowRead {
    Done,
    // The program shows no windows on the accessibility bus, although it has some on the screen:
    // it has no application there, or that gives none.
    NoWindows,
    // The program did not answer in time; it may still be busy with the read, as a big program is.
    TimedOut,
    // The bus or the reader failed.
    Failed,
    // The user stopped it.
    Stopped,
    // The windows were read, but none of them is the program's window that the display shows under
    // the point: neither place nor name tells which it is.
    Unplaced,
};

struct PointedWindow {
    // The windows of the program at the point; null when there is none or it is this program.
    const WindowSource* source = nullptr;
    // The window of the source at the point, or 0.
    WindowHandle window = 0;
    int process = 0;
    // The desktop's own number of the program's top window there.
    std::uint64_t topWindow = 0;
    // A window of this very program.
    bool own = false;
    // How the read of the program's windows ended: the program shows none unless it is done.
    WindowRead read = WindowRead::Done;
};

// How far a read of a program's windows got: the controls read so far and, while the program has
// not yet given its tree, for how many seconds it has been waited for.
struct ReadSoFar {
    std::size_t controls = 0;
    int secondsWaited = 0;
    bool operator==(const ReadSoFar&) const = default;
};

// Told how far a read got, again and again while it goes on; false stops the read, and the
// program then shows no windows until the locator forgets.
using WindowReadProgress = std::function<bool(const ReadSoFar& soFar)>;

class WindowLocator {
public:
    virtual ~WindowLocator() = default;
    // Sources handed out stay valid until Forget.
    virtual PointedWindow WindowAt(int x, int y, const WindowReadProgress& progress) = 0;
    virtual void Forget() = 0;
};
