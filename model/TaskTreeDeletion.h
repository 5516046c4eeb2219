#pragma once
// Tasks leave the project together, however many and whatever the shape of their hierarchy: each
// step of the work is one pass over the project's tasks, test cases and scripts.
#include <vector>

#include "model/SubtreeMarks.h"

class CApplicationKav;

// Steps that call one of the tasks, in the project and on the clipboard, call nothing; the
// project tasks changed are reported to the test-management interface.
void RemoveCallsOfTasks(CApplicationKav& project, const TaskSet& gone);
// The test cases of the tasks go (the views are told first); the others forget the tasks and their
// steps.
void RemoveTestCasesOfTasks(CApplicationKav& project, const TaskSet& gone);
// Deletes the tasks, each with everything below it, after the calls of them, their test cases and
// their test scripts went. False with F0036 when one is not in the project's list; nothing
// changes then.
bool DeleteTaskTrees(CApplicationKav& project, const std::vector<CTaskKav*>& tasks);
