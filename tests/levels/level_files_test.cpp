// Every tidy level of the game, played by its own rules: each level file of the catalogue is loaded
// into the level scene and solved with the gestures its mechanics take (drags onto places and bins,
// throws, drops into containers and rows, pushes against the sides, cloth passes, taps). The level
// must still be playing before the last gesture and complete with it: a level whose total is larger
// than its mechanics can give never completes, one whose total is smaller completes early.
#include <gmock/gmock.h>


#include "levels/DragManager.h"
#include "levels/DragSorting.h"
#include "levels/FootPrintCleaning/ItemDrag.h"
#include "levels/GarbageDrag.h"
#include "levels/ItemDrag.h"
#include "levels/SameItemSort/ItemDrag.h"
#include "levels/Testingtrigger.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "support/LevelFixture.h"
#include "tools/levels/LevelPicture.h"
#include "tools/levels/LevelSolver.h"

using namespace engine;
using namespace leveltest;
using nlohmann::json;
using ::testing::IsEmpty;

namespace {

class LevelFilesTest : public LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    static std::vector<int> catalogue() {
        auto doc = gameFile("resources/Templates/LevelCatalogue.json");
        if (!doc) return {};
        return (*doc)["nodes"][0]["components"][0]["fields"]["TotalCategories"][0]["TotalModels"].get<std::vector<int>>();
    }

    // The catalogue's level of the test's index, played as the fixture's level of index 0 (with the
    // game's own pictures behind the test's scene when `pictures`).
    void startCatalogueLevel(bool pictures) {
        std::vector<int> ids = catalogue();
        ASSERT_LT(size_t(GetParam()), ids.size());
        id = ids[size_t(GetParam())];
        auto doc = gameFile("resources/Plimsy/" + std::to_string(id) + ".json");
        ASSERT_TRUE(doc) << "Plimsy/" << id;
        assets.write("resources/Plimsy/50.json", doc->dump());
        if (pictures) useGamePictures();
        startLevel();
        ASSERT_NE(gc().CurrentLevel.get(), nullptr) << "Plimsy/" << id << " did not load";
    }

    Node& level() { return *gc().CurrentLevel; }
    Vec2 at(Node* n) { return centre(n); }

    int id = -1;  // the model id played
};

}  // namespace

TEST_F(LevelFilesTest, TheCatalogueNamesNineteenLevelsThatAllExist) {
    std::vector<int> ids = catalogue();
    ASSERT_EQ(ids.size(), 19u);
    for (int id : ids) EXPECT_TRUE(gameFile("resources/Plimsy/" + std::to_string(id) + ".json")) << id;
}

// Played by its own rules the level completes with its last gesture, and then shows what its
// finished picture ("Level Images/<model id>", on the hint and result panels) shows.
TEST_P(LevelFilesTest, PlayedByItsOwnRulesTheLevelCompletesWithItsLastGestureAndLooksLikeItsPicture) {
    ASSERT_NO_FATAL_FAILURE(startCatalogueLevel(true));
    SCOPED_TRACE(gc().CurrentLevel->name());
    gc().modelInfo->isLvlAnim = false;  // the picture shows the solved level, not the cover closing over it

    LevelSolver solver(*engine, gc());
    int done = 0;
    // The level must be playing before each gesture: one whose total is too small completes early.
    solver.beforeGesture = [&] {
        EXPECT_TRUE(gc().islvlPlaying) << "the level completed before its last gesture (after " << done << ")";
        ++done;
    };
    EXPECT_THAT(solver.solve(), IsEmpty());
    ASSERT_GT(done, 0) << "nothing to do in this level";
    EXPECT_FALSE(gc().islvlPlaying) << "the level did not complete with its last gesture (" << done << " gestures, count "
                                    << gc().progress().count() << " of " << gc().modelInfo->TotalObjs << ", placed "
                                    << json(gc().progress().placed()).dump() << ")";

    // On the level scene's own backdrop, as the game shows it.
    gc().Background->get<Image>()->sprite = Resources::sprite("Levels/backdrop");
    Sprite shown = LevelPicture::take(*engine, level());
    Sprite picture = Resources::sprite("Level Images/" + std::to_string(id));
    ASSERT_TRUE(shown && picture);
    ASSERT_EQ(picture->width, shown->width);
    ASSERT_EQ(picture->height, shown->height);
    EXPECT_LT(LevelPicture::differingShare(*picture, *shown, 24), 0.01f) << "the finished picture does not show the solved level";
}

// The finished picture is cut from the level's own drawing: the middle of each edge of its frame
// lies on the scenery picture, not on the room that shows around it.
TEST_P(LevelFilesTest, TheFinishedPictureIsCutFromTheLevelsOwnDrawing) {
    ASSERT_NO_FATAL_FAILURE(startCatalogueLevel(true));
    SCOPED_TRACE(gc().CurrentLevel->name());
    Node* scenery = level().find("Scenery");
    if (!scenery) scenery = level().find("Items");
    Node* frame = level().find("Frame");
    ASSERT_TRUE(frame);
    auto* image = scenery ? scenery->get<Image>() : nullptr;
    if (!image || !image->sprite) return;  // a level drawn of its items alone
    const SpriteAsset& art = *image->sprite;
    const Rect s = scenery->worldBounds(), f = frame->worldBounds();
    const Vec2 middle = f.center();
    for (const Vec2 edge : {Vec2{f.x + 3, middle.y}, Vec2{f.x + f.w - 3, middle.y}, Vec2{middle.x, f.y + 3},
                            Vec2{middle.x, f.y + f.h - 3}}) {
        // World y is up, the picture's rows run down.
        const int px = int((edge.x - s.x) / s.w * float(art.width));
        const int py = int((s.y + s.h - edge.y) / s.h * float(art.height));
        ASSERT_TRUE(px >= 0 && px < art.width && py >= 0 && py < art.height) << "the frame reaches past the scenery";
        EXPECT_GT(art.pixels()[(size_t(py) * size_t(art.width) + size_t(px)) * 4 + 3], 200)
            << "the frame's edge at (" << edge.x << ", " << edge.y << ") shows the room";
    }
}

// However far the finger carries a loose item of any kind, the item stays wholly inside the play
// area (clear of the top bar and of the screen's cut-outs), so it can always be picked up again; and
// while held it is drawn above everything of its level.
TEST_P(LevelFilesTest, EveryLooseItemStaysInsideThePlayAreaAndOnTopWhereverItIsCarried) {
    ASSERT_NO_FATAL_FAILURE(startCatalogueLevel(false));
    SCOPED_TRACE(gc().CurrentLevel->name());

    std::vector<Node*> items;
    for (auto kind :
         {nodesWith<DragManager>, nodesWith<DragSorting>, nodesWith<GarbageDrag>, nodesWith<ItemDrag>,
          nodesWith<SameItemSort::ItemDrag>, nodesWith<FootPrintCleaning::ItemDrag>, nodesWith<Testingtrigger>})
        for (Node* item : kind(level())) items.push_back(item);
    const Rect area = gc().playArea();
    // Drawn last of the level: the last active node of a walk through it in drawing order.
    auto drawnLast = [&](Node* item) {
        Node* n = &level();
        while (true) {
            Node* last = nullptr;
            for (auto& c : n->children())
                if (c->activeInHierarchy()) last = c.get();
            if (!last || last == item) return last == item;
            n = last;
        }
    };
    for (Node* item : items) {
        if (!item->activeInHierarchy()) continue;
        const Vec2 half = item->size() * 0.5f;
        if (half.x * 2 > area.w || half.y * 2 > area.h) continue;  // wider than the screen: centred instead
        // Pushed against a side, a drag-to-edge item is solved: it is carried up and down only.
        const bool toEdge = item->get<Testingtrigger>() != nullptr;
        const Vec2 start = at(item);
        const std::vector<Vec2> far = toEdge ? std::vector<Vec2>{{start.x, 5000}, {start.x, -300}}
                                             : std::vector<Vec2>{{-400, 5000}, {3000, -300}};
        for (Vec2 to : far) {
            const Vec2 from = at(item);
            down(from);
            move(from + Vec2{20, 20});
            move(to);
            const Vec2 c = at(item);
            EXPECT_TRUE(c.x - half.x >= area.x - 1 && c.x + half.x <= area.x + area.w + 1 && c.y - half.y >= area.y - 1 &&
                        c.y + half.y <= area.y + area.h + 1)
                << item->path() << " carried towards (" << to.x << ", " << to.y << ") lies at (" << c.x << ", " << c.y << ")";
            // (A see-through item pressed where it is clear is not taken.)
            if (c != from) EXPECT_TRUE(drawnLast(item)) << item->path() << " is drawn under something of its level while held";
            up(to);
            seconds(0.6f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelFilesTest, ::testing::Range(0, 19));
