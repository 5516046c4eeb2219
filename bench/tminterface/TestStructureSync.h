#pragma once
// A project in VORNAK mode for the test structure's synchronisation: a release folder of numbered
// folders "Folder<f>" (identifier "f<f>"), each holding its use case "Case<f>", side by side or
// nested (each inside the one before), and the interface whose received structure lists every so
// many of those folders again under the release (none: 0).
#include <optional>
#include <string>

#include "model/ApplicationKav.h"
#include "tests/tminterface/HostDouble.h"
#include "tminterface/VornakIF.h"

inline CTaskKav* AddStructureTask(CApplicationKav& project, const std::string& name, const std::string& id, int type,
                                  CTaskKav* parent) {
    CTaskKav* task = project.GetTasks().Add(new CTaskKav(name, type));
    task->SetID(id);
    task->SetFile(project.GetMainFile());
    task->SetFileId(project.GetMainFile()->GetID());
    if (parent) parent->AddChild(task);
    return task;
}

struct TestStructureSync {
    HostDouble host;
    VornakPostQueue posts;
    std::optional<CVornakIF> vornak;

    TestStructureSync(int folders, int receivedEvery, bool nested = false) {
        VornakMode = true;
        CApplicationKav& project = host.Project();
        project.GetMainFile()->SetID("M");
        CTaskKav* root = AddStructureTask(project, "Project Release", "root", kTaskFolder, nullptr);
        project.SetRootTask(root);
        CTaskKav* release = AddStructureTask(project, "Release", "R1", kTaskFolder, root);
        release->SetQuVornakTask(1);
        vornak.emplace(posts, VornakSocketOptions{}, &host);
        CApplicationKav& own = vornak->OwnProject();
        AddStructureTask(own, "Release", "R1", kTaskFolder, nullptr);
        CTaskKav* parent = release;
        for (int f = 0; f < folders; ++f) {
            const std::string n = std::to_string(f);
            CTaskKav* folder = AddStructureTask(project, "Folder" + n, "f" + n, kTaskFolder, parent);
            folder->SetQuVornakTask(1);
            AddStructureTask(project, "Case" + n, "c" + n, kTaskPlain, folder)->SetQuVornakTask(1);
            if (receivedEvery > 0 && f % receivedEvery == 0)
                AddStructureTask(own, "Folder" + n, "f" + n, kTaskFolder, nullptr)->SetParentId(parent->GetID());
            if (nested) parent = folder;
        }
    }
};
