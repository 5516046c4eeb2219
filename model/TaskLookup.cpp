/*
 * Finds tasks by identifier and by name through hash maps whose buckets keep every task of one key
 * in list order, so the earliest listed task wins as a list walk would. Each task gets a place
 * number, its index in the list, and an Entry recording that place and the two map elements it is
 * filed under. Removal and re-filing go through those pointers, so a task is never searched for by
 * key. Every change notice keeps places stable: a replacement or changed task is filed again at
 * the same place.
 */
#include "model/TaskLookup.h"

#include <algorithm>

#include "model/NameNumbering.h"
#include "model/TaskKav.h"
#include "platform/TextUtil.h"

namespace {

bool BeforePlace(const std::pair<long, CTaskKav*>& entry, long place) { return entry.first < place; }

}  // namespace

// first_ always holds the lowest place. Example: with 5 in first_, inserting 3 swaps so 3 takes
// first_ and 5 goes into rest_ at its sorted position.
void TaskLookup::Places::Insert(long place, CTaskKav* task) {
    if (!first_.second) {
        first_ = {place, task};
        return;
    }
    std::pair<long, CTaskKav*> entry{place, task};
    if (place < first_.first) std::swap(entry, first_);
    rest_.insert(std::lower_bound(rest_.begin(), rest_.end(), entry.first, BeforePlace), entry);
}

// When first_ leaves, the lowest of rest_ moves up, which keeps first_ lowest; a place not held
// changes nothing.
void TaskLookup::Places::Erase(long place) {
    if (first_.second && first_.first == place) {
        if (rest_.empty()) {
            first_ = {0, nullptr};
            return;
        }
        first_ = rest_.front();
        rest_.erase(rest_.begin());
        return;
    }
    const auto found = std::lower_bound(rest_.begin(), rest_.end(), place, BeforePlace);
    if (found != rest_.end() && found->first == place) rest_.erase(found);
}

TaskLookup::TaskLookup(const OwningList<CTaskKav>& tasks) {
    entries_.reserve(tasks.size());
    byId_.reserve(tasks.size());
    byName_.reserve(tasks.size());
    for (CTaskKav* task : tasks) {
        // Null entries get no entry but still use up a place, so places stay equal to list
        // indexes.
        if (task) Enter(task, nextPlace_);
        ++nextPlace_;
    }
}

CTaskKav* TaskLookup::FindById(const std::string& id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.FirstWhere([](const CTaskKav*) { return true; });
}

CTaskKav* TaskLookup::FindByName(const std::string& name, const CFileKav* file) const {
    const auto found = byName_.find(NameKey(name));
    if (found == byName_.end()) return nullptr;
    // The bucket is found by NameKey, and the exact name is then compared again without case,
    // together with the file filter.
    return found->second.FirstWhere([&](const CTaskKav* task) {
        return (!file || task->GetFile() == file) && EqualsNoCase(task->GetName(), name);
    });
}

void TaskLookup::Appended(CTaskKav* task) { Enter(task, nextPlace_++); }

void TaskLookup::Replaced(const CTaskKav* old, CTaskKav* replacement) {
    const auto entry = entries_.find(old);
    // An old task that was never entered counts as an append, at the end.
    if (entry == entries_.end()) return Appended(replacement);
    const long place = entry->second.place;
    Removed(old);
    Enter(replacement, place);
}

void TaskLookup::Removed(const CTaskKav* task) {
    const auto entry = entries_.find(task);
    if (entry == entries_.end()) return;
    const Entry& where = entry->second;
    Leave(byId_, where.id, where.place);
    // Folders have no name entry, so name is null for them.
    if (where.name) Leave(byName_, where.name, where.place);
    entries_.erase(entry);
}

void TaskLookup::Changed(CTaskKav* task) {
    const auto entry = entries_.find(task);
    if (entry == entries_.end()) return;
    const long place = entry->second.place;
    Removed(task);
    // Identifier, name or type may have changed, so both keys are worked out again while the list
    // place is kept.
    Enter(task, place);
}

void TaskLookup::Enter(CTaskKav* task, long place) {
    // try_emplace gives the existing bucket or a new one; the element pointer stays valid while
    // the map rehashes.
    Entry entry{place, &*byId_.try_emplace(task->GetID()).first, nullptr};
    entry.id->second.Insert(place, task);
    if (!task->IsFolder()) {
        entry.name = &*byName_.try_emplace(NameKey(task->GetName())).first;
        entry.name->second.Insert(place, task);
    }
    entries_.insert_or_assign(task, entry);
}

void TaskLookup::Leave(Keyed& keyed, Keyed::value_type* key, long place) {
    key->second.Erase(place);
    // A bucket that becomes empty is dropped. No other task can still point at it, because every
    // task in a bucket holds a place in it.
    if (key->second.Empty()) keyed.erase(keyed.find(key->first));
}
