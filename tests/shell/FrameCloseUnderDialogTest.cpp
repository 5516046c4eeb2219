// The user's own close while a dialog is open: the frame neither asks nor closes under the
// dialog's loop. The dialog ends as Cancel, and once its loop has returned the close comes back
// as the window's request and goes its usual way.
#include "FrameFixture.h"

namespace {

const std::string kSaveQuestion = " Warning! Project Insurance has not been saved! Save changes? [Q0016]";

class FrameCloseUnderDialogTest : public FrameFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(frame_.LoadProject(SampleCopy(), true), 1);
        frame_.OnCreate();
        frame_.SetModified("Create Window");
        TestInteraction().messages.clear();
    }

    // The close waits: nothing asked, nothing closed, the window asked to come back.
    void ExpectWaiting() {
        EXPECT_TRUE(Shown().empty()) << ShownText();
        EXPECT_TRUE(frame_.IsProjectOpen());
        EXPECT_FALSE(frame_.IsClosed());
        EXPECT_EQ(window_.closeRequests, 0);
        EXPECT_TRUE(frame_.CloseWaits());
    }
};

}  // namespace

TEST_F(FrameCloseUnderDialogTest, TheDialogEndsAsCancelAndTheCloseComesBackAfterItsLoop) {
    frame_.OnModalLoopStarted(ModalLoopEnd::AsCancel);
    EXPECT_FALSE(frame_.OnClose());
    ExpectWaiting();
    ASSERT_EQ(window_.resumeRequests, 1);
    frame_.ResumeClose();
    EXPECT_EQ(window_.endedLoops, 1);
    ExpectWaiting();

    frame_.OnModalLoopReturned();
    EXPECT_EQ(window_.resumeRequests, 2);
    frame_.ResumeClose();
    EXPECT_EQ(window_.closeRequests, 1);
    EXPECT_FALSE(frame_.CloseWaits());
    // The request comes back to the close, which now asks as ever.
    TestInteraction().answers = {MessageAnswer::No};
    EXPECT_TRUE(frame_.OnClose());
    EXPECT_EQ(Shown(), std::vector<std::string>{kSaveQuestion});
    EXPECT_TRUE(frame_.IsClosed());
    frame_.ResumeClose();
    EXPECT_EQ(window_.closeRequests, 1);
}

TEST_F(FrameCloseUnderDialogTest, ABoxOverTheDialogIsLeftToTheUsersAnswerThenTheDialogEnds) {
    frame_.OnModalLoopStarted(ModalLoopEnd::AsCancel);
    frame_.OnModalLoopStarted(ModalLoopEnd::ByAnswer);
    EXPECT_FALSE(frame_.OnClose());
    frame_.ResumeClose();
    EXPECT_EQ(window_.endedLoops, 0);
    ExpectWaiting();

    frame_.OnModalLoopReturned();
    frame_.ResumeClose();
    EXPECT_EQ(window_.endedLoops, 1);
    ExpectWaiting();
    frame_.OnModalLoopReturned();
    frame_.ResumeClose();
    EXPECT_EQ(window_.closeRequests, 1);
}

TEST_F(FrameCloseUnderDialogTest, ACloseWithNoDialogOpenGoesOnAtOnce) {
    TestInteraction().answers = {MessageAnswer::No};
    EXPECT_TRUE(frame_.OnClose());
    EXPECT_EQ(window_.resumeRequests, 0);
    EXPECT_EQ(window_.endedLoops, 0);
}
