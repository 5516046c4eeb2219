/*
 * Edits a project's name, GUI builder, output format, description and the library files it
 * includes. EditProject copies the project's file entries into a working list: the first entry is
 * the main file and the rest are libraries. Set, New and Delete each build a candidate copy of the
 * main file and its direct libraries. The project reader must load that candidate in a scratch
 * project before it replaces the working list and the list control is refilled. OnOK checks the
 * fields and applies any pending path before writing to the project. EditProject then moves each
 * file's objects to its new entry and swaps the working list in.
 */
#include "editors/project/ProjectAdministrationDlg.h"

#include <algorithm>
#include <filesystem>

#include "editors/windows/StringSelectDlg.h"
#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/DisplayTexts.h"
#include "model/GUIBuilderList.h"
#include "model/ObjectNames.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Paths.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"
#include "resources/MessageCatalogue.h"
#include "shell/EditorHost.h"
#include "shell/VornakLibraryMap.h"

namespace {

constexpr int kBuilderDeleted = 44429;
constexpr int kSelectGuiBuilder = 44434;
constexpr int kSelectTestTool = 44435;
constexpr int kEnterProjectName = 44136;
constexpr int kProjectNameTooLong = 44138;
constexpr int kIllegalNameCharacter = 45152;
constexpr int kNameBeginsWithNumber = 45153;
constexpr int kEnterValidPath = 45202;
constexpr int kNoSuchVornakLibrary = 45081;
constexpr int kIncludedTwice = 45203;
constexpr int kLibraryListCorrupted = 41129;
constexpr int kReallyDelete = 43019;
constexpr int kCaptionMissingBuilder = 47114;
constexpr int kCaptionMissingTool = 47115;
constexpr int kCaptionInvalidPath = 47272;
constexpr int kCaptionIncludeStructure = 47256;
constexpr int kCaptionDeleteItem = 47113;
constexpr int kTitleSelectLibrary = 47221;
constexpr int kTitleLibrarySelection = 47097;
constexpr int kAllVornakLibrariesIncluded = 45080;
constexpr int kColumnLibrary = 47269;
constexpr int kColumnPath = 47270;
constexpr int kColumnDirect = 47271;
constexpr int kUndoEditProjectProperties = 48054;

constexpr const char* kLibraryFilter = "XML files (*.xml) |*.xml|All files (*.*)|*.*||";
// Put before the name of a library whose entry is marked as failed.
constexpr const char* kFailedMark = "!!! ";
// Every output format but the object maps, which are no project's default.
constexpr int kLastFormat = 14;
// The one number from 1 to kLastFormat that is never offered; OnInitDialog and OfferedFormat both
// skip it.
constexpr int kSmurfFormat = 11;
// A library loads when its headers read without problems.
constexpr int kLibrariesValid = 1;

// True for a drive-letter path such as "C:\libs\a.xml", or even just "c:"; such a path is used as
// typed instead of being resolved against the main file.
bool HasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The format of that display name among those offered, or 0.
int OfferedFormat(const std::string& name) {
    // Scans 1 to kLastFormat in order, so two formats with the same display name resolve to the
    // lower number; the skipped format's name gives 0.
    for (int format = 1; format <= kLastFormat; ++format)
        if (format != kSmurfFormat && GetConverterName(format) == name) return format;
    return 0;
}

}  // namespace

// vornakLibraries_ may be null: Vornak lookups then find nothing and browsing offers no names.
CProjectAdministrationDlg::CProjectAdministrationDlg(EditorHost& host, const VornakLibraryMap* vornakLibraries)
    : EditorDialog(host, kResourceId), vornakLibraries_(vornakLibraries) {
    AddControl(kProjectName);
    AddControl(kProjectGuiBuilder);
    AddControl(kProjectOutputFormat);
    AddControl(kProjectDescription);
    AddList(kProjectLibraries);
    // The list is sorted, so row order is not working_ order; each row carries its CFileKav
    // pointer instead.
    EditList(kProjectLibraries).SetSorted(true);
    AddControl(kProjectLibraryPath);
    AddControl(kProjectBrowse, "Browse...");
    AddControl(kProjectNewLibrary, "New");
    AddControl(kProjectSetLibrary, "Set");
    AddControl(kProjectDeleteLibrary, "Delete");
}

int CProjectAdministrationDlg::EditProject(CApplicationKav& project, bool duringLoading) {
    project_ = &project;
    duringLoading_ = duringLoading;
    // The clones keep their ids, so each can later be matched to the project's entry;
    // working_.front() is taken as the main file's new entry.
    working_.DeleteAll();
    for (const CFileKav* file : project.GetFiles()) working_.Add(file->Clone(kCloneKeepId | kCloneKeepFile));
    // On Cancel the clones are dropped, the project is untouched and 0 is returned.
    if (Host().RunModal(*this) != kIdOk) {
        working_.DeleteAll();
        return 0;
    }
    // The objects of every file kept go to its new entry: the old entries go.
    const CFileKav* mainFile = project.GetMainFile();
    for (const CFileKav* file : project.GetFiles()) {
        // Matched by id, not by pointer, because working_ holds clones; an entry whose id was
        // replaced in Vornak mode matches nothing.
        CFileKav* kept = working_.FindIf([&](const CFileKav* entry) { return entry->GetID() == file->GetID(); });
        project.MoveObjectsToFile(file, file == mainFile ? working_.front() : kept);
    }
    // The master pointer is cleared before the old entries are deleted, so it never points at a
    // freed entry.
    project.SetMasterFile(nullptr);
    project.GetFiles().DeleteAll();
    for (CFileKav* file : working_) project.GetFiles().Add(file);
    // The project now holds these pointers, so working_ gives them up instead of freeing them.
    working_.Pointers().clear();
    // The first library is the master project.
    CFileKav* master = project.GetFiles().size() > 1 ? project.GetFiles()[1] : nullptr;
    // With only the main file left, the master is null and the master id is empty.
    project.SetMasterFile(master);
    project.SetMasterProjectId(master ? master->GetID() : std::string());
    // The undo step holds the project with its new files: a library deleted here leaves its
    // objects in no file.
    if (!duringLoading && &project == CurrentApplication) Host().SetModified(LoadMessage(kUndoEditProjectProperties));
    return 1;
}

void CProjectAdministrationDlg::OnInitDialog() {
    SetTitle("Project Administration", false);
    SetText(kProjectName, project_->GetName());
    SetText(kProjectDescription, project_->GetDescription());
    SetReadOnly(kProjectName, VornakMode);

    std::vector<std::string> builders;
    for (const CGUIBuilder* builder : GetGuiBuilderDatabase()) builders.push_back(builder->GetName());
    SetSortedItems(kProjectGuiBuilder, std::move(builders));
    // A builder id missing from the database leaves the field empty after a warning, and OnOK then
    // refuses the empty field.
    if (const CGUIBuilder* builder = GetGuiBuilderDatabase().FindByGuiID(project_->GetGuiId()))
        SetText(kProjectGuiBuilder, builder->GetName());
    else
        GetInteraction().ShowMessage({LoadMessage(kBuilderDeleted), "", MessageButtons::Ok, MessageIcon::Warning});

    std::vector<std::string> formats;
    for (int format = 1; format <= kLastFormat; ++format)
        if (format != kSmurfFormat) formats.push_back(GetConverterName(format));
    SetSortedItems(kProjectOutputFormat, std::move(formats));
    // The stored format is shown only if it is one of those offered; otherwise the field stays
    // empty and OnOK refuses it.
    if (OfferedFormat(GetConverterName(project_->GetOutputFormat())))
        SetText(kProjectOutputFormat, GetConverterName(project_->GetOutputFormat()));

    EditList(kProjectLibraries)
        .SetColumns({{LoadMessage(kColumnLibrary), 100}, {LoadMessage(kColumnPath), 303}, {LoadMessage(kColumnDirect), 42}});
    FillLibraryList();
    // The window opens where a user types first; a new library entry asks for the path later.
    SetFocus(kProjectName);
}

void CProjectAdministrationDlg::FillLibraryList() {
    EditorList& list = EditList(kProjectLibraries);
    list.Clear();
    // Entry 0 is the main file and is never listed.
    for (size_t i = 1; i < working_.size(); ++i) {
        CFileKav* file = working_[i];
        const bool direct = IsDirectLibrary(file->GetID());
        // Direct libraries show their path as typed, indirect ones the resolved full path.
        list.AddRow({(file->GetFailed() ? kFailedMark : "") + file->GetName(), direct ? file->GetPath() : file->GetFullPath(),
                     direct ? "Y" : "N"},
                    file);
    }
    // Refilling drops any highlight, so the dialog goes back to a new entry with an empty path
    // field.
    SetEditMode(EditMode::NewEntry);
}

// A new entry can be typed and set but not deleted; a direct library can be retyped, set and
// deleted, with Set as the default button; an indirect library's path is read-only. newEntry_
// tells ApplyLibraryEntry whether the path adds a library or changes the highlighted one.
void CProjectAdministrationDlg::SetEditMode(EditMode mode) {
    const bool editable = mode != EditMode::IndirectLibrary;
    SetReadOnly(kProjectLibraryPath, !editable);
    Enable(kProjectBrowse, editable);
    Enable(kProjectSetLibrary, editable);
    Enable(kProjectDeleteLibrary, mode == EditMode::DirectLibrary);
    SetDefaultButton(mode == EditMode::DirectLibrary ? int{kProjectSetLibrary} : int{kIdOk});
    if (editable) SetFocus(kProjectLibraryPath);
    if (mode == EditMode::NewEntry) {
        SetText(kProjectLibraryPath, "");
        EditList(kProjectLibraries).Highlight(-1);
    }
    newEntry_ = mode == EditMode::NewEntry;
}

void CProjectAdministrationDlg::OnListRowChosen(int list, int row) {
    OnLibraryChosen(List(list).ItemAt<CFileKav>(row));
}

void CProjectAdministrationDlg::OnLibraryChosen(CFileKav* file) {
    // A row without an item goes back to a new entry.
    if (!file) {
        SetEditMode(EditMode::NewEntry);
        return;
    }
    const bool direct = IsDirectLibrary(file->GetID());
    SetText(kProjectLibraryPath, direct ? file->GetPath() : file->GetFullPath());
    SetEditMode(direct ? EditMode::DirectLibrary : EditMode::IndirectLibrary);
}

// A library is direct when the main file's used-id list names it. An empty working list makes
// every library indirect.
bool CProjectAdministrationDlg::IsDirectLibrary(const std::string& id) const {
    return !working_.empty() && working_.front()->UsesFile(id);
}

std::string CProjectAdministrationDlg::ResolveLibraryPath(const std::string& path) const {
    if (VornakMode || HasDrive(path)) return path;
    return ResolveStoredPath(path, project_->GetMainFilePath()).string();
}

// The main file is cloned first, then only the direct libraries, each with its used-id list
// emptied; indirect libraries are not copied. leftOut is removed both as an entry and from the
// main file's used ids, which is how Delete drops a library.
OwningList<CFileKav> CProjectAdministrationDlg::CopyDirectLibraries(const CFileKav* leftOut) const {
    OwningList<CFileKav> copies;
    // With no main file nothing is copied; ApplyLibraryEntry treats the empty list as corrupted.
    if (working_.empty()) return copies;
    CFileKav* mainFile = copies.Add(working_.front()->Clone(kCloneKeepId | kCloneKeepFile));
    if (leftOut) std::erase(mainFile->UsedFileIds(), leftOut->GetID());
    for (size_t i = 1; i < working_.size(); ++i) {
        const CFileKav* file = working_[i];
        if (file == leftOut || !IsDirectLibrary(file->GetID())) continue;
        copies.Add(file->Clone(kCloneKeepId | kCloneKeepFile))->UsedFileIds().clear();
    }
    return copies;
}

// Compares resolved full paths among direct libraries, ignoring case, and skips the highlighted
// entry, so setting a library to its own path is no duplicate, while "LIB\A.xml" clashes with
// "lib\a.XML".
const CFileKav* CProjectAdministrationDlg::FindDuplicate(const std::string& path, const CFileKav* chosen) const {
    const std::string fullPath = ResolveLibraryPath(path);
    return working_.FindIf([&](const CFileKav* file) {
        return file != chosen && IsDirectLibrary(file->GetID()) && EqualsNoCase(file->GetFullPath(), fullPath);
    });
}

bool CProjectAdministrationDlg::RefuseIncludedTwice(const CFileKav& library) {
    SetMessage(kIncludedTwice, library.GetName());
    return RefuseWithText(GetGlobalMessageBuffer(), kCaptionIncludeStructure, kProjectLibraryPath);
}

// Returns 1 when the working list was replaced, -1 when the list is inconsistent, and otherwise
// whatever the refusal gives or 0 after a failed load. atOk is true only from OnOK.
int CProjectAdministrationDlg::ApplyLibraryEntry(bool atOk) {
    const std::string path = GetText(kProjectLibraryPath);
    // An empty path counts as nothing to add only at OK in new-entry mode, where the candidate is
    // still built and loaded; an empty path from Set, or with a library highlighted, is refused.
    const bool nothingToAdd = path.empty() && newEntry_ && atOk;
    if (path.empty() && !nothingToAdd) return Refuse(kEnterValidPath, kCaptionInvalidPath, kProjectLibraryPath);
    std::string vornakId;
    // In Vornak mode the typed text is a library name, looked up in the map for its id; an unknown
    // name is refused.
    if (VornakMode && !nothingToAdd) {
        const std::optional<std::string> id = vornakLibraries_ ? vornakLibraries_->FindLibrary(path) : std::nullopt;
        if (!id) {
            SetMessage(kNoSuchVornakLibrary, path);
            return RefuseWithText(GetGlobalMessageBuffer(), kCaptionInvalidPath, kProjectLibraryPath);
        }
        vornakId = *id;
    }
    const EditorList& rows = List(kProjectLibraries);
    // Because rows are sorted, the highlighted row's item, not its index, is what identifies the
    // entry being edited.
    CFileKav* chosen = newEntry_ ? nullptr : rows.ItemAt<CFileKav>(rows.GetHighlighted());
    const CFileKav* duplicate = nothingToAdd ? nullptr : FindDuplicate(path, chosen);

    // Every change is made on copies, so a refusal or a failed load leaves working_ as it was.
    OwningList<CFileKav> candidate = CopyDirectLibraries(nullptr);
    if (candidate.empty()) {
        ShowFatalError(kLibraryListCorrupted);
        return -1;
    }
    CFileKav* mainFile = candidate.front();
    if (newEntry_ && !nothingToAdd) {
        if (duplicate) return RefuseIncludedTwice(*duplicate);
        auto* library = new CFileKav("", path, ResolveLibraryPath(path), true);
        if (VornakMode) {
            library->SetName(path);
            library->SetID(vornakId);
        }
        candidate.Add(library);
        // Listing the id in the main file's used ids is what makes the new entry a direct library.
        mainFile->UsedFileIds().push_back(library->GetID());
    } else if (!newEntry_) {
        if (!chosen) {
            ShowFatalError(kLibraryListCorrupted);
            return -1;
        }
        // An indirect library is shown, not edited: OK leaves it to loading.
        const bool unchanged = !IsDirectLibrary(chosen->GetID()) || EqualsNoCase(chosen->GetPath(), path);
        // Paths equal apart from case also count as unchanged, so OK with the shown path only
        // reloads the candidate.
        if (!unchanged) {
            if (duplicate) return RefuseIncludedTwice(*chosen);
            CFileKav* copy = candidate.FindIf([&](const CFileKav* file) { return file->GetID() == chosen->GetID(); });
            if (!copy) {
                ShowFatalError(kLibraryListCorrupted);
                return -1;
            }
            copy->SetPath(path);
            copy->SetFullPath(ResolveLibraryPath(path));
            if (VornakMode) {
                copy->SetName(path);
                // The id follows the new name, so the main file's reference is renamed first,
                // while the copy still has its old id to match.
                std::replace(mainFile->UsedFileIds().begin(), mainFile->UsedFileIds().end(), copy->GetID(), vornakId);
                copy->SetID(vornakId);
            }
        }
    }
    // A failed load keeps the old list and puts the focus back on the path field.
    if (!TakeOver(candidate)) {
        SetFocus(kProjectLibraryPath);
        return 0;
    }
    return 1;
}

bool CProjectAdministrationDlg::TakeOver(OwningList<CFileKav>& candidate) {
    // Vornak libraries are not loaded here; any other candidate must load before it becomes the
    // working list.
    if (!VornakMode && !LoadLibraryFiles(candidate)) return false;
    working_ = std::move(candidate);
    FillLibraryList();
    return true;
}

// Lends the candidate's entries to a scratch project for the reader, then takes the pointers back
// so the scratch project frees none of them. On success the list takes every file the scratch
// project ends with, which can include entries the reader added; on failure only such added
// entries are deleted and the list keeps its own.
int CProjectAdministrationDlg::LoadLibraryFiles(OwningList<CFileKav>& list) {
    CApplicationKav scratch;
    for (CFileKav* file : list) scratch.GetFiles().Add(file);
    const bool loaded = GetProjectReader().LoadLibraries(&scratch, false) == kLibrariesValid;
    std::vector<CFileKav*> files = std::move(scratch.GetFiles().Pointers());
    scratch.GetFiles().Pointers().clear();
    if (!loaded) {
        for (CFileKav* file : files)
            if (!list.Contains(file)) delete file;
        return 0;
    }
    list.Pointers() = std::move(files);
    return 1;
}

void CProjectAdministrationDlg::OnDelete() {
    EditorList& rows = EditList(kProjectLibraries);
    // With nothing highlighted, as for a new entry, Delete does nothing.
    if (rows.GetHighlighted() < 0) return;
    if (!AskYesNo(kReallyDelete, kCaptionDeleteItem)) return;
    const CFileKav* library = rows.ItemAt<CFileKav>(rows.GetHighlighted());
    if (!library) {
        ShowFatalError(kLibraryListCorrupted);
        return;
    }
    OwningList<CFileKav> candidate = CopyDirectLibraries(library);
    // The candidate leaves out the highlighted library; a failed load keeps the old list.
    TakeOver(candidate);
}

void CProjectAdministrationDlg::OnBrowse() {
    if (VornakMode) {
        BrowseVornakLibraries();
        return;
    }
    const std::string field = GetText(kProjectLibraryPath);
    // An empty field starts the file dialog in the main file's folder, otherwise at the resolved
    // typed path.
    const std::string start = field.empty() ? std::filesystem::path(project_->GetMainFilePath()).parent_path().string()
                                            : ResolveLibraryPath(field);
    const FileDialogRequest request{FileDialogRequest::Kind::Open, LoadMessage(kTitleSelectLibrary), kLibraryFilter,
                                    start};
    // A cancelled file dialog leaves the field as it was.
    if (const std::optional<std::string> chosen = GetInteraction().AskForPath(request))
        SetText(kProjectLibraryPath, *chosen);
}

void CProjectAdministrationDlg::BrowseVornakLibraries() {
    // What the project included directly when the dialog opened is not offered again.
    const CFileKav* mainFile = project_->GetMainFile();
    std::vector<std::string> names;
    for (const std::string& name : vornakLibraries_ ? vornakLibraries_->LibraryNames() : std::vector<std::string>()) {
        const CFileKav* file = project_->FindFile(name, false);
        // A name is offered when the project has no such file, or has it only as a library the
        // main file does not use directly; the main file itself is left out.
        if (!file || (file != mainFile && !(mainFile && mainFile->UsesFile(file->GetID())))) names.push_back(name);
    }
    if (names.empty()) {
        GetInteraction().ShowMessage({LoadMessage(kAllVornakLibrariesIncluded), "", MessageButtons::Ok, MessageIcon::Warning});
        return;
    }
    CStringSelectDlg selection(Host());
    std::string chosen;
    // Only a confirmed, non-empty choice fills the path field; it still has to be applied with Set
    // or OK.
    if (selection.SelectString(&names, LoadMessage(kTitleLibrarySelection), chosen) == 1 && !chosen.empty())
        SetText(kProjectLibraryPath, chosen);
}

bool CProjectAdministrationDlg::CheckProjectName(const std::string& name) {
    // CheckName reports empty, too long or illegal names with the given messages; only after that
    // does the leading-digit rule run, so "3D" is refused while "D3" passes.
    if (!CheckName(name, {kEnterProjectName, kProjectNameTooLong, kMaxNameLength, kIllegalNameCharacter}))
        return RefuseWithCaption(GetGlobalMessageBuffer(), "", kProjectName);
    if (name.front() >= '0' && name.front() <= '9')
        return RefuseWithCaption(LoadMessage(kNameBeginsWithNumber), "", kProjectName);
    return true;
}

bool CProjectAdministrationDlg::OnOK() {
    const CGUIBuilder* builder = GetGuiBuilderDatabase().FindBuilder(GetText(kProjectGuiBuilder), false);
    // The builder must be a known name: an empty field or a name the database cannot find is
    // refused.
    if (GetText(kProjectGuiBuilder).empty() || !builder)
        return Refuse(kSelectGuiBuilder, kCaptionMissingBuilder, kProjectGuiBuilder);
    const int format = OfferedFormat(GetText(kProjectOutputFormat));
    if (!format) return Refuse(kSelectTestTool, kCaptionMissingTool, kProjectOutputFormat);
    const std::string name = GetText(kProjectName);
    // The name is checked only when it changed, so a project can keep a name these checks would
    // refuse.
    if (name != project_->GetName() && !CheckProjectName(name)) return false;

    // Loading compares the libraries' names with the project's.
    CFileKav* mainFile = working_.empty() ? nullptr : working_.front();
    const std::string previousName = mainFile ? mainFile->GetName() : std::string();
    // The new name goes onto the main file before ApplyLibraryEntry clones it, so the candidate
    // and its loading see the new name.
    if (mainFile) mainFile->SetName(name);
    // A refused entry leaves the working list as it was.
    if (ApplyLibraryEntry(true) != 1) {
        if (mainFile) mainFile->SetName(previousName);
        return false;
    }
    // The project's own fields change only after the libraries were taken over.
    project_->SetName(name);
    project_->SetGuiId(builder->GetGuiID());
    project_->SetOutputFormat(format);
    project_->SetDescription(GetText(kProjectDescription));
    return true;
}
