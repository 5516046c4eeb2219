/*
 * Prefetches the test cases ahead of a forward walk, seven stages deep, without writing anything.
 * Before(index) runs when iteration begins and on each increment. It gives the test case s places
 * ahead stage s, so as a test case moves toward the front it passes from stage 7 (the object
 * itself) down to stage 1 (the parameters of its block records). Each stage dereferences only
 * pointers that the next-higher stage brought in one test case earlier.
 */
#include "model/TestCaseLookahead.h"

#include <string>

#include "model/AttributeKav.h"
#include "model/TestCase.h"
#include "model/TestStep.h"
#include "model/TestStepBBInfo.h"
#include "platform/PrefetchLines.h"

namespace {

// This equals the deepest case label in FetchStage; Before runs stages 1 to kStages.
constexpr int kStages = 7;

// Into the second-level cache: seven test cases in flight would crowd the first.
void Fetch(const void* start, std::size_t bytes) { PrefetchLines<2>(start, bytes); }

template <typename T>
void FetchObject(const T* object) {
    Fetch(object, sizeof(T));
}

// Fetches only the array of element pointers, which the next stage down then follows to the
// objects.
template <typename T>
void FetchStorage(const OwningList<T>& list) {
    if (!list.empty()) Fetch(&*list.begin(), list.size() * sizeof(T*));
}

void FetchText(const std::string& text) { Fetch(text.data(), text.size()); }

void FetchTexts(const CAttributeKav& attribute) {
    FetchText(attribute.GetName());
    FetchText(attribute.GetValue());
}

void FetchTexts(const CTestStep& step) {
    for (const std::string* text : {&step.GetId(), &step.GetNameRef(), &step.GetEventRef(), &step.GetCommandsRef(),
                                    &step.GetDescriptionRef(), &step.GetInputRef(), &step.GetExpectedResultRef(),
                                    &step.GetResultValueRef()})
        FetchText(*text);
}

void FetchTexts(const CTestStepBBInfo& record) {
    for (const std::string* text : {&record.GetName(), &record.GetDapiId(), &record.GetPrecondition(),
                                    &record.GetPostcondition(), &record.GetHierarchy()})
        FetchText(*text);
}

// The stages, the farthest first: what stage n fetches, stage n - 1 reads a test case later.
void FetchStage(const CTestCase& testCase, int stage) {
    const OwningList<CTestStep>& steps = testCase.GetSteps();
    switch (stage) {
        case 7: FetchObject(&testCase); return;
        case 6: FetchStorage(steps); return;
        case 5:
            for (const CTestStep* step : steps) FetchObject(step);
            return;
        case 4:
            for (const CTestStep* step : steps) {
                FetchTexts(*step);
                FetchStorage(step->GetAttributes());
                FetchStorage(step->GetBBInfos());
            }
            return;
        case 3:
            for (const CTestStep* step : steps) {
                for (const CAttributeKav* attribute : step->GetAttributes()) FetchObject(attribute);
                for (const CTestStepBBInfo* record : step->GetBBInfos()) FetchObject(record);
            }
            return;
        case 2:
            for (const CTestStep* step : steps) {
                for (const CAttributeKav* attribute : step->GetAttributes()) FetchTexts(*attribute);
                for (const CTestStepBBInfo* record : step->GetBBInfos()) {
                    FetchTexts(*record);
                    FetchStorage(record->GetAttributes());
                }
            }
            return;
        case 1:
            for (const CTestStep* step : steps)
                for (const CTestStepBBInfo* record : step->GetBBInfos())
                    for (const CAttributeKav* parameter : record->GetAttributes()) FetchObject(parameter);
            return;
    }
}

}  // namespace

// Worked through: at index 10, test case 11 gets stage 1 and so on up to test case 17, which gets
// stage 7. Stages whose test case would lie past the end are skipped. With 12 test cases, index 10
// runs only stage 1, on test case 11. The increment onto end() fetches nothing.
void TestCaseLookahead::Before(std::size_t index) const {
    for (int stage = 1; stage <= kStages; ++stage)
        if (index + static_cast<std::size_t>(stage) < testCases_.size())
            FetchStage(*testCases_[index + static_cast<std::size_t>(stage)], stage);
}
