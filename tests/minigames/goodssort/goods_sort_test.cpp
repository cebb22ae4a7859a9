// Goods sort on the real scene and level files: every level opens and deals a fair start, drops land
// by position (the far right too), full shelves and the background send goods home, three of a kind
// sort and lock a shelf, the last sorted shelf wins and saves the next level of the loop.
#include <gmock/gmock.h>

#include "GoodsSortFixture.h"
#include "app/ResultPicture.h"
#include "minigames/goodssort/GoodsLevel.h"
#include "platform/core/Log.h"
#include "platform/driver/NodeInspector.h"
#include "platform/render/Camera.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TempAssets.h"

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Plays levels through drags and checks the shelves, the taken-place flags, the sounds and the
// saved level number. Most tests open a level, lay its goods out with arrange(), drag, and compare
// what stands on each shelf with what checkSlots says, since the two must agree after every move.
// Level 0 has three shelves and two kinds, level 1 four shelves and three kinds; a level is won
// when one shelf fewer than it has is sorted. Further tests cover looping, refused level files and
// drops after play has stopped.
int saved() { return Prefs::getInt(SaveKeys::GoodSort, -1); }

TEST_F(GoodsSortFixture, EveryLevelOpensWithAFairDealOnShelvesThatFlewToTheirMarkers) {
    int previous = 0;
    for (int level = 0; level < 19; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        open(level);
        const int n = game->slotsCount;
        EXPECT_GE(n, std::max(previous, 3)) << "levels never get smaller";
        previous = n;
        EXPECT_EQ(game->levelCount, level);
        EXPECT_EQ(game->randomNumbers.front(), n);
        EXPECT_EQ(game->LevelText->text, "Level " + std::to_string(level + 1));
        EXPECT_TRUE(TransitionEffect::IsGameStart);

        Node* markers = game->Cur_Lvl->get<GoodsLevel>()->Markers.get();
        // Every shelf (its picture, which fills its box from 46 to 209 of 215 px) stands in the shop,
        // below the awning's scallops (24 px above its box, over its soft shade) and clear of the
        // floor, and the shelves are in the shop's middle.
        const float scallops = NodeInspector::screenRect(*node("Awning")).max().y - 24;
        const float floor = NodeInspector::screenRect(*node("Floor")).y;
        float shownTop = 1e9f, shownBottom = -1e9f;
        for (auto& marker : markers->children()) {
            const Rect r = NodeInspector::screenRect(*marker);
            shownTop = std::min(shownTop, r.y + r.h * 46 / 215);
            shownBottom = std::max(shownBottom, r.max().y - r.h * 6 / 215);
        }
        EXPECT_GE(shownTop, scallops + 8);
        EXPECT_LE(shownBottom, floor - 8);
        EXPECT_NEAR(shownTop - scallops, floor - shownBottom, 4) << "as far from the awning as from the floor";
        std::map<std::string, int> copies;
        int free = 0;
        for (int s = 0; s < n; ++s) {
            EXPECT_LT(Vec2::distance(shelf(s).node().localPosition().xy(), markers->child(size_t(s))->localPosition().xy()), 0.01f)
                << "shelf " << s;
            EXPECT_FALSE(shelf(s).get<HorizontalLayoutGroup>()->enabled());
            Shelf kinds = kindsOn(s);
            const int k = int(shelf(s).node().childCount());
            for (int p = 0; p < 3; ++p) {
                // k goods stand exactly on places 0 .. k - 1, and the shelf knows which are taken.
                EXPECT_EQ(!kinds[size_t(p)].empty(), p < k) << "shelf " << s << " place " << p;
                EXPECT_EQ(shelf(s).checkSlots[size_t(p)], p < k) << "shelf " << s << " place " << p;
                if (p < k) copies[kinds[size_t(p)]] += 1;
            }
            free += 3 - k;
            for (int a = 0; a < k; ++a)
                for (int b = a + 1; b < k; ++b) EXPECT_NE(kinds[size_t(a)], kinds[size_t(b)]) << "shelf " << s;
        }
        EXPECT_EQ(free, 3) << "one shelf's worth of free places";
        EXPECT_EQ(copies.size(), size_t(n - 1));
        for (auto& [kind, count] : copies) {
            EXPECT_EQ(count, 3) << "kind " << kind;
            EXPECT_TRUE(Resources::sprite("GoodSort/Items/" + kind)) << "kind " << kind << " has its picture";
        }
        EXPECT_EQ(copies.count(std::to_string(n)), 1u);
    }
}

TEST_F(GoodsSortFixture, ADropAimsAtThePlaceUnderTheFingerAndPastTheLastPlaceAtTheLastOne) {
    struct Case { float localX; int place; };
    // Places are 100 wide, so 99.9 still means place 0 and 100 already place 1. From 300 on the
    // division would give place 3, which does not exist, and the drop goes to place 2.
    for (const Case& c : std::vector<Case>{{20, 0}, {99.9f, 0}, {100, 1}, {199.9f, 1}, {200, 2}, {299, 2}, {300, 2}, {330, 2}}) {
        SCOPED_TRACE("local x " + std::to_string(c.localX));
        open(0);
        const std::string a = kind(0), b = kind(1);
        // Two kinds with three copies each fill two shelves without sorting either, and the third
        // shelf is free to take the drop at any place.
        arrange({{a, a, b}, {b, b, a}, {"", "", ""}});
        dragItem(0, 2, onShelf(2, c.localX));
        EXPECT_EQ(kindsOn(2)[size_t(c.place)], b);
        EXPECT_TRUE(shelf(2).checkSlots[size_t(c.place)]);
        EXPECT_FALSE(shelf(0).checkSlots[2]) << "the place it left is free";
        EXPECT_EQ(shelf(2).node().childCount(), 1u);
        // Pick first, then drop, and nothing else: no shelf was sorted, so no chime.
        EXPECT_THAT(takeSounds(), ElementsAre("PickSource", "DropSource"));

        // Standing on its place, it can be picked up again and dropped back home.
        dragItem(2, c.place, onShelf(0, 250));
        EXPECT_EQ(kindsOn(0), (Shelf{a, a, b}));
        EXPECT_EQ(shelf(2).node().childCount(), 0u);
        // Leaving has to clear the flag, or the place would look taken with nothing on it.
        EXPECT_EQ(shelf(2).checkSlots, (std::array<bool, 3>{false, false, false}));
    }
}

TEST_F(GoodsSortFixture, ADropOnATakenPlaceTakesTheFirstFreeOneAndOnItsOwnShelfIsAnOrdinaryMove) {
    open(0);
    const std::string a = kind(0), b = kind(1);
    arrange({{a, a, b}, {"", b, ""}, {b, "", a}});
    dragItem(0, 0, onShelf(1, 150));
    EXPECT_EQ(kindsOn(1), (Shelf{a, b, ""}));
    dragItem(2, 0, onShelf(2, 150));  // its own shelf, one place to the right
    EXPECT_EQ(kindsOn(2), (Shelf{"", b, a}));
    dragItem(2, 1, onShelf(2, 250));  // onto a taken place of its own shelf: the first free one
    EXPECT_EQ(kindsOn(2), (Shelf{b, "", a}));

    // It is seen going there: the drop sound and a glide from where it was let go.
    takeSounds();
    Node* item = itemAt(2, 0);
    const Vec2 letGo = onShelf(1, 50);  // over shelf 1's taken place 0
    down(placeSpot(2, 0));
    move(placeSpot(2, 0) + Vec2{0, 60});
    move(letGo);
    up(letGo);
    frames(6);
    const float along = Vec2::distance(item->position().xy(), letGo);
    EXPECT_GT(along, 1) << "on its way";
    EXPECT_LT(along, Vec2::distance(placeSpot(1, 2), letGo) - 1) << "not there yet";
    seconds(1);
    EXPECT_EQ(kindsOn(1), (Shelf{a, b, b}));
    EXPECT_THAT(takeSounds(), ElementsAre("PickSource", "DropSource"));
}

TEST_F(GoodsSortFixture, AFullShelfOrTheBackgroundSendsTheItemHomeWithTheDropSound) {
    open(0);
    const std::string a = kind(0), b = kind(1);
    arrange({{a, a, b}, {b, "", a}, {b, "", ""}});
    // Place 1 of its own shelf is free as well, yet the item must return to place 2, where it was
    // picked up.
    dragItem(1, 2, onShelf(0, 150));
    EXPECT_EQ(kindsOn(0), (Shelf{a, a, b}));
    EXPECT_EQ(kindsOn(1), (Shelf{b, "", a})) << "back on the place it came from";
    EXPECT_TRUE(shelf(1).checkSlots[2]);
    EXPECT_THAT(takeSounds(), ElementsAre("PickSource", "DropSource"));

    // A negative local x lies to the left of the shelf, so no shelf receives the drop.
    Vec2 offShelves = shelf(2).node().transformPoint({-60, -139});  // beside the shelves
    dragItem(2, 0, offShelves);
    EXPECT_EQ(kindsOn(2), (Shelf{b, "", ""}));
    EXPECT_TRUE(shelf(2).checkSlots[0]);
    EXPECT_THAT(takeSounds(), ElementsAre("PickSource", "DropSource"));
}

TEST_F(GoodsSortFixture, AnItemLiftsWhilePressedAndThePlaceItWouldLandOnGlows) {
    open(0);
    const std::string a = kind(0), b = kind(1);
    arrange({{a, a, b}, {b, b, a}, {"", "", ""}});
    Node* item = itemAt(0, 2);
    down(placeSpot(0, 2));
    seconds(1);
    EXPECT_NEAR(item->localScale().x, 1.3f, 0.01f);
    EXPECT_FLOAT_EQ(item->get<Image>()->color.a, 0.8f);
    move(placeSpot(0, 2) + Vec2{0, 60});
    move(onShelf(2, 150));
    Node* glow = game->Cur_Lvl->get<GoodsLevel>()->Shelves->findDeep("Highlight");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_LT(Vec2::distance(glow->position().xy(), placeSpot(2, 1)), 1);
    move(onShelf(1, 150));  // over a full shelf nothing glows
    EXPECT_FALSE(glow->activeSelf());
    up(onShelf(1, 150));
    seconds(1);
    EXPECT_NEAR(item->localScale().x, 1, 0.01f);
    EXPECT_FLOAT_EQ(item->get<Image>()->color.a, 1);
}

TEST_F(GoodsSortFixture, ThreeOfAKindSortAndLockTheShelfButTwoMatchingDoNot) {
    open(1);  // four shelves, three kinds
    const std::string a = kind(0), b = kind(1), c = kind(2);
    arrange({{a, a, ""}, {b, b, a}, {c, c, b}, {c, "", ""}});
    // The c fills shelf 0, so this checks that a full shelf is not taken for a sorted one.
    dragItem(3, 0, onShelf(0, 250));
    EXPECT_EQ(kindsOn(0), (Shelf{a, a, c}));
    EXPECT_FALSE(shelf(0).sorted()) << "two alike and one other";
    EXPECT_EQ(game->SetSlotinfo(), 0);

    // The c goes back first, because shelf 0 needs a free place before the third a can land there.
    dragItem(0, 2, onShelf(3, 50));
    dragItem(1, 2, onShelf(0, 250));
    EXPECT_TRUE(shelf(0).sorted());
    // Called without an argument, SetSlotinfo() only reports the number of sorted shelves.
    EXPECT_EQ(game->SetSlotinfo(), 1);
    EXPECT_TRUE(TransitionEffect::IsGameStart) << "two more kinds to go";
    EXPECT_TRUE(shelf(0).get<HorizontalLayoutGroup>()->enabled());
    EXPECT_EQ(shelf(0).get<Image>()->sprite->path, "GoodSort/shelf_sorted");
    // Contains rather than an exact list, since the pick and drop sounds of both drags are in it
    // too.
    EXPECT_THAT(takeSounds(), Contains("clickSource")) << "the sorted chime";
    // Switching off DragObject is what locks the goods in place.
    for (auto& item : shelf(0).node().children()) EXPECT_FALSE(item->get<DragObject>()->enabled());

    // A sorted item cannot be picked up: a drag from it moves nothing.
    drag(placeSpot(0, 0), onShelf(1, 250));
    // Place 2 of shelf 1 is free, so an unlocked a would have landed there; the unchanged shelves
    // show that the lock held it.
    EXPECT_EQ(kindsOn(0), (Shelf{a, a, a}));
    EXPECT_EQ(kindsOn(1), (Shelf{b, b, ""}));
}

TEST_F(GoodsSortFixture, TheLastSortedShelfWinsSavesTheNextLevelAndShowsTheResult) {
    open(0);
    const std::string a = kind(0), b = kind(1);
    arrange({{a, a, ""}, {b, b, a}, {b, "", ""}});
    dragItem(1, 2, onShelf(0, 250));
    EXPECT_EQ(game->SetSlotinfo(), 1);
    EXPECT_TRUE(TransitionEffect::IsGameStart);
    dragItem(2, 0, onShelf(1, 250));
    EXPECT_EQ(game->SetSlotinfo(), 2);
    EXPECT_FALSE(TransitionEffect::IsGameStart) << "won with one shelf left empty";
    EXPECT_EQ(saved(), 1);
    EXPECT_EQ(game->levelCount, 1);
    takeSounds();

    // The sorted shop stays still a moment (the result pictures it then: every shelf, with some
    // wall round them, on the screen), the shelves fall away (0.2 s each), then after a second the
    // result panel.
    Vec3 before = shelf(2).node().position();
    seconds(GoodsSort::kSortedBeat - 0.5f - 0.1f);  // half a second passed in the drag
    EXPECT_EQ(shelf(2).node().position(), before) << "still";
    std::vector<const Node*> shelves;
    for (int s = 0; s < game->slotsCount; ++s) shelves.push_back(&shelf(s).node());
    const Rect area = ResultPicture::around(shelves, GoodsSort::kPictureMargin);
    for (const Node* s : shelves) {
        const Rect r = NodeInspector::canvasRect(*s);
        EXPECT_TRUE(area.contains(r.min()) && area.contains(r.max())) << s->name();
    }
    EXPECT_GE(area.x, 0);
    EXPECT_LE(area.x + area.w, Camera::kScreenWidth);
    seconds(0.5f);
    EXPECT_NE(shelf(2).node().position(), before) << "falling";
    seconds(1.3f);
    EXPECT_THAT(takeSounds(), Contains("completionSource"));
    seconds(2);
    Node* result = TransitionEffect::instance->result().ResultPnl.get();
    EXPECT_TRUE(result->activeInHierarchy());
    EXPECT_EQ(result->findDeep("Headline")->get<Text>()->text, "Level Complete");
}

TEST_F(GoodsSortFixture, TheLevelsPlayInALoopAndABadSavedLevelOpensOneOfTheLoop) {
    open(18);
    EXPECT_EQ(game->slotsCount, 16);
    // Reports 15 sorted shelves of 16 directly, which sets off the win without playing the largest
    // level through.
    game->SetSlotinfo(game->slotsCount - 1);  // as the last sorted shelf does
    EXPECT_EQ(saved(), 0) << "after the 19th level comes the first";

    // The stored number wraps around the 19 levels: 19 gives 0 and 25 gives 6. -1 has to count
    // back from the end to 18, which a plain remainder in C++ would not do, as it stays negative.
    for (auto [stored, level] : std::vector<std::pair<int, int>>{{19, 0}, {25, 6}, {-1, 18}}) {
        // Only the level number matters here, so the shelves are not given time to fly in.
        open(stored, false);
        EXPECT_EQ(game->levelCount, level) << "saved " << stored;
    }
}

// A level object of `shelves` shelves (each a JSON component list) and `markers` markers.
std::string levelJson(const std::vector<std::string>& shelves, int markers, bool markerContainer = true) {
    std::string out = R"({"nodes":[{"name":"Bad","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},)"
                      R"("components":[{"type":"GoodsLevel","fields":{"Shelves":"#shelves")" +
                      std::string(markerContainer ? R"(,"Markers":"#markers")" : "") +
                      R"(}}],"children":[{"name":"Shelves","id":"shelves","children":[)";
    for (size_t i = 0; i < shelves.size(); ++i)
        out += (i ? "," : "") + std::string(R"({"name":"S)") + std::to_string(i) + R"(","rect":{"sizeDelta":[334,215]},"components":)" + shelves[i] + "}";
    out += "]}";
    if (markerContainer) {
        out += R"(,{"name":"Markers","id":"markers","children":[)";
        for (int i = 0; i < markers; ++i) out += (i ? "," : "") + std::string(R"({"name":"M)") + std::to_string(i) + R"("})";
        out += "]}";
    }
    return out + "]}]}";
}

TEST_F(GoodsSortFixture, ALevelThatCannotBePlayedIsRefusedWithALogLineAndTheNextOneOpens) {
    const std::string shelf = R"([{"type":"Image"},{"type":"DropObject"},{"type":"HorizontalLayoutGroup"}])";
    struct Case { std::string json, reason; };
    for (const Case& c : std::vector<Case>{
             {levelJson({shelf, shelf}, 2), "it has 2 shelves; a level needs at least 3"},  // the deal could never end
             {levelJson(std::vector<std::string>(33, shelf), 33), "it has 33 shelves; there are goods for at most 32"},
             {levelJson({shelf, shelf, shelf}, 2), "it has 3 shelves but 2 markers"},
             {levelJson({shelf, shelf, shelf}, 3, false), "its GoodsLevel names no shelf container (Shelves) or marker container (Markers)"},
             {levelJson({shelf, shelf, R"([{"type":"Image"}])"}, 3), "shelf \"S2\" needs a DropObject and a HorizontalLayoutGroup"},
             {"{\"nodes\": [", "there is no level object GoodSort/Levels/0"},
         }) {
        SCOPED_TRACE(c.reason);
        testsupport::TempAssets assets(testsupport::TempAssets::OverGame);
        assets.write("resources/GoodSort/Levels/0.json", c.json);
        Resources::clearCache();
        Log::Capture log;
        Log::setQuiet(true);
        open(0);
        Log::setQuiet(false);
        EXPECT_TRUE(log.contains(c.reason));
        EXPECT_EQ(game->levelCount, 1);
        EXPECT_EQ(game->slotsCount, 4);
    }
}

TEST_F(GoodsSortFixture, DropsAreIgnoredOncePlayHasStoppedAndTheItemGoesBack) {
    open(0);
    const std::string a = kind(0), b = kind(1);
    arrange({{a, a, b}, {b, b, a}, {"", "", ""}});
    down(placeSpot(0, 2));
    move(placeSpot(0, 2) + Vec2{0, 60});
    move(onShelf(2, 50));
    // Set in the middle of the drag, when the item is already over a free place that would
    // normally accept it.
    TransitionEffect::IsGameStart = false;  // a panel opened, or the time ran out
    up(onShelf(2, 50));
    seconds(0.5f);
    EXPECT_EQ(kindsOn(0), (Shelf{a, a, b}));
    EXPECT_EQ(shelf(2).node().childCount(), 0u);
    // The refused drop must not leave a place marked as taken on the shelf it hovered over.
    EXPECT_EQ(shelf(2).checkSlots, (std::array<bool, 3>{false, false, false}));
}

TEST_F(GoodsSortFixture, ADragFindsItsPlaceThoughThePositionIsOffByAHair) {
    open(0);
    const std::string a = kind(0), b = kind(1);
    arrange({{a, a, b}, {b, b, a}, {"", "", ""}});
    Node* item = itemAt(0, 1);
    // Moves the item about 0.36 units off its place. An exact comparison of positions would find
    // no place for it, and the place it leaves would stay marked as taken.
    item->setLocalPosition(shelf(0).childs[1] + Vec3{0.3f, -0.2f, 0});
    dragItem(0, 1, onShelf(2, 50));
    EXPECT_FALSE(shelf(0).checkSlots[1]) << "the place it left is free";
    EXPECT_EQ(item->get<DragObject>()->index, 1);
    EXPECT_EQ(kindsOn(2)[0], a);
}

TEST_F(GoodsSortFixture, TheLevelRunsAgainstTheSharedTimerAndBackGoesHome) {
    open(0);
    EXPECT_TRUE(TransitionEffect::instance->timer().IsTimerActive);
    EXPECT_EQ(TransitionEffect::instance->timer().RewardTime, 30);
    EXPECT_EQ(TransitionEffect::instance->timer().Timetxt.get(), game->Timetxt.get());
    // Each level brings its own clock: more time for more shelves.
    EXPECT_NEAR(TransitionEffect::instance->timer().TimeCount, 120, 3.5f);
    open(18);
    EXPECT_NEAR(TransitionEffect::instance->timer().TimeCount, 180, 3.5f);
    game->Back();
    frames(2);
    EXPECT_EQ(engine.scenes().activeName(), "Home");
}

}  // namespace

TEST_F(GoodsSortFixture, ACoveredShelfTakesNothingAndGivesNothingUntilItsShelvesAreSorted) {
    open(7);  // level 8: shelf 6 opens after one sorted shelf
    ASSERT_EQ(shelf(6).opensAfter, 1);
    std::vector<std::string> k;
    for (int i = 0; i < 6; ++i) k.push_back(kind(i));
    arrange({{k[0], k[0], ""}, {k[0], k[1], k[2]}, {k[1], k[1], k[2]}, {k[2], k[3], k[3]},
             {k[3], k[4], k[4]}, {k[4], k[5], k[5]}, {k[5], "", ""}});
    Node* cover = game->coverOf(6);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->activeInHierarchy());
    EXPECT_EQ(cover->find("Count")->get<Text>()->text, "1");
    EXPECT_LT(Vec2::distance(cover->position().xy(), shelf(6).node().position().xy()), 0.5f) << "laid over its shelf";

    dragItem(6, 0, onShelf(0, 250));  // nothing is taken from it
    EXPECT_EQ(kindsOn(6), (Shelf{k[5], "", ""}));
    EXPECT_EQ(kindsOn(0), (Shelf{k[0], k[0], ""}));
    dragItem(5, 1, onShelf(6, 150));  // nothing is dropped on it
    EXPECT_EQ(kindsOn(5), (Shelf{k[4], k[5], k[5]}));
    EXPECT_EQ(kindsOn(6), (Shelf{k[5], "", ""}));

    dragItem(1, 0, onShelf(0, 250));  // the first sorted shelf opens it
    EXPECT_TRUE(shelf(0).sorted());
    seconds(0.5f);
    EXPECT_EQ(game->coverOf(6), nullptr);
    dragItem(5, 1, onShelf(6, 150));
    dragItem(5, 2, onShelf(6, 250));
    EXPECT_TRUE(shelf(6).sorted());
}

TEST_F(GoodsSortFixture, CoversThatNoDealCanGetPastAreLeftOff) {
    Log::Capture log;
    testsupport::TempAssets assets(testsupport::TempAssets::OverGame);
    const std::string open = R"([{"type":"Image"},{"type":"DropObject"},{"type":"HorizontalLayoutGroup"}])";
    const std::string covered = R"([{"type":"Image"},{"type":"DropObject","fields":{"opensAfter":1}},{"type":"HorizontalLayoutGroup"}])";
    // One open shelf: nothing can ever be sorted, so the covers could never open.
    assets.write("resources/GoodSort/Levels/0.json", levelJson({open, covered, covered}, 3));
    Resources::clearCache();
    this->open(0);
    EXPECT_TRUE(log.contains("the covers are left off"));
    for (int s = 0; s < 3; ++s) {
        EXPECT_FALSE(shelf(s).covered()) << s;
        EXPECT_EQ(game->coverOf(size_t(s)), nullptr) << s;
    }
}
