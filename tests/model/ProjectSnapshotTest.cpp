// Undo snapshots in parts, one per project file: every list comes back in its order whatever
// files its objects alternate between, and a part is shared into a later snapshot only where it
// holds as many objects of each list as the file then has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ProjectSnapshot.h"
#include "model/WindowKav.h"
#include "tests/support/ProjectBuilder.h"

namespace {

constexpr std::size_t kMainGroup = 0;
constexpr std::size_t kLibraryGroup = 1;

// Every object of the project by name with the file its text names, list by list, in order.
std::vector<std::string> Listed(CApplicationKav& project) {
    std::vector<std::string> listed;
    auto add = [&](const std::string& name, const CKavroObj& object) {
        listed.push_back(name + "@" + object.GetFileId());
    };
    for (const CWindowKav* window : project.GetWindowList().Snapshot()) add(window->GetName(), *window);
    for (const CTaskKav* task : project.GetTasks()) add(task->GetName(), *task);
    for (const CRequirement* requirement : project.GetRequirements()) add(requirement->GetID(), *requirement);
    for (const CAttributeKav* attribute : project.GetAttributes()) add(attribute->GetName(), *attribute);
    for (const CDataSet* dataSet : project.GetDataSets()) add(dataSet->GetName(), *dataSet);
    for (const CConditionKav* condition : project.GetMetaConditions()) add(condition->GetId(), *condition);
    return listed;
}

std::unique_ptr<ProjectSnapshot> TakeAll(CApplicationKav& project) { return SnapshotDraft(project).Finish(); }

class ProjectSnapshotTest : public ProjectTest {
protected:
    void SetUp() override {
        CFileKav* lib = project.Lib();
        project.AddTask("T1");
        project.AddTask("T2", nullptr, kTaskPlain, lib);
        project.AddTask("T3", nullptr, kTaskPlain, lib);
        project.AddTask("T4");
        project.AddWindow("W1", nullptr, kWndMain, lib);
        project.AddWindow("W2");
        project.AddRequirement("R1", nullptr, lib);
        project.AddRequirement("R2");
        project.AddAttribute("A1");
        project.AddAttribute("A2", lib);
        project.AddDataSet("D1", lib);
        project.AddMetaCondition("C1", "TRUE", lib);
        project.AddMetaCondition("C2", "FALSE");
        // An object that belongs to no file, as a library's object after the library was removed.
        CTaskKav* orphan = project.AddTask("T5");
        orphan->SetFile(nullptr);
        orphan->SetFileId({});
    }
};

}  // namespace

TEST_F(ProjectSnapshotTest, EveryListComesBackInItsOrderWhateverFilesItsObjectsAlternateBetween) {
    const std::unique_ptr<ProjectSnapshot> snapshot = TakeAll(app);
    const std::unique_ptr<CApplicationKav> assembled = snapshot->Assemble();
    EXPECT_EQ(Listed(*assembled), Listed(app));
    ASSERT_EQ(assembled->GetFiles().size(), 2u);
    EXPECT_EQ(assembled->GetFiles()[1]->GetID(), project.Lib()->GetID());
    // A copy of the copy: the parts stay as they were.
    EXPECT_EQ(Listed(*snapshot->Assemble()), Listed(app));
}

TEST_F(ProjectSnapshotTest, APartIsSharedOnlyWhereItHoldsWhatTheFileHolds) {
    const std::unique_ptr<ProjectSnapshot> first = TakeAll(app);
    const SharedFilePart library = first->PartOf(project.Lib()->GetID());
    ASSERT_NE(library, nullptr);

    project.AddTask("T6");
    SnapshotDraft unchanged(app);
    ASSERT_EQ(unchanged.GroupCount(), 3u);
    EXPECT_EQ(unchanged.FileOf(kLibraryGroup), project.Lib());
    EXPECT_EQ(unchanged.FileOf(2), nullptr);
    EXPECT_FALSE(unchanged.Share(kMainGroup, first->PartOf(project.Main()->GetID())));
    EXPECT_TRUE(unchanged.Share(kLibraryGroup, library));
    const std::unique_ptr<ProjectSnapshot> second = unchanged.Finish();
    EXPECT_EQ(second->PartOf(project.Lib()->GetID()), library);
    EXPECT_EQ(Listed(*second->Assemble()), Listed(app));

    project.AddRequirement("R3", nullptr, project.Lib());
    SnapshotDraft grown(app);
    EXPECT_FALSE(grown.Share(kLibraryGroup, library));
    grown.Copy(kLibraryGroup, "fingerprint");
    const std::unique_ptr<ProjectSnapshot> third = grown.Finish();
    EXPECT_NE(third->PartOf(project.Lib()->GetID()), library);
    EXPECT_EQ(third->PartOf(project.Lib()->GetID())->Fingerprint(), "fingerprint");
    EXPECT_EQ(Listed(*third->Assemble()), Listed(app));
}
