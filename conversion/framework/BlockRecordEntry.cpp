#include "conversion/framework/BlockRecordEntry.h"

#include "model/AttributeKav.h"
#include "model/TestStepBBInfo.h"

int ReadBlockRecord(const CTestStepBBInfo& record, const std::string& projectName, BlockRecordEntry& entry) {
    entry.executable = false;
    entry.name = entry.library = entry.stepId = entry.internalId = {};
    entry.depth = 0;
    // Emptied in place: the room of the lists and of the split reference serves the next record.
    entry.parameterNames.clear();
    entry.parameterValues.clear();
    DesignatorParts& reference = entry.reference;
    if (record.GetHierarchy().empty()) {
        reference.library.clear();
        reference.window.clear();
        reference.attribute.clear();
    } else if (SplitDesignator(record.GetHierarchy(), reference) != 1) {
        return 0;
    }
    entry.executable = record.GetDapiId().empty();
    if (entry.executable) entry.name = reference.attribute;
    else if (!reference.window.empty()) entry.name = std::string_view(reference.window).substr(1);
    entry.library = reference.library.empty() ? std::string_view(projectName) : std::string_view(reference.library);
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
