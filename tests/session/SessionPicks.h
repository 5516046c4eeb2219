#pragma once
// How an action's numbers choose among the objects present when it runs, and how the
// transcript names them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CApplicationKav;
class CTaskKav;
class CTaskStep;
class CWindowKav;

template <class T>
T* Pick(const std::vector<T*>& list, std::uint32_t number) {
    return list.empty() ? nullptr : list[number % list.size()];
}

// One or two of the list, from the number on.
template <class T>
std::vector<T*> PickSome(const std::vector<T*>& list, std::uint32_t number, std::uint32_t count) {
    std::vector<T*> picked;
    for (std::uint32_t i = 0; i <= count % 2 && i < list.size(); ++i) picked.push_back(list[(number + i) % list.size()]);
    return picked;
}

// The user types the name into the item's label and confirms it.
template <class Page>
void TypeLabel(Page& page, int item, const std::string& name) {
    if (page.BeginLabelEdit(item)) page.EndLabelEdit(item, false, name);
}

std::vector<CTaskKav*> Tasks(CApplicationKav& project, const std::function<bool(const CTaskKav&)>& keep);
std::vector<CWindowKav*> Windows(CApplicationKav& project, const std::function<bool(const CWindowKav&)>& keep);
std::vector<CTaskStep*> StepsBesideStart(const CTaskKav& task);

std::string Name(const CTaskKav* task);
std::string Name(const CWindowKav* window);
std::string Names(const std::vector<CTaskStep*>& steps);
std::string Names(const std::vector<CWindowKav*>& windows);
