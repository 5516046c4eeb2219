// Opening project files: for reading (asking for a missing one) and for writing, where the file
// is assembled in memory and replaces the old file only once it is complete.
#include <unistd.h>

#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kFileNotFoundSearch = 43049;  // [Q0049]
constexpr int kCouldNotWrite = 44856;       // [W0856]
constexpr int kCouldNotRead = 44857;        // [W0857]
constexpr int kWriteAccessDenied = 44881;   // [W0881]
constexpr int kReadAccessDenied = 44882;    // [W0882]
constexpr int kOpenFileTitle = 47213;       // "Open File"

constexpr std::string_view kXmlFileFilter = "XML Files (*.xml)|*.xml|All files (*.*)|*.*||";

bool IsWritable(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0; }

// The declaration and KAVRO_DATA start tag that each written file begins with; FinishOutput adds
// the closing tag. Its Version is the same constant that ReadRoot compares against.
std::string RootStartTag() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KAVRO_DATA Version=\"" + std::string(kProjectFileVersion) +
           "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xsi:noNamespaceSchemaLocation=\"KavroData.xsd\">\n";
}

}  // namespace

bool CXMLDataManager::CheckWritable(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    // A bare name such as p.xml is checked in the current folder.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // With the error code, a folder that cannot be examined counts as not a directory and gives
    // kCouldNotWrite.
    std::error_code error;
    if (path.empty() || !fs::is_directory(folder, error) || fs::is_directory(target, error)) {
        SetMessage(kCouldNotWrite, path);
        return false;
    }
    // Both the folder and an existing target must be writable; a target that does not exist yet is
    // not checked.
    if (!IsWritable(folder) || (fs::exists(target, error) && !IsWritable(target))) {
        SetMessage(kWriteAccessDenied, path);
        return false;
    }
    return true;
}

void CXMLDataManager::StartOutput(const std::string& path) {
    const std::filesystem::path target(path);
    // emplace replaces any output file that is still open.
    outputFile_.emplace(target, RootStartTag());
    // A project is saved again at about the size it had: room for that spares the text being
    // moved as it grows.
    std::error_code error;
    // For a file of 800000 bytes this reserves 900000; a new file, whose size cannot be read,
    // reserves nothing.
    if (const auto size = std::filesystem::file_size(target, error); !error) outputFile_->Reserve(size + size / 8);
}

bool CXMLDataManager::OpenProjectFile(const std::string& path, bool write, std::string& pathUsed) {
    namespace fs = std::filesystem;
    if (write) {
        // Writing touches no file yet: the target is only checked, and the text is built in
        // outputFile_ until WriteFooter.
        if (!CheckWritable(path)) return false;
        StartOutput(path);
        pathUsed = path;
        return true;
    }

    // Each candidate is tried in turn; a path chosen in the dialog becomes the next candidate, so
    // a chosen file that is also missing leads to another question.
    for (std::string candidate = path;;) {
        switch (openedFile_.Open(candidate)) {
            case ReadableFile::Opening::Opened:
                pathUsed = candidate;
                return true;
            case ReadableFile::Opening::AccessDenied:
                SetMessage(kReadAccessDenied, candidate);
                return false;
            case ReadableFile::Opening::Failed:
                SetMessage(kCouldNotRead, candidate);
                return false;
            case ReadableFile::Opening::NotFound:
                break;
        }
        Interaction& interaction = GetInteraction();
        // Declining the search, or closing the dialog without a path, fails with kCouldNotRead for
        // the missing path.
        if (interaction.Ask(FormatMessageId(kFileNotFoundSearch, candidate), MessageButtons::YesNo,
                            MessageAnswer::Yes) != MessageAnswer::Yes) {
            SetMessage(kCouldNotRead, candidate);
            return false;
        }
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::Open;
        request.title = LoadMessage(kOpenFileTitle);
        request.filter = kXmlFileFilter;
        request.initialPath = candidate;
        std::optional<std::string> chosen = interaction.AskForPath(request);
        if (!chosen) {
            SetMessage(kCouldNotRead, candidate);
            return false;
        }
        candidate = *chosen;
    }
}

// The builder keeps a short text's room for the next element.
void CXMLDataManager::FlushDocument(bool toFile, std::string& out) {
    // With toFile false the text goes to out; with toFile true but no output open, the text is
    // dropped.
    builder_.HandOverText([&](std::string_view text) {
        if (!toFile)
            out += text;
        else if (outputFile_)
            WriteUtf8String(text, &*outputFile_);
    });
}

OutputFile CXMLDataManager::FinishOutput() {
    std::string unused;
    // Flushing first puts every buffered element before the closing tag; outputFile_ must be open
    // here, and it is empty afterwards.
    FlushDocument(true, unused);
    outputFile_->Write("</KAVRO_DATA>\n");
    OutputFile finished = std::move(*outputFile_);
    outputFile_.reset();
    return finished;
}

bool CXMLDataManager::WriteFooter(bool flush) {
    if (!outputFile_) return true;
    if (!flush) {  // abandoned: the previous file stays as it was
        outputFile_.reset();
        return true;
    }
    // Whether the commit succeeds or not, outputFile_ is empty afterwards, so a second call
    // returns true at once.
    const OutputFile finished = FinishOutput();
    if (!finished.Commit().ok) {
        SetMessage(kCouldNotWrite, finished.Path().string());
        return false;
    }
    return true;
}
