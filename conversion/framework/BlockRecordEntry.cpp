#include "conversion/framework/BlockRecordEntry.h"

#include "conditions/Designator.h"
#include "model/AttributeKav.h"
#include "model/TestStepBBInfo.h"

namespace {

// A reference split as the designator splitter splits it, in views of the reference: a record
// is read for every step of every test case, and copies of its parts would cost more than the
// rest of its reading.
struct ReferenceParts {
    std::string_view library, window, attribute;
};

// False, with the splitter's message, when the reference names a library without ":".
bool SplitReference(std::string_view reference, ReferenceParts& parts) {
    std::string_view rest = DesignatorBody(reference);
    if (!rest.empty() && rest.front() == '^') {
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos) {
            DesignatorParts unused;
            SplitDesignator(reference, unused);
            return false;
        }
        parts.library = rest.substr(1, colon - 1);
        rest.remove_prefix(colon + 1);
    }
    const size_t colon = rest.find(':');
    parts.window = rest.substr(0, colon);
    if (colon != std::string_view::npos) parts.attribute = rest.substr(colon + 1);
    return true;
}

}  // namespace

int ReadBlockRecord(const CTestStepBBInfo& record, const std::string& projectName, BlockRecordEntry& entry) {
    entry.executable = false;
    entry.name = entry.library = entry.stepId = entry.internalId = {};
    entry.depth = 0;
    // Emptied in place: the room of the lists serves the next record.
    entry.parameterNames.clear();
    entry.parameterValues.clear();
    ReferenceParts reference;
    if (!SplitReference(record.GetHierarchy(), reference)) return 0;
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
