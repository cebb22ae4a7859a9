// The turning levels: pieces follow the finger, lock near upright, count to the level's end; the
// saved cycle; the one-time tutorial; start, end and back events.
#include "levels/rotation/RotationFixture.h"

#include "app/TransitionEffect.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"
#include "platform/resources/Resources.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

constexpr int kPainting = 1;  // four square tiles of a framed painting

}  // namespace

TEST(RotateTestUpright, LetGoWithinTwoAndAHalfDegreesOfUprightHoweverTheAngleReads) {
    struct Case { float degrees; bool upright; };
    // The limit itself counts as upright, on both sides. Whole turns drop out before the
    // comparison: 358 reads as -2 and 722 as 2, both upright, while 362.6 reads as 2.6 and is not.
    const Case cases[] = {{0, true},      {2.5f, true},   {-2.5f, true}, {2.6f, false}, {-2.6f, false},
                          {-0.0001f, true}, {359.99f, true}, {360, true},   {358, true},   {722, true},
                          {180, false},    {-90, false},   {362.6f, false}};
    for (const Case& c : cases) EXPECT_EQ(RotateTest::isUpright(c.degrees), c.upright) << c.degrees;
}

class RotationTest : public RotationFixture {};

TEST_F(RotationTest, APieceTurnsWithTheFingerWithoutJumpingAndLocksOnlyNearUpright) {
    open(kPainting);
    seconds(4);  // slid onto the frame and popped in
    ASSERT_EQ(controller->pieceCount(), 4);

    // Pressing does not move the piece; carrying the finger 40 degrees round turns it 40 degrees.
    Node* p = piece(0);
    // The piece starts at some tilt of its own, so the turns below are measured from this reading
    // and not from zero.
    const float before = angleOf(p);
    const Vec2 c = centre(p);
    pointer(InputEvent::Type::PointerDown, around(c, 10));
    pointer(InputEvent::Type::PointerMove, around(c, 12));
    // Pressed at 10 degrees and carried to 12, the piece turns by the 2 degrees between them. One
    // that aimed itself at the finger would jump here.
    EXPECT_NEAR(deltaDegrees(before, angleOf(p)), 2, 0.1f);
    for (float a = 15; a <= 50; a += 5) pointer(InputEvent::Type::PointerMove, around(c, a));
    // The finger is now at 50 after a grip at 10, hence 40 in all, however many moves it took.
    EXPECT_NEAR(deltaDegrees(before, angleOf(p)), 40, 0.1f);
    pointer(InputEvent::Type::PointerUp, around(c, 50));
    EXPECT_FALSE(p->get<RotateTest>()->RotationSet);

    // Let go 4 degrees short it stays free; 2 degrees short it locks, settles upright and counts.
    straighten(p, 4);
    EXPECT_FALSE(p->get<RotateTest>()->RotationSet);
    // The turn is worked out from where the piece lies now: from 4 to -2 is a turn of -6. That
    // ends within the 2.5 degrees on the other side of upright.
    straighten(p, -2);
    EXPECT_TRUE(p->get<RotateTest>()->RotationSet);
    EXPECT_EQ(controller->FrameSet(), 0);  // counted half a second after it locks
    seconds(0.6f);
    EXPECT_EQ(controller->FrameSet(), 1);
    // It was let go at -2, so reading 0 shows that locking also straightens the piece.
    EXPECT_NEAR(angleOf(p), 0, 0.01f);

    // A locked piece no longer turns.
    turn(p, 60);
    // A piece that was still free would read 60 here.
    EXPECT_NEAR(angleOf(p), 0, 0.01f);
}

TEST_F(RotationTest, AFingerThatSlidesOffAndBackTakesANewGripInsteadOfJumping) {
    open(kPainting);
    seconds(4);
    Node* p = piece(3);
    const Vec2 c = centre(p);
    pointer(InputEvent::Type::PointerDown, around(c, 0));
    pointer(InputEvent::Type::PointerMove, around(c, 20));
    const float held = angleOf(p);
    // Off the piece (far outside its tile), round to the other side, and back onto it there.
    pointer(InputEvent::Type::PointerMove, around(c, 90, 600));
    // The grip was lost at 20 degrees and the finger returns at 180. Measured from the old grip,
    // the piece would swing 160 degrees at once; instead the return only sets a new starting
    // angle.
    pointer(InputEvent::Type::PointerMove, around(c, 180, 120));
    EXPECT_NEAR(deltaDegrees(held, angleOf(p)), 0, 0.1f);
    pointer(InputEvent::Type::PointerMove, around(c, 190, 120));
    // Only the way from 180 to 190 counts, added to the angle the piece was left at.
    EXPECT_NEAR(deltaDegrees(held, angleOf(p)), 10, 0.1f);
    pointer(InputEvent::Type::PointerUp, around(c, 190, 120));
}

TEST_F(RotationTest, EveryPieceUprightCompletesTheLevelOnceAndSavesTheNextOfTheCycle) {
    open(kPainting);
    seconds(4);
    for (size_t i = 0; i < 4; ++i) straighten(piece(i));
    // The last piece is counted half a second after it locks, so the level has been complete for
    // only about a tenth of a second when the checks below run. The celebration is timed from that
    // moment.
    seconds(0.6f);
    EXPECT_EQ(controller->FrameSet(), 4);
    EXPECT_EQ(Prefs::getInt(SaveKeys::RotationLevel, -1), 2);
    // The whole picture stays, pops and sparkles; the result covers it only after that, and
    // pictures it with the sparkles gone.
    EXPECT_TRUE(node("FrameRef")->activeInHierarchy());
    ASSERT_TRUE(controller->Celebration);
    EXPECT_TRUE(controller->Celebration->isPlaying());
    Node* result = TransitionEffect::instance->result().ResultPnl.get();
    // Together with the tenth already gone, this stops about 0.2 seconds before the celebration
    // time is over. The 0.4 seconds further down then step about 0.2 past it, so the result must
    // open between the two.
    seconds(RotatorGameController::kCelebration - 0.3f);
    EXPECT_FALSE(result->activeSelf());
    EXPECT_TRUE(node("FrameRef")->activeInHierarchy());
    EXPECT_FALSE(controller->Celebration->isPlaying());
    seconds(0.4f);
    EXPECT_TRUE(result->activeSelf());
    // A second completion that was acted on would save 3 instead of 2 and add another complete
    // event to the lists below.
    controller->OnComplete();  // a late report changes nothing
    EXPECT_EQ(Prefs::getInt(SaveKeys::RotationLevel, -1), 2);
    EXPECT_EQ(progressions(), (std::vector<std::string>{"start RotationLevel1 0", "complete RotationLevel1 1"}));
    const auto design = designTails();
    EXPECT_EQ(std::count(design.begin(), design.end(), ":RotationLevel:Start:"), 1);
    EXPECT_EQ(std::count(design.begin(), design.end(), ":RotationLevel:Complete:"), 1);
}

TEST_F(RotationTest, TheCycleRunsZeroToFiveAndRoundAndADamagedSaveLandsInIt) {
    struct Case { int saved; int played; int next; };
    // Level 5 is followed by 0. The damaged values agree with wrapping round six: 17 is two rounds
    // and 5 more, and -1 is one step back from 0. Limiting to the range would play 0 for -1.
    const Case cases[] = {{0, 0, 1}, {4, 4, 5}, {5, 5, 0}, {17, 5, 0}, {-1, 5, 0}};
    for (const Case& c : cases) {
        open(c.saved);
        EXPECT_EQ(controller->level(), c.played) << c.saved;
        seconds(1);
        // Reported directly, so no level has to be solved by hand to see which number is saved
        // next.
        controller->OnComplete();
        EXPECT_EQ(Prefs::getInt(SaveKeys::RotationLevel, -1), c.next) << c.saved;
    }
}

TEST_F(RotationTest, TheTutorialOpensOnTheFirstVisitOfLevelZeroOnly) {
    // With false the fixture leaves the tutorial key alone, so this counts as a first visit.
    open(0, false);
    Node* tutorial = controller->TutorialObj.get();
    // Together with the next wait this brackets the opening: still closed after 2.7 seconds, open
    // after 2.8.
    seconds(2.7f);
    EXPECT_FALSE(tutorial->activeSelf());
    seconds(0.1f);
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_FALSE(node("FrameRef")->activeSelf());
    EXPECT_EQ(Prefs::getInt(SaveKeys::RotationTutorial, 0), 0) << "left now, it shows again next time";
    controller->SkipTutorial();
    EXPECT_EQ(Prefs::getInt(SaveKeys::RotationTutorial, 0), 1) << "seen once it is done";
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_TRUE(node("FrameRef")->activeSelf());

    open(0, false);  // the key stays as saved
    // Well past the 2.8 seconds by which the lesson would have opened.
    seconds(4);
    EXPECT_FALSE(controller->TutorialObj->activeSelf());

    // The key is put back to unseen, so on level 1 only the level number can keep the lesson
    // closed.
    Prefs::setInt(SaveKeys::RotationTutorial, 0);
    open(1, false);
    seconds(4);
    EXPECT_FALSE(controller->TutorialObj->activeSelf());
}

TEST_F(RotationTest, TheBackKeyReportsAFailAndGoesHomeButLeavingAFinishedLevelFailsNothing) {
    // Presses and releases the key in separate frames, then waits long enough for the change to
    // Home, because the callers check the active scene straight afterwards.
    auto back = [this] {
        engine.input().push({InputEvent::Type::KeyDown, {}, 0, Key::Escape});
        frames(1);
        engine.input().push({InputEvent::Type::KeyUp, {}, 0, Key::Escape});
        seconds(3);
    };
    open(3);
    seconds(1);
    back();
    EXPECT_EQ(progressions().back(), "fail RotationLevel3 0");
    EXPECT_EQ(designTails().back(), ":RotationLevel:Fail:");
    EXPECT_EQ(engine.scenes().activeName(), "Home");
    // Giving up does not move the cycle on: the same level is played next time.
    EXPECT_EQ(Prefs::getInt(SaveKeys::RotationLevel, -1), 3);

    // Finished, during its celebration and on its result: leaving sends nothing for the next level.
    for (float after : {0.5f, RotatorGameController::kCelebration + 2}) {
        open(3);
        seconds(1);
        controller->OnComplete();
        seconds(after);
        // Events add up across the passes, so the number is taken just before leaving. Completion
        // has already saved level 4, and a fail sent for it would raise the number.
        const size_t sent = progressions().size();
        back();
        EXPECT_EQ(progressions().size(), sent) << after;
        EXPECT_EQ(designTails().back(), ":RotationLevel:Complete:") << after;
        EXPECT_EQ(engine.scenes().activeName(), "Home");
        EXPECT_EQ(Prefs::getInt(SaveKeys::RotationLevel, -1), 4);
    }
}

TEST_F(RotationTest, TheTopBarNamesTheLevelOfTheCycleAndTheRecordPlayerHasItsOwnHeading) {
    open(2);
    // The saved level counts from 0 and the bar from 1, so level 2 reads as 3.
    EXPECT_EQ(controller->LevelNumber->text, "3 / 6");
    EXPECT_EQ(controller->Title->text, RotatorGameController::kRecordPlayerTitle);
    open(5);
    EXPECT_EQ(controller->LevelNumber->text, "6 / 6");
    EXPECT_EQ(controller->Title->text, "Turn It Upright");
}

// A level object that could never be completed (or cannot be read) is refused at load with a log
// line, and the player goes home after the toast instead of facing a level that never ends.
TEST_F(RotationTest, ALevelThatCannotBeCompletedIsRefusedWithALogLineAndThePlayerGoesHome) {
    // This text and the deck texts below stop in the middle of the JSON. Each case appends its own
    // ending, so the closing brackets there must match what is left open here.
    const std::string piece = R"({"name":"Piece0","rect":{"sizeDelta":[200,200]},"components":)";
    const std::string needle =
        R"({"name":"Needle","components":[{"type":"CircleCollider2D"},{"type":"CollisionDetection"}]})";
    const std::string parts = R"({"name":"Disk","id":"d"},{"name":"Switch","id":"s","children":[)"
                              R"({"name":"Off","id":"off"},{"name":"On","id":"on"}]},{"name":"Arm","id":"a","children":[)" +
                              needle + "]}";
    // The same children as the full deck, but the component's fields refer to none of them. Having
    // the parts in the tree is not enough, so this is refused like a deck without a player.
    const std::string unnamed = R"({"name":"Deck","components":[{"type":"RecordPlayerLevel"}],"children":[)" + parts;
    // Here every part is wired by its id, which takes the check one step further, to the missing
    // groove.
    const std::string deck = R"({"name":"Deck","components":[{"type":"RecordPlayerLevel","fields":{"disk":"#d",)"
                             R"("switchBtn":"#s","switchOff":"#off","switchOn":"#on","arm":"#a"}}],"children":[)" + parts;
    struct Case { int level; std::string json, reason; };
    for (const Case& c : std::vector<Case>{
             {0, R"({"nodes":[{"name":"L"}]})", "it has no pieces"},
             {1, R"({"nodes":[{"name":"L","children":[)" + piece + R"([{"type":"Image"},{"type":"BoxCollider2D"}]}]}]})",
              "piece \"Piece0\" needs a RotateTest and a collider"},
             {1, R"({"nodes":[{"name":"L","children":[)" + piece + R"([{"type":"Image"},{"type":"RotateTest"}]}]}]})",
              "piece \"Piece0\" needs a RotateTest and a collider"},
             {2, R"({"nodes":[{"name":"L","children":[{"name":"Deck"}]}]})",
              "it needs a record player with its disk, switch and tone arm"},
             {2, R"({"nodes":[{"name":"L","children":[)" + unnamed + "]}]}]}",
              "it needs a record player with its disk, switch and tone arm"},
             {2, R"({"nodes":[{"name":"L","children":[)" + deck + "]}]}]}",
              "it needs a \"Right Channel\" groove with a collider"},
             {3, R"({"nodes": [)", "rotation level 3 has no level object"},
         }) {
        SCOPED_TRACE(c.reason);
        // Made anew in each pass, so one case's broken level does not reach the next.
        testsupport::TempAssets assets(testsupport::TempAssets::OverGame);
        assets.write("resources/RotationLevel/" + std::to_string(c.level) + ".json", c.json);
        // Has to come after the write and before the scene opens, so that the level is read from
        // the new file.
        Resources::clearCache();
        Log::Capture log;
        Log::setQuiet(true);
        open(c.level);
        // The log is silenced only around the load that is expected to complain.
        Log::setQuiet(false);
        EXPECT_TRUE(log.contains(c.reason));
        EXPECT_EQ(controller->CurrentLevel.get(), nullptr);
        seconds(3);
        EXPECT_EQ(engine.scenes().activeName(), "Home");
        EXPECT_EQ(Prefs::getInt(SaveKeys::RotationLevel, -1), c.level) << "the saved level is kept";
    }
    for (int level = 0; level < 6; ++level) {
        auto tree = Templates::load("RotationLevel/" + std::to_string(level));
        ASSERT_NE(tree, nullptr);
        // An empty text means nothing is wrong. The second argument asks for the record player's
        // rules, which apply to level 2 alone; the other levels are checked for their pieces.
        EXPECT_EQ(RotatorGameController::levelProblem(*tree, level == RotatorGameController::kRecordPlayerLevel), "")
            << "the game's own level " << level;
    }
}
