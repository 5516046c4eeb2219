// A package as Ranorex files: a recording and a user code file per test case, the test suite,
// and their entries in the project file.
#include <system_error>

#include "conversion/framework/ScriptFile.h"
#include "conversion/ranorex/Ranorex.h"
#include "conversion/ranorex/RanorexNames.h"
#include "conversion/ranorex/RecordingItems.h"
#include "model/PreOrder.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "persistence/XMLInterface.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace items = recording_items;

namespace {

constexpr int kCannotEnterFolder = 44774;
constexpr int kStepNotTranslated = 45172;
constexpr int kUserCodeFileFailed = 45196;
constexpr int kTemplateMissing = 45197;
constexpr int kTestCaseFileFailed = 45199;

// Written into each recording's recordtable and repository elements and into the suite element.
constexpr const char* kRxVersion = "3.3.2.19144";
// Matched in any case against the start of a translated item to pick out the items that call a
// user-code method, whose name is then read from the methodname attribute.
constexpr std::string_view kUserItemStart = "<userrecorditem";
constexpr std::string_view kMethodAttribute = "methodname=\"";

const char* const kUsings[] = {"using System;",
                               "using System.Collections.Generic;",
                               "using System.Text;",
                               "using System.Text.RegularExpressions;",
                               "using System.Drawing;",
                               "using System.Threading;",
                               "using WinForms = System.Windows.Forms;",
                               "using Ranorex;",
                               "using Ranorex.Core;",
                               "using Ranorex.Core.Testing;"};

// XML escapes: the true form for attribute values, the false form for element text. Each value
// goes through the one that matches where it is placed.
std::string Attribute(const std::string& value) { return CXMLInterface::EscapeText(value, true); }
std::string Text(const std::string& value) { return CXMLInterface::EscapeText(value, false); }

// Every occurrence of the piece replaced.
std::string ReplaceEvery(std::string text, std::string_view piece, const std::string& replacement) {
    // The search resumes after the inserted text, so a replacement that contains the piece is not
    // replaced again. For example, replacing "a" by "aa" in "aXa" gives "aaXaa" and stops.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + replacement.size()))
        text.replace(at, piece.size(), replacement);
    return text;
}

}  // namespace

// Writes a recording and a user code file for each test case that translates, then the suite, and
// lists them in the project file. count ends as the number of recordings written, and path as the
// last recording's path. A test case whose steps do not translate is skipped while the others go
// on, and the result is then 0 with the last such message. For example, three test cases with the
// second failing give count 2, a suite of two modules, and 0.
int CRanorex::Convert(TestCaseList& list, std::string name, int& count, std::string& path) {
    count = 0;
    packageName_ = std::move(name);
    std::error_code error;
    if (!std::filesystem::is_directory(RanorexFolder(), error)) return Fail(kCannotEnterFolder, GetProjectName());

    // Files written stay listed in the project file, whatever fails later.
    const auto stop = [this] {
        // Used when a recording, user code or suite file fails. The entries inserted so far are
        // committed, and the conversion ends with 0 without converting the later test cases.
        projectFile_.Commit();
        return 0;
    };
    std::string translationFailure;
    std::vector<SuiteModule> modules;
    for (const CTestCase* testCase : list) {
        std::string items;
        UserMethodList methods;
        if (!TranslateSteps(*testCase, items, methods)) {
            // Only the latest failure's message is kept, and no file or class name is claimed for
            // the skipped test case.
            translationFailure = GetGlobalMessageBuffer();
            continue;
        }
        const std::string stem = ClaimPackageFile(testCase->GetDisplayName(), ".rxrec").stem().string();
        const std::string className = ClaimClassName(stem);
        if (!WriteRecording(*testCase, stem, className, items, path) || !WriteUserCodeFile(stem, className, methods))
            return stop();
        ++count;
        // A test case is listed only once both of its files are written.
        AddTestCaseToProject(stem);
        // The recording id equals the recordtable id that WriteRecording writes, and the suite's
        // testmodule ref points to it. The module id comes from "mod" plus the same unique id,
        // which keeps the two apart.
        modules.push_back(
            {className, MakeRanorexId(testCase->GetUniqueId()), MakeRanorexId("mod" + testCase->GetUniqueId())});
    }
    if (!WriteSuite(modules)) return stop();
    if (!projectFile_.Commit()) return Fail(kTemplateMissing, projectFile_.Path().string());
    if (translationFailure.empty()) return 1;
    SetGlobalMessage(translationFailure);
    return 0;
}

// Appends one item per step to items and gathers in methods the user-code methods that the items
// call. A step with commands becomes a method UserMethod_1, UserMethod_2 and so on, numbered per
// test case. Other steps go through the event parser, and a step with no start window or an empty
// event gives no item.
int CRanorex::TranslateSteps(const CTestCase& testCase, std::string& items, UserMethodList& methods) {
    items.clear();
    int number = 1;
    for (const CTestStep* step : testCase.GetSteps()) {
        std::string item;
        if (const std::string commands = step->GetCommands(); !commands.empty()) {
            // Numbering restarts with each test case, so the same names are set again in
            // userMethods_. Convert writes each test case's user code file before it translates
            // the next test case.
            const std::string name = "UserMethod_" + std::to_string(number++);
            userMethods_.Set(name, "\t\tpublic void " + name + "()\n\t\t{\n\t\t\t" +
                                       ReplaceSeparators(commands, "\n", "\n\t\t\t") + "\n\t\t}\n\n\n");
            AddMethod(name, methods);
            item = items::UserMethod(name);
        } else {
            CWindowKav* window = step->GetStartWindow();
            const std::string event = step->GetEventWithoutLineFeeds();
            if (!window || event.empty()) continue;
            // Any result but 1 stops the whole test case. The parser's message is read first and
            // passed on as the reason, and the task name is empty when the step has no task.
            if (parser_.TranslateEventString(event, window, item) != 1) {
                const std::string reason = GetGlobalMessageBuffer();
                return Fail(kStepNotTranslated, step->GetName(), step->GetTask() ? step->GetTask()->GetName() : "",
                            reason);
            }
            // A translated item may call a user-code method itself; that method then joins the
            // list so the user code file holds it.
            AddCalledMethod(item, methods);
        }
        // A comment's CR LF is one line end, which the file writes as its own.
        const std::string comment = Text(ReplaceSeparators(step->GetComment(), "\n", "\n"));
        // Every "<comment/>" placeholder in the item is filled with the step's comment, escaped as
        // element text. An item without the placeholder carries no comment.
        items += ReplaceEvery(item, "<comment/>", "<comment>" + comment + "</comment>");
    }
    return 1;
}

// The method of a user-code item joins the list.
void CRanorex::AddCalledMethod(const std::string& item, UserMethodList& methods) const {
    // For example, an item "<userrecorditem ... methodname=\"Check_2\">" adds Check_2. Nothing is
    // added when the attribute or its closing quote is missing.
    if (item.size() < kUserItemStart.size() || !EqualsNoCase(item.substr(0, kUserItemStart.size()), kUserItemStart))
        return;
    const size_t start = item.find(kMethodAttribute);
    const size_t end = start == std::string::npos ? start : item.find('"', start + kMethodAttribute.size());
    if (end == std::string::npos) return;
    AddMethod(item.substr(start + kMethodAttribute.size(), end - start - kMethodAttribute.size()), methods);
}

// A method joins the list once, followed by the methods it calls (in the order of their first
// call) that are not in it yet, each followed in its turn by those it calls, so that the user
// code file compiles whatever the methods call. The calls are followed from a list of their own,
// as a chain of methods calling each other may be longer than the stack is deep.
void CRanorex::AddMethod(const std::string& method, UserMethodList& methods) const {
    // A method's children are the methods it calls. A method that Add refuses because it is
    // already listed is not descended into, which also ends mutual calls.
    VisitHierarchy(
        method, [this](const std::string& caller) { return userMethods_.CalledBy(caller); },
        [&methods](const std::string& each) { return methods.Add(each) ? Visit::Children : Visit::NoChildren; },
        [](const std::string&) { return true; });
}

// Puts "C" before the stem, makes it an identifier, then appends "_2", "_3" and so on until the
// name differs from every name this object claimed before. For example, two stems that both give
// "CLogin" yield "CLogin" and "CLogin_2".
std::string CRanorex::ClaimClassName(const std::string& stem) {
    const std::string base = MakeCSharpIdentifier("C" + stem);
    std::string name = base;
    for (int suffix = 2; !classNames_.insert(name).second; ++suffix) name = base + "_" + std::to_string(suffix);
    return name;
}

// Writes stem.rxrec with the settings, an item that starts the application under test, the
// translated items, the project repository and the user code file's name. path is set only when
// the file commits.
int CRanorex::WriteRecording(const CTestCase& testCase, const std::string& stem, const std::string& className,
                             const std::string& items, std::string& path) const {
    const std::string repositoryId = MakeRanorexId(GetProjectName());
    ScriptFile file(RanorexFolder() / (stem + ".rxrec"), ScriptEncoding::Utf8, LineEnd::CrLf);
    file.WriteLine("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    file.WriteLine("<recordtable rxversion=\"" + std::string(kRxVersion) + "\" id=\"" +
                   MakeRanorexId(testCase.GetUniqueId()) + "\" embeddedrepository=\"false\">");
    file.WriteLine("<name>" + Text(GetPackageName()) + "</name>");
    file.WriteLine("<repeatcount>1</repeatcount>");
    file.WriteLine("<turbomode>True</turbomode>");
    file.WriteLine("<genreport>True</genreport>");
    file.WriteLine("<speedfactor>1</speedfactor>");
    file.WriteLine("<useDefaultItemLogging>True</useDefaultItemLogging>");
    // This class and namespace match the partial class in the user code file, which is written
    // with the same className and Namespace().
    file.WriteLine("<codegen classname=\"" + className + "\" namespace=\"" + Namespace() + "\"/>");
    file.WriteLine("<variables/>");
    file.WriteLine("<recorditems>");
    // A web test opens GetExePath() as a URL in Internet Explorer; otherwise the executable runs
    // in the working folder.
    if (webTest_) {
        file.WriteText(items::StartTag("openwebsiterecorditem", {{"enabled", "True"},
                                                                 {"optional", "False"},
                                                                 {"browser", "IE"},
                                                                 {"args", ""},
                                                                 {"maximized", "False"}}) +
                       "<comment/>\n<bindings/>\n" + items::TextElement("url", GetExePath()) +
                       "<args/>\n</openwebsiterecorditem>\n");
    } else {
        file.WriteText(items::StartTag("runapprecorditem",
                                       {{"enabled", "True"}, {"optional", "False"}, {"maximized", "False"}}) +
                       "<comment/>\n<bindings/>\n" + items::TextElement("filename", GetExePath()) +
                       items::TextElement("workingdir", GetWorkingFolder()) + "<args/>\n</runapprecorditem>\n");
    }
    file.WriteText(items);
    file.WriteLine("</recorditems>");
    // The repository id is made from the project name, the same id that AddTestCaseToProject binds
    // the recording to.
    file.WriteLine("<repository name=\"" + Attribute(GetProjectName()) + "Repository\" id=\"" + repositoryId +
                   "\" rxversion=\"" + kRxVersion + "\" relativepath=\"" + Attribute(FileStem()) +
                   "Repository.rxrep\">");
    file.WriteLine("\t<codegen classname=\"" + Namespace() + "_Repository\" namespace=\"" + Namespace() + "\"/>");
    file.WriteLine("\t<rootfolder name=\"_rootdummy_\" id=\"" + repositoryId + "\"/>");
    file.WriteLine("</repository>");
    file.WriteLine("<usercodefile lang=\"CSharp\">" + Text(stem) + ".UserCode.cs</usercodefile>");
    file.WriteLine("<references/>");
    file.Write("</recordtable>");
    if (!file.Commit()) return Fail(kTestCaseFileFailed, testCase.GetDisplayName());
    path = file.Path().string();
    return 1;
}

// Writes a partial class of className holding the text of "Init", then the text of each method in
// methods in its order, then the text of "Private". Returns 1, or Fail's result when the file does
// not commit.
int CRanorex::WriteUserCodeFile(const std::string& stem, const std::string& className,
                                const UserMethodList& methods) const {
    const auto method = [this](const std::string& name) -> const std::string& { return userMethods_.TextOf(name); };
    ScriptFile file(RanorexFolder() / (stem + ".UserCode.cs"), ScriptEncoding::Utf8, LineEnd::CrLf);
    for (const char* line : kUsings) file.WriteLine(line);
    file.WriteLine();
    file.WriteLine("namespace " + Namespace());
    file.WriteLine("{");
    file.WriteLine("\tpublic partial class " + className);
    file.WriteLine("\t{");
    file.WriteText(method("Init"));
    for (const std::string* name : methods.InOrder()) file.WriteText(method(*name));
    file.WriteText(method("Private"));
    file.WriteLine("\t}");
    file.WriteLine("}");
    return file.Commit() || Fail(kUserCodeFileFailed, file.Path().filename().string());
}

// Writes one suite with a single test case named after the package. The test case holds one module
// per converted recording in conversion order, and a TestRun configuration refers to it by the
// same id. The suite joins the project file only after it commits.
int CRanorex::WriteSuite(const std::vector<SuiteModule>& modules) {
    const std::string stem = ClaimPackageFile(GetPackageName(), ".rxtst").stem().string();
    const std::string suiteId = MakeRanorexId("suite" + stem);
    const std::string testCaseId = MakeRanorexId(stem);
    const std::string name = Attribute(GetPackageName());
    ScriptFile file(RanorexFolder() / (stem + ".rxtst"), ScriptEncoding::Utf8, LineEnd::CrLf);
    file.Write("\xEF\xBB\xBF");
    file.WriteLine("<testsuite name=\"" + name + "\" rxversion=\"" + kRxVersion + "\" id=\"" + suiteId +
                   "\" reportfilename=\"%S_%Y%M%D_%T.rxlog\" reportxslfilename=\"\" reportwriteinterval=\"30000ms\" "
                   "reportcompress=\"False\" enabletracingscreenshots=\"True\" description=\"\" "
                   "reportlevel=\"Info;20\">");
    file.WriteLine("\t<content>");
    file.WriteLine("\t\t<testcase name=\"" + name + "\" id=\"" + testCaseId + "\">");
    for (const SuiteModule& module : modules)
        file.WriteLine("\t\t\t<testmodule name=\"" + module.className + "\" id=\"" + module.moduleId + "\" ref=\"" +
                       module.recordingId + "\" type=\"Recording\"/>");
    file.WriteLine("\t\t</testcase>");
    file.WriteLine("\t</content>");
    file.WriteLine("\t<testconfigurations default=\"TestRun\">");
    file.WriteLine("\t\t<testconfiguration name=\"TestRun\">");
    file.WriteLine("\t\t\t<testcase id=\"" + testCaseId + "\"/>");
    file.WriteLine("\t\t</testconfiguration>");
    file.WriteLine("\t</testconfigurations>");
    file.WriteLine("\t<references/>");
    file.WriteLine("</testsuite>");
    if (!file.Commit()) return Fail(kTestCaseFileFailed, GetPackageName());
    projectFile_.Insert("<Content Include=\"" + Attribute(stem) + ".rxtst\">\n"
                        "<CopyToOutputDirectory>Always</CopyToOutputDirectory>\n<id>" + suiteId + "</id>\n</Content>\n");
    return 1;
}

// Lists the recording, bound to the project repository's id, and its user code file, compiled as
// user code and depending on the recording. A stem is escaped as an attribute value inside
// attributes and as text inside elements.
void CRanorex::AddTestCaseToProject(const std::string& stem) {
    const std::string file = Attribute(stem);
    projectFile_.Insert("<None Include=\"" + file + ".rxrec\">\n<BoundTo>" + MakeRanorexId(GetProjectName()) +
                        "</BoundTo>\n</None>\n<Compile Include=\"" + file + ".UserCode.cs\">\n<DependentUpon>" +
                        Text(stem) + ".rxrec</DependentUpon>\n<UserCode>true</UserCode>\n<id>" +
                        MakeRanorexId(stem + ".UserCode.cs") + "</id>\n</Compile>\n");
}
