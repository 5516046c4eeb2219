// The program's project data import: every main frame imports another project's data through
// the project reader, the user choosing what to take in the "Import Project Data" window. The
// frame is also the import's frame (for this import and the UML import that runs it): it closes
// its views before the merge replaces the objects they show, and closes and loads its project
// around a master synchronisation, so that its trees, title and undo history follow.
#include <memory>

#include "editors/import/ProjectDataImportDlgUi.h"
#include "import/ImportFrame.h"
#include "import/ProjectDataImportDlg.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageLog.h"
#include "shell/wx/MainFrameUi.h"

namespace {

class MainFrameImportFrame : public ImportFrame {
public:
    explicit MainFrameImportFrame(CMainFrame& frame) : frame_(frame) {}

    void CloseAllViews() override { frame_.CloseAllViews(); }
    void CloseProject() override { frame_.CloseProject(false); }
    int LoadProject(const std::string& path, MessageLog* log) override {
        MessageLog unshown;
        return frame_.LoadProjectWithLog(path, log ? *log : unshown);
    }

private:
    CMainFrame& frame_;
};

// The frame is the import's frame until its window goes.
void MakeFrameTheImportFrame(CMainFrame& frame, wxWindow* window) {
    auto importFrame = std::make_shared<MainFrameImportFrame>(frame);
    InstallImportFrame(importFrame.get());
    window->Bind(wxEVT_DESTROY, [window, importFrame](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == window && &GetImportFrame() == importFrame.get()) InstallImportFrame(nullptr);
    });
}

void GiveFrameTheProjectImport(CMainFrame& frame, wxWindow* window) {
    frame.Services().importers.importProjectData = [window](const std::string& path, MessageLog& log) {
        CProjectDataImportDlg dialog([window](CProjectDataImportDlg& shown) { return RunProjectDataImportDlg(shown, window); });
        return GetProjectReader().ImportProjectData(path, &log, dialog);
    };
    MakeFrameTheImportFrame(frame, window);
}

[[maybe_unused]] const bool kProjectImportInstalled = [] {
    InstallFrameParts("project-data-import", GiveFrameTheProjectImport);
    return true;
}();

}  // namespace
