#pragma once
// Free task names for many tasks named in one go, as a paste names each task it inserts: asking
// the project for each name would go over all of its tasks every time.
#include <string>
#include <unordered_map>
#include <unordered_set>

class CApplicationKav;
class CTaskKav;

// The names that the main file's tasks hold, as MakeUniqueName counts them: without regard to
// case, folders and other files' tasks holding none.
class MainFileTaskNames {
public:
    explicit MainFileTaskNames(CApplicationKav& project);

    // The name MakeUniqueName gives while the project holds the tasks counted here.
    std::string MakeUnique(const std::string& base);
    // The task, in the main file, now holds its name.
    void Count(const CTaskKav& task);

private:
    std::unordered_set<std::string> taken_;
    // By base: the number tried last; the names before it are taken, and stay taken.
    std::unordered_map<std::string, int> lastTried_;
};
