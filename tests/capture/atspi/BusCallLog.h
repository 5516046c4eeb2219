#pragma once
// The method calls made on the accessibility bus of the session while a log watches it, as
// dbus-monitor sees them: who called whom.
#include <sys/types.h>

#include <string>
#include <vector>

struct BusCall {
    std::string sender;
    std::string destination;
    std::string member;
};

class BusCallLog {
public:
    // The monitor writes what it sees into the file.
    explicit BusCallLog(std::string file);
    BusCallLog(const BusCallLog&) = delete;
    BusCallLog& operator=(const BusCallLog&) = delete;
    ~BusCallLog();

    // False when the bus cannot be watched.
    bool Watching() const { return monitor_ > 0; }
    // Ends the watch: the calls seen, in order.
    std::vector<BusCall> Stop();

private:
    std::string file_;
    pid_t monitor_ = -1;
};
