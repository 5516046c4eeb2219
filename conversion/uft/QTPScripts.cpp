// The VBScript of a test case, and the UFT environments its windows need.
#include <algorithm>

#include "conversion/framework/ConverterHelpers.h"
#include "conversion/framework/GuiBuilders.h"
#include "conversion/framework/InternetExplorer.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/ScriptLiterals.h"
#include "conversion/uft/QTP.h"
#include "conversion/uft/UftClassTable.h"
#include "conversion/uft/UftDescription.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/XMLElement.h"
#include "model/windows/WindowTypes.h"
#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kStepNotTranslated = 45172;
constexpr const char* kStandardWindows = "Standard Windows";

// The environment of a window that UFT did not describe, by its GUI builder.
const char* EnvironmentOfGuiBuilder(int guiId) {
    // Windows not imported from UFT get their environment from their GUI builder; an unknown
    // builder gives "", which CollectEnvironments skips.
    switch (guiId) {
        case kWindowsFormsGui: return ".NET";
        case 991:
        case 992: return "SAP";
        case 993: return "WPF";
        case 994: return "Oracle";
        case kHtmlGui: return "Web";
        case kJavaGuiBuilderId: return "Java";
        case 997: return "Delphi";
        case 998: return "Visual Basic";
        default: return "";
    }
}

std::string EnvironmentOf(const CWindowKav& window) {
    // Windows imported from UFT get their environment from the class table entry for their
    // description's Class; no description or an unknown class gives "".
    if (window.GetImportTool() != kFormatUft) return EnvironmentOfGuiBuilder(window.GetGuiID());
    const CXMLElement* description = window.GetUftDescription();
    const CQTPWndType* entry = description ? FindClassEntry(description->GetAttributeValue("Class")) : nullptr;
    return entry ? entry->environment : std::string();
}

}  // namespace

std::string CQTP::StartStatement() const {
    // A web test starts Internet Explorer and passes it the executable path; any other test runs
    // the executable with its parameters and working folder, using the "open" verb.
    if (webTest_)
        return "SystemUtil.Run " + VbLiteral(InternetExplorerFolder() + "iexplore") + ", " + VbLiteral(GetExePath()) +
               "\n";
    return "SystemUtil.Run " + VbLiteral(GetExePath()) + ", " + VbLiteral(GetParameters()) + ", " +
           VbLiteral(GetWorkingFolder()) + ", \"open\"\n";
}

int CQTP::WriteTestScript(const CTestCase& testCase, std::string& text) {
    text = "' Test Case " + testCase.GetDisplayName() + "\n' Converted by KAVRO on " + conversionDate_.Now() + "\n\n";
    // A start statement is written only when an executable path is set.
    if (!GetExePath().empty()) text += StartStatement();
    std::string eventRoom;
    for (const CTestStep* step : testCase.GetSteps()) {
        std::string statement;
        // User-defined commands are copied verbatim between marker comments and take the place of
        // the translated event.
        if (const std::string code = step->GetCommands(); !code.empty()) {
            statement = "'-- BEGIN User-defined code -----------\n" + code + "\n'-- END User-defined code -------------\n";
        } else {
            const CWindowKav* window = step->GetStartWindow();
            const std::string_view event = EventOnOneLine(*step, eventRoom);
            // A step with no window or no event produces no line at all, not even its comment or
            // delay.
            if (!window || event.empty()) continue;
            // The first step that cannot be translated stops the whole script; the message names
            // the step, its task ("" when it has none), and the reason taken from the global
            // message buffer.
            if (!translated_.Translate(event, window, statement)) {
                const std::string reason = GetGlobalMessageBuffer();
                return Fail(kStepNotTranslated, step->GetName(), step->GetTask() ? step->GetTask()->GetName() : "",
                            reason);
            }
        }
        // A comment of several lines would end the comment early.
        const std::string comment = JoinLines(step->GetComment());
        text += statement + "\t\t' " + comment + "\n";
        // The delay is in milliseconds, split into seconds and the remainder: 2500 gives "Wait 2,
        // 500".
        if (const int delay = step->GetDelay(); delay != 0)
            text += Fmt("Wait %d, %d", delay / 1000, delay % 1000) + "\t\t' Delay of " + comment + "\n";
    }
    return 1;
}

int CQTP::CollectEnvironments(const CTestCase& testCase, std::vector<std::string>& environments) const {
    // Environments are listed in first-seen order without duplicates; empty ones and "Standard
    // Windows" (matched without case) are left out. The count is returned.
    environments.clear();
    for (const CTestStep* step : testCase.GetSteps()) {
        const CWindowKav* window = step->GetStartWindow();
        if (!window) continue;
        const std::string environment = EnvironmentOf(*window);
        if (environment.empty() || EqualsNoCase(environment, kStandardWindows)) continue;
        if (std::find(environments.begin(), environments.end(), environment) == environments.end())
            environments.push_back(environment);
    }
    return static_cast<int>(environments.size());
}
