#pragma once
// The window under a screen point of the X11 desktop, from the accessibility bus: the top window
// there names its program, whose windows the reader process reads once until the locator forgets
// them. Where the bus gives a top window's place in its own coordinates, the display's place of it
// is taken.
#include <sys/types.h>

#include <map>
#include <memory>

#include "platform/WindowSourceLocator.h"
#include "platform/WindowTreeSource.h"
#include "platform/atspi/AtspiReaderProcess.h"

class AtspiWindowLocator : public WindowLocator {
public:
    explicit AtspiWindowLocator(AtspiReaderProcess& reader) : reader_(reader) {}
    PointedWindow WindowAt(int x, int y, const WindowReadProgress& progress) override;
    void Forget() override { sources_.clear(); }

private:
    struct ProgramWindows {
        WindowTreeSource windows;
        WindowRead read = WindowRead::Done;
        // Top windows whose place on the screen could not be told.
        bool unplaced = false;
        // The top window that each of the program's windows on the display shows, by its X11 id.
        std::map<unsigned long, WindowHandle> shownAs;
    };
    // No windows unless the read is done.
    std::unique_ptr<ProgramWindows> ReadWindows(pid_t process, const WindowReadProgress& progress);

    AtspiReaderProcess& reader_;
    std::map<pid_t, std::unique_ptr<ProgramWindows>> sources_;
};
