#pragma once
// A program played on the accessibility bus by the bus replay (BusReplay.cpp), for the tests and
// benchmarks that read it. The program that includes it defines KAVRO_BUS_REPLAY, the replay's
// path, and KAVRO_BUS_FIXTURES, the folder of the recorded fixtures.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

// A recorded program on the bus while the object lives.
class ReplayedProgram {
public:
    explicit ReplayedProgram(const std::string& fixture) {
        std::array<int, 2> input{-1, -1}, output{-1, -1};
        if (::pipe(input.data()) != 0 || ::pipe(output.data()) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            ::close(input[1]);
            ::close(output[0]);
            // A fixture a test made lies where the test says.
            const std::string path = fixture.starts_with('/') ? fixture : std::string(KAVRO_BUS_FIXTURES) + "/" + fixture;
            execl(KAVRO_BUS_REPLAY, KAVRO_BUS_REPLAY, "play", path.c_str(), nullptr);
            _exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        // It is on the bus once it says so.
        FILE* said = fdopen(output[0], "r");
        char line[256] = {};
        ready_ = said && fgets(line, sizeof line, said) && std::string(line).starts_with("ready ");
        if (said) fclose(said);
    }
    ReplayedProgram(const ReplayedProgram&) = delete;
    ReplayedProgram& operator=(const ReplayedProgram&) = delete;
    ~ReplayedProgram() {
        if (input_ >= 0) ::close(input_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }

    bool Ready() const { return ready_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    bool ready_ = false;
};
