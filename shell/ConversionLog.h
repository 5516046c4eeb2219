#pragma once
// The interactive conversion, reporting where the user reads it: a converter that reports as it
// goes (UFT) runs inside the message log window, which shows its lines as they come; the notes
// any other converter leaves behind (characters written as "?") are shown in the message log
// window after the run. Batch mode reports the same lines on its console.
#include <functional>

class CMessageLogDlg;
class CTaskKav;
class CTestcaseConverterDlg;
class CWindowKav;

// Shows a message log window and returns what its run returned.
using ShowMessageLog = std::function<int(CMessageLogDlg& log)>;

// Runs the driver's conversion of the window, else the task, else the project: its result.
int ConvertWithMessageLog(CTestcaseConverterDlg& driver, const ShowMessageLog& showLog, CWindowKav* window,
                          CTaskKav* task, bool batch = false);
