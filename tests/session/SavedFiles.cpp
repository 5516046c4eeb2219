/*
 * Saves the model into copies of its files and compares each copy with the file it came from.
 * FilesInScratch empties the scratch folder, copies each project file there and points the file's
 * entry at its copy, so that a save writes only the copies. Its destructor points every entry back
 * at the file it had. UnsavedDifference keeps the global message buffer around the check and
 * restores it afterwards, while SaveEveryFile writes the real files with a new writer.
 */
#include "SavedFiles.h"

#include <vector>

#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "SessionProject.h"
#include "SessionTexts.h"

namespace {

// The files' entries point at copies in the scratch folder while it lives.
class FilesInScratch {
public:
    FilesInScratch(CApplicationKav& project, const std::filesystem::path& scratch) {
        // The folder is emptied first, so copies left by an earlier check cannot stand in for this
        // one's; the copies are named by their order, 0.xml, 1.xml and so on.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        for (CFileKav* file : project.GetFiles()) {
            const std::filesystem::path copy = scratch / (std::to_string(moved_.size()) + ".xml");
            // A copy that fails does not throw: the entry still points at the copy path, and the
            // save writes it there.
            std::error_code missing;
            std::filesystem::copy_file(file->GetFullPath(), copy, missing);
            moved_.push_back({file, file->GetFullPath(), copy});
            file->SetFullPath(copy.string());
        }
    }
    // Every entry gets its own path back, even when the comparison stops at the first difference.
    ~FilesInScratch() {
        for (const Moved& each : moved_) each.file->SetFullPath(each.original);
    }
    FilesInScratch(const FilesInScratch&) = delete;
    FilesInScratch& operator=(const FilesInScratch&) = delete;

    struct Moved {
        CFileKav* file;
        std::string original;
        std::filesystem::path copy;
    };
    const std::vector<Moved>& Files() const { return moved_; }

private:
    std::vector<Moved> moved_;
};

}  // namespace

std::string UnsavedDifference(CApplicationKav& project, const std::filesystem::path& scratch) {
    // The save writes its own messages into the global buffer; the caller's message is put back at
    // the end.
    const std::string message = GetGlobalMessageBuffer();
    std::string difference;
    {
        // The inner scope ends before the message is restored, so the files point at their own
        // paths again by the time the function returns.
        FilesInScratch files(project, scratch);
        // A writer of its own, that remembers nothing of what the program's writer wrote last.
        CXMLDataManager writer;
        if (writer.SaveProjectFiles(project) != 1) {
            difference = "the model cannot be saved: " + GetGlobalMessageBuffer();
        } else {
            for (const FilesInScratch::Moved& each : files.Files()) {
                if (each.file->IsReadOnly()) continue;
                const std::string onDisk = ReadBytes(each.original);
                const std::string model = ReadBytes(each.copy);
                if (onDisk == model) continue;
                difference = each.file->GetPath() + " " + FirstDifference(onDisk, model);
                // Only the first differing file is reported.
                break;
            }
        }
    }
    SetGlobalMessage(message);
    return difference;
}

bool SaveEveryFile(CApplicationKav& project) { return CXMLDataManager().SaveProjectFiles(project) == 1; }
