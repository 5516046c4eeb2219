#pragma once
// What a further file of a project holds that the project does not take from it when it loads
// the file: its header, its root tasks (the project's root task takes their place), and its test
// cases, test scripts and GUI builders. Writing the file again keeps them as they are.
#include <string>
#include <utility>
#include <vector>

struct FurtherFileParts {
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    std::string text;                    // the file as it is on disk
    Attributes project;                  // the attributes of PROJECT, in file order
    std::vector<Attributes> files;       // those of each FILE child of PROJECT
    std::string rootTaskId;              // the first task without a parent
    std::vector<std::string> rootTasks;  // the TASK elements without a parent, as UTF-8 text
    std::vector<std::string> unread;     // the TC, TS and GUIBUILDER elements, as UTF-8 text
};

// Reads the file at path; false, with the message in the global buffer, when it cannot be read
// or holds no PROJECT element ([W0798]).
bool ReadFurtherFileParts(const std::string& path, FurtherFileParts& parts);
