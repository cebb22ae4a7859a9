#include <gtest/gtest.h>

#include "app/Toast.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class ToastTest : public testsupport::GameFixture {
protected:
    ToastTest() {
        toast = spawn("Templates/Toast")->child(0);
        frames(1);  // registers when it first runs
    }
    float alpha() const { return toast->get<engine::CanvasGroup>()->alpha; }
    std::string shown() const { return toast->child(0)->get<engine::Text>()->text; }

    engine::Node* toast = nullptr;
};

}  // namespace

TEST_F(ToastTest, FadesInHoldsForItsDurationAndFadesOut) {
    EXPECT_EQ(alpha(), 0);
    Toast::Show("AD Not Available", 1.5f);
    frames(1);
    EXPECT_EQ(shown(), "AD Not Available");
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 0.2f);
    seconds(0.4f);  // 0.05 a step: in after 20 frames
    EXPECT_FLOAT_EQ(alpha(), 1);
    seconds(1.4f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(ToastTest, WaitsInRealTimeSoAPausedGameStillShowsIt) {
    engine.time().timeScale = 0;
    Toast::Show("Paused", 0.5f);
    seconds(0.4f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(ToastTest, ANewShowReplacesTheTextAndStartsAgainFromZero) {
    Toast::Show("First", 2);
    seconds(0.6f);
    ASSERT_FLOAT_EQ(alpha(), 1);
    Toast::Show("Second", 2);
    frames(1);
    EXPECT_EQ(shown(), "Second");
    EXPECT_LT(alpha(), 0.2f);
    seconds(2.2f);  // the new hold is whole: the first routine is not fading it out
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(ToastTest, DisableHidesItAtOnce) {
    // During the fade-in the routine carries on from 0 and shows it again.
    Toast::Show("Fading in", 1);
    frames(5);
    Toast::Disable();
    EXPECT_EQ(alpha(), 0);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(alpha(), 1);

    // During the hold it stays hidden and the routine ends without showing it again.
    Toast::Disable();
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_EQ(alpha(), 0) << "frame " << i;
    }
    // A show after that holds for its whole duration.
    Toast::Show("Again", 1);
    seconds(1.2f);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(ToastTest, ADurationOfZeroOnlyFadesInAndOut) {
    Toast::Show("Blink", 0);
    seconds(0.34f);
    EXPECT_GT(alpha(), 0.9f);
    seconds(0.4f);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(ToastTest, AMessageWithoutAToastObjectWaitsForTheNextOne) {
    loadScene("Play");  // the toast belonged to the previous scene
    engine::Log::Capture log;
    Toast::Show("This level is not ready yet", 2);
    EXPECT_TRUE(log.contains("There is no toast object in the scene."));
    frames(3);
    toast = spawn("Templates/Toast")->child(0);
    seconds(0.5f);
    EXPECT_EQ(shown(), "This level is not ready yet");
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(ToastTest, AMessageCutShortByASceneChangeCarriesOver) {
    Toast::Show("AD Not Available", 2);
    seconds(1);
    loadScene("Play");
    toast = spawn("Templates/Toast")->child(0);
    seconds(0.5f);
    EXPECT_EQ(shown(), "AD Not Available");
    EXPECT_FLOAT_EQ(alpha(), 1);
    seconds(2);
    loadScene("Home");  // read to its end: nothing carries over
    toast = spawn("Templates/Toast")->child(0);
    seconds(0.5f);
    EXPECT_EQ(alpha(), 0);
}
