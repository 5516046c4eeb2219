#pragma once
// The objects of one application on the AT-SPI bus, as the reader of its windows asks for them.
// Two ways to have them: a call over the bus for each thing asked (AtspiLiveTree), or the
// application's cache of its whole tree in one call (AtspiCachedTree). The reader does not know
// which one it walks, so both give the same windows.
#include <atspi/atspi.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/atspi/AtspiWindowSource.h"

// Zero is no object; a tree never gives one object two numbers.
using AtspiNode = std::uintptr_t;
// Bit n is the state of that number.
using AtspiStates = std::uint64_t;

inline bool HasState(AtspiStates states, AtspiStateType state) {
    return (states >> static_cast<unsigned>(state) & 1) != 0;
}

class AtspiObjectTree {
public:
    virtual ~AtspiObjectTree() = default;

    // The application's own children: its top windows.
    virtual std::vector<AtspiNode> TopObjects() = 0;
    virtual AtspiRole Role(AtspiNode node) = 0;
    virtual std::string RoleName(AtspiNode node) = 0;
    virtual std::string Name(AtspiNode node) = 0;
    virtual AtspiStates States(AtspiNode node) = 0;
    // Children the bus cannot give are left out.
    virtual std::vector<AtspiNode> Children(AtspiNode node) = 0;
    // Its attributes name it a dialog window.
    virtual bool IsDialogWindow(AtspiNode node) = 0;
    // The screen extents, empty for an object without any, handed over now or at the latest in
    // Finish: a tree may ask for many together.
    virtual void ReadExtents(AtspiNode node, std::function<void(const ScreenRect&)> deliver) = 0;
    virtual void Finish() {}
    // Done while every call came back; else the worst trouble met: a call the program did not
    // answer in time (TimedOut), or a program that went away (Failed). Objects that went away
    // on their own are just left out.
    virtual WindowRead Trouble() const { return WindowRead::Done; }
};

// The windows and menus of the tree; the toolkit's name begins their class names ("gtk" gives
// "gtk:push button").
WindowTreeSource ReadAtspiWindows(AtspiObjectTree& tree, const std::string& toolkit, const AtspiReadProgress& progress);
