#pragma once
// Links a task that came over from another project, with its identifier texts, into the
// project that now holds it, as loading links it: parent (else the root task), data set, each
// step's windows, called task with its parameters, transition, loop data set and successors,
// the start step and the covered requirements. 1, or 0 with the message in the global message
// buffer.
#include <string>

#include "import/ObjectsById.h"

class CApplicationKav;
class CDataSet;
class CRequirement;
class CTaskKav;
class CTransitionKav;
class CWindowKav;
class CWindowList;

// The windows by internal ID, the first in list order winning as a search of the list would.
using WindowsById = ObjectsById<CWindowKav>;
WindowsById IndexWindowsById(const CWindowList& windows);
CWindowKav* FindWindowById(const WindowsById& windows, const std::string& id);
// The windows' transitions by ID, the first in list order winning as a search would.
ObjectsById<CTransitionKav> IndexTransitionsById(const CWindowList& windows);

// What a merged task may name, by identifier; taken once the project's lists hold every object
// the tasks may name.
struct MergeTargets {
    WindowsById windows;
    ObjectsById<CTransitionKav> transitions;
    ObjectsById<CTaskKav> tasks;
    ObjectsById<CDataSet> dataSets;
    ObjectsById<CRequirement> requirements;
};
MergeTargets IndexMergeTargets(CApplicationKav& project);

int LinkMergedTask(CApplicationKav& project, const MergeTargets& targets, CTaskKav& task);
