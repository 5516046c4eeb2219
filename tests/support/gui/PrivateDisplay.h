#pragma once
// An X server of the test process's own, so that GUI tests of several processes run side by side
// without sharing a pointer, a keyboard focus or a clipboard.
#include <string>
#include <sys/types.h>

struct _XDisplay;

class PrivateDisplay {
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay();

    // Starts Xvfb and points $DISPLAY at it (programs the test starts inherit it) once it accepts
    // a client. False, with $DISPLAY unchanged, when no Xvfb can be started; why tells the reason.
    bool Start(std::string& why);
    // Ends the server (once the toolkit has let go of it).
    void Stop();

private:
    bool StartOnce(std::string& why);

    pid_t server_ = -1;
    // Held while the server runs: the server ends when its last client leaves, and a client that
    // comes and goes before the toolkit connects must not end it.
    _XDisplay* held_ = nullptr;
};
