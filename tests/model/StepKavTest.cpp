/*
 * Tests the step model through the ProjectTest fixture, which supplies project, app and MakeStep.
 * The tests cover fresh ids, what Clear resets and keeps, and what CopyFieldsFrom takes and
 * leaves. They show step fields following their definitions by id, and IsEqual comparing live
 * window references against read id texts. They also check that lists made on demand and emptied
 * behave as absent, and that seldom-set fields keep their usual values beside one another. The
 * last tests check text references and event line breaks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/CloneFlags.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

using StepKav = ProjectTest;

TEST_F(StepKav, ANewStepHasAFreshIdAndNoWindowIdTexts) {
    std::unique_ptr<CTaskStep> a(MakeStep("a")), b(MakeStep("b"));
    // A fresh id is 12 characters long and differs between two steps made one after the other.
    EXPECT_EQ(a->GetId().size(), 12u);
    EXPECT_NE(a->GetId(), b->GetId());
    EXPECT_EQ(a->GetStartWndId(), "");
    EXPECT_EQ(a->GetDestWndId(), "");
    EXPECT_EQ(a->GetStepType(), kStepTask);
    EXPECT_EQ(a->GetLoopCount(), "1");
}

TEST_F(StepKav, ClearEmptiesEverythingButIdentity) {
    CWindowKav* window = project.AddWindow("Main");
    // The later checks show which positional arguments are which: "n" is the name, "c" the
    // commands, "i" the input, "v" the result value, 50 the delay and 4 the criticality.
    CTransitionKav step("n", "e", "c", "d", "i", "r", window, window, 50, nullptr, 4, "v", 1);
    step.SetStartWndId("W1");
    step.GetConditions().Add(new CConditionKav("C", "1"));
    step.GetAttributes().Add(new CAttributeKav("F", 4, "x"));
    const std::string id = step.GetId();
    step.Clear();
    EXPECT_EQ(step.GetName() + step.GetEvent() + step.GetCommands() + step.GetDescription() + step.GetInput() +
                  step.GetExpectedResult(),
              "");
    // Clear puts back a new step's values (result "0", delay 0, criticality 2) but keeps the id
    // read before it.
    EXPECT_EQ(step.GetResultValue(), "0") << "as a new step's";
    EXPECT_EQ(step.GetStartWindow(), nullptr);
    EXPECT_EQ(step.GetDestWindow(), nullptr);
    EXPECT_EQ(step.GetDelay(), 0);
    EXPECT_EQ(step.GetCriticality(), 2);
    EXPECT_TRUE(step.GetConditions().empty());
    EXPECT_TRUE(step.GetAttributes().empty());
    EXPECT_EQ(step.GetId(), id);
    // Without a window the text names none.
    EXPECT_EQ(step.GetStartWndId(), "");
}

TEST_F(StepKav, CopyFieldsLeavesListsAndIdentity) {
    CWindowKav* window = project.AddWindow("Main");
    CTransitionKav source("n", "e", "c", "d", "i", "r", window, nullptr, 50, nullptr, 4, "v", 0);
    source.GetConditions().Add(new CConditionKav("C", "1"));
    std::unique_ptr<CTaskStep> step(MakeStep("old"));
    const std::string id = step->GetId();
    // A null source leaves the step as it was.
    step->CopyFieldsFrom(nullptr);
    EXPECT_EQ(step->GetName(), "old");
    step->CopyFieldsFrom(&source);
    EXPECT_EQ(step->GetName(), "n");
    EXPECT_EQ(step->GetStartWindow(), window);
    EXPECT_EQ(step->GetCriticality(), 4);
    EXPECT_EQ(step->GetResultValue(), "v");
    // Conditions are not copied and the id stays, so only plain fields come across.
    EXPECT_TRUE(step->GetConditions().empty());
    EXPECT_EQ(step->GetId(), id);
}

TEST_F(StepKav, StepFieldsFollowTheirDefinitionsByUniqueId) {
    auto& definitions = app.GetStepFields();
    CAttributeKav* fieldA = definitions.Add(new CAttributeKav("A", 4, "a"));
    CAttributeKav* fieldB = definitions.Add(new CAttributeKav("B", 4, "x"));
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    step->UpdateStepFields(definitions);
    step->FindAttribute("a", false)->SetValue("1");
    step->FindAttribute(fieldB->GetId(), true)->SetValue("2");

    // Field B is renamed, A deleted and C added. The update must keep B's typed "2" under the new
    // name, because it matches by id, drop A, and append C with its default "y", leaving two
    // attributes.
    fieldB->SetName("Renamed");
    definitions.Delete(fieldA);
    definitions.Add(new CAttributeKav("C", 4, "y"));
    step->UpdateStepFields(definitions);
    ASSERT_EQ(step->GetAttributes().size(), 2u);
    EXPECT_EQ(step->GetAttributes()[0]->GetName(), "Renamed");
    EXPECT_EQ(step->GetAttributes()[0]->GetValue(), "2");
    EXPECT_EQ(step->GetAttributes()[0]->GetId(), fieldB->GetId());
    EXPECT_EQ(step->GetAttributes()[1]->GetName(), "C");
    EXPECT_EQ(step->GetAttributes()[1]->GetValue(), "y");
}

TEST_F(StepKav, ACopyThatKeepsIdentifiersKeepsItsStepFieldValues) {
    auto& definitions = app.GetStepFields();
    definitions.Add(new CAttributeKav("A", 4, "default"));
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    step->UpdateStepFields(definitions);
    step->GetAttributes()[0]->SetValue("typed");
    // Keeping ids in the clone lets the later update match the attribute by id and keep "typed"
    // rather than resetting it to "default".
    std::unique_ptr<CTaskStep> copy(step->Clone(kCloneKeepId));
    copy->UpdateStepFields(definitions);
    EXPECT_EQ(copy->GetAttributes()[0]->GetValue(), "typed");
}

TEST_F(StepKav, ASubTaskCallKeepsItsParameters) {
    CTaskKav* called = project.AddTask("Called");
    app.GetStepFields().Add(new CAttributeKav("A", 4, "a"));
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    step->SetSubTask(called);
    step->GetAttributes().Add(new CAttributeKav("P", 4, "v"));
    // A step with a sub task keeps its own attribute list: the update with the step-field
    // definition "A" leaves only "P".
    step->UpdateStepFields(app.GetStepFields());
    ASSERT_EQ(step->GetAttributes().size(), 1u);
    EXPECT_EQ(step->GetAttributes()[0]->GetName(), "P");
}

TEST_F(StepKav, EqualityComparesReferencesWithReadIdTexts) {
    CWindowKav* window = project.AddWindow("Main");
    auto make = [&](CWindowKav* start) {
        return std::make_unique<CTransitionKav>("n", "e", "", "", "", "", start, nullptr, 0, nullptr, 2, "", 0);
    };
    auto live = make(window), read = make(nullptr), plain = make(nullptr);
    EXPECT_FALSE(live->IsEqual(read.get()));  // the read step names no start window
    EXPECT_TRUE(read->IsEqual(live.get()));   // not symmetric: neither has a window nor a text
    // Once the read step's start id text is the window's internal id, the live step compares equal
    // to it.
    read->SetStartWndId(window->GetInternalID());
    EXPECT_TRUE(live->IsEqual(read.get()));
    EXPECT_TRUE(plain->IsEqual(make(nullptr).get()));

    struct Change {
        const char* what;
        std::function<void(CStepKav&)> apply;
    };
    // Each change alone must break equality with plain; "name case" shows names compared with
    // case, "n" against "N".
    const Change changes[] = {
        {"name case", [](CStepKav& s) { s.SetName("N"); }},
        {"commands", [](CStepKav& s) { s.SetCommands("x"); }},
        {"delay", [](CStepKav& s) { s.SetDelay(1); }},
        {"result value", [](CStepKav& s) { s.SetResultValue("x"); }},
        {"condition text", [](CStepKav& s) { s.GetConditions().Add(new CConditionKav("C", "1")); }},
        {"action", [](CStepKav& s) { s.GetActions().Add(new CActionKav(1)); }},
        {"attribute", [](CStepKav& s) { s.GetAttributes().Add(new CAttributeKav("F", 4, "")); }},
    };
    for (const Change& change : changes) {
        auto changed = make(nullptr);
        change.apply(*changed);
        EXPECT_FALSE(plain->IsEqual(changed.get())) << change.what;
    }
}

// A step's lists are made when first asked for to change: one asked for and left empty, or
// emptied again, reads, compares and copies as a step that never had them.
TEST_F(StepKav, ListsAskedForOrEmptiedReadAsNone) {
    auto make = [] {
        return std::make_unique<CTransitionKav>("n", "e", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0);
    };
    struct Road {
        const char* name;
        std::function<void(CStepKav&)> apply;
    };
    const Road roads[] = {
        {"never asked", [](CStepKav&) {}},
        {"asked for", [](CStepKav& s) { s.GetConditions(); }},
        {"filled and emptied",
         [](CStepKav& s) {
             s.GetConditions().Add(new CConditionKav("C", "1"));
             s.GetActions().Add(new CActionKav(1));
             s.GetAttributes().Add(new CAttributeKav("F", 4, ""));
             s.GetConditions().DeleteAll();
             s.GetActions().DeleteAll();
             s.GetAttributes().DeleteAll();
         }},
        {"given no fields", [](CStepKav& s) { s.SetAttributes(OwningList<CAttributeKav>()); }},
        {"cleared", [](CStepKav& s) {
             s.GetActions().Add(new CActionKav(1));
             s.Clear();
             s.SetName("n");
             s.SetEvent("e");
         }},
    };
    const auto plain = make();
    for (const Road& road : roads) {
        auto step = make();
        road.apply(*step);
        // read is a const view, so the same step is checked through the const getters while the
        // lists were made through the non-const ones.
        const CStepKav& read = *step;
        EXPECT_TRUE(read.GetConditions().empty() && read.GetActions().empty() && read.GetAttributes().empty())
            << road.name;
        EXPECT_TRUE(step->IsEqual(plain.get())) << road.name;
        EXPECT_TRUE(plain->IsEqual(step.get())) << road.name;
        // The clone must also compare equal to plain, so empty lists copy as none.
        std::unique_ptr<CTransitionKav> copy(step->Clone(kCloneKeepId));
        EXPECT_TRUE(copy->IsEqual(plain.get())) << road.name;
        // What goes in by either road is seen by the other.
        step->GetConditions().Add(new CConditionKav("C", "1"));
        ASSERT_EQ(read.GetConditions().size(), 1u) << road.name;
        EXPECT_FALSE(plain->IsEqual(step.get())) << road.name;
    }
}

TEST_F(StepKav, ACopysListsAreItsOwn) {
    auto source = std::make_unique<CTransitionKav>("n", "e", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 0);
    source->GetConditions().Add(new CConditionKav("C", "1"));
    source->GetActions().Add(new CActionKav(1));
    source->GetAttributes().Add(new CAttributeKav("F", 4, "v"));
    std::unique_ptr<CTransitionKav> copy(source->Clone(kCloneKeepId));
    source->Clear();
    source.reset();
    ASSERT_EQ(copy->GetConditions().size(), 1u);
    EXPECT_EQ(copy->GetConditions()[0]->GetText(), "1");
    EXPECT_EQ(copy->GetActions().size(), 1u);
    ASSERT_EQ(copy->GetAttributes().size(), 1u);
    EXPECT_EQ(copy->GetAttributes()[0]->GetValue(), "v");
}

// The texts, numbers and drawing position that most steps leave at their usual values share
// one part: each reads back alone, and the others keep their usual values beside it.
TEST_F(StepKav, EachSeldomSetFieldReadsBackBesideTheOthersUsualValues) {
    struct Fields {
        std::string commands, input, resultValue;
        int delay, criticality, x, y, row, column;
        bool operator==(const Fields&) const = default;
    };
    auto read = [](const CStepKav& s) {
        return Fields{s.GetCommands(), s.GetInput(), s.GetResultValue(), s.GetDelay(), s.GetCriticality(),
                      s.GetX(),        s.GetY(),     s.GetRow(),         s.GetColumn()};
    };
    // These match make's arguments: result "0", criticality 2, and zero for the rest.
    const Fields usual{"", "", "0", 0, 2, 0, 0, 0, 0};
    struct Change {
        const char* what;
        std::function<void(CStepKav&, Fields&)> apply;
    };
    const Change changes[] = {
        {"commands", [](CStepKav& s, Fields& f) { s.SetCommands(f.commands = "c"); }},
        {"input", [](CStepKav& s, Fields& f) { s.SetInput(f.input = "i"); }},
        {"result value", [](CStepKav& s, Fields& f) { s.SetResultValue(f.resultValue = ""); }},
        {"delay", [](CStepKav& s, Fields& f) { s.SetDelay(f.delay = -5); }},
        {"criticality", [](CStepKav& s, Fields& f) { s.SetCriticality(f.criticality = 0); }},
        {"x", [](CStepKav& s, Fields& f) { s.SetX(f.x = 7); }},
        {"y", [](CStepKav& s, Fields& f) { s.SetY(f.y = 8); }},
        {"row", [](CStepKav& s, Fields& f) { s.SetRow(f.row = 9); }},
        {"column", [](CStepKav& s, Fields& f) { s.SetColumn(f.column = 10); }},
    };
    // As a step is read from a project file that gives none of them.
    auto make = [] {
        return std::make_unique<CTaskStep>("s", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "0", 0);
    };
    const auto fresh = make();
    EXPECT_EQ(read(*fresh), usual);
    for (const Change& change : changes) {
        auto step = make();
        Fields expected = usual;
        change.apply(*step, expected);
        EXPECT_EQ(read(*step), expected) << change.what;
        std::unique_ptr<CTaskStep> copy(step->Clone(0));
        EXPECT_EQ(read(*copy), expected) << change.what;
        // A step given the usual values by its setters reads as one never given any.
        auto back = make();
        Fields unused = usual;
        change.apply(*back, unused);
        // CopyFieldsFrom restores texts and numbers but not the drawing position, so x, y, row and
        // column are zeroed by hand.
        back->CopyFieldsFrom(fresh.get());
        back->SetX(0);
        back->SetY(0);
        back->SetRow(0);
        back->SetColumn(0);
        EXPECT_EQ(read(*back), usual) << change.what;
        EXPECT_TRUE(back->IsEqual(fresh.get())) << change.what;
    }
}

// Copying a step's fields takes its texts and numbers, not its place in a view.
TEST_F(StepKav, CopiedFieldsLeaveTheDrawingPosition) {
    // The source sets X to 1 and row to 2 and the step sets Y to 3; after the copy, X and row stay
    // 0 and Y stays 3, so no position field moves.
    CTransitionKav source("n", "e", "c", "d", "i", "r", nullptr, nullptr, 50, nullptr, 4, "v", 0);
    source.SetX(1);
    source.SetRow(2);
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    step->SetY(3);
    step->CopyFieldsFrom(&source);
    EXPECT_EQ(step->GetCommands() + step->GetInput() + step->GetResultValue(), "civ");
    EXPECT_EQ(step->GetDelay(), 50);
    EXPECT_EQ(step->GetX(), 0);
    EXPECT_EQ(step->GetY(), 3);
    EXPECT_EQ(step->GetRow(), 0);
}

// A text read by reference follows the step's changes and stays valid through them, Clear too.
TEST_F(StepKav, ATextReadByReferenceStaysValidWhileTheStepChanges) {
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    step->SetCommands("first");
    // The reference is taken once and must follow each later change, including Clear emptying it.
    const std::string& commands = step->GetCommandsRef();
    step->SetX(4);
    step->SetInput("i");
    step->SetResultValue("r");
    step->SetCommands("second");
    EXPECT_EQ(commands, "second");
    step->Clear();
    EXPECT_EQ(commands, "");
    EXPECT_EQ(step->GetResultValueRef(), "0") << "the usual one, as a new step's";
    // Clear leaves the drawing position, so X is still 4.
    EXPECT_EQ(step->GetX(), 4);
}

// A line break leaves the event whole, a CR LF pair as much as a line feed or a CR alone.
TEST_F(StepKav, EventWithoutLineFeeds) {
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    // The event holds "\n", "\r\n" and "\r" inside and a trailing "\r\n"; all are removed, leaving
    // Input("abcd").
    step->SetEvent("Input(\"a\nb\r\nc\rd\")\r\n");
    EXPECT_EQ(step->GetEventWithoutLineFeeds(), "Input(\"abcd\")");
}
