/*
 * Imitates UFT without running it. Launch, status and quit only flip a flag, and NewTest clears
 * the held script. ImportScript stores the script and SaveTestAs writes it to disk, so one test
 * needs NewTest, ImportScript and SaveTestAs in that order. A repository that already reads as XML
 * is copied. Every identification call clears its outputs and then fails.
 */
#include "conversion/uft/UftFileAutomation.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "conversion/framework/ScriptFile.h"
#include "platform/AtomicFile.h"
#include "platform/TextPath.h"

namespace {

constexpr const char* kScriptFile = "Script.mts";

// The shared failure of the identification calls, telling the converter that the change needs UFT.
UftCall WithoutUft() { return UftCall::Failed("This needs a running UFT."); }

std::string ScriptPath(const std::string& testFolder) {
    return JoinTextPath(JoinTextPath(testFolder, kUftAction), kScriptFile);
}

// XML begins with its first markup, after a byte-order mark and white space; a TSR file is binary.
bool StartsAsXml(std::istream& in) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    char c = 0;
    // A byte is skipped only while it matches the mark at its own position: the mark, two spaces
    // and then '<' give true, while an empty or unopened stream gives false.
    for (size_t read = 0; in.get(c); ++read) {
        if (read < kByteOrderMark.size() && c == kByteOrderMark[read]) continue;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c == '<';
    }
    return false;
}

}  // namespace

std::string UftFileAutomation::DescribeStep(UftStep step, const std::string& path) const {
    // Only the save is logged, as the path of the script file below the test folder; the other
    // steps do nothing here.
    return step == UftStep::SaveTest ? "Writing " + ScriptPath(path) : std::string();
}

UftCall UftFileAutomation::IsLaunched(bool& launched) {
    launched = launched_;
    return UftCall::Done();
}

UftCall UftFileAutomation::Launch() {
    launched_ = true;
    return UftCall::Done();
}

UftCall UftFileAutomation::GetStatus(std::string& status) {
    status = launched_ ? "Ready" : "Not launched";
    return UftCall::Done();
}

UftCall UftFileAutomation::Quit() {
    launched_ = false;
    return UftCall::Done();
}

UftCall UftFileAutomation::NewTest() {
    // A test saved without an imported script therefore gets an empty script file.
    script_.clear();
    return UftCall::Done();
}

UftCall UftFileAutomation::OpenAction(const std::string& name, bool& found) {
    found = name == kUftAction;
    return UftCall::Done();
}

UftCall UftFileAutomation::CheckScriptSyntax(const std::string&, std::string& error) {
    error.clear();
    return UftCall::Done();
}

UftCall UftFileAutomation::ImportScript(const std::string& script) {
    script_ = script;
    return UftCall::Done();
}

UftCall UftFileAutomation::SaveTestAs(const std::string& folder) {
    const std::string action = JoinTextPath(folder, kUftAction);
    // A folder of a test sits in the package's folder, which is there: one mkdir for each of the
    // two, and the walk up the parents only where one is missing. A failure shows in the write.
    ::mkdir(folder.c_str(), 0777);
    // An existing folder gives EEXIST rather than ENOENT, so only a missing parent starts the
    // recursive create.
    if (::mkdir(action.c_str(), 0777) != 0 && errno == ENOENT) {
        std::error_code error;
        std::filesystem::create_directories(action, error);
    }
    ScriptFile file(JoinTextPath(action, kScriptFile), ScriptEncoding::Utf16LeWithBom, LineEnd::Lf);
    file.Write(script_);
    return file.Commit() ? UftCall::Done() : UftCall::Failed();
}

UftCall UftFileAutomation::ConvertTsrToXml(const std::string& tsrPath, const std::string& xmlPath, bool& text) {
    text = false;
    std::ifstream in(tsrPath, std::ios::binary);
    // Binary content, an unreadable path and an empty file all leave text false yet count as done.
    if (!StartsAsXml(in)) return UftCall::Done();
    std::error_code error;
    // A missing XML path makes equivalent set the error and return false, so the copy goes ahead.
    if (std::filesystem::equivalent(tsrPath, xmlPath, error)) {
        text = true;
        return UftCall::Done();
    }
    // Clear the flags before rewinding so the whole file is read from its first byte.
    in.clear();
    in.seekg(0);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // text is true only if reading left the stream good and the atomic write succeeded.
    text = in && WriteFileAtomically(xmlPath, bytes.view()).ok;
    return UftCall::Done();
}

UftCall UftFileAutomation::OpenIdentificationSettings(bool& found) {
    found = false;
    return UftCall::Done();
}

UftCall UftFileAutomation::GetEnvironments(std::vector<UftEnvironment>& environments) {
    environments.clear();
    return WithoutUft();
}

UftCall UftFileAutomation::HasIdentifiedClass(const std::string&, bool& found) {
    found = false;
    return WithoutUft();
}

UftCall UftFileAutomation::FindOfferedProperty(const std::string&, const std::string&, long& index) {
    index = -1;
    return WithoutUft();
}

UftCall UftFileAutomation::FindIdentifyingProperty(const std::string&, const std::string&, long& index) {
    index = -1;
    return WithoutUft();
}

UftCall UftFileAutomation::AddIdentifyingProperty(const std::string&, const std::string&) { return WithoutUft(); }

UftCall UftFileAutomation::RemoveIdentifyingProperty(const std::string&, long) { return WithoutUft(); }
