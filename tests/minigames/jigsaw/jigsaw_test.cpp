// The hexa jigsaw's rules on the real scene: set-up from a layout, drops judged by place, the drop
// preview, hints, completion, the climb of levels and leaving, with layouts of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "JigsawFixture.h"
#include "app/SaveKeys.h"
#include "minigames/jigsaw/ColliderCollision.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Cells 15, 16, 17 (row 2) over 21, 22, 23 (row 3); 23 is a hurdle. Pieces in tray order:
// 0 = {15, 16}, 1 = {17}, 2 = {21, 22}; pieces 0 and 2 have the same shape.
const std::string kSmall = jigsawLayout("23", "15,16,17,21,22,23", "15,16-17-21,22");

class JigsawTest : public JigsawFixture {
protected:
    void openWith(const std::string& record) {
        useLayouts({record});
        open();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->built);
    }
    bool won() { return !TransitionEffect::IsGameStart; }
    std::vector<std::string> hintCellsOf(int k) {
        std::vector<std::string> names;
        for (auto& c : game->Hint_dictionary[holder(k)->parent()->name()])
            if (c) names.push_back(c->name());
        return names;
    }
    bool hintShown(const std::string& name) {
        Node* cell = game->hintblocksParent->find(name);
        auto* image = cell->get<Image>();
        Node* faint = cell->childCount() ? cell->child(cell->childCount() - 1) : nullptr;
        return cell->activeSelf() && image->sprite == game->WhiteSprite && faint &&
               faint->get<Image>()->color.a == 0.3f;
    }
};

}  // namespace

TEST_F(JigsawTest, SetUpBuildsTheBoardHurdlesAndTrayFromTheLayout) {
    openWith(kSmall);
    for (int n : {15, 16, 17, 21, 22}) {
        EXPECT_TRUE(cell(n)->activeSelf()) << n;
        EXPECT_EQ(cell(n)->tag(), "Empty") << n;
        EXPECT_EQ(cell(n)->childCount(), 0u) << "the play area shows empty hexagons";
    }
    Node* hurdle = cell(23);
    EXPECT_TRUE(hurdle->activeSelf());
    EXPECT_EQ(hurdle->name(), "hurdle1");
    EXPECT_EQ(hurdle->tag(), "Full");
    EXPECT_EQ(hurdle->get<Image>()->sprite, Resources::sprite("block"));
    // The rest waits hidden with its part of the picture: the picture's pixels under the cell, in
    // the cell's hexagon (cell 1 is the board's top left cell, over the top left of the picture).
    Node* hidden = cell(1);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->localScale(), (Vec3{0, 0, 0}));
    ASSERT_EQ(hidden->childCount(), 1u);
    const Sprite& part = hidden->child(0)->get<Image>()->sprite;
    const Sprite whole = Resources::sprite("Diagrams/0/" + std::to_string(game->Level));
    ASSERT_TRUE(part && whole);
    EXPECT_EQ(part->width, 150);
    auto pixel = [](const Sprite& s, int x, int y) { return &s->pixels()[(size_t(y) * size_t(s->width) + size_t(x)) * 4]; };
    // The cell is at scale 0: its place from its centre and size, in the picture's pixels (the board
    // is shown larger than the picture's size).
    Rect board = game->node().worldBounds();
    Vec2 centre = at(cell(1)), size = cell(1)->sizeDelta();
    const float scale = game->boardScale();
    int x0 = int((centre.x - board.x) / scale - size.x / 2),
        y0 = int((board.y + board.h - centre.y) / scale - size.y / 2);
    // Each pixel of the part is the picture's pixel at the same place (give or take one).
    auto near = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (std::equal(pixel(part, x, y), pixel(part, x, y) + 3, pixel(whole, x0 + x + dx, y0 + y + dy))) return true;
        return false;
    };
    for (auto [x, y] : {std::pair{75, 86}, {40, 60}, {110, 120}, {75, 20}}) EXPECT_TRUE(near(x, y)) << x << "," << y;
    EXPECT_EQ(pixel(part, 75, 86)[3], 255);
    EXPECT_EQ(pixel(part, 2, 2)[3], 0) << "outside the hexagon";

    ASSERT_EQ(DiagramCreation::colorBackgroundObject.size(), 3u);
    EXPECT_EQ(cellsOf(0), (std::vector<int>{15, 16}));
    EXPECT_EQ(cellsOf(2), (std::vector<int>{21, 22}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(inTray(k));
        // At rest a coloured piece covers its outline, its cells centred on the holder.
        EXPECT_EQ(at(holder(k)), at(game->outlineHolder(k)));
        Vec2 sum;
        for (auto& c : holder(k)->children()) {
            EXPECT_NE(c->get<ColliderCollision>(), nullptr);
            EXPECT_NE(c->child(0)->get<Image>()->sprite, nullptr) << "its part of the picture";
            sum += Vec2{c->localPosition().x, c->localPosition().y};
        }
        EXPECT_NEAR(sum.x, 0, 0.01f);
        EXPECT_NEAR(sum.y, 0, 0.01f);
    }
    for (auto& outline : game->outlineHolder(0)->children()) EXPECT_EQ(outline->childCount(), 0u) << "bare outline";
    Node* colour = game->colorBase.get();
    EXPECT_FALSE(colour->child(1)->activeSelf()) << "three pieces fill one tray row";
    EXPECT_FALSE(game->blankBase->child(1)->activeSelf());
    EXPECT_FALSE(colour->child(0)->child(3)->activeSelf()) << "the fourth slot stays empty";
    EXPECT_FALSE(game->totalhints->node().activeSelf());

    EXPECT_TRUE(TransitionEffect::IsGameStart);
    EXPECT_TRUE(TransitionEffect::instance->timer().IsTimerActive);
    EXPECT_EQ(progressions(), (std::vector<std::string>{"start " + levelName() + " 0"}));
    auto tails = designTails();
    EXPECT_NE(std::find(tails.begin(), tails.end(), ":Hexa Jigsaw:Start:"), tails.end());
}

// A small play area is shown larger in the middle of the card, and the whole board goes back to its
// size in the card as the rest of the picture pops in; a play area as large as the card stays as it is.
TEST_F(JigsawTest, ASmallPlayAreaFillsTheCardUntilThePictureIsWhole) {
    openWith(kSmall);
    // The board's card lies 5 px lower than the board at its full size.
    const Rect frame = game->node().parent()->find("BoardFrame")->worldBounds();
    const Vec2 card{frame.x + frame.w / 2, frame.y + frame.h / 2 + 5};
    EXPECT_FLOAT_EQ(game->boardScale(), 1.6f);
    EXPECT_EQ(game->hintblocksParent->localScale(), game->node().localScale());
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (int n : {15, 16, 17, 21, 22, 23}) {
        const Rect r = cell(n)->worldBounds();
        low = {std::min(low.x, r.x), std::min(low.y, r.y)};
        high = {std::max(high.x, r.x + r.w), std::max(high.y, r.y + r.h)};
    }
    const Vec2 middle = (low + high) * 0.5f;
    EXPECT_NEAR(middle.x, card.x, 0.5f);
    EXPECT_NEAR(middle.y, card.y, 0.5f);
    for (int k : {0, 2, 1}) placeHome(k);
    seconds(1);
    EXPECT_FLOAT_EQ(game->boardScale(), 1);
    EXPECT_EQ(cell(15)->childCount(), 1u) << "the board's own cells show the picture where the pieces lay";

    openWith(jigsawLayout("", "1,7,36,42", "1-7-36-42"));
    EXPECT_FLOAT_EQ(game->boardScale(), 1);
}

TEST_F(JigsawTest, FiveToEightPiecesFillBothTrayRows) {
    openWith(jigsawLayout("", "1,2,3,4,5,6", "1-2-3-4-5-6"));
    EXPECT_TRUE(game->colorBase->child(1)->activeSelf());
    EXPECT_TRUE(game->blankBase->child(1)->activeSelf());
    EXPECT_TRUE(game->colorBase->child(1)->child(1)->activeSelf()) << "slot 5";
    EXPECT_FALSE(game->colorBase->child(1)->child(2)->activeSelf()) << "slot 6";
    EXPECT_EQ(at(holder(5)), at(game->outlineHolder(5)));
}

TEST_F(JigsawTest, APieceOnFreeCellsIsTakenAndSettlesExactlyOnThem) {
    openWith(kSmall);
    dragTo(0, home(0) + Vec2{30, -25});  // near enough: each cell lands inside its board cell
    EXPECT_TRUE(piece(0)->Replace);
    EXPECT_EQ(tags({15, 16}), (std::vector<std::string>{"Full", "Full"}));
    EXPECT_EQ(holder(0)->localScale(), (Vec3{game->boardScale(), game->boardScale(), 1})) << "at the board's size";
    Vec2 settled = at(holder(0));
    EXPECT_NEAR(settled.x, home(0).x, 0.01f);
    EXPECT_NEAR(settled.y, home(0).y, 0.01f);
    auto sounds = takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "PickSource"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "DropSource"), sounds.end());
    EXPECT_FALSE(won());

    // Picked up again and dropped on free cells of its shape that are not its own: refused, and the
    // cells it held are free again.
    dragTo(0, homeOn({21, 22}));
    EXPECT_TRUE(inTray(0));
    EXPECT_EQ(tags({15, 16, 21, 22}), (std::vector<std::string>{"Empty", "Empty", "Empty", "Empty"}));
}

TEST_F(JigsawTest, ARefusedDropGoesBackToTheTrayAndKeepsNoCell) {
    openWith(kSmall);
    struct Drop { const char* what; std::vector<int> cells; };
    // Piece 0's shape laid over: a hurdle, a cell held by piece 1, a hidden cell, off the board.
    placeHome(1);
    const Drop drops[] = {{"half over the hurdle", {22, 23}}, {"half over a held cell", {16, 17}},
                          {"half over a hidden cell", {17, 18}}};
    for (const Drop& d : drops) {
        dragTo(0, homeOn(d.cells));
        EXPECT_TRUE(inTray(0)) << d.what;
        EXPECT_EQ(holder(0)->localScale(), (Vec3{0.5f, 0.5f, 1})) << d.what;
        EXPECT_FALSE(piece(0)->Replace) << d.what;
        EXPECT_TRUE(piece(0)->collideObjects.empty()) << d.what;
    }
    dragTo(0, {540, 1900});
    EXPECT_TRUE(inTray(0)) << "off the board";
    EXPECT_EQ(tags({15, 16, 17, 21, 22}), (std::vector<std::string>{"Empty", "Empty", "Full", "Empty", "Empty"}));

    // A placed piece dropped badly gives up its cells; a refused drop never frees cells of another.
    placeHome(0);
    dragTo(0, homeOn({22, 23}));  // 22 is free, 23 is not
    placeHome(2);                 // piece 2 takes 21 and 22
    placeHome(0);
    EXPECT_EQ(tags({21, 22}), (std::vector<std::string>{"Full", "Full"}));
    EXPECT_TRUE(won()) << "every piece placed";
}

TEST_F(JigsawTest, TwoPiecesOfOneShapeCannotSwapPlacesSoOnlyTheWholePictureWins) {
    openWith(kSmall);
    dragTo(0, home(2));
    dragTo(2, home(0));
    EXPECT_TRUE(inTray(0));
    EXPECT_TRUE(inTray(2));
    placeHome(1);
    EXPECT_FALSE(won());
    placeHome(0);
    placeHome(2);
    EXPECT_TRUE(won());
}

TEST_F(JigsawTest, AHeldPieceLightsTheCellsItWouldLandOn) {
    openWith(kSmall);
    auto hold = [&](int k, Vec2 to) {
        Vec2 from = at(holder(k)->child(0));
        push(InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= 6; ++i) push(InputEvent::Type::PointerMove, from + (to - from) * (float(i) / 6));
    };
    hold(0, home(0) + Vec2{20, 15});
    EXPECT_EQ(piece(0)->previewed(), (std::vector<Node*>{cell(15), cell(16)}));
    EXPECT_NE(cell(15)->get<Image>()->color, Color::white());
    push(InputEvent::Type::PointerMove, homeOn({21, 22}));  // its shape, not its place
    EXPECT_TRUE(piece(0)->previewed().empty());
    EXPECT_EQ(cell(15)->get<Image>()->color, Color::white()) << "the glow goes with the piece";
    push(InputEvent::Type::PointerMove, home(0));
    push(InputEvent::Type::PointerUp, home(0));
    frames(2);
    EXPECT_TRUE(piece(0)->Replace);
    EXPECT_TRUE(piece(0)->previewed().empty()) << "nothing stays lit after the drop";
    EXPECT_EQ(cell(15)->get<Image>()->color, Color::white());
}

TEST_F(JigsawTest, PiecesMoveOnlyWhilePlayIsLive) {
    openWith(kSmall);
    TransitionEffect::IsGameStart = false;  // a panel is up
    dragTo(0, home(0));
    EXPECT_TRUE(inTray(0));
    EXPECT_FALSE(piece(0)->Replace);
    EXPECT_EQ(tags({15, 16}), (std::vector<std::string>{"Empty", "Empty"}));
}

TEST_F(JigsawTest, TheLastPieceStopsInputPopsTheRestInAndHandsOverToTheResult) {
    openWith(kSmall);
    placeHome(0);
    placeHome(2);
    EXPECT_FALSE(won());
    placeHome(1);
    EXPECT_TRUE(won());
    // The level is won as the last piece lands, before the pop-in.
    EXPECT_EQ(progressions().back(), "complete " + levelName() + " 1");
    EXPECT_EQ(designTails().back(), ":Hexa Jigsaw:Completed:");
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::JigsawLevel, 0), 1);
    std::vector<EventTrigger*> triggers;
    game->colorBase->getAllInChildren(triggers, true);
    EXPECT_TRUE(triggers.empty()) << "no more input";
    seconds(0.15f);
    EXPECT_TRUE(cell(1)->activeSelf()) << "the hidden cells pop in one after another";
    EXPECT_FALSE(cell(42)->activeSelf());
    seconds(2.5f);
    takeSounds();
    EXPECT_FALSE(TransitionEffect::instance->result().ResultPnl->activeSelf());
    seconds(0.5f);
    EXPECT_TRUE(TransitionEffect::instance->result().ResultPnl->activeSelf());
    auto sounds = takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "completionSource"), sounds.end());
    EXPECT_EQ(progressions().size(), 2u) << "start, complete: nothing more";
    seconds(2);
    for (int n = 1; n <= 42; ++n) EXPECT_EQ(cell(n)->localScale(), (Vec3{1, 1, 1})) << n;
}

TEST_F(JigsawTest, AHintShowsWhereTheNextPieceInTheTrayBelongsWithoutMovingIt) {
    openWith(jigsawLayout("", "1,2,12,13", "12-1,2-13"));
    EXPECT_EQ(hintCellsOf(0), (std::vector<std::string>{"Block12"}));
    EXPECT_EQ(hintCellsOf(1), (std::vector<std::string>{"Block1", "Block2"}));
    game->UseHint();
    EXPECT_TRUE(inTray(0));
    EXPECT_TRUE(hintShown("Block12"));
    EXPECT_FALSE(game->hintblocksParent->find("Block1")->activeSelf()) << "only the hinted cells";
    EXPECT_EQ(DiagramCreation::hint_index, 1);

    // A piece already in its own place is passed over for the next one.
    placeHome(1);
    game->UseHint();
    EXPECT_TRUE(hintShown("Block13"));
    EXPECT_FALSE(game->hintblocksParent->find("Block2")->activeSelf());
    EXPECT_EQ(DiagramCreation::hint_index, 3);
    game->UseHint();  // every piece hinted: nothing more
    EXPECT_EQ(DiagramCreation::hint_index, 3);
}

TEST_F(JigsawTest, EscapeLeavesForHomeAndReportsTheFailure) {
    openWith(kSmall);
    const std::string level = levelName();  // the controller is gone with its scene
    engine.input().push({InputEvent::Type::KeyDown, {}, 0, Key::Escape});
    frames(2);
    EXPECT_EQ(engine.scenes().activeName(), "Home");
    auto tails = designTails();
    EXPECT_NE(std::find(tails.begin(), tails.end(), ":Hexa Jigsaw:Faild:"), tails.end());
    EXPECT_EQ(progressions().back(), "fail " + level + " 0");
}

TEST_F(JigsawTest, LeavingDuringThePopInKeepsTheWin) {
    openWith(kSmall);
    for (int k : {0, 1, 2}) placeHome(k);
    const std::string level = levelName();
    seconds(1);
    engine.input().push({InputEvent::Type::KeyDown, {}, 0, Key::Escape});
    frames(2);
    EXPECT_EQ(engine.scenes().activeName(), "Home");
    EXPECT_EQ(progressions(), (std::vector<std::string>{"start " + level + " 0", "complete " + level + " 1"}));
    auto tails = designTails();
    EXPECT_EQ(std::find(tails.begin(), tails.end(), ":Hexa Jigsaw:Faild:"), tails.end());
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::JigsawLevel, 0), 1);
}

TEST_F(JigsawTest, TheLayoutsAreClimbedByPiecesAndAreaWithTheLevelSaved) {
    // In file order: eight pieces, three pieces on six cells, two pieces, three pieces on four cells.
    useLayouts({jigsawLayout("", "1,2,3,4,5,6,7,8", "1-2-3-4-5-6-7-8"), kSmall, jigsawLayout("", "1,2", "1-2"),
                jigsawLayout("", "1,2,3,4", "1,2-3-4")});
    const int climb[] = {2, 3, 1, 0, 2};  // and round again after the hardest
    for (int level = 0; level < 5; ++level) {
        open();
        ASSERT_TRUE(game->built);
        EXPECT_EQ(game->block, climb[level]) << "level " << level + 1;
        EXPECT_EQ(game->LevelText->text, "Level " + std::to_string(level + 1));
        for (int k = 0; k < int(DiagramCreation::colorBackgroundObject.size()); ++k) placeHome(k);
        EXPECT_TRUE(won());
        EXPECT_EQ(engine::Prefs::getInt(SaveKeys::JigsawLevel, 0), level + 1);
        loadScene("Home");
    }
    // Leaving a level does not climb.
    open();
    EXPECT_EQ(game->block, 3);
    game->HomeScene();
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::JigsawLevel, 0), 5);

    // The shipped file climbs from two pieces to eight; a broken saved level starts again at 1.
    loadScene("Home");
    ASSERT_TRUE(Files::remove(copyPath()));
    open();
    std::vector<size_t> pieces;
    for (int index : game->ramp) {
        JigsawLayout layout;
        std::string why;
        JigsawLayout::read((*JigsawLayout::levels(game->jSONData, 0))[size_t(index)], layout, why);
        pieces.push_back(layout.pieces.size());
    }
    EXPECT_EQ(game->ramp.size(), 36u);
    EXPECT_TRUE(std::is_sorted(pieces.begin(), pieces.end()));
    EXPECT_EQ(pieces.front(), 2u);
    EXPECT_EQ(pieces.back(), 8u);
    // A saved level that is no count of wins reads as the nearest one (the largest int has no next).
    const int most = std::numeric_limits<int>::max();
    const struct {
        int saved, level;
        const char* shown;
    } broken[] = {{-4, 0, "Level 1"}, {most, most - 1, "Level 2147483647"}};
    for (const auto& b : broken) {
        loadScene("Home");
        engine::Prefs::setInt(SaveKeys::JigsawLevel, b.saved);
        open();
        EXPECT_EQ(game->block, game->ramp[size_t(b.level % int(game->ramp.size()))]) << b.saved;
        EXPECT_EQ(game->LevelText->text, b.shown) << b.saved;
    }
}

TEST_F(JigsawTest, EachVisitDrawsAPicture) {
    std::set<int> pictures;
    for (int visit = 0; visit < 30; ++visit) {
        open();
        ASSERT_TRUE(game->built);
        EXPECT_GE(game->Level, 0);
        EXPECT_LT(game->Level, DiagramCreation::Pictures);
        pictures.insert(game->Level);
        loadScene("Home");
    }
    EXPECT_GT(pictures.size(), 10u);
}

TEST_F(JigsawTest, ABadLayoutIsSkippedAndAnotherDrawn) {
    Log::Capture log;
    useLayouts({jigsawLayout("", "1,2", "1,2-2"), jigsawLayout("", "1,x", "1"), kSmall});
    for (int visit = 0; visit < 4; ++visit) {
        open();
        ASSERT_TRUE(game->built);
        EXPECT_EQ(game->block, 2);
        loadScene("Home");
    }
    EXPECT_TRUE(log.contains("layout 0 of data.json is skipped"));
}

TEST_F(JigsawTest, ACopyWithNoPlayableLayoutIsReplacedFromTheShippedFileOnce) {
    const std::string shipped = *shippedFile();
    struct Copy { const char* what; std::string text; };
    const Copy copies[] = {
        {"cut short", shipped.substr(0, shipped.size() / 2)},
        {"no layouts", R"({"Quest":[{"Level":[]}]})"},
        {"every layout refused", R"({"Quest":[{"Level":[{"Data":["","1,2","1,2-2"]},{"Data":["","1","1-7"]}]}]})"},
        {"no quest 0", R"({"Quest":[]})"},
    };
    for (const Copy& c : copies) {
        Log::Capture log;
        Log::setQuiet(true);
        ASSERT_TRUE(Files::writeText(copyPath(), c.text));
        open();
        Log::setQuiet(false);
        EXPECT_TRUE(game->built) << c.what;
        EXPECT_EQ(Files::readText(copyPath()), shipped) << c.what;
        EXPECT_TRUE(log.contains("copying data.json again")) << c.what;
        loadScene("Home");
    }
}

TEST_F(JigsawTest, AGameWhoseOwnFileHasNoGoodLayoutSendsThePlayerHomeWithAToast) {
    Log::Capture log;
    Log::setQuiet(true);
    // The game's own file is as bad as the copy: nothing to build from.
    testsupport::TempAssets shipped(testsupport::TempAssets::OverGame);
    shipped.write("data.json", R"({"Quest":[{"Level":[{"Data":["","1,2","1,2-2"]},{"Data":["","0","0"]}]}]})");
    loadScene("JigsawGame");
    Log::setQuiet(false);
    game = DiagramCreation::instance;
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->built);
    EXPECT_FALSE(TransitionEffect::IsGameStart) << "the clock never starts";
    for (int n = 1; n <= 42; ++n) EXPECT_FALSE(game->blockObjects[size_t(n)]->activeSelf()) << "nothing is built";
    frames(1);
    Node* toast = engine.scenes().findByName("Toast", true);
    EXPECT_TRUE(toast->child(0)->activeInHierarchy());
    EXPECT_EQ(toast->child(0)->get<Text>()->text, "The jigsaw puzzles could not be loaded");
    seconds(2);
    EXPECT_EQ(engine.scenes().activeName(), "Home");
    EXPECT_TRUE(log.contains("no layout the board can be built from"));
    EXPECT_TRUE(log.contains("layout 0 of data.json is skipped"));
}

TEST_F(JigsawTest, TheLayoutFileIsCopiedOnceAndAnExistingCopyIsKept) {
    ASSERT_FALSE(Files::exists(copyPath()));
    open();
    ASSERT_TRUE(game->built);
    EXPECT_EQ(Files::readText(copyPath()), shippedFile());
    loadScene("Home");

    // A copy from an older install stays in use.
    useLayouts({kSmall});
    open();
    EXPECT_EQ(game->block, 0);
    EXPECT_EQ(cellsOf(1), (std::vector<int>{17}));
}

TEST_F(JigsawTest, ADataFolderThatCannotHoldTheCopyIsReadAround) {
    Log::Capture log;
    Log::setQuiet(true);
    // Something that is not a file stands where the copy should be: it can be neither read nor replaced.
    ASSERT_TRUE(Files::createFolder(copyPath()));
    open();
    Log::setQuiet(false);
    EXPECT_TRUE(game->built);
    EXPECT_FALSE(DiagramCreation::colorBackgroundObject.empty());
    EXPECT_TRUE(log.contains("reading the game's own copy"));
}
