#pragma once
// The names a pass over VORNAK's test structure gives its use cases, as
// CApplicationKav::MakeValidTaskName gives them: the legal name, else that name with the first
// number from 1 on that no task of the main file has (the task renamed may keep its own). It
// remembers per name how far the numbers were taken, so that many packages of one name try each
// number about once instead of once per package. The pass tells it every name a task gives back.
#include <string>

#include "model/NameNumbering.h"

class CApplicationKav;
class CTaskKav;
class TaskLookup;

class UseCaseNames {
public:
    // The lookup is the pass's, told of each change to the tasks.
    UseCaseNames(const CApplicationKav& project, const TaskLookup& tasks);

    std::string Name(const std::string& text, const CTaskKav* ignore);
    // A task gave the name up (renamed, or taken out of the project): it may be free now.
    void GivenBack(const std::string& name);

private:
    const CApplicationKav& project_;
    const TaskLookup& tasks_;
    NameNumbering numbering_;
};
