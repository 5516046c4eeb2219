/*
 * Runs a conversion so that its progress lines reach a message log window: live when the converter
 * asks to run inside one, otherwise shown afterwards as notes.
 */
#include "shell/ConversionLog.h"

#include "conversion/framework/TestcaseConverterDlg.h"
#include "platform/Progress.h"
#include "shell/MessageLogDlg.h"

int ConvertWithMessageLog(CTestcaseConverterDlg& driver, const ShowMessageLog& showLog, CWindowKav* window,
                          CTaskKav* task, bool batch) {
    Progress progress;
    bool shownInLog = false;
    driver.progress = &progress;
    // The log window copies in the lines already logged, then forwards new ones until run returns;
    // shownInLog then suppresses the after-run notes.
    driver.runInMessageLog = [&](const std::function<int()>& run) {
        shownInLog = true;
        CMessageLogDlg log(CMessageLogDlg::kUftExport, [&](MessageLog& lines) {
            for (const std::string& line : progress.Log().Lines()) lines.AddMessage(line);
            ProgressLogForwarding forwarding(lines);
            progress.AddObserver(&forwarding);
            const int result = run();
            progress.RemoveObserver(&forwarding);
            return result;
        });
        return showLog(log);
    };
    const int result = driver.ConvertTestCases(window, task, batch);
    // Cleared before returning because both hooks point at locals of this call.
    driver.progress = nullptr;
    driver.runInMessageLog = nullptr;
    if (!shownInLog && !progress.Log().Lines().empty()) {
        CMessageLogDlg notes(CMessageLogDlg::kConversionNotes, nullptr);
        for (const std::string& line : progress.Log().Lines()) notes.Log().AddMessage(line);
        showLog(notes);
    }
    return result;
}
