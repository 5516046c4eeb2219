// Which user code methods a method's C# calls: whole names followed by spaces and "(", in the
// order of their first call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/ranorex/UserMethods.h"

namespace {

std::vector<std::string> Called(const UserMethods& methods, const std::string& caller) {
    std::vector<std::string> names;
    for (const std::string* name : methods.CalledBy(caller)) names.push_back(*name);
    return names;
}

TEST(RanorexUserMethods, ACallIsAWholeNameBeforeSpacesAndAParenthesis) {
    const struct {
        const char* text;
        std::vector<std::string> called;
    } cases[] = {
        {"Go();", {"Go"}},
        {"xGo(); _Go(); Go1(); Go\t(); Go", {}},
        {"a.Go  (1);", {"Go"}},
        {"GoBack(); Go(); GoBack();", {"GoBack", "Go"}},
        {"Go(GoBack(Stop ()));", {"Go", "GoBack", "Stop"}},
        // Names run to the end of their template line: spaces belong to them, and two names
        // that start together are called in the order of the names.
        {"Wait For (x);", {"Wait For", "Wait For "}},
        {"Caller(); Init(); Private();", {}},
        {"(Stop (", {"Stop"}},
    };
    for (const auto& test : cases) {
        UserMethods methods;
        for (const char* name : {"Go", "GoBack", "Stop", "Init", "Private", "Wait For", "Wait For "})
            methods.Set(name, "\t\tvoid " + std::string(name) + "() {}\n");
        methods.Set("Caller", test.text);
        EXPECT_EQ(Called(methods, "Caller"), test.called) << test.text;
    }
}

TEST(RanorexUserMethods, MethodsAddedOrChangedLaterAreFollowed) {
    UserMethods methods;
    methods.Set("First", "Later(); Second();");
    methods.Set("Second", "First();");
    EXPECT_EQ(Called(methods, "First"), std::vector<std::string>{"Second"});
    methods.Set("Later", "");
    EXPECT_EQ(Called(methods, "First"), (std::vector<std::string>{"Later", "Second"}));
    methods.Set("First", "Second();");
    EXPECT_EQ(Called(methods, "First"), std::vector<std::string>{"Second"});
    EXPECT_EQ(methods.TextOf("First"), "Second();");
    EXPECT_EQ(Called(methods, "Unknown"), std::vector<std::string>{});
    EXPECT_EQ(methods.TextOf("Unknown"), "");
    methods.Clear();
    methods.Set("First", "Second();");
    EXPECT_EQ(Called(methods, "First"), std::vector<std::string>{});
}

}  // namespace
