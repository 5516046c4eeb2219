/*
 * Start-up steps in the order the caller runs them: settings, command line, user folders and
 * language, installation data, converter callbacks for the project reader, and the project editor
 * wired to the frame and loader. Failures are shown from the global message buffer through the
 * installed Interaction; PrepareProgram's 0 tells the caller to stop.
 */
#include "shell/StartUp.h"

#include <memory>

#include "conditions/EventParser.h"
#include "conversion/framework/ConverterTable.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/TagGeneration.h"
#include "conversion/winrunner/WinRunner.h"
#include "generation/GenerationSettings.h"
#include "generation/ToolEventParsers.h"
#include "model/ApplicationKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/InstallationData.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Settings.h"
#include "shell/CommandLine.h"
#include "shell/LanguageModule.h"
#include "shell/MainFrame.h"
#include "shell/UserFolderSetup.h"

namespace {

// Shows whatever the failed step left in the global message buffer, with the given icon.
void ShowBufferedMessage(MessageIcon icon) { GetInteraction().Inform(GetGlobalMessageBuffer(), icon); }

}  // namespace

void InstallProgramSettings() {
    // The machine hive lies where the installation is; the setting that could name another
    // folder is itself in that hive.
    InstallSettings(
        std::make_unique<FileSettings>(FileSettings::DefaultUserFile(), FindInstallationFolder() / "settings.txt"));
}

void MakeCommandLineCurrent(const CommandLine& line) {
    StoreCommandLineSettings(line);
    GetGenerationSettings().buildingBlockInfo = line.buildingBlockInfo;
}

std::filesystem::path ProgramFolder() { return RunningProgram().parent_path(); }

int PrepareProgram(const std::filesystem::path& programFolder) {
    // A user-folder failure ends start-up with no icon; a language module failure ends it as a
    // warning.
    if (!SetUpUserFolders()) {
        ShowBufferedMessage(MessageIcon::None);
        return 0;
    }
    if (!LoadLanguageModule(programFolder)) {
        ShowBufferedMessage(MessageIcon::Warning);
        return 0;
    }
    return 1;
}

void LoadInstallationData() {
    CXMLDataManager& reader = GetProjectReader();
    if (!reader.LoadPredefinedGuiBuilders()) ShowBufferedMessage(MessageIcon::Warning);
    // Runs whatever the first load returned.
    if (!reader.LoadDriverTemplates()) ShowBufferedMessage(MessageIcon::Warning);
}

void InstallConverterServices() {
    // Looks the format up in the standard converter table; an unknown format or an entry without a
    // parser factory yields null.
    InstallToolEventParserFactory([](int format) -> std::unique_ptr<CEventParser> {
        const ConverterEntry* entry = FindConverterEntry(StandardConverterTable(), format);
        return entry && entry->createParser ? entry->createParser() : nullptr;
    });
    LoadingServices services;
    services.generateRecognitionTags = [](CApplicationKav& project) {
        // Tags are generated for the SilkTest format regardless of the project.
        GenerateWindowTags(project, kFormatSilkTest, nullptr, 0);
    };
    // The old tags of a WinRunner project become physical descriptions.
    services.regenerateWinRunnerNames = [](CApplicationKav& project) {
        CWinRunner converter;
        converter.ConvertOldTags(project);
    };
    GetProjectReader().SetLoadingServices(std::move(services));
}

ProjectEditor& InstalledProjectEditor() {
    // A function-local static: the one editor slot that every caller shares, empty until something
    // assigns it.
    static ProjectEditor editor;
    return editor;
}

int RunProjectEditor(const CMainFrame& frame, CApplicationKav& project, bool duringLoading) {
    const ProjectEditor& editor = InstalledProjectEditor();
    // With no editor installed, the result is 0, the same as a cancel.
    if (!editor) return 0;
    const VornakLink* vornak = frame.GetVornakLink();
    // Without a VORNAK link the editor gets null libraries.
    return editor(project, duringLoading, vornak ? &vornak->Libraries() : nullptr);
}

void ConnectProjectEditor(CMainFrame& frame) {
    if (!InstalledProjectEditor()) return;
    // The lambda captures the frame by reference, so the frame must outlive its project dialog.
    frame.SetProjectDialog([&frame](CApplicationKav& project) { return RunProjectEditor(frame, project, false); });
    // The libraries that loading corrects are files on disk, never VORNAK's.
    GetProjectReader().SetLibraryListEditor(
        [](CApplicationKav& project) { return InstalledProjectEditor()(project, true, nullptr) == 1; });
}
