#pragma once
// The windows of a running program as its accessibility tree on the AT-SPI bus shows them, read
// once when the source is made. Objects that are no windows of their own (fillers, unnamed
// panels, scroll panes, viewports, a group's own label) pass their children to the nearest
// window; the menu bar of a top window is read as its menu. A browser view's document is one
// window: the web page it shows is read by the capture of web pages. AT-SPI knows no control
// identifiers, extended styles or menu command numbers: they stay 0.
// A top object is a window whatever its role: a filler there is taken as a frame.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>

#include "platform/WindowSourceLocator.h"
#include "platform/WindowTreeSource.h"

// From the application's cache of its tree, which gives it in one call, falling back to the
// plain walk where the cache does not hold all of it; or the plain walk, one call per thing.
// Both give the same windows. The reader program, which has the bus connection to itself, reads
// from the cache; the plain walk is the default elsewhere.
enum class AtspiRead { Cached, Plain };
// Told how far the read got, every now and then while it goes on.
using AtspiReadProgress = std::function<void(const ReadSoFar& soFar)>;

// How long a read waits for the program.
struct AtspiReadLimits {
    // For its whole tree from its cache. GTK 3 gives it in a time that grows with the square of a
    // container's number of children (a form of 12,000 controls: 10 s, three times that on a busy
    // machine), and after a read it was asked for but not waited for, it answers that one first.
    std::chrono::milliseconds tree{120000};
    // For anything else it is asked.
    std::chrono::milliseconds call{25000};
};

class AtspiWindowSource : public WindowTreeSource {
public:
    // The top windows of the process, with everything below them; none unless the read is done.
    explicit AtspiWindowSource(pid_t process, AtspiRead read = AtspiRead::Plain, const AtspiReadProgress& progress = {},
                               const AtspiReadLimits& limits = {});
    // How the windows were read in the end.
    AtspiRead ReadBy() const { return readBy_; }
    // Done, or why the source holds no windows: the process has no application on the bus or
    // that shows none although it says it has some, the program did not answer in time, or the
    // bus failed.
    WindowRead Result() const { return result_; }

private:
    // The windows read, or none when the read did not end well; a read that gave none ends well
    // only when the program does not expect any.
    void Keep(WindowTreeSource windows, WindowRead result, const std::function<bool()>& windowsExpected);

    AtspiRead readBy_ = AtspiRead::Plain;
    WindowRead result_ = WindowRead::NoWindows;
};
