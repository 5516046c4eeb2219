// The TestPartner asset files: one per package with a script per test case, and TESTSUITE.xml
// with the shared module of custom functions and the main script.
#include "conversion/testpartner/TestPartnerTCC.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

#include "conversion/framework/ConverterHelpers.h"
#include "conversion/framework/ScriptLiterals.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TestCase.h"
#include "platform/FolderContents.h"
#include "platform/Format.h"
#include "platform/InstallationData.h"
#include "platform/TextUtil.h"

namespace {

// Message numbers for an asset file or TESTSUITE.xml that could not be written and for a functions
// file that cannot be read.
constexpr int kAssetFileNotMade = 45031;
constexpr int kSuiteFileNotMade = 45038;
constexpr int kFunctionsFileMissing = 45050;

// The suite file's base name, and the functions file looked up in the installation data.
constexpr const char* kSuiteFile = "TESTSUITE";
constexpr const char* kFunctionsFile = "TpIncludes.vb";
constexpr const char* kCreator = "KAVRO-Converter";
// What TestPartner's asset schema calls the two kinds, the flags of every asset and the schema
// version that writes them.
constexpr int kScriptType = 3;
constexpr int kSharedModuleType = 22;
constexpr int kAssetFlags = 2;
constexpr int kCreatedBySchema = 84;

// The bytes of the file as text of the 8-bit code page; false when it cannot be read.
bool ReadLatin1File(const std::filesystem::path& path, std::string& text) {
    // The error_code form makes a missing or inaccessible path give false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (file.bad()) return false;
    std::u16string units;
    // Each byte becomes one UTF-16 code unit of the same value, so bytes 0 to 255 read as the
    // first 256 Unicode characters, which are then written as UTF-8.
    for (const char byte : bytes) units.push_back(static_cast<unsigned char>(byte));
    text = Utf16ToUtf8(units);
    return true;
}

std::string FormatAssetTime(const DateTime& time) {
    // Zero-padded year-month-dayThour:minute:second, the form of CreationDate and
    // LastModifiedDate.
    return Fmt("%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

}  // namespace

std::unique_ptr<CTestcaseConverter> CreateTestPartnerConverter(const ConverterSettings& settings) {
    return std::make_unique<CTestPartnerTCC>(settings.webTest);
}

CTestPartnerTCC::CTestPartnerTCC(int webTest)
    : webTest_(webTest), assetTime_(FormatAssetTime), conversionDate_(FormatConversionDate) {
    // Without a current application the parser keeps an empty key table.
    if (CurrentApplication) parser_.FillKeyTable(CurrentApplication->GetKeyboard());
}

int CTestPartnerTCC::Init(std::string projectName, std::string scriptFolder, std::string exePath,
                          std::string workingFolder, std::string parameters) {
    if (!CTestcaseConverter::Init(std::move(projectName), std::move(scriptFolder), std::move(exePath),
                                  std::move(workingFolder), std::move(parameters)))
        return 0;
    // Cleared so that the main script of a run lists only the scripts of that run.
    scriptNames_.clear();
    suitePath_ = ClaimPackageFile(kSuiteFile, ".xml");
    // The result of emptying the project folder is Init's result.
    return DeleteFolderContents(GetProjectFolder().string());
}

std::string CTestPartnerTCC::ModulePrefix() const { return ReplaceSeparators(GetProjectName(), " ", "_"); }

std::vector<std::filesystem::path> CTestPartnerTCC::PlannedFiles(const TestCaseList&, const std::string& name) const {
    // Only the package's asset file; TESTSUITE.xml is not listed per package.
    return {PackageFilePath(name, ".xml")};
}

std::string CTestPartnerTCC::ScriptName(const std::string& displayName) {
    const size_t lastUnderscore = displayName.rfind('_');
    // Lengths count UTF-16 units. A display name of 30 letters followed by "_7" becomes its first
    // 27 letters followed by "_7"; a name without "_" is never shortened.
    if (lastUnderscore == std::string::npos || Utf16Length(displayName.substr(0, lastUnderscore)) <= 27)
        return displayName;
    return Utf16Left(displayName, 27) + displayName.substr(lastUnderscore);
}

void CTestPartnerTCC::WriteAssetsHeader(CTPUnicodeFile& file) const {
    // Opens TestPartnerAssets, Projects and Project without closing them; Convert and Finish write
    // the closing tags.
    file.Write(
        "<?xml version=\"1.0\" encoding=\"Unicode\"?>\n"
        "<TestPartnerAssets version=\"6.1.0.251\" xmlns:dt=\"urn:schemas-microsoft-com:datatypes\">\n"
        "<Projects>\n"
        "<Project ProjectName=\"" +
        CXMLInterface::EscapeText(GetProjectName(), true) + "\">\n");
}

int CTestPartnerTCC::Convert(TestCaseList& list, std::string name, int& count, std::string& path) {
    count = 0;
    path.clear();
    packageName_ = std::move(name);
    // The asset file is committed even when no test case converts, and then holds an empty Scripts
    // element.
    CTPUnicodeFile file(ClaimPackageFile(packageName_, ".xml"));
    WriteAssetsHeader(file);
    file.Write("<Scripts>\n");
    std::string failure;
    std::vector<std::string> written;
    for (const CTestCase* testCase : list) {
        std::string text;
        // A test case that cannot be converted is left out; the message of the last one stays.
        if (!BuildTestCaseScript(*testCase, text)) {
            failure = GetGlobalMessageBuffer();
            continue;
        }
        // The name is kept only after its script was built, so a failed test case gets no Run line
        // in the main script.
        written.push_back(ScriptName(testCase->GetDisplayName()));
        WriteAsset(file, AssetKind::Script, written.back(), text);
    }
    file.Write("</Scripts>\n</Project>\n</Projects>\n</TestPartnerAssets>\n");
    // On a failed commit count stays 0, and none of the package's scripts reach the main script.
    if (!file.Commit()) return Fail(kAssetFileNotMade, GetScriptFolder());
    count = static_cast<int>(written.size());
    scriptNames_.insert(scriptNames_.end(), written.begin(), written.end());
    path = GetScriptFolder();
    if (failure.empty()) return 1;
    // The message of the last failed test case is set again, since later calls may have set
    // others, and the package returns 0.
    SetGlobalMessage(failure);
    return 0;
}

int CTestPartnerTCC::Finish() {
    const std::filesystem::path functionsFile = GetInstallationDataFile(kFunctionsFile);
    std::string functions;
    // Read before the suite file is opened, so a missing functions file stops Finish before
    // anything of TESTSUITE.xml is written.
    if (!ReadLatin1File(functionsFile, functions)) return Fail(kFunctionsFileMissing, functionsFile.string());

    const std::string prefix = ModulePrefix();
    CTPUnicodeFile file(suitePath_);
    WriteAssetsHeader(file);
    file.Write("<SharedModules>\n");
    WriteAsset(file, AssetKind::SharedModule, prefix + "_INCLUDES", functions);
    file.Write("</SharedModules>\n<Scripts>\n");
    std::string main = "Sub Main ()\n \n\t'-- Include KAVRO Custom VB Functions --\n\tInclude " +
                       VbLiteral(prefix + "_INCLUDES") + "\n \n\t'-- Execute Testscripts --\n";
    // The main script runs every script written by this run's Convert calls, in that order.
    for (const std::string& script : scriptNames_) main += "\tRun " + VbLiteral(script) + "\n";
    main += "\n \nEnd Sub";
    WriteAsset(file, AssetKind::Script, prefix + "_MAIN", main);
    file.Write("</Scripts>\n</Project>\n</Projects>\n</TestPartnerAssets>\n");
    // A successful commit gives 1 without calling Fail.
    return file.Commit() || Fail(kSuiteFileNotMade, GetScriptFolder());
}

void CTestPartnerTCC::WriteAsset(CTPUnicodeFile& file, AssetKind kind, const std::string& name,
                                 const std::string& text) {
    // Builds one Script or SharedModule element in document_, writes its text to the file, and
    // empties document_ again.
    const bool script = kind == AssetKind::Script;
    document_.SetDocument();
    document_.AppendElement(script ? "Script" : "SharedModule", "");
    document_.SetAttribute("Name", name);
    document_.SetAttribute("ActiveVersion", "1");
    document_.SetAttribute("Version", "1");

    document_.AppendChildElement("CTPObject", "");
    // Each EnterChild and LeaveElement pair brackets the elements appended between them: the
    // properties under CTPObject, the counts under ScriptParams, and Text and References under
    // CTPScript.
    document_.EnterChild();
    AppendObjectProperties(script ? kScriptType : kSharedModuleType, kAssetFlags, kCreatedBySchema);
    document_.LeaveElement();

    document_.AppendChildElement("CTPScript", "");
    document_.EnterChild();
    document_.AppendChildElement("ScriptParams", "");
    document_.EnterChild();
    for (const char* count : {"InputParameterCount", "OutputParameterCount"}) {
        document_.AppendChildElement(count, "0");
        document_.SetChildAttribute("dt:dt", "ui4");
    }
    document_.LeaveElement();
    // The text is stored as Base64 of its UTF-16LE form, marked with Encoding="Base64".
    document_.AppendChildElement("Text", base64_.Encode(text));
    document_.SetChildAttribute("dt:dt", "string");
    document_.SetChildAttribute("Encoding", "Base64");
    document_.AppendChildElement("References", "");
    document_.SetChildAttribute("dt:dt", "string");
    document_.SetChildAttribute("xml:space", "preserve");
    document_.LeaveElement();

    // The carriage returns inside the Base64 text stay.
    file.Write(ReplaceSeparators(document_.GetDocumentText(), "\n", "\n"));
    // Emptied so that the next asset starts from a fresh document.
    document_.SetDocument();
}

void CTestPartnerTCC::AppendObjectProperties(int type, int flags, int schema) {
    // The time is read once, so an asset's creation and modification dates are equal.
    const std::string& now = assetTime_.Now();
    const struct {
        const char* name;
        std::string value;
        const char* dataType;
        bool preserveSpace;
    } properties[] = {
        {"CreatorName", kCreator, "string", true},
        {"CreationDate", now, "string", true},
        {"LastModifierName", kCreator, "string", true},
        {"LastModifiedDate", now, "string", true},
        {"Type", std::to_string(type), "i4", false},
        {"ProjectName", GetProjectName(), "string", true},
        {"Flags", std::to_string(flags), "i4", false},
        {"CreatedBySchema", std::to_string(schema), "i4", false},
        {"Description", "", "string", false},
    };
    for (const auto& [name, value, dataType, preserveSpace] : properties) {
        document_.AppendChildElement(name, value);
        document_.SetChildAttribute("dt:dt", dataType);
        // Only the text-valued properties other than Description get xml:space="preserve".
        if (preserveSpace) document_.SetChildAttribute("xml:space", "preserve");
    }
}

namespace {

// The two Base64 characters of each twelve bits: a group of three bytes takes two look-ups.
struct Base64Pairs {
    // One pair per 12-bit value, 4096 in all, filled at compile time.
    std::array<char, 2 * 4096> characters{};
    constexpr Base64Pairs() {
        constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (size_t bits = 0; bits < 4096; ++bits) {
            // The high six bits pick the first character and the low six the second: 65, binary
            // 000001 000001, gives "BB".
            characters[2 * bits] = alphabet[bits >> 6];
            characters[2 * bits + 1] = alphabet[bits & 63];
        }
    }
};
constexpr Base64Pairs kBase64Pairs;

}  // namespace

std::string CTPBase64::Encode(const std::string& text) const {
    // Lines of 76 characters, then of 75: a carriage return goes in before each 76th character
    // of the text as it grows.
    constexpr size_t kLineLength = 76;
    // The text is encoded as its UTF-16LE bytes, so "A" becomes the two bytes 0x41 0x00.
    const std::string bytes = Utf8ToUtf16LittleEndian(text);
    // Four characters for each started group of three bytes: 5 bytes give 8.
    const size_t characters = (bytes.size() + 2) / 3 * 4;
    // Room for every break and one more; the unused end is cut off once writing ends.
    std::string encoded(characters + characters / (kLineLength - 1) + 1, '\0');
    char* out = encoded.data();
    size_t untilBreak = kLineLength;
    // Writes one character, first putting in a carriage return when the current line is full.
    const auto put = [&](char c) {
        if (untilBreak == 0) {
            *out++ = '\r';
            untilBreak = kLineLength - 1;
        }
        *out++ = c;
        --untilBreak;
    };
    const auto byte = [&](size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])); };
    // Splits a 24-bit chunk into its high and low 12 bits and copies the two pairs they look up.
    const auto group = [&](unsigned chunk, char (&quad)[4]) {
        std::memcpy(quad, &kBase64Pairs.characters[2 * (chunk >> 12)], 2);
        std::memcpy(quad + 2, &kBase64Pairs.characters[2 * (chunk & 4095)], 2);
    };
    size_t at = 0;
    for (char quad[4]; at + 3 <= bytes.size(); at += 3) {
        group(byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2), quad);
        // When all four characters fit before the next break they are copied at once; otherwise
        // each goes through put, so the break can fall inside them.
        if (untilBreak >= 4) {
            std::memcpy(out, quad, 4);
            out += 4;
            untilBreak -= 4;
        } else {
            for (const char c : quad) put(c);
        }
    }
    // One or two bytes left. For "A", bytes 0x41 0x00 give chunk 0x410000, whose high half 1040
    // looks up "QQ" and low half "AA", written as "QQA="; one byte left gives two characters and
    // "==".
    if (const size_t left = bytes.size() - at; left > 0) {
        char quad[4];
        group(byte(at) << 16 | (left > 1 ? byte(at + 1) << 8 : 0u), quad);
        put(quad[0]);
        put(quad[1]);
        put(left > 1 ? quad[2] : '=');
        put('=');
    }
    encoded.resize(static_cast<size_t>(out - encoded.data()));
    return encoded;
}
