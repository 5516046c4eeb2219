#include "conversion/framework/BlockRecordEntry.h"

#include "conditions/Designator.h"
#include "model/AttributeKav.h"
#include "model/TestStepBBInfo.h"

int ReadBlockRecord(const CTestStepBBInfo& record, const std::string& projectName, BlockRecordEntry& entry) {
    // Emptied in place: a reader that reads record after record into one entry reuses its room.
    entry.executable = false;
    entry.name.clear();
    entry.library.clear();
    entry.stepId.clear();
    entry.depth = 0;
    entry.internalId.clear();
    entry.parameterNames.clear();
    entry.parameterValues.clear();
    DesignatorParts reference;
    if (!record.GetHierarchy().empty() && SplitDesignator(record.GetHierarchy(), reference) != 1) return 0;
    entry.executable = record.GetDapiId().empty();
    if (entry.executable) entry.name = reference.attribute;
    else if (!reference.window.empty()) entry.name.assign(reference.window, 1);
    entry.library = reference.library.empty() ? projectName : reference.library;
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
