/*
 * Runs one test-case generation and logs each step of it to the progress log. Run first checks the
 * project's conditions, then looks up the method for the requested code, has the generator table
 * create a generator of that method's family, and lets it generate. Finish stores the result and
 * marks the run finished. SetParameters must come before Run, and SaveLog appends the progress log
 * to a log file.
 */
#include "generation/TCGRun.h"

#include "conditions/ParsedConditions.h"
#include "generation/GenerationMethods.h"
#include "model/ApplicationKav.h"
#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kLogSaved = 42010;
constexpr int kGenerationCompleted = 49048;

// A run stopped by the user is not a failure, so its count line is still written.
bool IsFailure(int result) { return result == kGenerationFailed || result == kGenerationFatal; }

}  // namespace

CTCGRun::CTCGRun(GeneratorTable generators, ProjectConditionCheck checkConditions)
    : generators_(std::move(generators)), checkConditions_(std::move(checkConditions)) {}

void CTCGRun::SetParameters(const GenerationRequest& request, bool autoClose) {
    request_ = request;
    autoClose_ = autoClose;
}

int CTCGRun::Run() {
    // A second call does no work again and returns the first result.
    if (started_) return result_;
    started_ = true;

    // The buffer is emptied so that the logged text is only what the check left there.
    ClearGlobalMessage();
    if (checkConditions_() != 1) {
        progress_.AddLogText("Condition Error: " + GetGlobalMessageBuffer());
        Finish(kGenerationFatal);
    } else {
        Finish(Generate());
    }
    return result_;
}

int CTCGRun::Generate() {
    const GenerationMethod* method = FindGenerationMethod(request_.methodCode);
    // An unknown method code generates nothing, yet it counts as success.
    if (!method) return kGenerationSuccess;

    if (method->announcement) progress_.AddLogText(method->announcement);
    if (method->announcesTaskGraph && request_.project && request_.project->GetOldTaskMode())
        progress_.AddLogText("Initializing task graph");

    std::unique_ptr<TestCaseGenerator> generator = generators_.Create(method->family);
    if (!generator) {
        // A build whose table lacks the family; never a silent success.
        SetGlobalMessage(Fmt("Fatal Error: No generator for method code %d!", method->code));
        progress_.AddLogText(GetGlobalMessageBuffer());
        return kGenerationFatal;
    }
    int count = 0;
    // The project stays as it is while the generator runs: each text it evaluates parses once.
    const ParsedConditionsScope parsedTexts;
    int result = generator->Generate(request_, progress_, count);
    // A failure logs the message from the global buffer. Otherwise the method's count format gets
    // the number the generator reported.
    if (IsFailure(result)) {
        if (method->failureLine) progress_.AddLogText(method->failureLine);
        progress_.AddLogText(GetGlobalMessageBuffer());
    } else {
        progress_.AddLogText(Fmt(method->countFormat, count));
    }
    return result;
}

void CTCGRun::Finish(int result) {
    switch (result) {
        case kGenerationSuccess: progress_.AddLogText(LoadMessage(kGenerationCompleted)); break;
        case kGenerationStopped: progress_.AddLogText("Generation Stopped by User"); break;
        // Failed, fatal and any other result share this line, while result_ keeps the exact code.
        default: progress_.AddLogText("Generation Stopped"); break;
    }
    result_ = result;
    finished_ = true;
}

int CTCGRun::SaveLog(CLogFile& file) const { return progress_.Log().AppendToLogFile(file, kLogSaved); }
