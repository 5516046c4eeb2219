#include "generation/WalkStates.h"

#include <cstring>

#include "model/ApplicationKav.h"
#include "model/Combination.h"
#include "model/DataSet.h"
#include "model/ShellServices.h"

namespace {

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

// With its length first, so that no two lists of texts make the same key.
void AppendText(std::string& key, const std::string& text) {
    AppendBytes(key, text.size());
    key += text;
}

}  // namespace

void WalkStates::Clear() {
    numbers_.clear();
    after_.clear();
}

int WalkStates::Number(const CCombination& combination) {
    // In the combination's order, which a later step may read. The key's buffer is reused:
    // every node of every walk watched asks.
    std::string& key = key_;
    key.clear();
    for (const CVariable* variable : combination.GetVariables()) {
        AppendText(key, variable->GetName());
        AppendBytes(key, variable->GetType());
        AppendText(key, variable->GetActionName());
        AppendText(key, variable->GetValues());
    }
    if (CurrentApplication)
        for (const CDataSet* dataSet : CurrentApplication->GetDataSets()) AppendBytes(key, dataSet->GetCurrentRecord());
    if (const auto known = numbers_.find(key); known != numbers_.end()) return known->second;
    return numbers_.emplace(key, static_cast<int>(numbers_.size())).first->second;
}

void WalkStates::Learn(const CTaskNode* node, int before, int after) { after_.insert_or_assign({node, before}, after); }

int WalkStates::After(const CTaskNode* node, int before) const {
    const auto found = after_.find({node, before});
    return found == after_.end() ? kUnknown : found->second;
}
