// The Ranorex solution's skeleton: the solution file, the project file, Program.cs, the
// repository, and the user-code methods of the template.
#include "conversion/ranorex/Ranorex.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "conversion/framework/ScriptFile.h"
#include "conversion/ranorex/RanorexNames.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "platform/InstallationData.h"
#include "platform/MessageBuffer.h"
#include "platform/Paths.h"
#include "platform/TextUtil.h"

namespace {

// Message codes handed to Fail together with the folder, template path or file name they concern.
constexpr int kCannotCreateFolder = 44773;
constexpr int kTemplateMissing = 45197;
constexpr int kSolutionFileFailed = 45198;
constexpr int kProjectFileFailed = 45201;

constexpr const char* kTemplateFolder = "RanorexAddIn";
constexpr const char* kProjectTemplate = "csProjectTemp.txt";
constexpr const char* kProgramTemplate = "Programmcs.txt";
constexpr const char* kMethodsTemplate = "UserCodeMethods.txt";
constexpr std::string_view kNamespacePlaceholder = "${StandardNamespace}";
// Opens each entry of the methods template; the method's name follows it after one separating
// character.
constexpr std::string_view kMethodMarker = "KAVRO_DEF";

}  // namespace

// Only the web-test flag reaches the converter, so its message log keeps the default null.
std::unique_ptr<CTestcaseConverter> CreateRanorexConverter(const ConverterSettings& settings) {
    return std::make_unique<CRanorex>(settings.webTest);
}

// The key table follows the current application's keyboard, or keyboard 0 when no application is
// current.
CRanorex::CRanorex(int webTest, MessageLog* log) : webTest_(webTest), log_(log) {
    parser_.InitRanorexKeyTable(CurrentApplication ? CurrentApplication->GetKeyboard() : 0);
}

// The solution file lies in the project folder and names the project "<stem>\<stem>.csproj", so
// this folder must carry the same stem.
std::filesystem::path CRanorex::RanorexFolder() const { return GetProjectFolder() / FileStem(); }

// The solution names the project file between quotes and has no escape for one; the name's
// mapping takes the quote out.
std::string CRanorex::FileStem() const { return MakeSafeFileName(GetProjectName()); }

// The namespace is mapped from the project name separately from the file stem, because a C#
// identifier and a file name allow different characters.
std::string CRanorex::Namespace() const { return MakeCSharpIdentifier(GetProjectName()); }

int CRanorex::Init(std::string projectName, std::string scriptFolder, std::string exePath, std::string workingFolder,
                   std::string parameters) {
    if (!CTestcaseConverter::Init(std::move(projectName), std::move(scriptFolder), std::move(exePath),
                                  std::move(workingFolder), std::move(parameters)))
        return 0;
    // Each Init starts the set of claimed class names empty.
    classNames_.clear();
    // The error code keeps create_directory from throwing; an existing folder is fine, because
    // only the is_directory check afterwards decides failure.
    std::error_code error;
    std::filesystem::create_directory(RanorexFolder(), error);
    if (!std::filesystem::is_directory(RanorexFolder(), error)) return Fail(kCannotCreateFolder, GetProjectName());

    const std::string stem = FileStem();
    CXMLConverter repository(XmlConverterMode::RanorexRepository);
    // The exporter's result is returned as it stands, with no message added here.
    if (repository.ExportRanorexRepository(RanorexFolder() / (stem + "Repository.rxrep"), RanorexFolder(),
                                           GetProjectName()) != 1)
        return 0;
    if (!WriteSolutionFile(stem)) return Fail(kSolutionFileFailed, stem + ".rxsln");

    std::vector<std::string> lines;
    if (!ReadTemplate(kProjectTemplate, lines)) return 0;
    // The project file is started from the template, given the repository and Program.cs entries,
    // and only then committed; Program.cs and the user methods follow, and && skips the user
    // methods once Program.cs fails.
    projectFile_.Start(RanorexFolder() / (stem + ".csproj"), lines);
    projectFile_.Insert("<None Include=\"" + CXMLInterface::EscapeText(stem, true) + "Repository.rxrep\">\n<id>" +
                        MakeRanorexId(GetProjectName()) + "</id>\n" +
                        "<projectdefaultrepository>true</projectdefaultrepository>\n</None>\n"
                        "<Compile Include=\"Program.cs\">\n<id>" + MakeRanorexId("Program.cs") + "</id>\n</Compile>\n");
    if (!projectFile_.Commit()) return Fail(kProjectFileFailed, stem + ".csproj");
    return WriteProgramFile() && ReadUserMethods();
}

// The file is read whole in binary mode, so its line ends reach SplitFirstLine unchanged; a failed
// open or read fails with the template's full path.
int CRanorex::ReadTemplate(const std::string& fileName, std::vector<std::string>& lines) {
    lines.clear();
    const std::filesystem::path path = FindInstallationFolder() / kTemplateFolder / fileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(kTemplateMissing, path.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail(kTemplateMissing, path.string());
    std::string_view rest = text;
    // An empty file gives no lines, because last starts true and the loop never runs.
    for (bool last = text.empty(); !last;) lines.emplace_back(SplitFirstLine(rest, last));
    // A final line feed ends the last line; it opens no empty one.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return 1;
}

// The solution is written beside the Ranorex folder. The project id comes from the project name
// plus ".csproj", not from the stem, and the same id fills the project line and all four
// configuration lines, so they match.
int CRanorex::WriteSolutionFile(const std::string& fileStem) const {
    const std::string project = MakeRanorexId(GetProjectName() + ".csproj");
    ScriptFile file(GetProjectFolder() / (fileStem + ".rxsln"), ScriptEncoding::Utf8, LineEnd::CrLf);
    file.WriteLine("Microsoft Visual Studio Solution File, Format Version 10.00");
    file.WriteLine("Project(\"{" + MakeRanorexId(GetProjectName() + ".rxsln") + "}\") = \"" + Namespace() + "\", \"" +
                   fileStem + "\\" + fileStem + ".csproj\", \"{" + project + "}\"");
    file.WriteLine("EndProject");
    file.WriteLine("Global");
    file.WriteLine("GlobalSection(SolutionConfigurationPlatforms) = preSolution");
    file.WriteLine("Debug|x86 = Debug|x86");
    file.WriteLine("Release|x86 = Release|x86");
    file.WriteLine("EndGlobalSection");
    file.WriteLine("GlobalSection(ProjectConfigurationPlatforms) = postSolution");
    file.WriteLine("{" + project + "}.Debug|x86.Build.0 = Debug|x86");
    file.WriteLine("{" + project + "}.Debug|x86.ActiveCfg = Debug|x86");
    file.WriteLine("{" + project + "}.Release|x86.Build.0 = Release|x86");
    file.WriteLine("{" + project + "}.Release|x86.ActiveCfg = Release|x86");
    file.WriteLine("EndGlobalSection");
    // The last line gets no line end.
    file.Write("EndGlobal");
    return file.Commit();
}

int CRanorex::WriteProgramFile() const {
    std::vector<std::string> lines;
    if (!ReadTemplate(kProgramTemplate, lines)) return 0;
    ScriptFile file(RanorexFolder() / "Program.cs", ScriptEncoding::Utf8, LineEnd::CrLf);
    // Every other template line is copied as it stands.
    for (const std::string& line : lines)
        file.WriteLine(line.ends_with(kNamespacePlaceholder) ? "namespace " + Namespace() : line);
    // A failed commit falls through to Fail, and its result becomes the return value.
    return file.Commit() || Fail(kSolutionFileFailed, GetProjectName());
}

// Entries start at a line "KAVRO_DEF <name>" and hold the lines up to the next one.
int CRanorex::ReadUserMethods() {
    // Lines before the first marker gather in text but are dropped, because store skips an empty
    // name; the same happens to the body of a marker line with nothing after its separator. Each
    // body line gets a LF, so "KAVRO_DEF Foo", "a", "b" stores Foo as "a\nb\n".
    std::vector<std::string> lines;
    if (!ReadTemplate(kMethodsTemplate, lines)) return 0;
    userMethods_.Clear();
    std::string name;
    std::string text;
    const auto store = [&] {
        if (!name.empty()) userMethods_.Set(name, text);
    };
    for (const std::string& line : lines) {
        if (!line.starts_with(kMethodMarker)) {
            text += line + "\n";
            continue;
        }
        // Each marker stores the entry before it, then takes the new name.
        store();
        name = line.size() > kMethodMarker.size() + 1 ? line.substr(kMethodMarker.size() + 1) : std::string();
        text.clear();
    }
    // The last entry has no marker after it, so it is stored here.
    store();
    return 1;
}
