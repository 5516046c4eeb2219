#pragma once
// The windows of a running program as its accessibility tree on the AT-SPI bus shows them, read
// once when the source is made. Objects that are no windows of their own (fillers, unnamed
// panels, scroll panes, viewports, a group's own label) pass their children to the nearest
// window; the menu bar of a top window is read as its menu. A browser view's document is one
// window: the web page it shows is read by the capture of web pages. AT-SPI knows no control
// identifiers, extended styles or menu command numbers: they stay 0.
// A top object is a window whatever its role: a filler there is taken as a frame.
#include <sys/types.h>

#include <cstddef>
#include <functional>

#include "platform/WindowTreeSource.h"

// From the application's cache of its tree, which gives it in one call, falling back to the
// plain walk where the cache does not hold all of it; or the plain walk, one call per thing.
// Both give the same windows. The reader program, which has the bus connection to itself, reads
// from the cache; the plain walk is the default elsewhere.
enum class AtspiRead { Cached, Plain };
// Told the number of controls read so far, every now and then while the read goes on.
using AtspiReadProgress = std::function<void(std::size_t controlsRead)>;

class AtspiWindowSource : public WindowTreeSource {
public:
    // The top windows of the process, with everything below them; none when the process has
    // no application on the bus.
    explicit AtspiWindowSource(pid_t process, AtspiRead read = AtspiRead::Plain, const AtspiReadProgress& progress = {});
    // How the windows were read in the end.
    AtspiRead ReadBy() const { return readBy_; }

private:
    AtspiRead readBy_ = AtspiRead::Plain;
};
