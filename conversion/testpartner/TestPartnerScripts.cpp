// The Visual Basic script of a test case: the start of the application, then per step the
// attach statements of its captioned window when it changes, the step's statement and its
// pause.
#include "conversion/framework/ConverterHelpers.h"
#include "conversion/framework/GuiBuilders.h"
#include "conversion/framework/InternetExplorer.h"
#include "conversion/framework/ScriptLiterals.h"
#include "conversion/testpartner/TestPartnerTCC.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"

namespace {

// The message numbers for a window whose ancestors have no title bar and for a step whose event
// does not translate.
constexpr int kTopLevelWithoutTitleBar = 45033;
constexpr int kStepNotTranslated = 45117;

// Follows parents up to the window that has none.
const CWindowKav& TopMost(const CWindowKav& window) {
    const CWindowKav* top = &window;
    while (top->GetParent()) top = top->GetParent();
    return *top;
}

// Wraps a step's own code between BEGIN and END comment lines, indenting each of its further
// lines.
std::string UserCode(const std::string& code) {
    return "'-- BEGIN User-defined code -----------\n \t" + ReplaceSeparators(code, "\n", "\n \t \t") +
           "\n \t \t'-- END User-defined code -------------\n";
}

}  // namespace

std::string CTestPartnerTCC::StartStatement() const {
    // For a web test the browser's path comes first, so Shell starts iexplore with the application
    // path as its argument.
    const std::string browser = webTest_ ? InternetExplorerFolder() + "iexplore " : "";
    return "\t'-- Start new instance of the application under test --\n\tShell " + VbLiteral(browser + GetExePath()) +
           ", vbNormalFocus\n \n ";
}

std::string CTestPartnerTCC::AttachBlock(const CWindowKav& window) const {
    const auto attach = [](const CWindowKav& target, const char* options) {
        return "\n\t" + CTestPartnerEventParser::GetTPClassName(target) + "(\"" + target.GetTag() + "\"" + options +
               ").Attach";
    };
    if (window.GetGuiID() == kHtmlGui) {
        // Every page part from the browser down.
        std::string lines;
        // Each part goes in front of those already collected, so the browser's attach comes first
        // and the window's last.
        for (const CWindowKav* part = &window; part; part = part->GetParent()) lines.insert(0, attach(*part, ""));
        return "\n " + lines + "\n";
    }
    // A window without a positive control id is attached alone; otherwise its topmost window is
    // attached first, then the window as a child of it.
    if (window.GetNumID() <= 0) return attach(window, "") + "\n";
    return attach(TopMost(window), "") + "\n" + attach(window, ", tpAttachChild") + "\n";
}

int CTestPartnerTCC::BuildTestCaseScript(const CTestCase& testCase, std::string& text) {
    text = "Sub Main()\n \n \n'Converted by KAVRO on " + conversionDate_.Now() +
           "\n \n \t'-- Include KAVRO Custom VB Functions --\n\tInclude " + VbLiteral(ModulePrefix() + "_INCLUDES") +
           "\n \n";
    if (!GetExePath().empty()) text += StartStatement();
    text += "\t'-- Execute Testcase --\n";

    // The captioned window of the last attach block: a step in the same window writes no new one,
    // and user-code steps leave it unchanged.
    const CWindowKav* attached = nullptr;
    std::string eventRoom;
    for (const CTestStep* step : testCase.GetSteps()) {
        std::string statement;
        if (std::string code = step->GetCommands(); !code.empty()) {
            parser_.TranslateKeyNames(code);
            statement = UserCode(code);
        } else {
            const CWindowKav* window = step->GetStartWindow();
            const std::string_view event = EventOnOneLine(*step, eventRoom);
            // A step with no start window or no event writes nothing, not even its comment or
            // pause.
            if (!window || event.empty()) continue;
            if (!translated_.Translate(event, window, statement)) {
                const std::string reason = GetGlobalMessageBuffer();
                return Fail(kStepNotTranslated, step->GetName(), step->GetTask() ? step->GetTask()->GetName() : "",
                            reason);
            }
            // The statements of a window run in the window with a title bar that holds it.
            const CWindowKav* captioned = window;
            // Climbs to the nearest window with a caption, failing when the topmost window has
            // none.
            for (; !captioned->HasCaption(); captioned = captioned->GetParent())
                if (!captioned->GetParent()) return Fail(kTopLevelWithoutTitleBar, captioned->GetName());
            if (captioned != attached) text += AttachBlock(*captioned);
            attached = captioned;
        }
        // A comment of several lines would end the comment early.
        const std::string comment = JoinLines(step->GetComment());
        text += "\t\t" + statement + "\t\t' " + comment + "\n";
        // A nonzero delay adds a Pause line in milliseconds after the statement.
        if (step->GetDelay() != 0)
            text += "\t\tPause " + std::to_string(step->GetDelay()) + ", tpPauseMilliSeconds\t\t' Delay of " + comment +
                    "\n";
    }
    text += "\n \nEnd Sub\n \n \n";
    return 1;
}
