// Whether one project file includes another, through a chain of included files far longer than a
// walk with a call per file survives on a small stack.
#include <gtest/gtest.h>

#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

using DeepFileInclusion = ProjectTest;

// Each file looks up the files it uses in the project's list, so a chain costs the square of its
// length: shorter than other deep chains, and still far past the small stack.
constexpr int kIncludedFiles = 4000;

TEST_F(DeepFileInclusion, ALongChainOfIncludedFilesIsFollowedToItsEnd) {
    const FileChain chain = AddFileChain(project, kIncludedFiles);
    RunOnSmallStack([&] {
        EXPECT_TRUE(app.IsFileIncluded(chain.deepest, chain.top));
        EXPECT_FALSE(app.IsFileIncluded(chain.top, chain.deepest));
    });
}

TEST_F(DeepFileInclusion, TheSearchOrderAndItsEndsStayAsTheyWere) {
    // A uses B then C; B uses D; C uses E. A missing file ends the search of the file that names
    // it, not of the files above; a file met once is not searched again.
    const auto add = [&](const std::string& name) {
        CFileKav* file = app.GetFiles().Add(new CFileKav(name, name + ".xml", "/projects/" + name + ".xml"));
        file->SetID(name + "Id");
        return file;
    };
    CFileKav* a = add("A");
    CFileKav* b = add("B");
    CFileKav* c = add("C");
    CFileKav* d = add("D");
    CFileKav* e = add("E");
    a->UsedFileIds() = {b->GetID(), c->GetID()};
    b->UsedFileIds() = {d->GetID()};
    c->UsedFileIds() = {e->GetID()};
    EXPECT_TRUE(app.IsFileIncluded(d, a));
    EXPECT_TRUE(app.IsFileIncluded(e, a));
    EXPECT_FALSE(app.IsFileIncluded(a, b));

    CFileKav* f = add("F");
    f->UsedFileIds() = {d->GetID()};
    b->UsedFileIds() = {"missing", f->GetID()};
    EXPECT_FALSE(app.IsFileIncluded(d, a));  // D only behind the missing file
    EXPECT_TRUE(app.IsFileIncluded(f, a));   // named by B itself
    EXPECT_TRUE(app.IsFileIncluded(e, a));   // C still searched after B

    b->UsedFileIds() = {c->GetID()};
    c->UsedFileIds() = {e->GetID(), b->GetID()};  // B and C use each other
    EXPECT_TRUE(app.IsFileIncluded(e, a));
    EXPECT_FALSE(app.IsFileIncluded(d, a));
}
