#include "conversion/framework/BlockRecordEntry.h"

#include "conditions/Designator.h"
#include "model/AttributeKav.h"
#include "model/TestStepBBInfo.h"

int ReadBlockRecord(const CTestStepBBInfo& record, const std::string& projectName, BlockRecordEntry& entry) {
    entry.executable = false;
    entry.name = entry.library = entry.stepId = entry.internalId = {};
    entry.depth = 0;
    // Emptied in place: the room of the lists serves the next record.
    entry.parameterNames.clear();
    entry.parameterValues.clear();
    // Split in views: a record is read for every step of every test case, and copies of its
    // parts would cost more than the rest of its reading. No reference names no part.
    DesignatorViews reference;
    if (!record.GetHierarchy().empty() && SplitDesignator(record.GetHierarchy(), reference) != 1) return 0;
    entry.executable = record.GetDapiId().empty();
    if (entry.executable) entry.name = reference.attribute;
    else if (!reference.window.empty()) entry.name = reference.window.substr(1);
    entry.library = reference.library.empty() ? std::string_view(projectName) : reference.library;
    entry.stepId = record.GetName();
    entry.depth = record.GetDepth();
    if (entry.executable) return 1;
    entry.internalId = record.GetDapiId();
    for (const CAttributeKav* parameter : record.GetAttributes()) {
        entry.parameterNames.push_back(parameter->GetName());
        entry.parameterValues.push_back(parameter->GetValue());
    }
    return 1;
}
