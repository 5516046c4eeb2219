#pragma once
// The window under a screen point of the X11 desktop, from the accessibility bus: the top window
// there names its program, whose windows the reader process reads once until the locator forgets
// them, and is looked into alone. Where the bus gives a top window's place in its own coordinates,
// or none, the display's place of it is taken; a display window that shows none of the windows
// read finds none.
#include <sys/types.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/WindowSourceLocator.h"
#include "platform/WindowTreeSource.h"
#include "platform/atspi/AtspiReaderProcess.h"
#include "platform/atspi/TopWindowPlacement.h"

class AtspiWindowLocator : public WindowLocator {
public:
    explicit AtspiWindowLocator(AtspiReaderProcess& reader) : reader_(reader) {}
    PointedWindow WindowAt(int x, int y, const WindowReadProgress& progress) override;
    void Forget() override { sources_.clear(); }

private:
    struct ProgramWindows {
        WindowTreeSource windows;
        WindowRead read = WindowRead::Done;
        // The program's windows on the display, and the top window read that each shows.
        std::vector<ShownTopWindow> shown;
        TopWindowsOnScreen placed;
    };
    // No windows unless the read is done.
    std::unique_ptr<ProgramWindows> ReadWindows(pid_t process, const WindowReadProgress& progress);

    AtspiReaderProcess& reader_;
    std::map<pid_t, std::unique_ptr<ProgramWindows>> sources_;
};
