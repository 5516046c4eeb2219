#pragma once
// The main frame's menu bar, menu by menu in order: each item's command and text (a key after a
// tab), the separators and the sub-menus. The window builds its menus from it; whether an item
// is enabled and checked the frame answers (CMainFrame::GetCommandState), as it does for the
// tool bar button of the same command.
#include <string>
#include <vector>

enum class MenuItemKind { Command, Check, Separator, SubMenu };

struct FrameMenuItem {
    MenuItemKind kind = MenuItemKind::Separator;
    int command = 0;
    std::string text;
    // The status bar's help while the item is highlighted; may be empty.
    std::string help;
    // A sub-menu's items.
    std::vector<FrameMenuItem> items;
};

struct FrameMenu {
    std::string title;
    std::vector<FrameMenuItem> items;
};

// The Project menu comes first; its recent files stand between the two separators above Exit.
const std::vector<FrameMenu>& FrameMenus();
// The item of the command anywhere in the menu bar, sub-menus included; null when there is none.
const FrameMenuItem* FindFrameMenuItem(int command);
