/*
 * Builds a repository fixture whose project holds only a main file with the id p1 and a project
 * task, with no library file, then imports UFT repositories into it, saves it to the scratch
 * folder and loads it again. Save and Load point CurrentApplication at the project they act on,
 * and the destructor sets it back to null.
 */
#pragma once
// Repository imports into a project that is saved and loaded again: a project of its main file
// alone, as a file on disk holds it.
#include <string>

#include "conversion/uft/QTP.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/Progress.h"
#include "tests/import/RepositoryFixture.h"

class SavedProjectTest : public RepositoryTest {
protected:
    SavedProjectTest() {
        project.Main()->UsedFileIds().clear();
        project.Main()->SetID("p1");
        app.SetId("p1");
        project.AddTask("Project Proj", nullptr, kTaskFolder)->SetFileId("p1");
        app.GetFiles().Delete(project.Lib());
        progress_.Log().SetLineListener(nullptr);
    }
    ~SavedProjectTest() override { CurrentApplication = nullptr; }

    int ImportUft(const std::string& path) {
        CQTP converter(0, &progress_);
        return converter.ImportRepository(path);
    }

    std::string Save(CApplicationKav& project, const std::string& name) {
        CurrentApplication = &project;
        const std::string path = (folder.Path() / name).string();
        std::string unused;
        // SaveProject must return 1; on any other result the global message buffer is printed with
        // the failure, and the path is returned either way.
        EXPECT_EQ(CXMLDataManager().SaveProject(true, path, project, unused), 1) << GetGlobalMessageBuffer();
        return path;
    }

    int Load(const std::string& path, CApplicationKav& into) {
        CurrentApplication = &into;
        return CXMLDataManager().LoadProject(path, nullptr);
    }

    Progress progress_;
};
