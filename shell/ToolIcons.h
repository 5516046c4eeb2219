#pragma once
// The picture of each tool bar and palette button: the desktop theme's own picture where one
// fits, else a drawing of our own, an SVG file of 24 by 24 in the installation's icons folder.
#include <filesystem>
#include <string>

#include "platform/InstallationData.h"
#include "shell/CommandIds.h"

struct ToolIcon {
    int command;
    const char* stock;  // the toolkit's name of the theme's picture, or null
    const char* file;   // else the drawing's file name in the icons folder
};

inline constexpr ToolIcon kToolIcons[] = {
    // General
    {command::kOpenProject, "wxART_FILE_OPEN", nullptr},
    {command::kSaveProject, "wxART_FILE_SAVE", nullptr},
    {command::kPrint, "wxART_PRINT", nullptr},
    {command::kCut, "wxART_CUT", nullptr},
    {command::kCopy, "wxART_COPY", nullptr},
    {command::kPaste, "wxART_PASTE", nullptr},
    {command::kUndo, "wxART_UNDO", nullptr},
    {command::kRedo, "wxART_REDO", nullptr},
    {command::kSearchObject, "wxART_FIND", nullptr},
    {command::kGuiSpy, nullptr, "gui-spy.svg"},
    // Editors
    {command::kWindowEditor, nullptr, "window-editor.svg"},
    {command::kMenuEditor, nullptr, "menu-editor.svg"},
    {command::kAttributesEditor, nullptr, "attributes-editor.svg"},
    {command::kPropertiesEditor, nullptr, "properties-editor.svg"},
    {command::kGenerateTestCases, nullptr, "generate-test-cases.svg"},
    {command::kConvertTestCases, nullptr, "convert-test-cases.svg"},
    {command::kViewTestCases, nullptr, "view-test-cases.svg"},
    // Drawing tools
    {command::kDelete, "wxART_DELETE", nullptr},
    {command::kNewTransition, nullptr, "new-transition.svg"},
    {command::kNewTask, nullptr, "new-task.svg"},
    {command::kNewBuildingBlock, nullptr, "new-building-block.svg"},
    {command::kNewFolder, nullptr, "new-folder.svg"},
    {command::kTaskFlowEditor, nullptr, "task-flow-editor.svg"},
    {command::kNewStep, nullptr, "new-step.svg"},
    {command::kConnectSteps, nullptr, "connect-steps.svg"},
    {command::kAssignObject, nullptr, "assign-object.svg"},
    {command::kCreateWindowBuildingBlock, nullptr, "window-building-block.svg"},
    {command::kNewRequirement, nullptr, "new-requirement.svg"},
    {command::kNewDataSet, nullptr, "new-data-set.svg"},
    {command::kNewDataField, nullptr, "new-data-field.svg"},
    // The window palette: a picture per window type.
    {command::kSelectTool, nullptr, "select.svg"},
    {32860, nullptr, "main-window.svg"},
    {32867, nullptr, "child-window.svg"},
    {32854, nullptr, "dialog-box.svg"},
    {32853, nullptr, "custom-window.svg"},
    {32864, nullptr, "static-text.svg"},
    {32857, nullptr, "input-field.svg"},
    {32855, nullptr, "group-box.svg"},
    {32862, nullptr, "push-button.svg"},
    {32850, nullptr, "check-box.svg"},
    {32863, nullptr, "radio-button.svg"},
    {32852, nullptr, "combo-box.svg"},
    {32858, nullptr, "list-box.svg"},
    {32868, nullptr, "tab-control.svg"},
    {32856, nullptr, "tool-bar.svg"},
    {32859, nullptr, "list-view.svg"},
    {32866, nullptr, "header.svg"},
    {32890, nullptr, "tree-control.svg"},
    {32895, nullptr, "table.svg"},
    {32928, nullptr, "link.svg"},
    {32940, nullptr, "image.svg"},
};

// The command's picture; null when it has none.
inline const ToolIcon* FindToolIcon(int command) {
    for (const ToolIcon& icon : kToolIcons)
        if (icon.command == command) return &icon;
    return nullptr;
}

// Where a drawing of our own lies: icons beside the installation's Bin folder.
inline std::filesystem::path ToolIconFile(const ToolIcon& icon) {
    return FindInstallationFolder() / "icons" / std::string(icon.file);
}
