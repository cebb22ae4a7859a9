// The fruit-merge rules on the real scene and the real physics: the hanging fruit and its aim, the
// drop and the next fruit, merges and their score and celebration, the top band and the end of a
// round, the continue, the removal tools and the saved best score.
#include <climits>
#include <gtest/gtest.h>

#include <algorithm>

#include "FruitMergeFixture.h"
#include "app/Toast.h"
#include "platform/core/Log.h"
#include "platform/driver/NodeInspector.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider2D.h"

using namespace engine;
using Type = InputEvent::Type;

namespace {

// Drives the live scene and checks what it shows. The tests put landed fruits in by hand or send
// finger presses, step the clock, then read back fruit states, labels, sounds and active nodes.
// Most checks hang on timing, so the order of stepping and reading matters, and sounds are taken
// once before an action so that the next take holds just what the action played. The helpers set
// up the recurring situations: a touching pair, a fruit stuck above the line, an armed tool and an
// ended round.
class FruitMergeTest : public FruitMergeFixture {
protected:
    // Two fruits of a type resting on the floor, just overlapping, centred on x.
    std::pair<Fruit*, Fruit*> pairOnFloor(int type, float x = 0) {
        // The centres stand 1.96 radii apart, less than the two radii at which equal circles just
        // touch. With a radius of 1 and x = 0 they sit at -0.98 and 0.98 and overlap by 0.04,
        // enough for a contact on the next physics step, while the midpoint stays exactly x.
        const float r = radius(type);
        const float y = floorY() + r;
        return {place(type, {x - r * 0.98f, y}), place(type, {x + r * 0.98f, y})};
    }
    // A landed fruit held still inside the top band (its gravity off), as the top of a full container.
    Fruit* stuckInTopBand(int type = 2) {
        // The default type 2 matters to callers: the continue tests count fruits of type 2 to see
        // whether this one was cleared. Its gravity must go off because place() turns it on, and
        // the fruit would fall out of the band before the time limit.
        Fruit* f = place(type, {3, 6.1f});
        f->body()->setGravityScale(0);
        return f;
    }
    void tapFruit(Fruit* f) {
        // The position is copied before the first press, as each press runs a frame and the fruit
        // may be gone after it.
        Vec3 p = f->node().position();
        pointer(Type::PointerDown, {p.x, p.y});
        pointer(Type::PointerUp, {p.x, p.y});
    }
    // The player opens the tool menu and presses a tool.
    void arm(int tool) {
        // No tool may be armed yet when this is called: the same toolbox call puts an armed tool
        // down instead of opening the menu.
        game->DropDownDestoryIcons();
        game->destroyFruitButton(tool);
    }
    // Waits 0.1 s past the 1.5 s limit. A failed ASSERT here leaves just this helper, not the test
    // that called it, so the caller runs on with the round still open.
    void reachGameOver() {
        stuckInTopBand();
        seconds(1.6f);
        ASSERT_EQ(game->gameState, GameState::GameOver);
    }
    bool played(const std::vector<std::string>& sounds, const std::string& source) {
        return std::find(sounds.begin(), sounds.end(), source) != sounds.end();
    }
};

}  // namespace

TEST_F(FruitMergeTest, OpensWithAFruitOfTheFiveSmallestHangingStillAtTheSpawnPointAndTheTutorial) {
    seconds(0.5f);
    Fruit* f = hanging();
    ASSERT_NE(f, nullptr);
    EXPECT_GE(int(f->fruitType), 1);
    // The type is picked at random, so the test holds the range 1 to 5 and not one value.
    EXPECT_LE(int(f->fruitType), 5);
    EXPECT_EQ(f->node().name(), fruitTypeName(f->fruitType));
    EXPECT_EQ(f->node().position().x, game->BornPos->position().x);
    EXPECT_NEAR(f->node().position().y, game->BornPos->position().y, 1e-4);
    // With the collider off and no gravity the fruit neither falls nor touches the pile while it
    // waits.
    EXPECT_FALSE(f->fruitCollider->enabled());
    EXPECT_EQ(f->body()->gravityScale(), 0);
    EXPECT_EQ(f->node().localScale(), game->defaultScale);
    EXPECT_EQ(game->gameState, GameState::Ready);
    EXPECT_TRUE(active("Toturial"));
    EXPECT_EQ(text("ScoreText"), "0");
    EXPECT_EQ(text("HighScoreText"), "0");
    for (auto& label : game->DesCountTxt) EXPECT_FALSE(label->node().activeInHierarchy());
    auto events = designTails();
    // The lookup takes the event at any place in the list, so other events and their order do not
    // matter here.
    EXPECT_NE(std::find(events.begin(), events.end(), ":MiniGame:FruitMerge"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), ":GameSceneLoaded:2048 Merge"), events.end());
}

TEST_F(FruitMergeTest, TheFingerAimsBetweenTheWallsAndLiftingItDropsTheFruitAndTheShownNextOneFollows) {
    Fruit* f = hanging();
    const float y = f->node().position().y;
    // World x = 40 lies far outside the container, so the fruit must stop one offSet short of the
    // right wall; -40 does the same on the left. The changing y of the finger shows that the fruit
    // keeps its own height.
    pointer(Type::PointerDown, {40, 0});
    EXPECT_FLOAT_EQ(f->node().position().x, game->rightWallPos - f->offSet);
    pointer(Type::PointerMove, {-40, -3});
    EXPECT_FLOAT_EQ(f->node().position().x, game->leftWallPos + f->offSet);
    EXPECT_FLOAT_EQ(f->node().position().y, y);
    pointer(Type::PointerMove, {1.5f, 0});
    // Taken before the release, so that the fruit that comes later is compared with what the
    // player was shown while aiming.
    const FruitType shownNext = game->nextFruitType;
    pointer(Type::PointerUp, {1.5f, 0});

    EXPECT_EQ(f->fruitState, FruitState::Dropping);
    EXPECT_EQ(f->body()->gravityScale(), 2);
    EXPECT_TRUE(f->fruitCollider->enabled());
    EXPECT_EQ(game->gameState, GameState::InProgress);
    EXPECT_FALSE(active("Toturial"));
    // The two waits bracket the delay before the next fruit: none at 0.9 s after the release, one
    // at 1.05 s.
    seconds(0.9f);
    EXPECT_EQ(hanging(), nullptr);
    seconds(0.15f);
    ASSERT_NE(hanging(), nullptr);
    EXPECT_EQ(hanging()->fruitType, shownNext);
    // Empties the sound list, so that the DropFruit found below belongs to the landing and not to
    // the release.
    takeSounds();
    seconds(2);  // it lands
    EXPECT_EQ(f->fruitState, FruitState::Collision);
    EXPECT_EQ(game->gameState, GameState::Ready);
    EXPECT_TRUE(played(takeSounds(), "DropFruit"));
    EXPECT_NEAR(f->node().position().x, 1.5f, f->offSet) << "it lands where it was aimed, give or take a roll";
    EXPECT_EQ(game->nextFruitImage->node().localScale(), Vec3::one()) << "the next fruit shows at full size";
}

TEST_F(FruitMergeTest, TheDropGuideHangsUnderTheFruitWhileItCanBeAimedOnly) {
    Node* guide = game->aimGuide.get();
    Fruit* f = hanging();
    const float y = f->node().position().y;
    pointer(Type::PointerDown, {2, y});
    pointer(Type::PointerMove, {2, y});
    EXPECT_TRUE(guide->activeSelf());
    EXPECT_FLOAT_EQ(guide->position().x, f->node().position().x);
    pointer(Type::PointerUp, {2, y});
    EXPECT_FALSE(guide->activeSelf()) << "not while the fruit falls";
    // Long enough for the next fruit to appear and for the dropped one to land. Arming a tool
    // below needs a landed fruit, and the one dropped at x = 2 is the only one.
    seconds(2.5f);
    ASSERT_TRUE(hanging());
    EXPECT_TRUE(guide->activeSelf());
    arm(0);
    frames(1);
    EXPECT_FALSE(guide->activeSelf()) << "not while a tool is armed";
}

TEST_F(FruitMergeTest, ReleasingWhileAButtonHoldsTheSelectionDropsNothing) {
    const float y = game->BornPos->position().y;
    pointer(Type::PointerDown, {1, y});
    // The selection is set between the press and the release, so it is the release that meets a
    // selected button and must leave the fruit hanging.
    EventSystem::current()->setSelected(node("ToolsBtn"));
    pointer(Type::PointerUp, {1, y});
    EXPECT_EQ(hanging(), game->currFruitScript.get());
    EXPECT_EQ(game->gameState, GameState::Ready);
}

TEST_F(FruitMergeTest, TwoEqualFruitsBecomeOneOfTheNextTypeHalfwayBetweenWithOneScoreAndTheirCelebration) {
    int expected = 0;
    // Each pass merges a pair of one type into the next, from 1 + 1 = 2 up to 10 + 10 = 11. Two of
    // type 11 follow another rule and have their own test.
    for (int type = 1; type <= 10; ++type) {
        auto [a, b] = pairOnFloor(type, type % 2 ? -1 : 1);
        // Read before the frame runs, since the merge removes both fruits. One fruit's score
        // counts for the whole merge, not the sum of the two.
        const int points = a->fruitScore;
        takeSounds();
        // One frame is enough for the contact, the merge and the score, and short enough to catch
        // the new fruit while it is still small.
        frames(1);
        ASSERT_EQ(count(type + 1), 1) << "type " << type;
        EXPECT_EQ(count(type), 0) << "type " << type;
        Fruit* merged = nullptr;
        for (Fruit* f : fruits())
            if (int(f->fruitType) == type + 1 && f->fruitState != FruitState::Ready) merged = f;
        EXPECT_NEAR(merged->node().position().x, type % 2 ? -1 : 1, 0.02f) << "type " << type;
        EXPECT_EQ(merged->fruitState, FruitState::Collision);
        EXPECT_EQ(merged->body()->gravityScale(), 1);
        EXPECT_LT(merged->node().localScale().x, 0.2f) << "it grows from the contact point";
        expected += points;
        EXPECT_EQ(game->score, expected);
        EXPECT_EQ(text("ScoreText"), std::to_string(expected));
        auto sounds = takeSounds();
        EXPECT_TRUE(played(sounds, "combineSource"));
        // The sound goes by the type that is made: 2 to 5 are small, 6 to 8 medium, 9 to 11 big. A
        // pair of type 5 makes a 6 and so plays the medium one.
        const char* bloop = type + 1 <= 5 ? "merge_small" : type + 1 <= 8 ? "merge" : "merge_big";
        EXPECT_EQ(game->combineSource->clip()->path, std::string("Sounds/FruitMerge/") + bloop) << "type " << type;
        // Celebrations start with type 7, which shows child 0 of App_Emoji. A pair of type 10
        // makes an 11 and shows child 11 - 7 = 4.
        const bool big = type + 1 >= 7;
        EXPECT_EQ(played(sounds, "EmojiEffect"), big) << "type " << type;
        if (big) {
            EXPECT_TRUE(game->App_Emoji->child(size_t(type + 1 - 7))->activeSelf()) << "type " << type;
        }
        // By now the growth must have ended at exactly the scene's fruit scale, the one radius()
        // reckons with.
        seconds(0.6f);
        EXPECT_EQ(merged->node().localScale(), game->defaultScale);
        // The next pass places a pair of this very type, so a merged fruit left behind could join
        // in and upset the counts.
        destroy(&merged->node());
        seconds(2.5f);  // the celebration goes
    }
}

TEST_F(FruitMergeTest, ABigMergeWhileACelebrationShowsReplacesIt) {
    pairOnFloor(6, -2.5f);
    frames(1);
    ASSERT_TRUE(game->App_Emoji->child(0)->activeSelf());
    seconds(0.3f);
    // This pair has the same type as the fruit the first merge made. It is placed five units to
    // the right of that fruit so that the two new ones meet each other, making a type 8 with child
    // 1 as its celebration.
    pairOnFloor(7, 2.5f);
    frames(1);
    EXPECT_FALSE(game->App_Emoji->child(0)->activeSelf());
    EXPECT_TRUE(game->App_Emoji->child(1)->activeSelf());
}

TEST_F(FruitMergeTest, TwoOfTheLargestFruitTouchingBurstWithTheBonusAndTheirOwnCelebration) {
    pairOnFloor(11);
    takeSounds();
    frames(1);
    EXPECT_EQ(count(11), 0);
    // fruits() also lists the hanging fruit, so a size of 1 together with hanging() means that the
    // container itself is empty.
    EXPECT_TRUE(fruits().size() == 1 && hanging()) << "no fruit is made of them";
    EXPECT_EQ(game->score, game->burstBonus);
    EXPECT_EQ(text("ScoreText"), std::to_string(game->burstBonus));
    EXPECT_TRUE(game->burstCheer->activeSelf());
    // Children 0 to 4 belong to the merged types 7 to 11, so the burst has the next one, 5.
    EXPECT_EQ(game->burstCheer, game->App_Emoji->child(5));
    EXPECT_EQ(text("Bonus"), "+" + std::to_string(game->burstBonus));
    EXPECT_TRUE(played(takeSounds(), "EmojiEffect"));
    seconds(3);
    EXPECT_FALSE(game->burstCheer->activeSelf());
}

TEST_F(FruitMergeTest, ThreeEqualFruitsTouchingInARowMergeOnceAndScoreOnce) {
    // At a spacing of 1.96 radii the middle fruit touches both neighbours in the same step. It may
    // be used up by one merge only, which leaves one fruit of type 3, one of type 4 and the 6
    // points of a single merge.
    const float r = radius(3), y = floorY() + r;
    place(3, {-1.96f * r, y});
    place(3, {0, y});
    place(3, {1.96f * r, y});
    frames(1);
    EXPECT_EQ(count(4), 1);
    EXPECT_EQ(count(3), 1);
    EXPECT_EQ(game->score, 6);
    seconds(2);
    EXPECT_EQ(count(4) + count(3), 2);
}

TEST_F(FruitMergeTest, RemovingTheFallingFruitLetsTheNextOneDrop) {
    const FruitType type = hanging()->fruitType;
    // Has the type of the hanging fruit, but lies at x = -4 while that one is dropped at x = 3, so
    // the two do not merge before the tool is used.
    Fruit* landed = place(int(type), {-4, floorY() + radius(int(type))});
    seconds(0.5f);
    dropAt(3);
    ASSERT_EQ(game->gameState, GameState::InProgress);
    arm(1);
    tapFruit(landed);  // every fruit of the type goes, the falling one too
    EXPECT_EQ(count(int(type)), 0);
    // The state goes back to Ready although the fruit never landed. Removing it has to end the
    // drop, or the game would wait in InProgress and the next fruit could not be dropped.
    EXPECT_EQ(game->gameState, GameState::Ready);
    seconds(2);
    ASSERT_NE(hanging(), nullptr);
    Fruit* next = hanging();
    dropAt(0);
    EXPECT_EQ(next->fruitState, FruitState::Dropping);
}

TEST_F(FruitMergeTest, ALandedFruitInTheTopBandEndsTheRoundAfterOneAndAHalfSecondsUnlessItLeaves) {
    Fruit* f = stuckInTopBand();
    seconds(0.6f);
    // isTrigger is false while a check of this fruit runs and true again once it has left the
    // band.
    EXPECT_FALSE(f->isTrigger);
    f->body()->setGravityScale(1);  // it drops below the band in time
    seconds(2);
    EXPECT_TRUE(f->isTrigger);
    EXPECT_FALSE(game->isGameOver);
    EXPECT_EQ(game->gameState, GameState::Ready);

    takeSounds();
    stuckInTopBand();
    // 1.45 s must not end the round and 1.55 s must, which pins the limit of 1.5 s from both
    // sides.
    seconds(1.45f);
    EXPECT_FALSE(game->isGameOver);
    seconds(0.1f);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_EQ(game->gameState, GameState::GameOver);
    EXPECT_TRUE(played(takeSounds(), "failSource"));
    seconds(0.05f);
    const size_t all = game->fruitsParent->childCount();
    EXPECT_FALSE(game->fruitsParent->child(all - 1)->activeSelf()) << "the last one pops first";
    EXPECT_TRUE(game->fruitsParent->child(0)->activeSelf());
    // The fruits pop 0.1 s apart, so the wait grows with their number: three fruits take 0.3 s,
    // and 1.2 s more leaves time for the panel to open.
    seconds(0.1f * float(all) + 1.2f);
    for (auto& child : game->fruitsParent->children()) EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(active("watchAdPanel"));
    EXPECT_FALSE(TransitionEffect::instance->skip().SkipBtn->activeSelf());
}

TEST_F(FruitMergeTest, AFruitOverTheLineFlashesItAndCountsDownTheSecondsLeft) {
    auto* line = node("TopLine")->get<SpriteRenderer>();
    seconds(0.5f);
    EXPECT_FALSE(active("LineCountdown"));
    EXPECT_EQ(line->color, Color::white());
    Fruit* f = stuckInTopBand();
    seconds(0.05f);
    ASSERT_TRUE(active("LineCountdown"));
    // After 0.05 s about 1.45 s are left, shown as 1.5. The six samples below add 0.6 s, which
    // leaves about 0.85 s, shown as 0.9.
    EXPECT_EQ(text("LineCountdown"), "1.5");
    std::vector<Color> shades;
    for (int i = 0; i < 6; ++i) {
        shades.push_back(line->color);
        seconds(0.1f);
    }
    EXPECT_EQ(text("LineCountdown"), "0.9");
    // adjacent_find with not_equal_to looks for two neighbouring samples that differ; reaching the
    // end would mean that the line kept one colour throughout.
    EXPECT_NE(std::adjacent_find(shades.begin(), shades.end(), std::not_equal_to<>()), shades.end()) << "it flashes";
    f->body()->setGravityScale(1);  // it drops back into the container in time
    seconds(1.5f);
    EXPECT_FALSE(active("LineCountdown"));
    EXPECT_FALSE(game->isGameOver);
}

TEST_F(FruitMergeTest, TheCountdownSitsBesideTheFruitOverTheLineOnTheSideWithRoomAndStaysOnScreen) {
    const Camera* camera = Camera::main();
    seconds(0.5f);
    // World x of the fruit: against the left wall, just right of the middle, against the right wall.
    struct Case {
        int type;
        float x;
    };
    // The walls test that the label stays on screen, and the large fruit just right of the middle
    // tests the choice of side: the label must go to its left, where there is slightly more room.
    const Case cases[] = {{2, game->leftWallPos + radius(2)}, {8, 0.5f}, {5, game->rightWallPos - radius(5)}};
    for (const Case& c : cases) {
        Fruit* f = place(c.type, {c.x, 6.1f});
        f->body()->setGravityScale(0);
        seconds(0.05f);
        ASSERT_TRUE(active("LineCountdown")) << c.type;
        const Rect shown = NodeInspector::canvasRect(*node("LineCountdown"));
        const Vec2 at = camera->worldToScreenPoint(f->node().position().xy());
        // The label is measured in canvas pixels, so the world radius is turned into pixels before
        // the two are compared.
        const float r = radius(c.type) * camera->pixelsPerUnit();
        EXPECT_GE(shown.x, 0) << c.type;
        EXPECT_LE(shown.x + shown.w, Camera::kScreenWidth) << c.type;
        // Clear of the fruit, on the side with more room, and close to it, level with its middle.
        const float gap = at.x > Camera::kScreenWidth / 2 ? at.x - r - (shown.x + shown.w) : shown.x - (at.x + r);
        // The gap runs from the fruit's edge to the nearer edge of the label. For a fruit on the
        // left half with its centre at 300 and a radius of 40, a label starting at 350 gives 350 -
        // 340 = 10; a negative gap would mean they overlap.
        EXPECT_GE(gap, 0) << c.type;
        EXPECT_LE(gap, 60) << c.type;
        EXPECT_NEAR(shown.center().y, at.y, 1) << c.type;
        // Goes after a fraction of the 1.5 s, so the round does not end and the next case has the
        // line to itself.
        destroy(&f->node());
        seconds(0.1f);
    }
}

TEST_F(FruitMergeTest, AFruitThatLeavesTheBandAndComesBackHasItsFullTimeAgain) {
    Fruit* f = stuckInTopBand();
    seconds(0.5f);
    f->node().setPosition({3, 3, 0});  // out of the band
    seconds(0.3f);
    ASSERT_TRUE(f->isTrigger);
    f->node().setPosition({3, 6.1f, 0});
    // With gravity off nothing would stop a fruit that still moves, and it could drift out of the
    // band during the second check.
    f->body()->setVelocity({0, 0});
    seconds(0.9f);  // the first check ends now, 0.7 s into the second one
    EXPECT_FALSE(game->isGameOver);
    EXPECT_TRUE(active("LineCountdown"));
    // Now 0.9 + 0.8 = 1.7 s have passed since the fruit came back, beyond the 1.5 s of the second
    // check.
    seconds(0.8f);
    EXPECT_TRUE(game->isGameOver);
}

TEST_F(FruitMergeTest, FallingAndHangingFruitsNeverStartACheck) {
    Fruit* falling = place(2, {-3, 7});
    // place() hands out a landed fruit, so the state and the gravity of 2 are set to those of a
    // real drop.
    falling->fruitState = FruitState::Dropping;
    falling->body()->setGravityScale(2);
    Fruit* f = hanging();
    f->fruitCollider->setEnabled(true);  // even if its collider were on
    frames(3);
    EXPECT_TRUE(falling->isTrigger);
    EXPECT_TRUE(f->isTrigger);
    f->fruitCollider->setEnabled(false);
    // Twice the limit of 1.5 s, so a check started by either fruit would have ended the round by
    // now.
    seconds(3);
    EXPECT_FALSE(game->isGameOver);
}

TEST_F(FruitMergeTest, ToolsDoNothingOnceTheRoundIsOver) {
    place(4, {-3, floorY() + radius(4)});
    place(4, {3, floorY() + radius(4)});
    stuckInTopBand();
    seconds(1.55f);
    ASSERT_TRUE(game->isGameOver);
    arm(1);
    EXPECT_FALSE(game->isDestoryer);
    EXPECT_FALSE(active("destroyButton"));
    // Sets the tool's state directly, because arm() has just been refused. Tool 1 would remove a
    // whole type if the click were served.
    game->DestoryerEffect = 1;
    game->isDestoryer = true;  // armed just before the end
    Fruit* some = fruits().front();
    // The fruits are switched off one by one at the end of a round, so this one is switched on
    // again before it is clicked.
    some->node().setActive(true);
    some->onMouseUp();
    seconds(2);
    // The hanging fruit, the two of type 4 and the one in the band are still there: the end of a
    // round hides fruits but does not destroy them.
    EXPECT_EQ(game->fruitsParent->childCount(), 4u);
    EXPECT_TRUE(active("watchAdPanel"));
}

TEST_F(FruitMergeTest, ContinuingAfterARewardedAdClearsTheTopAndPlayGoesOn) {
    Fruit* low = place(5, {-3, floorY() + radius(5)});
    seconds(1);
    reachGameOver();
    seconds(2);
    ASSERT_TRUE(active("watchAdPanel"));
    EXPECT_FALSE(active("ToolsBtn")) << "no tool serves an ended round";

    // No ad is available here, so a scripted reward alone must not continue the round.
    setAds(false, false, true);
    game->watchAdToResume();
    frames(2);
    EXPECT_EQ(toast(), "Ad Not Available!");
    EXPECT_TRUE(active("watchAdPanel"));
    // An ad is available but gives no reward, so the panel stays and the round remains over.
    setAds(true, false, false);
    game->watchAdToResume();
    frames(3);
    EXPECT_TRUE(active("watchAdPanel"));
    EXPECT_EQ(game->gameState, GameState::GameOver);

    // Without a video, a rewarded interstitial is enough to continue.
    setAds(false, true, true);
    game->watchAdToResume();
    frames(3);
    EXPECT_FALSE(game->isGameOver);
    // The end of the round had hidden this fruit; continuing has to show it again, while the one
    // in the band goes.
    EXPECT_TRUE(low->node().activeSelf());
    EXPECT_EQ(count(2), 0) << "the fruit in the top band is cleared";
    EXPECT_EQ(count(5), 1);
    EXPECT_TRUE(game->topCollider->enabled());
    EXPECT_FALSE(node("BallRemover")->activeSelf());
    EXPECT_TRUE(active("ToolsBtn")) << "the toolbox is back for play";
    EXPECT_EQ(game->gameState, GameState::Ready);
    ASSERT_NE(hanging(), nullptr);
    seconds(1.2f);
    EXPECT_FALSE(active("watchAdPanel"));
    EXPECT_FALSE(TransitionEffect::instance->skip().SkipBtn->activeSelf()) << "a mini-game offers no skip";
    Fruit* next = hanging();
    dropAt(0);
    EXPECT_EQ(next->fruitState, FruitState::Dropping);
}

TEST_F(FruitMergeTest, TheBallRemoverWaitsForAPhysicsStepBeforeItGoes) {
    reachGameOver();
    seconds(2);
    // Contacts are found in physics steps, so several frames now pass in which the remover cannot
    // meet a fruit. If it left after a frame or two, the fruit in the band would stay. The 0.5 s
    // below covers about five steps.
    engine.time().fixedDeltaTime = 0.1f;  // six frames to a step
    setAds(true, false, true);
    game->watchAdToResume();
    seconds(0.5f);
    EXPECT_EQ(count(2), 0);
    EXPECT_FALSE(node("BallRemover")->activeSelf());
    EXPECT_TRUE(active("ToolsBtn")) << "the toolbox is back for play";
    EXPECT_EQ(game->gameState, GameState::Ready);
}

TEST_F(FruitMergeTest, ArmingAToolNeedsALandedFruitAndOneToolAtATime) {
    game->DropDownDestoryIcons();
    EXPECT_TRUE(active("destroyButton"));
    // The hanging fruit does not count as an item to remove, so the tool is refused and the menu
    // closes.
    game->destroyFruitButton(0);
    EXPECT_EQ(toast(), "No Item Available");
    EXPECT_FALSE(active("destroyButton"));
    EXPECT_FALSE(game->isDestoryer);

    place(3, {-3, floorY() + radius(3)});
    arm(2);
    EXPECT_TRUE(game->isDestoryer);
    EXPECT_TRUE(game->isPause);
    EXPECT_FALSE(active("destroyButton"));
    EXPECT_FALSE(active("TopBar"));
    EXPECT_EQ(game->rawImage->color, (Color{0.75f, 0.75f, 0.75f, 1}));
    frames(2);
    EXPECT_EQ(toast(), "Remove's Multiple Item");
    // A different tool's button does not swap the armed one: the effect stays at 2.
    game->destroyFruitButton(0);
    EXPECT_EQ(game->DestoryerEffect, 2);
    dropAt(2);  // aiming waits while a tool is armed
    EXPECT_EQ(hanging(), game->currFruitScript.get());
}

TEST_F(FruitMergeTest, AnArmedToolIsPutDownByTheToolboxButtonOrItsOwnButton) {
    Fruit* landed = place(11, {-2, floorY() + radius(11)});  // one of a kind: nothing merges with it
    // Runs once for each way of putting the tool down; both must restore the same state.
    for (bool byToolbox : {true, false}) {
        arm(0);
        ASSERT_TRUE(game->isDestoryer);
        EXPECT_TRUE(active("ToolsBtn")) << "the toolbox button stays while the top bar hides";
        EXPECT_TRUE(active("PutDown"));
        EXPECT_FALSE(game->toolsIcon->activeSelf());
        if (byToolbox) game->DropDownDestoryIcons();
        else game->destroyFruitButton(0);
        EXPECT_FALSE(game->isDestoryer);
        EXPECT_FALSE(game->isPause);
        // 3 stands for no tool, the tools themselves being 0, 1 and 2.
        EXPECT_EQ(game->DestoryerEffect, 3);
        EXPECT_FALSE(active("destroyButton"));
        EXPECT_TRUE(active("TopBar"));
        EXPECT_EQ(game->rawImage->color, Color::white());
        EXPECT_FALSE(active("PutDown"));
        EXPECT_TRUE(game->toolsIcon->activeSelf());
        Fruit* next = hanging();
        ASSERT_NE(next, nullptr);
        tapFruit(landed);
        EXPECT_TRUE(landed->available()) << "a put-down tool removes nothing";
        EXPECT_EQ(next->fruitState, FruitState::Dropping) << "the tap aims and drops at once";
        // Gives the dropped fruit time to land and the next one time to appear, as the second pass
        // needs a hanging fruit again.
        seconds(2);
    }
}

TEST_F(FruitMergeTest, PressingAToolButtonOverAFruitArmsTheToolAndSparesTheFruit) {
    place(3, {-3, floorY() + radius(3)});
    game->DropDownDestoryIcons();
    // Lets the menu finish opening, so that the button's position is read where it comes to rest.
    seconds(0.8f);
    const Vec2 at = node("Tool0")->position().xy();  // canvas pixels
    Fruit* under = place(2, Camera::main()->screenToWorldPoint(at));
    under->body()->setGravityScale(0);  // held behind the button
    frames(1);
    // Pushed directly and not through pointer(), which expects a world point and would convert
    // these pixels a second time.
    engine.input().push({Type::PointerDown, at});
    frames(1);
    engine.input().push({Type::PointerUp, at});
    frames(1);
    EXPECT_TRUE(game->isDestoryer);
    EXPECT_TRUE(under->available());
    tapFruit(under);  // the menu has closed: now the fruit itself is tapped
    frames(1);
    EXPECT_FALSE(game->isDestoryer);
    EXPECT_EQ(count(2), 0);
}

TEST_F(FruitMergeTest, EachToolRemovesWhatItSaysAndShowsItsHintOnItsFirstUseOnly) {
    const float y2 = floorY() + radius(2);
    struct Case { int tool; int type2Left, type3Left; const char* hint; };
    // Each case starts with two fruits of type 2 and one of type 3. Tool 0 takes the tapped fruit
    // and leaves 1 and 1; tool 1 takes both of type 2 and leaves 0 and 1; tool 2 takes the tapped
    // one and its neighbour and leaves 1 and 0.
    const Case cases[] = {{0, 1, 1, "Remove Item"}, {1, 0, 1, "Remove the Same Type of Items"}, {2, 1, 0, "Remove's Multiple Item"}};
    for (const Case& c : cases) {
        Fruit* tapped = place(2, {-2, y2});
        // The centres are both radii plus 0.2 apart, so the fruits do not touch, yet the neighbour
        // is within reach of tool 2. The other fruit of type 2 at x = 4 is not.
        place(3, {-2 + radius(2) + radius(3) + 0.2f, floorY() + radius(3)});  // next to it
        place(2, {4, y2});
        seconds(0.3f);
        arm(c.tool);
        frames(2);
        EXPECT_EQ(toast(), c.hint);
        // The hint leaves the cross that puts the tool down in sight.
        const Rect hint = NodeInspector::canvasRect(*node("Toast")),
                   cross = NodeInspector::canvasRect(*node("ToolsBtn"));
        EXPECT_TRUE(hint.y >= cross.y + cross.h || hint.y + hint.h <= cross.y) << "tool " << c.tool;
        tapFruit(tapped);
        EXPECT_FALSE(game->isDestoryer);
        frames(1);
        EXPECT_EQ(count(2), c.type2Left) << "tool " << c.tool;
        EXPECT_EQ(count(3), c.type3Left) << "tool " << c.tool;
        EXPECT_NE(hanging(), nullptr) << "never the hanging fruit";
        EXPECT_TRUE(active("TopBar"));
        EXPECT_EQ(game->rawImage->color, Color::white());
        EXPECT_EQ(game->score, 0);
        // The pause and the tool's effect outlast the tap; they must be back to normal about a
        // second later, before another tool is armed.
        seconds(1.05f);
        EXPECT_FALSE(game->isPause);
        EXPECT_EQ(game->DestoryerEffect, 3);
        EXPECT_FALSE(game->desCollider->activeSelf());

        // Puts a marker in the toast, so that finding it unchanged after arming proves that no
        // hint was written.
        Toast::Show("-", 0.1f);
        arm(c.tool);  // a second use of the tool shows no hint
        frames(2);
        EXPECT_EQ(toast(), "-");
        // The last child is a landed fruit here: nothing has been dropped in this test, so the
        // hanging fruit still comes before the placed ones.
        tapFruit(fruits().back());
        seconds(1.05f);
        // Clears the container for the next case but keeps the hanging fruit.
        for (Fruit* f : fruits())
            if (f->fruitState != FruitState::Ready) destroy(&f->node());
        frames(1);
    }
}

TEST_F(FruitMergeTest, TheBestScoreFollowsTheRoundAsItPassesAndSurvivesARestart) {
    Prefs::setInt(SaveKeys::HighScore, 5);
    open();
    EXPECT_EQ(text("HighScoreText"), "5");
    // 3 points stay below the best of 5. The next 4 make 7, which passes it, and the new best must
    // be both shown and saved at once, without waiting for the end of the round.
    game->addScore(3);
    EXPECT_EQ(text("HighScoreText"), "5");
    game->addScore(4);
    EXPECT_EQ(text("HighScoreText"), "7");
    EXPECT_EQ(Prefs::getInt(SaveKeys::HighScore, 0), 7);
    open();
    EXPECT_EQ(text("HighScoreText"), "7");
    EXPECT_EQ(text("ScoreText"), "0");
    // A damaged save's negative best shows as no best yet, and the next score beats it.
    Prefs::setInt(SaveKeys::HighScore, INT_MIN);
    // Logging is muted just while the damaged value is loaded, and switched on again straight
    // after.
    engine::Log::setQuiet(true);
    open();
    engine::Log::setQuiet(false);
    EXPECT_EQ(text("HighScoreText"), "0");
    EXPECT_EQ(game->score, 0);
}

TEST_F(FruitMergeTest, MergeSoundsPlayOnlyWithTheMusicSettingOn) {
    // Changed after the scene has opened, so the setting has to be looked at when the merge
    // happens. A pair of type 6 makes a 7, which would otherwise play both the merge and the
    // celebration sound.
    Prefs::setInt(SaveKeys::IsMusicOn, 0);
    pairOnFloor(6);
    frames(2);
    EXPECT_EQ(count(7), 1);
    auto sounds = takeSounds();
    EXPECT_FALSE(played(sounds, "combineSource"));
    EXPECT_FALSE(played(sounds, "EmojiEffect"));
}

// A round is scored, not lost: the result shows the score against the best saved before it began,
// and a round past that best celebrates it.
TEST_F(FruitMergeTest, EndingTheRoundShowsItsScoreAndBestAndCelebratesANewBest) {
    struct Case { int bestBefore, score; const char *headline, *greeting; };
    for (const Case& c : {Case{5000, 3536, "Round Over", "Score 3,536    Best 5,000"},
                          Case{1200, 3536, "New best!", "Score 3,536"}}) {
        SCOPED_TRACE(c.headline);
        Prefs::setInt(SaveKeys::HighScore, c.bestBefore);
        open();
        // This already saves 3,536 as the best in the second case. The result therefore has to
        // compare with the 1,200 from before the round, or it would find the score merely equal to
        // the best.
        game->addScore(c.score);
        reachGameOver();
        seconds(2);
        game->gameOverDeeds();
        seconds(1.5f);
        TransitionEffect* te = TransitionEffect::instance;
        EXPECT_FALSE(te->timer().isGameOver);
        EXPECT_FALSE(active("watchAdPanel"));
        EXPECT_TRUE(te->result().CompletionPnl->activeInHierarchy());
        EXPECT_EQ(te->result().Banner->text, c.headline);
        EXPECT_EQ(te->result().greetingText->text, c.greeting);
        EXPECT_EQ(te->result().PlayOnLabel->text, "Play again");
    }
}
