#pragma once
// The tasks of a project as CApplicationKav::FindTask finds them, by identifier and by name,
// without a walk of the list per lookup: for a pass that looks many tasks up. It is built from
// the list and told of every change the pass makes on the way, to the list (which only grows at
// its end, has an entry replaced in its place, or loses one) or to a listed task's identifier,
// name or type. The first task in list order wins, as in the list.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ObjectList.h"

class CFileKav;
class CTaskKav;

class TaskLookup {
public:
    explicit TaskLookup(const OwningList<CTaskKav>& tasks);

    // FindTask by identifier: exact, folders too.
    CTaskKav* FindById(const std::string& id) const;
    // FindTask by name: without case, no folders, only of the file when one is given.
    CTaskKav* FindByName(const std::string& name, const CFileKav* file) const;

    // ---- What the pass changed
    void Appended(CTaskKav* task);
    // The replacement took the old task's place in the list (its end when the old one was not listed).
    void Replaced(const CTaskKav* old, CTaskKav* replacement);
    void Removed(const CTaskKav* task);
    // The task's identifier, name or type changed.
    void Changed(CTaskKav* task);

private:
    // The tasks of one key by their place in the list; nearly always one, held without allocation.
    class Places {
    public:
        void Insert(long place, CTaskKav* task);
        void Erase(long place);
        bool Empty() const { return !first_.second; }
        // The first task for which the test holds, in list order.
        template <class Test>
        CTaskKav* FirstWhere(Test test) const {
            if (first_.second && test(first_.second)) return first_.second;
            for (const auto& [place, task] : rest_)
                if (test(task)) return task;
            return nullptr;
        }

    private:
        std::pair<long, CTaskKav*> first_{0, nullptr};
        std::vector<std::pair<long, CTaskKav*>> rest_;  // sorted by place
    };
    using Keyed = std::unordered_map<std::string, Places>;
    // Where a task stands: its place in the list and the keys it is entered under (elements of
    // the maps keep their address), no name for a folder.
    struct Entry {
        long place;
        Keyed::value_type* id;
        Keyed::value_type* name;
    };

    void Enter(CTaskKav* task, long place);
    static void Leave(Keyed& keyed, Keyed::value_type* key, long place);

    Keyed byId_;
    Keyed byName_;
    std::unordered_map<const CTaskKav*, Entry> entries_;
    long nextPlace_ = 0;
};
