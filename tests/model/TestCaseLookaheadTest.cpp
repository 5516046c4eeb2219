/*
 * Checks that iterating a TestCaseLookahead over a list of test cases yields every pointer once
 * and in list order, whatever the test cases hold. MixedTestCases builds the inputs with varied
 * contents. The test owns them through unique_ptr and hands the lookahead only raw pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/AttributeKav.h"
#include "model/TestCase.h"
#include "model/TestCaseLookahead.h"
#include "model/TestStep.h"
#include "model/TestStepBBInfo.h"

namespace {

// Test cases of every shape the lookahead walks: without steps, steps without block records or
// parameters, records with parameters, texts long enough to live outside their objects.
std::vector<std::unique_ptr<CTestCase>> MixedTestCases(int count) {
    const std::string longText(200, 'x');
    std::vector<std::unique_ptr<CTestCase>> testCases;
    for (int number = 1; number <= count; ++number) {
        auto testCase = std::make_unique<CTestCase>(number, kTestCaseGraphCoverage, nullptr, nullptr, nullptr, 0);
        // number % 4 gives 0 to 3 steps: test cases 4 and 8 have none, and test case 3 has three.
        for (int s = 0; s < number % 4; ++s) {
            auto* step = testCase->GetSteps().Add(new CTestStep("s", longText, longText, "", "", "", nullptr, nullptr,
                                                                0, 2, "0", nullptr, nullptr, nullptr, ""));
            if (s % 2) step->GetAttributes().Add(new CAttributeKav("Field", 4, longText));
            // Step s gets s block records, and each record after the first gets one parameter; for
            // example, step 2 has two records, the second with a parameter.
            for (int r = 0; r < s; ++r) {
                auto* record = step->GetBBInfos().Add(
                    new CTestStepBBInfo("BB", "dapi", "", "", longText, "", "", r + 1, "Order/BB"));
                if (r) record->GetAttributes().Add(new CAttributeKav("P", 1, "v"));
            }
        }
        testCases.push_back(std::move(testCase));
    }
    return testCases;
}

}  // namespace

TEST(TestCaseLookahead, VisitsEveryTestCaseOnceInOrderWhateverItHolds) {
    // Count 0 checks that an empty list yields nothing.
    for (const int count : {0, 1, 2, 7, 8, 30}) {
        const auto owned = MixedTestCases(count);
        std::vector<CTestCase*> testCases;
        for (const auto& testCase : owned) testCases.push_back(testCase.get());

        std::vector<CTestCase*> visited;
        for (CTestCase* testCase : TestCaseLookahead(testCases)) visited.push_back(testCase);
        EXPECT_EQ(visited, testCases) << count << " test cases";
    }
}
