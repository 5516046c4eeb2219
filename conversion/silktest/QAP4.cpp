// The SilkTest project's folders and its include files: the window declarations, the list of
// includes and the library.
#include "conversion/silktest/QAP4.h"

#include "conversion/framework/ScriptLiterals.h"
#include "conversion/silktest/SilkTestFormat.h"
#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/WindowList.h"
#include "model/windows/WindowTypes.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kCannotCreateFolder = 44773;  // [W0773]
constexpr const char* kTestFrame = "MainWin.inc";
constexpr const char* kIncludeList = "Incl.inc";
constexpr const char* kLibrary = "Kavrolib.inc";

// The helper of the Wait statements; the user adds functions of the project below it.
constexpr const char* kLibraryText =
    "[ ] // Wait until the specified property of win reaches a certain value\n"
    "[-] public WaitForObjectProperty(WINDOW win, REAL timeout, STRING prop, ANYTYPE value)\n"
    "\t[ ] BOOLEAN match = FALSE\n"
    "\t[ ] REAL elapsedTime = 0\n"
    "\t[ ] HTIMER timer = TimerCreate()\n"
    "\t[ ] TimerStart(timer)\n"
    "\t[-] while (!match)\n"
    "\t\t[-] if (win.GetProperty(prop) == value)\n"
    "\t\t\t[ ] match = TRUE\n"
    "\t\t[ ] TimerPause(timer)\n"
    "\t\t[ ] elapsedTime = TimerValue(timer)\n"
    "\t\t[ ] TimerResume(timer)\n"
    "\t\t[-] if (elapsedTime > timeout)\n"
    "\t\t\t[ ] TimerStop(timer)\n"
    "\t\t\t[ ] TimerDestroy(timer)\n"
    "\t\t\t[ ] raise 1, \"Timeout when waiting for object property\"\n"
    "\t[ ] TimerStop(timer)\n"
    "\t[ ] TimerDestroy(timer)\n"
    "\n"
    "\n"
    "[ ] // Add project-specific functions for setting the application\u00B4s base-state and recovery from errors "
    "here";

}  // namespace

// Of the settings, only the progress reaches the converter; it receives the characters that 8-bit
// files cannot hold.
std::unique_ptr<CTestcaseConverter> CreateSilkTestConverter(const ConverterSettings& settings) {
    return std::make_unique<CQAP4>(settings.progress);
}

int CQAP4::Init(std::string projectName, std::string scriptFolder, std::string exePath, std::string workingFolder,
                std::string parameters) {
    // The test plan includes the scripts by their whole path, in the 8-bit code page.
    if (!RequireCodePage1252Path(ProjectFolderIn(scriptFolder, projectName), kCannotCreateFolder)) return 0;
    // The path check runs before the base Init. Then Includes/ and Test_Suite/ are made in that
    // order, and the first failure skips the rest.
    if (!CTestcaseConverter::Init(std::move(projectName), std::move(scriptFolder), std::move(exePath),
                                  std::move(workingFolder), std::move(parameters)) ||
        !MakeFolder(Includes()) || !MakeFolder(Suite()))
        return Fail(44455);
    // A separate check that Includes/ exists as a folder, with a message of its own apart from a
    // failure to create it.
    if (!IsFolder(Includes())) return Fail(44457);
    // Window includes are named after the three files of the frame, so that none takes their place.
    ClaimPackageFile(kTestFrame, "");
    ClaimPackageFile(kIncludeList, "");
    ClaimPackageFile(kLibrary, "");
    if (!WriteTestFrame()) return Fail(44458);

    // The test frame is always the first file the list uses; the window includes follow in
    // window-list order.
    std::vector<std::string> includes = {kTestFrame};
    bool declared = true;
    CApplicationKav& app = *CurrentApplication;
    for (const CWindowKav* window : app.GetWindowList().Snapshot()) {
        // Uncaptioned child windows are declared inside their parent, and the start window in the
        // test frame, so only top-level and captioned windows get a file each.
        if ((window->GetParent() && !window->HasCaption()) || window == app.GetStartWindow()) continue;
        std::string fileName;
        // The call comes before the &&, so a file is attempted for every window even after a
        // failure, and Init fails only once all have been tried. The name of a failed include
        // still joins the list.
        declared = WriteWindowInclude(*window, fileName) && declared;
        includes.push_back(fileName);
    }
    if (!declared) return Fail(44459);
    // The include list and the library are written only when every window include succeeded; the
    // library is skipped if the list fails.
    return WriteIncludeList(includes) && WriteLibraryInclude();
}

// Every file of this converter is committed here, so all unrepresentable characters are reported
// to the same progress.
bool CQAP4::CommitFile(ScriptFile& file) const { return CommitReportingReplacements(file, progress_); }

// Six lines: two separators, the first comment, a separator, the second comment, and a separator.
void CQAP4::WriteHeader(ScriptFile& file, const std::string& first, const std::string& second) const {
    file.WriteLine(kOutlineSeparator);
    file.WriteLine(kOutlineSeparator);
    file.WriteLine("[ ] // " + first);
    file.WriteLine(kOutlineSeparator);
    file.WriteLine("[ ] // " + second);
    file.WriteLine(kOutlineSeparator);
}

int CQAP4::WriteTestFrame() {
    const CApplicationKav& app = *CurrentApplication;
    const CWindowKav* start = app.GetStartWindow();
    // Without a start window nothing is written, and Init fails after this warning.
    if (!start) {
        GetInteraction().Inform(FormatMessageId(44491), MessageIcon::Warning);
        return 0;
    }
    const std::string name = start->GetName();
    ScriptFile file(Includes() / kTestFrame, kSilkTestEncoding, LineEnd::CrLf);
    WriteHeader(file, kTestFrame, "MainWin for Project " + GetProjectName());
    file.WriteLine(kOutlineSeparator);
    file.WriteLine("[ ]");
    const int builder = start->GetGuiID();
    // A Java start window in a web test is declared as MainWin directly, with no wMainWindow
    // constant and no start data.
    if (builder == kJavaGuiBuilderId && app.GetWebTest()) {
        file.WriteLine("[+] window MainWin " + name);
        WriteTagLines(file, *start);
    } else {
        // A web page starts in the browser, any other application from its command line.
        const bool page = builder == kHtmlGui;
        file.WriteLine("[ ] const wMainWindow = " + name);
        file.WriteLine("[ ]");
        file.WriteLine((page ? "[+] window BrowserChild " : "[+] window MainWin ") + name);
        WriteTagLines(file, *start);
        file.WriteLine("\t[ ]");
        if (page) {
            file.WriteLine("\t[ ] // the URL of the start page");
            file.WriteLine("\t[ ] const sLocation = \"" + EscapeDoubledQuotes(GetExePath()) + "\"");
        } else {
            WriteStartCommand(file, *start);
        }
    }
    file.WriteLine("\t[ ] ");
    WriteChildDeclarations(file, *start);
    file.WriteLine("\t[ ]");
    // On a failed commit, the message naming the test frame is shown here, before Init reports its
    // own failure.
    if (CommitFile(file)) return 1;
    SetMessage(44581, kTestFrame);
    GetInteraction().Inform(GetGlobalMessageBuffer(), MessageIcon::Warning);
    return 0;
}

void CQAP4::WriteStartCommand(ScriptFile& file, const CWindowKav& start) const {
    file.WriteLine("\t[ ] // The working directory of the application, when it is invoked");
    file.WriteLine("\t[ ] const sDir = \"" + EscapeDoubledQuotes(GetWorkingFolder()) + "\"");
    file.WriteLine("\t[ ] ");
    file.WriteLine("\t[ ] // The command line used to invoke the application");
    // The executable path and the parameters are joined with one blank, which remains even when
    // the parameters are empty.
    file.WriteLine("\t[ ] const sCmdLine = \"" + EscapeDoubledQuotes(GetExePath() + " " + GetParameters()) + "\"");
    file.WriteLine("\t[ ] ");
    file.WriteLine("\t[ ] // The first window to appear when the application is invoked");
    file.WriteLine("\t[ ] // const wStartup = ?");
    file.WriteLine("\t[ ] ");
    file.WriteLine("\t[ ] // The list of windows the recovery system is to leave open");
    // Only a start window whose tag equals "[DialogBox]Program Manager", ignoring case, keeps the
    // Taskbar open; for any other window the line stays a comment for the user.
    file.WriteLine(EqualsNoCase(start.GetTag(), "[DialogBox]Program Manager") ? "\t[ ] const lwLeaveOpen = {Taskbar}"
                                                                              : "\t[ ] // const lwLeaveOpen = {?}");
}

int CQAP4::WriteWindowInclude(const CWindowKav& window, std::string& fileName) {
    // The file name comes from the claim, not straight from the window's name, and it is passed
    // back so that the include list uses exactly this name.
    const std::filesystem::path claimed = ClaimPackageFile(window.GetName(), ".inc");
    fileName = claimed.filename().string();
    ScriptFile file(Includes() / fileName, kSilkTestEncoding, LineEnd::CrLf);
    WriteHeader(file, fileName, "window declaration for window  " + window.GetName());
    file.WriteLine(kOutlineSeparator);
    file.WriteLine("[ ]");
    file.WriteLine("[+] window " + GetWindowClassName(&window, 0) + " " + window.GetName());
    WriteTagLines(file, window);
    WriteChildDeclarations(file, window);
    if (CommitFile(file)) return 1;
    SetMessage(44428, claimed.stem().string());
    GetInteraction().Inform(GetGlobalMessageBuffer(), MessageIcon::Warning);
    return 0;
}

int CQAP4::WriteIncludeList(const std::vector<std::string>& fileNames) {
    ScriptFile file(Includes() / kIncludeList, kSilkTestEncoding, LineEnd::CrLf);
    file.WriteLine("[ ] // All Include Files created for " + GetProjectName());
    file.WriteLine("[ ]");
    for (const std::string& name : fileNames) file.WriteLine("[ ] use \"" + name + "\"");
    // The library is always used last, after every window include.
    file.WriteLine("[ ] use \"kavrolib.inc\"");
    return CommitFile(file) || Fail(44460, kIncludeList);
}

int CQAP4::WriteLibraryInclude() {
    const std::filesystem::path path = Includes() / kLibrary;
    std::error_code error;
    // An existing library is kept, with the user's additions. If the check itself fails, exists
    // returns false, and the file is written.
    if (std::filesystem::exists(path, error)) return 1;
    ScriptFile file(path, kSilkTestEncoding, LineEnd::CrLf);
    file.WriteText(kLibraryText);
    return CommitFile(file) || Fail(44462);
}

void CQAP4::WriteChildDeclarations(ScriptFile& file, const CWindowKav& window) {
    // Menu items are declared first, under a comment line; the menu window itself is passed over
    // in the loop over children.
    if (const CWindowKav* menu = window.FindMenu()) {
        file.WriteLine("\t[ ] // Menues");
        for (const CWindowKav* item : menu->GetChildren()) WriteWindowDeclaration(file, *item);
    }
    for (const CWindowKav* child : window.GetChildren())
        if (child->GetType() != kWndMenu && !child->HasCaption()) WriteWindowDeclaration(file, *child);
}

// Every declaration of a top-level window stands one tab deep; the tag paths carry the nesting.
void CQAP4::WriteWindowDeclaration(ScriptFile& file, const CWindowKav& top) {
    // PreOrder is given the same test that WriteChildDeclarations applies to children.
    const auto declared = [](const CWindowKav& child) { return child.GetType() != kWndMenu && !child.HasCaption(); };
    for (const CWindowKav* window : PreOrder(top, declared)) {
        if (IsSkipped(*window)) continue;
        file.WriteLine("\t[ ] " + GetWindowClassName(window, 0) + " " + window->GetName());
        WriteTagLines(file, *window);
    }
}

// One outline line per line of the stored tag, one deeper below a control's declaration.
void CQAP4::WriteTagLines(ScriptFile& file, const CWindowKav& window) const {
    // A captioned or top-level window's tag lines stand one tab deep; those of any other control
    // stand two deep, below its declaration line.
    const std::string prefix = window.HasCaption() || !window.GetParent() ? "\t[ ] " : "\t\t[ ] ";
    const std::string& tag = window.GetTag();
    std::string_view rest = tag;
    // The loop runs until SplitFirstLine sets last, and always at least once, so every window
    // writes at least one tag line.
    for (bool last = false; !last;) file.WriteLine(prefix + std::string(SplitFirstLine(rest, last)));
}
