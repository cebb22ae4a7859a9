// The back key answers the panel opened last that still shows, one panel a press, and lets the
// scene's back run only when none is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransitionFixture.h"
#include "app/AwayPause.h"
#include "app/BackKey.h"

namespace {

class BackKeyTest : public TransitionFixture {
protected:
    // A frame in which the key goes down and `askers` controllers ask; how many were told to leave.
    int press(int askers = 1) {
        engine.input().push({engine::InputEvent::Type::KeyDown, {}, 0, engine::Key::Escape});
        frames(1);
        int leave = 0;
        for (int i = 0; i < askers; ++i) leave += BackKey::sceneBack() ? 1 : 0;
        engine.input().push({engine::InputEvent::Type::KeyUp, {}, 0, engine::Key::Escape});
        frames(1);
        return leave;
    }
    // Opens a canvas panel whose back answer is noted and closes it.
    void open(engine::Node* panel, const std::string& name) {
        te->openPanel(panel, [this, panel, name] {
            answered.push_back(name);
            te->closepanel(panel);
        });
        seconds(1.1f);
    }
    engine::Node* gameOver() { return te->timer().GameOverPnl.get(); }
    engine::Node* pause() { return AwayPause::instance->PausePnl.get(); }

    std::vector<std::string> answered;
};

}  // namespace

TEST_F(BackKeyTest, AnswersTheTopmostPanelFirstThenTheOneUnderItThenTheScene) {
    EXPECT_FALSE(BackKey::sceneBack()) << "no press, nothing to do";
    open(gameOver(), "game over");
    open(pause(), "pause");

    EXPECT_EQ(press(2), 0) << "two controllers asking in one frame answer one panel";
    EXPECT_EQ(answered, (std::vector<std::string>{"pause"}));
    EXPECT_EQ(press(), 0) << "the one under it, while the pause panel fades out";
    EXPECT_EQ(answered, (std::vector<std::string>{"pause", "game over"}));
    EXPECT_EQ(press(), 0) << "both fading out: the press waits for them, not reaching the scene";
    seconds(1);
    EXPECT_EQ(press(), 1);
    EXPECT_EQ(answered.size(), 2u);
}

TEST_F(BackKeyTest, APanelClosedByItsOwnControlIsNoLongerAnswered) {
    open(gameOver(), "game over");
    open(pause(), "pause");
    te->closepanel(pause());
    seconds(1);
    EXPECT_EQ(press(), 0);
    EXPECT_EQ(answered, (std::vector<std::string>{"game over"}));

    open(gameOver(), "game over again");  // opened again, it says what the key does now
    EXPECT_EQ(press(), 0);
    EXPECT_EQ(answered.back(), "game over again");
}
