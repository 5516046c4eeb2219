/*
 * Turns a captured exception into one fatal-error line on the given stream and the failure exit
 * code.
 */
#include "shell/UnhandledException.h"

#include <ostream>
#include <string>

#include "platform/MessageBuffer.h"
#include "shell/BatchRoad.h"

namespace {

constexpr int kFatalError = 49952;

}  // namespace

int ReportUnhandledException(const std::exception_ptr& exception, std::ostream& out) {
    std::string reason = "unknown exception";
    try {
        // A null pointer or an exception not derived from std::exception keeps the reason "unknown
        // exception".
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    out << FormatMessageId(kFatalError, reason) << std::endl;
    return kExitFailed;
}
