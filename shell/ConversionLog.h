#pragma once
// The interactive conversion, reporting where the user reads it: a converter that reports as it
// goes (UFT) runs inside the message log window, which shows its lines as they come; the notes
// any other converter leaves behind (characters written as "?") are shown in the message log
// window after the run. Batch mode reports the same lines on its console.
class CMessageLogDlg;
class CTaskKav;
class CTestcaseConverterDlg;
class CWindowKav;
class MainFrameWindow;

// Runs the driver's conversion of the window, else the task, else the project: its result.
int ConvertWithMessageLog(CTestcaseConverterDlg& driver, MainFrameWindow& frameWindow, CWindowKav* window,
                          CTaskKav* task);
