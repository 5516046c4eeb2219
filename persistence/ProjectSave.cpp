// Saving a project: one top element at a time is built and moved out, so the builder never
// holds more than the largest single element.
#include "conditions/LibraryQualification.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/GUIBuilderList.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "persistence/FurtherFileParts.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"

namespace {

constexpr int kCharactersReplaced = 49920;
constexpr int kCouldNotWrite = 44856;  // [W0856]

}  // namespace

bool CXMLDataManager::IsWritten(const CKavroObj& object, bool skipTaskLock) const {
    return object.IsChangeable(skipTaskLock) && (!writtenFile_ || object.GetFile() == writtenFile_);
}

// A user-defined class goes back to the file it was read from; one added since belongs to the
// open project's main file. The whole project holds the classes of its writable files.
bool CXMLDataManager::IsWritten(const CWindowClass& windowClass) const {
    if (windowClass.IsPreDef()) return false;
    if (!writtenProject_) return true;
    const std::string fileId = windowClass.GetFileId();
    if (writtenFile_) {
        if (!fileId.empty()) return fileId == writtenFile_->GetID();
        return writtenFile_ == writtenProject_->GetMainFile() && writtenProject_ == CurrentApplication;
    }
    if (fileId.empty()) return true;
    const CFileKav* file = writtenProject_->FindFile(fileId, true);
    return file && !file->IsReadOnly();
}

// A builder goes into the file it belongs to, and into each file that holds classes of it: a
// predefined builder has no file and is written only for the classes the user added to it.
bool CXMLDataManager::IsWritten(const CGUIBuilder& builder) const {
    const bool own = !builder.IsPreDef() && builder.IsChangeable(false) &&
                     (!writtenFile_ || builder.GetFile() == writtenFile_ || builder.GetFileId() == writtenFile_->GetID());
    return own || builder.GetWindowClasses().FindIf([this](const CWindowClass* c) { return IsWritten(*c); });
}

int CXMLDataManager::WriteTopElements(CApplicationKav& application, const FurtherFileParts* further, bool toFile,
                                      std::string& out) {
    writtenProject_ = &application;
    // The builder counts what it replaced in the element it holds.
    int replaced = 0;
    const auto flush = [&] {
        replaced += builder_.ReplacedCharacterCount();
        FlushDocument(toFile, out);
    };
    // The PROJECT element that the caller built goes first.
    flush();
    auto writeEach = [&](const auto& objects, auto isWritten, auto write) {
        for (const auto* object : objects) {
            if (!isWritten(*object)) continue;
            (this->*write)(*object);
            flush();
        }
    };
    // Elements taken over from the file as they are.
    auto keep = [&](const std::vector<std::string>& elements) {
        for (const std::string& element : elements) {
            const std::string line = element + "\r\n";
            if (toFile)
                WriteUtf8String(line, &*outputFile_);
            else
                out += line;
        }
    };
    const auto written = [this](const CKavroObj& object) { return IsWritten(object, false); };
    const auto always = [](const CKavroObj&) { return true; };
    writeEach(application.GetRequirements(), written, &CXMLDataManager::WriteRequirement);
    // A snapshot: writing a tab page looks windows up, which moves the table's walk.
    writeEach(application.GetWindowList().Snapshot(), written, &CXMLDataManager::WriteWindow);
    if (further) keep(further->rootTasks);
    writeEach(application.GetTasks(), [this](const CTaskKav& task) { return IsWritten(task, true); },
              &CXMLDataManager::WriteTask);
    writeEach(application.GetDataSets(), written, &CXMLDataManager::WriteDataSet);
    if (further) {
        keep(further->unread);
    } else {
        writeEach(application.GetTestCases(), always, &CXMLDataManager::WriteTestCase);
        writeEach(application.GetTestScripts(), always, &CXMLDataManager::WriteTestScript);
        writeEach(GetGuiBuilderDatabase(), [this](const CGUIBuilder& builder) { return IsWritten(builder); },
                  &CXMLDataManager::WriteGuiBuilder);
    }
    writtenProject_ = nullptr;
    return replaced;
}

int CXMLDataManager::SaveProject(bool toFile, const std::string& path, CApplicationKav& application,
                                 std::string& out) {
    out.clear();
    std::string pathUsed;
    if (toFile && !OpenProjectFile(path, true, pathUsed)) return 0;
    builder_.SetDocument();
    WriteProject(application);
    const int replaced = WriteTopElements(application, nullptr, toFile, out);
    if (toFile && !WriteFooter(true)) return 0;
    if (replaced > 0) LogMessage(FormatMessageId(kCharactersReplaced, replaced), true);
    return 1;
}

std::string CXMLDataManager::FileObjectsText(CApplicationKav& application, const CFileKav& file) {
    static const FurtherFileParts kNothingKept;
    writtenFile_ = &file;
    builder_.SetDocument();
    WriteFurtherProject(application, kNothingKept);
    std::string text;
    WriteTopElements(application, &kNothingKept, false, text);
    writtenFile_ = nullptr;
    return text;
}

std::string CXMLDataManager::SavedFileText(CApplicationKav& application, const CFileKav& file) {
    if (&file != application.GetMainFile()) return FileObjectsText(application, file);
    int replaced = 0;
    return std::string(BuildFile(application, file, nullptr, replaced).Bytes());
}

void CXMLDataManager::RememberFurtherFiles(CApplicationKav& application) {
    furtherFileObjects_.clear();
    for (const CFileKav* file : application.GetFiles())
        if (file != application.GetMainFile() && !file->IsReadOnly())
            furtherFileObjects_[file->GetID()] = FileObjectsText(application, *file);
}

OutputFile CXMLDataManager::BuildFile(CApplicationKav& application, const CFileKav& file,
                                      const FurtherFileParts* further, int& replaced) {
    StartOutput(file.GetFullPath());
    builder_.SetDocument();
    writtenFile_ = &file;
    // Loading hung the file's top tasks under the project's root task.
    rootStandIn_ = further && !further->rootTaskId.empty() ? application.GetRootTask() : nullptr;
    fileRootId_ = further ? further->rootTaskId : std::string();
    if (further)
        WriteFurtherProject(application, *further);
    else
        WriteProject(application);
    std::string unused;
    replaced += WriteTopElements(application, further, true, unused);
    writtenFile_ = nullptr;
    rootStandIn_ = nullptr;
    return FinishOutput();
}

int CXMLDataManager::SaveProjectFiles(CApplicationKav& application) { return SaveOwnObjects(application, true, true); }

int CXMLDataManager::SaveMainFile(CApplicationKav& application) { return SaveOwnObjects(application, false, true); }

int CXMLDataManager::SaveFurtherFiles(CApplicationKav& application) { return SaveOwnObjects(application, true, false); }

int CXMLDataManager::SaveOwnObjects(CApplicationKav& application, bool furtherFiles, bool mainFileToo) {
    CFileKav* mainFile = application.GetMainFile();
    if (!mainFile) return 0;
    std::vector<OutputFile> files;
    int replaced = 0;
    for (CFileKav* file : application.GetFiles()) {
        if (!furtherFiles || file == mainFile || file->IsReadOnly()) continue;
        const auto known = furtherFileObjects_.find(file->GetID());
        if (known != furtherFileObjects_.end() && known->second == FileObjectsText(application, *file)) continue;
        FurtherFileParts parts;
        if (!ReadFurtherFileParts(file->GetFullPath(), parts)) return 0;
        OutputFile built = BuildFile(application, *file, &parts, replaced);
        OutputFile text(built.Path(), WithoutOwnName(built.Bytes(), file->GetName()));
        if (text.Bytes() == parts.text) continue;
        if (!CheckWritable(file->GetFullPath())) return 0;
        files.push_back(std::move(text));
    }
    // The main file goes last: a rename that fails leaves it as it was.
    if (mainFileToo) {
        if (!CheckWritable(mainFile->GetFullPath())) return 0;
        files.push_back(BuildFile(application, *mainFile, nullptr, replaced));
    }

    std::vector<FileReplacement> replacements;
    for (const OutputFile& file : files) replacements.push_back({file.Path(), file.Bytes()});
    std::size_t failed = 0;
    if (!WriteFilesAtomically(replacements, failed).ok) {
        SetMessage(kCouldNotWrite, files[failed].Path().string());
        return 0;
    }
    if (furtherFiles) RememberFurtherFiles(application);
    if (replaced > 0) LogMessage(FormatMessageId(kCharactersReplaced, replaced), true);
    return 1;
}
