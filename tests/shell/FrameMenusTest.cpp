// The menu bar's table: every command a user gives from a tool bar or that the frame carries
// out has its item, with the text the command is known by, and the frame answers its state.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "shell/CommandIds.h"
#include "shell/FrameBars.h"
#include "shell/FrameMenus.h"
#include "shell/MainFrame.h"

namespace {

// Every command item of the menus, sub-menus included, with its text.
void Collect(const std::vector<FrameMenuItem>& items, std::multimap<int, std::string>& commands) {
    // Walks depth first: a sub-menu contributes only its children, a separator contributes
    // nothing, and every other item is recorded under its command id.
    for (const FrameMenuItem& item : items) {
        if (item.kind == MenuItemKind::SubMenu) Collect(item.items, commands);
        else if (item.kind != MenuItemKind::Separator) commands.emplace(item.command, item.text);
    }
}

// Gathers the items of every top-level menu into one multimap, so a command that sits in two
// menus, or twice in one, keeps both entries and can be counted.
std::multimap<int, std::string> MenuCommands() {
    std::multimap<int, std::string> commands;
    for (const FrameMenu& menu : FrameMenus()) Collect(menu.items, commands);
    return commands;
}

}  // namespace

TEST(FrameMenusTest, EveryItemIsACommandOfTheFrameAndEachCommandHasOneItem) {
    const std::multimap<int, std::string> commands = MenuCommands();
    // Iterates every entry, duplicates included, so a command listed twice fails once for each of
    // its copies.
    for (const auto& [command, text] : commands) {
        // A command in two places gives count 2 here, and the failure names the text of that copy.
        EXPECT_EQ(commands.count(command), 1u) << text;
        // Every item on the menus must also be a command that the frame gives a state for.
        EXPECT_TRUE(CMainFrame::AnswersCommand(command)) << text << " has no enabling rule";
        // The lookup by command must find an item whose text matches the one the walk collected.
        EXPECT_EQ(FindFrameMenuItem(command)->text, text);
    }
    // The select tool has no item on the menus, so looking it up must give null.
    EXPECT_EQ(FindFrameMenuItem(command::kSelectTool), nullptr);
}

TEST(FrameMenusTest, EveryToolBarButtonIsOnTheMenuBar) {
    // Copies the three button tables into vectors so that one loop can walk all of them alike.
    for (const auto& bar : {std::vector<BarButton>(std::begin(kGeneralBarButtons), std::end(kGeneralBarButtons)),
                            std::vector<BarButton>(std::begin(kEditorsBarButtons), std::end(kEditorsBarButtons)),
                            std::vector<BarButton>(std::begin(kDrawingBarButtons), std::end(kDrawingBarButtons))})
        for (const BarButton& button : bar)
            if (button.command) {
                // Buttons whose command is zero are skipped by the check above; each of the others
                // must have a menu item, and a failure is reported under the button's name.
                EXPECT_NE(FindFrameMenuItem(button.command), nullptr) << button.name;
            }
}

// The texts the commands are given, byte for byte.
TEST(FrameMenusTest, TheItemsCarryTheCommandsOwnTexts) {
    // Keys are raw command ids and values are exact texts, with the '&' mnemonic and any
    // tab-separated shortcut. If an id were listed twice, the map would keep only its first text.
    const std::map<int, std::string> texts = {
        {32966, "&Initialize Repository Options"}, {32967, "&Reset Repository Options"},
        {32944, "Rep&lace Window"},                {32961, "New &Requirement"},
        {32913, "Set as Start &Window"},           {32792, "&Workspace"},
        {32823, "&General Tool Bar"},              {32822, "&Editor Tool Bar"},
        {32925, "&Draw Tool Bar"},                 {32869, "&Window Tool Bar"},
        {32972, "Show in Task Tree"},              {32973, "Show in Window Tree"},
        {32978, "Show Load &Errors"},              {32968, "Sort by Name"},
        {32969, "Sort by Type"},                   {32970, "Sort by UFT Class"},
        {32801, "&Generate Test Cases"},           {32829, "&View Test Cases"},
        {40005, "Task &Flow Editor"},              {32781, "&Window Editor"},
        {32803, "Window Wi&zard"},                 {32941, "&User-Defined Fields Editor"},
        {57643, "&Undo\tCtrl+Z"},                  {57644, "&Redo\tCtrl+Y"},
        {57635, "Cu&t\tCtrl+X"},                   {57634, "&Copy\tCtrl+C"},
        {57637, "&Paste\tCtrl+V"},                 {40003, "&Delete\tDel"},
        {32934, "&Delete All Test Cases"},         {32771, "&Attributes Editor"},
        {32778, "&Properties Editor"},             {32903, "Change Window T&ype"},
        {32892, "New &Menu"},                      {32891, "New Menu &Item"},
        {32982, "Create &Window Building Block"},  {32915, "&Connect Steps"},
        {32911, "New &Task"},                      {32926, "New &Building Block"},
        {32950, "New &Folder"},                    {32916, "New &Step"},
        {32956, "New &Data Set"},                  {32957, "New Data Fi&eld"},
        {32777, "&Menu Editor"},                   {32818, "Meta-&Condition Editor"},
        {32902, "&GUI Builder Editor"},            {32896, "GUI Sp&y"},
        {32802, "&Convert Test Cases"},            {32958, "Generate Data &Records"},
        {32893, "Generate Window &Tags"},          {32907, "Generate &HTML Documentation"},
        {32954, "Test &Data"},                     {32904, "&Java-GUI Info"},
        {32945, "&Project Data"},                  {32965, "Import &Object Repository"},
        {32971, "&Ranorex Object Repository"},     {32981, "&XMI Model Data"},
        {32976, "&ESA ART Object Maps"},           {32914, "Edit Trans&ition"},
    };
    for (const auto& [command, text] : texts) {
        const FrameMenuItem* item = FindFrameMenuItem(command);
        // ASSERT rather than EXPECT: the next line dereferences the item, so a missing item must
        // end the test here.
        ASSERT_NE(item, nullptr) << text;
        EXPECT_EQ(item->text, text);
    }
}
