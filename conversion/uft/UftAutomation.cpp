/*
 * Gives each conversion step's log line as UFT itself performs it; the test folder path plays no
 * part here.
 */
#include "conversion/uft/UftAutomation.h"

std::string UftAutomation::DescribeStep(UftStep step, const std::string&) const {
    switch (step) {
        case UftStep::ConnectRepositoryUtil: return "Connecting to UFT Object Repository Utilities";
        case UftStep::ConvertRepository: return "Converting object repository to TSR format";
        case UftStep::ConnectApplication: return "Connecting to UFT Application";
        case UftStep::Launch: return "Launching UFT";
        case UftStep::ImportScript: return "Importing script into UFT";
        case UftStep::SaveTest: return "Saving script";
    }
    // Reached only for a value outside the enumeration, giving the empty text of a step that does
    // nothing.
    return {};
}
