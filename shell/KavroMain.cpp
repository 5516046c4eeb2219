// The program kavro: reads its command line, then runs the batch road (-q) without the window
// toolkit, or the window program.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/HeapSettings.h"
#include "platform/Interaction.h"
#include "resources/MessageCatalogue.h"
#include "shell/BatchRoad.h"
#include "shell/CommandLine.h"
#include "shell/StartUp.h"
#include "shell/UnhandledException.h"
#include "shell/WindowProgram.h"

namespace {

int Run(int argc, char** argv) {
    InstallProgramSettings();
    const std::vector<std::string> tokens(argv + 1, argv + argc);
    CommandLine line = ReadCommandLine(tokens);
    const StartDecision decision = DecideStartRoad(line, tokens, IsDisplayAvailable());
    switch (decision.road) {
        case StartRoad::Batch:
            MakeCommandLinePathsAbsolute(line);
            return RunBatchRoad(line, ProgramFolder(), std::cout);
        case StartRoad::Interactive: return RunWindowProgram(argc, argv, line, decision.exitCode);
        case StartRoad::End: break;
    }
    if (decision.consoleMessage) GetInteraction().Inform(LoadMessage(decision.consoleMessage), MessageIcon::Warning);
    return decision.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // Resource exhaustion and programming errors end the program with a message, never silently.
    KeepFreedMemory();
    try {
        return Run(argc, argv);
    } catch (...) {
        return ReportUnhandledException(std::current_exception(), std::cerr);
    }
}
