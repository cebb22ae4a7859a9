/*
 * Drives the home screen's level grid and mini-game grid through simulated time and checks the
 * cells, saved values and active scene that result. Saved values written first decide what a cell
 * or unlock mark shows. Level cells exist only after the two-second wait, so tests that touch them
 * run 2.05 s first, while tests of mini-game cells call CheckMiniGames. A press acts after a short
 * delay: it records an event, then asks for a scene, so results are read once that delay has
 * passed.
 */
#include <gtest/gtest.h>

#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "HomeFixture.h"
#include "app/ModelsTrackingList.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "support/TempAssets.h"

using engine::Node;

namespace {

class LevelSelectionTest : public HomeFixture {
protected:
    // Levels lie three to a row, so level 7 is row 2, column 1, and level 18 is row 6, column 0. A
    // missing Content or row gives null, which the grid test asserts against before using the
    // cell.
    Node* cell(int level) const {
        Node* content = selection->Content.get();
        Node* row = content ? content->child(size_t(level / 3)) : nullptr;
        return row ? row->child(size_t(level % 3)) : nullptr;
    }
    std::string caption(Node* n) const { return n->child(0)->get<engine::Text>()->text; }
    engine::Sprite face(Node* n) const { return n->get<engine::Image>()->sprite; }
    int modelId(int level) const { return ModelsTrackingList::instance->modelId(level); }
    // Writes the per-level counts that CheckMiniGames goes by. The completed mark on a level cell
    // hangs on a different key, LevelCompleted, which takes a model id.
    void complete(int levels) {
        for (int j = 0; j < levels; ++j) engine::Prefs::setInt(SaveKeys::LevelCount(j), 1);
    }
    // Mini-games lie two to a row, so game 3 is row 1, column 1. Nothing is checked for null here,
    // so the grid must already be filled.
    Node* miniCell(int i) const { return selection->MiniContent->child(size_t(i / 2))->child(size_t(i % 2)); }
};

}  // namespace

TEST_F(LevelSelectionTest, TheGridIsBuiltTwoSecondsAfterArrivalWithEveryLevelOpen) {
    EXPECT_FALSE(selection->LvlBtn->interactable);
    EXPECT_EQ(selection->Content->childCount(), 0u);
    seconds(2.05f);
    EXPECT_TRUE(selection->LvlBtn->interactable);
    // 19 levels at three to a row need seven rows, which makes 21 cells and leaves two spare.
    ASSERT_EQ(selection->Content->childCount(), 7u);
    for (int level = 0; level < 19; ++level) {
        Node* c = cell(level);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name(), std::to_string(level));
        EXPECT_EQ(c->tag(), "Full");
        // Names count from 0 and captions from 1: the cell named "0" reads " Level 1", leading
        // space included.
        EXPECT_EQ(caption(c), " Level " + std::to_string(level + 1));
        EXPECT_FALSE(c->child(1)->activeSelf()) << level;
        EXPECT_TRUE(c->child(2)->activeSelf()) << level;
        EXPECT_EQ(face(c), selection->CurLevelIcon);
        EXPECT_EQ(c->localScale().x, 0);  // CellAnim grows them
    }
    // Row 6 holds level 18 and two hidden cells.
    EXPECT_TRUE(cell(18)->activeSelf());
    // The spare cells are present but inactive, so the last row keeps its three places.
    EXPECT_FALSE(cell(19)->activeSelf());
    EXPECT_FALSE(cell(20)->activeSelf());
}

TEST_F(LevelSelectionTest, ACompletedLevelShowsItsMarkAndItsPicture) {
    // The key takes the model id, not the level number. It is written before the grid is built, so
    // the build finds level 4 completed.
    engine::Prefs::setInt(SaveKeys::LevelCompleted(modelId(4)), 1);
    seconds(2.05f);
    Node* done = cell(4);
    EXPECT_EQ(done->tag(), "Full");
    EXPECT_TRUE(done->child(1)->activeSelf());
    EXPECT_FALSE(done->child(2)->activeSelf());
    // The picture may not be baked in every build; where it is, it is the level's.
    if (face(done)) EXPECT_EQ(face(done)->path, "Level Images/" + std::to_string(modelId(4)));
    // This holds with or without a baked picture: a completed cell must not keep the icon of an
    // open level.
    EXPECT_NE(face(done), selection->CurLevelIcon);
    EXPECT_TRUE(cell(3)->child(2)->activeSelf());
}

TEST_F(LevelSelectionTest, UnlockMarksFollowTheCountOfCompletedLevels) {
    struct Case {
        int completed;
        int marks;  // marks 0 .. marks-1 are given
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {8, 3}, {9, 4}, {12, 5}, {13, 6}, {19, 6}};
    for (const Case& c : cases) {
        // Marks and counts outlive a row of the table, so both are cleared; a mark left from the
        // row before would pass for one given now.
        for (int m = 0; m < 6; ++m) engine::Prefs::setInt(SaveKeys::MiniGame(m), 0);
        for (int j = 0; j < 19; ++j) engine::Prefs::setInt(SaveKeys::LevelCount(j), 0);
        complete(c.completed);
        selection->CheckMiniGames();
        frames(1);
        // All six marks are read, so one too many fails as well as one too few. With 5 completed,
        // marks 0 and 1 must be 1 and marks 2 to 5 must be 0.
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(engine::Prefs::getInt(SaveKeys::MiniGame(m), 0), m < c.marks ? 1 : 0)
                << c.completed << " completed, mini-game " << m;
    }
}

// Marks given at once are told one toast after another, each shown whole, by the game's own name.
TEST_F(LevelSelectionTest, UnlockToastsComeOneAtATimeInOrder) {
    // Five completed levels reach the thresholds at 3 and 5 together, so one call gives two marks
    // and two toasts have to wait their turn.
    complete(5);
    selection->CheckMiniGames();
    frames(1);
    EXPECT_EQ(toastText(), "Goods Sort Unlocked. Get ready for more fun!");
    seconds(2.2f);
    EXPECT_EQ(toastText(), "Goods Sort Unlocked. Get ready for more fun!") << "held for its two seconds";
    // 2.8 s after the first toast was read, its two seconds and the change-over are past.
    seconds(0.6f);
    EXPECT_EQ(toastText(), "Hexagon Puzzle Unlocked. Get ready for more fun!");
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::MiniGame(1), 0), 1);
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::MiniGame(2), 0), 0);
    // Seven levels add the third mark. The first two are already saved, so only the third game's
    // name is told now.
    complete(7);
    selection->CheckMiniGames();
    seconds(3);
    EXPECT_EQ(toastText(), "Hexa Jigsaw Unlocked. Get ready for more fun!");
}

TEST_F(LevelSelectionTest, TheMiniGameGridShowsEveryGameWithItsIconAndName) {
    selection->CheckMiniGames();
    selection->CheckMiniGames();  // a second opening of the panel adds no second listener
    for (int i = 0; i < 6; ++i) {
        Node* c = miniCell(i);
        EXPECT_EQ(c->name(), std::to_string(i));
        EXPECT_EQ(c->tag(), "MiniGame");
        EXPECT_EQ(caption(c), selection->miniTitles()[size_t(i)]);
        ASSERT_TRUE(face(c));
        EXPECT_EQ(face(c)->path, "Minigame/" + std::to_string(i));
        EXPECT_EQ(c->get<engine::Image>()->color, engine::Color::white());
        EXPECT_EQ(c->get<engine::Button>()->onClick.listenerCount(), 1u);
    }
}

TEST_F(LevelSelectionTest, ChoosingALevelSavesTheScrollAndStartsTheLastCellPressed) {
    seconds(2.05f);
    home->OpenLevelPnl();
    seconds(3.2f);  // the cells have grown
    // The position is read back a frame later, so the later comparisons use what the scroll view
    // really holds and not the 0.4 asked for.
    selection->LevelScroll->setVerticalNormalizedPosition(0.4f);
    frames(1);
    const float position = selection->LevelScroll->verticalNormalizedPosition();
    // Drops the sounds made so far, so that the exact comparison below sees just the two clicks.
    takeSounds();

    // Two presses within 0.2 s (in one frame, so both delayed calls come before the scene switch).
    cell(7)->get<engine::Button>()->press();
    cell(3)->get<engine::Button>()->press();
    frames(3);
    EXPECT_NE(cell(7)->localScale().x, 1);  // punched
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"clickSource", "clickSource"}));
    // With the three frames before it this makes 0.25 s, past the 0.2 s delay of both presses.
    seconds(0.2f);
    // Both delayed calls ran on the cell pressed last.
    EXPECT_EQ(designTails(), (std::vector<std::string>{":Open Level:3", ":Open Level:3"}));
    EXPECT_TRUE(GlobalValues::isLevelSelected);
    EXPECT_EQ(GlobalValues::CurLevelSelected, 3);
    EXPECT_NEAR(GlobalValues::scrollPos(), position, 1e-4f);
    EXPECT_NEAR(engine::Prefs::getFloat(SaveKeys::ScrollPosition, 1), position, 1e-4f);
    EXPECT_EQ(engine.scenes().activeName(), "Plimsy");

    // Back home, the level panel scrolls to where the player left it.
    loadScene("Home");
    arrive();
    // Home has been loaded afresh, so its grid needs the two seconds again before there is
    // anything to scroll.
    seconds(2.05f);
    home->OpenLevelPnl();
    seconds(2.1f);
    EXPECT_NEAR(selection->LevelScroll->verticalNormalizedPosition(), position, 0.01f);
}

TEST_F(LevelSelectionTest, AMiniGameWhoseSceneCannotBeBuiltKeepsThePlayerHomeWithAToast) {
    testsupport::TempAssets assets(testsupport::TempAssets::OverGame);
    // Malformed JSON makes the build of this scene fail when cell 3 asks for it.
    assets.write("scenes/RotationLevel.json", "{ not a scene");
    home->OpenMiniGamePnl();
    selection->CheckMiniGames();
    miniCell(3)->get<engine::Button>()->press();
    seconds(0.25f);
    // The event is recorded although the scene then fails to load.
    EXPECT_EQ(designTails(), std::vector<std::string>{":Open Mini Game:3"});
    EXPECT_EQ(engine.scenes().activeName(), "Home");
    EXPECT_NE(LevelSelection::find(), nullptr);
    frames(1);
    EXPECT_EQ(toastText(), "RotationLevel is coming soon!");
}

TEST_F(LevelSelectionTest, AMiniGameCellLoadsItsScene) {
    // An empty builder is enough for the load to succeed, so the test needs none of the game's
    // content.
    scenes->add("Goods sort", [](Node&) {});
    home->OpenMiniGamePnl();
    selection->CheckMiniGames();
    miniCell(0)->get<engine::Button>()->press();
    seconds(0.25f);
    EXPECT_EQ(engine.scenes().activeName(), "Goods sort");
    // A mini-game must not pass for a chosen level, which is what this flag tells the play scene.
    EXPECT_FALSE(GlobalValues::isLevelSelected);
}
