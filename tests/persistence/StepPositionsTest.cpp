// The per-task table of step positions that successor identifiers are looked up in.
#include <gtest/gtest.h>

#include <string>

#include "model/TaskStep.h"
#include "persistence/StepPositions.h"

namespace {

void AddStep(OwningList<CTaskStep>& steps, const std::string& id) {
    auto* step = steps.Add(new CTaskStep("S", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "0", 1));
    step->SetId(id);
}

// Enough steps for the probes to wrap around the table, each identifier given three times (the
// empty one twice); a smaller task filled after it finds nothing of the larger one.
TEST(StepPositionsTest, FindsTheFirstStepOfEachIdentifierOfTheTaskLastFilled) {
    OwningList<CTaskStep> large;
    for (int i = 0; i < 3000; ++i) AddStep(large, "s" + std::to_string(i % 1000));
    AddStep(large, "");
    AddStep(large, "");
    StepPositions positions;
    EXPECT_EQ(positions.Find("s0"), StepPositions::kNowhere);
    positions.Fill(large);
    for (std::size_t k = 0; k < 1000; ++k) ASSERT_EQ(positions.Find("s" + std::to_string(k)), k);
    EXPECT_EQ(positions.Find(""), 3000u);
    EXPECT_EQ(positions.Find("s1000"), StepPositions::kNowhere);

    OwningList<CTaskStep> small;
    AddStep(small, "t1");
    AddStep(small, "t1");
    positions.Fill(small);
    EXPECT_EQ(positions.Find("t1"), 0u);
    EXPECT_EQ(positions.Find("t2"), StepPositions::kNowhere);
    EXPECT_EQ(positions.Find(""), StepPositions::kNowhere);
}

}  // namespace
