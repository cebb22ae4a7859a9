// The hexagon puzzle: the board, the fit of a piece by orientation, drops, turning, the delete and
// hammer tools, completion at 54, the level timer and the way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "HexagonFixture.h"
#include "platform/services/AnalyticsService.h"
#include "app/SoundsManager.h"
#include "platform/audio/Audio.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

class HexagonTest : public HexagonFixture {
protected:
    // Each entry reads status, name, score, as in "start HexagonPuzzleLevel 0"; an event without a
    // score shows -1.
    std::vector<std::string> progressions() {
        std::vector<std::string> out;
        for (auto& e : engine.find<AnalyticsService>()->events())
            if (e.value("kind", "") == "progression")
                out.push_back(e.value("status", "") + " " + e.value("name", "") + " " + std::to_string(e.value("score", -1)));
        return out;
    }
    bool played(const std::vector<std::string>& sounds, const std::string& source) {
        return std::find(sounds.begin(), sounds.end(), source) != sounds.end();
    }
    // Fills every cell but those given, as earlier drops would have.
    void fillAllBut(const std::set<Node*>& keep) {
        // Tagging a cell does not count it, so ImageCount is set to match, and the hammer button
        // is refreshed because no real drop has done it. With two cells kept, the count is 52.
        int n = 0;
        for (int i = 0; i < 54; ++i)
            if (!keep.count(cell(i))) {
                cell(i)->setTag("colored");
                cell(i)->get<Image>()->color = Color::white();
                ++n;
            }
        game->ImageCount = n;
        game->ActivateHammerButton();
    }
    // The cells the held shape's pieces lie on now (empty where one does not fit).
    std::vector<Node*> targets(Node* shape) {
        // The rays are cast again from where the shape stands now. The cells come in piece order,
        // so entry 0 is the cell under piece 0 as long as every piece fits; a piece that does not
        // fit is left out and shifts the later ones.
        std::vector<Node*> out;
        for (auto* p : pieces(shape)) {
            p->Raycasting();
            if (p->isPlaced) out.push_back(p->targetObj.get());
        }
        return out;
    }
    // The icon must be showing, so the hammer button has to be pressed first.
    void hammer(Node* c) { tap(c->find("Hammer")); }
    // The cells template k covers at its first fit on the board as it stands.
    std::vector<Node*> fitOf(int k) {
        // Replaces the whole tray with template k, tries it on the board and puts it back, so the
        // board is unchanged but the tray is not. Callers that need another tray offer it
        // afterwards.
        offerOnly(k);
        Node* shape = tray()[0];
        pickUp(shape);
        EXPECT_GE(firstFit(shape), 0);
        auto cells = targets(shape);
        putBack();
        return cells;
    }
    std::set<std::string> trayKinds() {
        std::set<std::string> kinds;
        for (Node* shape : tray()) kinds.insert(shape->name().substr(0, shape->name().find('_')));
        return kinds;
    }
    // Gives an empty string when there is no toast or when its text is not showing.
    std::string toast() {
        Node* t = engine.scenes().findByName("Toast", true);
        return t && t->child(0)->activeInHierarchy() ? t->child(0)->get<Text>()->text : "";
    }
    float angle(Node* shape) { return shape->localEulerAngles().z; }
    // Meant for use after firstFit, which leaves the shape on its fit: releasing the pointer at
    // the shape's own position drops it right there.
    void letGo(Node* shape) {
        Vec2 at = shape->position().xy();
        pointer(InputEvent::Type::PointerUp, at);
        seconds(0.5f);
    }
};

}  // namespace

TEST_F(HexagonTest, TheBoardStartsEmptyWithThreeShapesTheToolsAtRestAndTheClockRunning) {
    int ups = 0;
    for (int i = 0; i < 54; ++i) {
        EXPECT_TRUE(cell(i)->compareTag("uncolored")) << i;
        ups += up(i);
    }
    // Half of the 54 cells point up and half down, which the searches for a cell of either
    // orientation below rely on.
    EXPECT_EQ(ups, 27);
    ASSERT_EQ(tray().size(), 3u);
    for (Node* shape : tray()) {
        EXPECT_EQ(shape->localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
        Color c = pieces(shape)[0]->get<Image>()->color;
        EXPECT_NE(std::find(spawner->colors.begin(), spawner->colors.end(), c), spawner->colors.end());
        for (auto* p : pieces(shape)) {
            EXPECT_TRUE(p->node().compareTag("colored"));
            EXPECT_EQ(p->get<Image>()->color, c) << "one colour per shape";
        }
    }
    EXPECT_FALSE(game->hammerButton->interactable);
    EXPECT_FALSE(active("RemoveText"));
    EXPECT_FALSE(active("TextHammer"));
    EXPECT_TRUE(TransitionEffect::IsGameStart);
    const float before = game->Effect->timer().TimeCount;
    seconds(1);
    EXPECT_NEAR(game->Effect->timer().TimeCount, before - 1, 0.02f);
    // The whole list is compared, so a second start event for the same visit would fail here too.
    EXPECT_EQ(progressions(), std::vector<std::string>{"start HexagonPuzzleLevel 0"});
    auto tails = designTails();
    EXPECT_NE(std::find(tails.begin(), tails.end(), ":Hexagon:Start:"), tails.end());
    EXPECT_FALSE(active("Tutorial"));
}

// Angles within half a degree of a multiple of 60 snap: even multiples give 0 and odd ones 180. So
// 119.6 is near 2 x 60 and gives 0, while 299.5 is near 5 x 60 and gives 180. Outside that band
// the angle comes back unchanged, as 120.7 does. Whole turns and negative angles fold too: 420 is
// 360 + 60 and gives 180. 359.8 is expected back as it is.
TEST(HexagonAngles, APieceAngleFoldsOntoTheCellOrientationsWithinHalfADegree) {
    struct Case { float in, out; };
    const Case table[] = {
        {0, 0},        {120, 0},      {240, 0},      {60, 180},     {300, 180},    {180, 180},
        {120.4f, 0},   {119.6f, 0},   {240.5f, 0},   {59.6f, 180},  {300.4f, 180}, {299.5f, 180},
        {120.7f, 120.7f}, {60.8f, 60.8f}, {301, 301}, {90, 90},
        {360, 0},      {-60, 180},    {-120, 0},     {420, 180},    {720, 0},      {359.8f, 359.8f},
    };
    for (const Case& c : table) EXPECT_NEAR(RaycastingAndPlacing::MapingFunction(c.in), c.out, 1e-3f) << c.in;
}

TEST_F(HexagonTest, APieceFitsAnEmptyCellOnlyWhenTurnedOntoTheCellsOrientation) {
    offerOnly(0);
    Node* shape = tray()[0];
    pickUp(shape);
    // Neither search has an upper limit; they end because the board holds cells of both
    // orientations.
    const int upCell = [&] { for (int i = 0;; ++i) if (up(i)) return i; }();
    const int downCell = [&] { for (int i = 0;; ++i) if (!up(i)) return i; }();
    struct Case { float angle; bool fitsUp; bool fitsDown; };
    const Case table[] = {
        {0, true, false},     {120, true, false},   {240, true, false},  {360, true, false},
        {60, false, true},    {180, false, true},   {300, false, true},  {-60, false, true},
        {0.4f, true, false},  {359.7f, true, false}, {119.6f, true, false}, {300.45f, false, true},
        {0.7f, false, false}, {121, false, false},  {30, false, false},  {90, false, false},
    };
    RaycastingAndPlacing* piece = pieces(shape)[0];  // an upward triangle in the template
    for (const Case& c : table)
        for (int target : {upCell, downCell}) {
            // The angle is set before grip is asked, because turning the shape moves its pieces
            // around the shape's centre and so changes the offset that grip takes off.
            shape->setLocalEulerAngles({0, 0, c.angle});
            Vec2 at = grip(shape, 0, cell(target)->position().xy());
            shape->setPosition({at.x, at.y, 0});
            piece->Raycasting();
            EXPECT_EQ(piece->isPlaced, target == upCell ? c.fitsUp : c.fitsDown)
                << c.angle << " degrees over a cell pointing " << (target == upCell ? "up" : "down");
            // targetObj alone does not mean a fit: over an empty cell it is set even at a wrong
            // angle, and only isPlaced tells whether the piece may go there.
            EXPECT_EQ(piece->targetObj.get(), cell(target)) << "an empty cell is found whatever the angle";
        }
    cell(upCell)->setTag("colored");
    shape->setLocalEulerAngles({});
    Vec2 at = grip(shape, 0, cell(upCell)->position().xy());
    shape->setPosition({at.x, at.y, 0});
    piece->Raycasting();
    EXPECT_FALSE(piece->isPlaced) << "a filled cell takes nothing";
    // Over a filled cell the target is cleared as well, so the cell found by the last cast does
    // not linger.
    EXPECT_EQ(piece->targetObj.get(), nullptr);
}

TEST_F(HexagonTest, EveryShapeTurnsThroughItsStepsAndIsPlacedAtEachTurn) {
    // One entry per template, in the order of spawner->shapes. A step of 60 gives six positions to
    // try; the last template turns by 120 and has three.
    const int steps[] = {60, 60, 60, 60, 60, 120};
    for (int k = 0; k < 6; ++k) {
        offerOnly(k);
        Node* shape = tray()[0];
        ASSERT_EQ(shape->get<ShapesDrag>()->rotationStep(), steps[k]) << shape->name();
        // A full round brings the shape back to 0, not 360.
        for (int t = 0; t < 360 / steps[k]; ++t) tap(shape);
        EXPECT_NEAR(angle(shape), 0, 1e-3f) << shape->name();
        for (int turn = 0; turn < 360 / steps[k]; ++turn) {
            SCOPED_TRACE(spawner->shapes[size_t(k)]->name() + " turned " + std::to_string(turn) + " times");
            // The drop of the previous turn has filled cells, so each turn starts on a freshly
            // loaded, empty board.
            open();
            offerOnly(k);
            shape = tray()[0];
            for (int t = 0; t < turn; ++t) tap(shape);
            EXPECT_NEAR(angle(shape), float(turn * steps[k]), 1e-3f);
            // With no turn made there was no tap, so no click is expected.
            if (turn > 0) {
                EXPECT_TRUE(played(takeSounds(), "clickSource"));
            }
            pickUp(shape);
            const int c = firstFit(shape);
            ASSERT_GE(c, 0) << "no place on the empty board";
            const size_t count = pieces(shape).size();
            // firstFit has moved the shape without the pointer, so the pointer is now brought to
            // the same spot and the drop goes through the real drag.
            Vec2 to = grip(shape, 0, cell(c)->position().xy());
            pointer(InputEvent::Type::PointerMove, to);
            pointer(InputEvent::Type::PointerUp, to);
            EXPECT_EQ(filledCells(), int(count));
            EXPECT_EQ(game->ImageFilled(), int(count));
            EXPECT_EQ(tray().size(), 3u) << "a new shape takes its place";
        }
    }
}

TEST_F(HexagonTest, APlacedShapeFillsItsCellsInItsColourAndWakesTheHammer) {
    offerOnly(1);
    Node* shape = tray()[0];
    // Colour and sprite are copied before the drop, since the placed shape leaves the tray and
    // only the cells keep its look.
    const Color colour = pieces(shape)[0]->get<Image>()->color;
    const Sprite look = pieces(shape)[0]->get<Image>()->sprite;
    pickUp(shape);
    const int c = firstFit(shape);
    ASSERT_GE(c, 0);
    auto cells = targets(shape);
    letGo(shape);
    ASSERT_EQ(cells.size(), 3u);
    for (Node* filled : cells) {
        EXPECT_TRUE(filled->compareTag("colored"));
        EXPECT_EQ(filled->get<Image>()->color, colour);
        EXPECT_EQ(filled->get<Image>()->sprite, look);
    }
    EXPECT_EQ(game->ImageFilled(), 3);
    EXPECT_TRUE(game->hammerButton->interactable);
    EXPECT_EQ(tray().size(), 3u);
    // The shapes behind the placed one move up and the new one joins at the end.
    EXPECT_NE(tray()[2], shape);
    EXPECT_TRUE(played(takeSounds(), "clickSource"));  // the place effect plays on the effects source
}

TEST_F(HexagonTest, ARefusedDropFillsNothingAndSendsTheShapeBackToItsSlotAtHalfSize) {
    offerOnly(0);
    Node* shape = tray()[0];
    const Vec3 home = shape->position();
    pickUp(shape);
    const int fit = firstFit(shape);
    ASSERT_GE(fit, 0);
    // A diamond has two pieces: fitCells[0] is the cell under piece 0, where the drops aim, and
    // fitCells[1] the one under its second piece.
    const std::vector<Node*> fitCells = targets(shape);
    Node* partner = fitCells[1];
    // The shape goes back before the board is filled, so that filling cannot disturb the drag in
    // hand.
    putBack();
    // Nothing else is empty, so no spot near a drop fits either.
    fillAllBut({fitCells.begin(), fitCells.end()});
    const int filled = game->ImageFilled();
    // A diamond's second piece lies up and to the right of its first: over the top row it hangs off.
    int edge = -1;
    for (int i = 0; i < 54; ++i) {
        if (!up(i)) continue;
        if (edge < 0) { edge = i; continue; }
        Vec3 p = cell(i)->position(), e = cell(edge)->position();
        // Finds the rightmost upward cell of the top row. Heights less than 1 apart count as the
        // same row, so small differences in position do not decide.
        if (p.y > e.y + 1 || (std::abs(p.y - e.y) < 1 && p.x > e.x)) edge = i;
    }
    ASSERT_TRUE(up(edge));

    struct Case { const char* what; int turns; bool offTheEdge; bool partnerFilled; };
    const Case table[] = {
        {"turned the wrong way", 1, false, false},
        {"half over the board's edge", 0, true, false},
        {"over a filled cell", 0, false, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        for (int t = 0; t < c.turns; ++t) tap(shape);
        // Only the tag changes here, not ImageCount, so `filled` stays the right number to compare
        // with in all three cases.
        partner->setTag(c.partnerFilled ? "colored" : "uncolored");
        takeSounds();
        // A placed shape is destroyed, so the weak pointer tells a refused drop from an accepted
        // one before the shape is touched again.
        Weak<Node> alive(shape);
        drop(shape, 0, c.offTheEdge ? edge : fit);
        ASSERT_TRUE(alive) << "placed";
        EXPECT_FALSE(shape->get<ShapesDrag>()->isInHand);
        EXPECT_EQ(game->ImageFilled(), filled);
        EXPECT_LT(Vec3::distance(shape->position(), home), 0.5f);
        EXPECT_EQ(shape->localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
        ASSERT_EQ(tray().size(), 3u);
        EXPECT_EQ(tray()[0], shape);
        // Undoes the turn of the first case so that the later ones fail for their own reason and
        // not for the angle.
        shape->setLocalEulerAngles({});
    }
    partner->setTag("uncolored");
    drop(shape, 0, fit);
    // This is the counter-check: with 52 cells filled, the two of the diamond make 54, so the
    // refusals above came from the conditions in the table and not from a bad aim.
    EXPECT_EQ(game->ImageFilled(), filled + 2) << "the same drop, upright on two empty cells, is placed";
}

// The board's triangles alternate up and down: a drop with its first piece over a cell turned the
// other way from it lands at the nearest spot where the shape fits.
TEST_F(HexagonTest, ADropALittleOffLandsAtTheNearestSpotThatFits) {
    offerOnly(1);  // trapezoids
    Node* shape = tray()[0];
    pickUp(shape);
    const int fit = firstFit(shape);
    ASSERT_GE(fit, 0);
    putBack();
    auto apart = [&](int i) { return Vec3::distance(cell(i)->position(), cell(fit)->position()); };
    int beside = -1;
    // Picks the nearest cell of the opposite orientation. Piece 0 cannot lie there at this angle,
    // so the drop can only succeed by moving to a spot nearby.
    for (int i = 0; i < 54; ++i)
        if (up(i) != up(fit) && (beside < 0 || apart(i) < apart(beside))) beside = i;
    ASSERT_GE(beside, 0);
    Weak<Node> alive(shape);
    drop(shape, 0, beside);
    EXPECT_FALSE(alive) << "placed";
    EXPECT_EQ(game->ImageFilled(), 3);
    EXPECT_EQ(filledCells(), 3);
}

TEST_F(HexagonTest, TheDeleteToolFreezesTheTrayAndReplacesTheChosenShape) {
    auto before = tray();
    tap(node("DeleteBtn"));
    EXPECT_TRUE(game->isRemoveHintsActive);
    EXPECT_FALSE(DeleteShapes::isSelectable);
    EXPECT_TRUE(active("RemoveText"));
    for (auto& icon : game->deleteIconParent->children()) EXPECT_TRUE(icon->activeSelf());
    seconds(0.5f);
    EXPECT_LT(game->deleteIconParent->child(0)->localScale().x, 1) << "the icons pulse";

    // Turning does nothing now; the click still sounds.
    takeSounds();
    // The handler is called directly, so the freeze is checked in the rotation itself and not in
    // whether a tap reaches the shape.
    before[0]->get<ShapesDrag>()->OnClickRotation();
    EXPECT_NEAR(angle(before[0]), 0, 1e-3f);
    EXPECT_TRUE(played(takeSounds(), "clickSource"));

    tap(game->deleteIconParent->child(1));
    frames(1);
    auto after = tray();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    // The middle shape was removed: the third moves into second place and the replacement comes in
    // last, so the order of the others is kept.
    EXPECT_EQ(after[1], before[2]);
    EXPECT_NE(after[2], before[1]);
    EXPECT_TRUE(DeleteShapes::isSelectable);
    EXPECT_FALSE(game->isRemoveHintsActive);
    EXPECT_FALSE(active("RemoveText"));
    for (auto& icon : game->deleteIconParent->children()) EXPECT_FALSE(icon->activeSelf());
    seconds(0.5f);
    EXPECT_NEAR(after[1]->localPosition().x, 0, 0.5f) << "the shapes after it slide along";
}

TEST_F(HexagonTest, TheHammerEmptiesOneFilledCellAndHidesTheOtherIcons) {
    // No cell is filled yet and the button is not interactable, so this tap must change nothing.
    tap(node("HammerBtn"));
    EXPECT_FALSE(game->isHammeractive) << "inert until a cell is filled";

    offerOnly(3);
    Node* shape = tray()[0];
    pickUp(shape);
    ASSERT_GE(firstFit(shape), 0);
    auto cells = targets(shape);
    letGo(shape);
    ASSERT_EQ(game->ImageFilled(), 4);

    tap(node("HammerBtn"));
    EXPECT_TRUE(game->isHammeractive);
    EXPECT_FALSE(DeleteShapes::isSelectable);
    EXPECT_TRUE(active("TextHammer"));
    // The icons must match the tags exactly: one on each filled cell and none on an empty one.
    for (int i = 0; i < 54; ++i)
        EXPECT_EQ(cell(i)->find("Hammer")->activeSelf(), cell(i)->compareTag("colored")) << i;
    tray()[0]->get<ShapesDrag>()->OnClickRotation();
    EXPECT_NEAR(angle(tray()[0]), 0, 1e-3f) << "no turning while the hammer is out";

    seconds(0.3f);
    hammer(cells[1]);
    EXPECT_TRUE(cells[1]->compareTag("uncolored"));
    // An emptied cell gets back the look of an unfilled one, black with the board's own sprite,
    // and not just its tag.
    EXPECT_EQ(cells[1]->get<Image>()->color, Color::black());
    EXPECT_EQ(cells[1]->get<Image>()->sprite, game->targetShape);
    // Four cells came from the bar and one was knocked out, so the count must follow the hammer
    // down to 3.
    EXPECT_EQ(game->ImageFilled(), 3);
    EXPECT_FALSE(game->isHammeractive);
    EXPECT_TRUE(DeleteShapes::isSelectable);
    EXPECT_FALSE(active("TextHammer"));
    for (int i = 0; i < 54; ++i) EXPECT_FALSE(cell(i)->find("Hammer")->activeSelf()) << i;

    // Pressing the hammer again and then the button once more puts the icons away unused.
    tap(node("HammerBtn"));
    // The second press puts the tool away without using it, which must unlock the tray just as a
    // used hammer does.
    tap(node("HammerBtn"));
    EXPECT_FALSE(game->isHammeractive);
    EXPECT_TRUE(DeleteShapes::isSelectable);
    for (Node* c : cells) EXPECT_FALSE(c->find("Hammer")->activeSelf());
}

TEST_F(HexagonTest, FillingTheLastCellsAfterAHammerCompletesThePuzzle) {
    offerOnly(1);
    Node* shape = tray()[0];
    pickUp(shape);
    ASSERT_GE(firstFit(shape), 0);
    auto trapezoid = targets(shape);
    ASSERT_EQ(trapezoid.size(), 3u);
    putBack();

    // Leaves two of the trapezoid's three cells empty: 52 are filled, and there is no room for it
    // until the hammer opens the third and takes the count to 51.
    fillAllBut({trapezoid[0], trapezoid[1]});
    ASSERT_EQ(game->ImageFilled(), 52);
    tap(node("HammerBtn"));
    seconds(0.2f);
    hammer(trapezoid[2]);
    EXPECT_EQ(game->ImageFilled(), 51);
    takeSounds();

    // drop wants a cell index, while targets gives nodes, so the index is looked up in
    // targetObjects. trapezoid[0] is the cell that lay under piece 0, so aiming piece 0 at it
    // repeats the earlier fit, and three more cells make 54.
    drop(tray()[0], 0, std::find_if(game->targetObjects.begin(), game->targetObjects.end(),
                                    [&](auto& w) { return w.get() == trapezoid[0]; }) - game->targetObjects.begin());
    EXPECT_EQ(game->ImageFilled(), 54);
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    EXPECT_TRUE(played(takeSounds(), "completionSource"));
    // A completed puzzle reports score 1, where the start and a fail report 0.
    EXPECT_EQ(progressions().back(), "complete HexagonPuzzleLevel 1");
    EXPECT_EQ(designTails().back(), ":Hexagon:Complete:");
    seconds(6);
    EXPECT_TRUE(game->Effect->result().ResultPnl->activeInHierarchy()) << "the result panel";
    EXPECT_TRUE(game->Effect->result().HomeBtn->activeInHierarchy());
}

TEST_F(HexagonTest, TheBackKeyLeavesForHomeAsAFail) {
    engine.input().push({InputEvent::Type::KeyDown, {}, 0, Key::Escape});
    frames(1);
    engine.input().push({InputEvent::Type::KeyUp, {}, 0, Key::Escape});
    // The fail is reported as the key is handled, before the scene changes; the 3 s below are for
    // the way to Home.
    EXPECT_EQ(progressions().back(), "fail HexagonPuzzleLevel 0");
    EXPECT_EQ(designTails().back(), ":Hexagon:Failed:");
    seconds(3);
    EXPECT_EQ(engine.scenes().activeName(), "Home");
}

// isSelectable is static and outlives the scene, so a visit that ends with the tool still out
// leaves it false. The next visit has to set it again, or no shape could be turned.
TEST_F(HexagonTest, LeavingThroughTheResultPanelWithAToolOutStillGivesAFreeTrayNextVisit) {
    tap(node("DeleteBtn"));
    ASSERT_FALSE(DeleteShapes::isSelectable);
    // Half a second is left on the clock, so one second of play ends the game while the delete
    // tool is out.
    game->Effect->timer().TimeCount = 0.5f;
    seconds(1);
    ASSERT_TRUE(game->Effect->timer().isGameOver);
    // Takes the game from the time-out on to the result panel, whose home button is pressed below.
    game->Effect->GetTimeLater();
    seconds(4);
    game->Effect->result().HomeBtn->get<Button>()->press();
    seconds(3);
    ASSERT_EQ(engine.scenes().activeName(), "Home");

    open();
    EXPECT_TRUE(DeleteShapes::isSelectable);
    Node* shape = tray()[0];
    tap(shape);
    EXPECT_NEAR(angle(shape), float(shape->get<ShapesDrag>()->rotationStep()), 1e-3f);
}

TEST_F(HexagonTest, WhenNoTrayShapeFitsTheTrayIsDealtAgainWithShapesThatFit) {
    // Templates: 0 Diamond, 1 Trapezoid, 2 Triangle, 3 Bar, 4 Hexagon, 5 Crescent.
    struct Board { const char* what; int room; int tray; std::set<std::string> dealt; };
    const Board boards[] = {
        {"room for a diamond, a tray of triangles", 0, 2, {"Diamond"}},
        {"room for a trapezoid, a tray of hexagons", 1, 4, {"Diamond", "Trapezoid"}},
        {"room for a bar, a tray of triangles", 3, 2, {"Diamond", "Trapezoid", "Bar"}},
    };
    for (const Board& b : boards) {
        open();
        // Found while the board is still empty. The order matters: fitOf changes the tray, so the
        // tray under test is offered after it, and the cells are filled last.
        auto room = fitOf(b.room);
        offerOnly(b.tray);
        fillAllBut({room.begin(), room.end()});
        game->dealIfStuck();
        frames(1);
        ASSERT_EQ(tray().size(), 3u) << b.what;
        auto kinds = trayKinds();
        // Checks that what was dealt is a subset of the allowed kinds; three random shapes need
        // not show all of them. std::includes needs sorted ranges, which sets are.
        EXPECT_TRUE(std::includes(b.dealt.begin(), b.dealt.end(), kinds.begin(), kinds.end())) << b.what;
        EXPECT_EQ(toast(), "No shape fits: here are new ones") << b.what;
        // A tray with a shape that fits is left alone.
        auto before = tray();
        // The tray now holds shapes that fit, so a second call must keep the very same nodes.
        game->dealIfStuck();
        frames(1);
        EXPECT_EQ(tray(), before) << b.what;
    }
}

TEST_F(HexagonTest, TheHammerThatMakesRoomForAShapeDealsOneThatFitsAndOnlyLoneCellsLeaveTheTray) {
    // The two neighbouring cells a diamond would cover: the first stays empty and the second is
    // filled until the hammer opens it.
    auto pair = fitOf(0);
    offerOnly(2);
    // One lone empty cell: no shape of the six fits, so the tray stays and the hammer is suggested.
    fillAllBut({pair[0]});
    auto before = tray();
    game->dealIfStuck();
    frames(1);
    EXPECT_EQ(tray(), before);
    EXPECT_EQ(toast(), "No shape fits: knock a triangle out with the hammer");

    // Knocking out its neighbour makes room for a diamond: the tray of triangles is dealt again.
    seconds(2.5f);
    tap(node("HammerBtn"));
    seconds(0.2f);
    // dealIfStuck is not called here: using the hammer must itself lead to the check. With the
    // second cell open, 52 are filled and the diamond is the only shape with room.
    hammer(pair[1]);
    frames(1);
    EXPECT_EQ(trayKinds(), (std::set<std::string>{"Diamond"}));
    EXPECT_EQ(toast(), "No shape fits: here are new ones");
}

TEST_F(HexagonTest, ADragMakesNoClickAndOnlyATapTurns) {
    // The clips played since the last call (the click and the puzzle's own effects share a source).
    auto clips = [&] {
        std::vector<std::string> out;
        for (auto& played : engine.find<Audio>()->played()) out.push_back(played.clip);
        engine.find<Audio>()->clearPlayed();
        return out;
    };
    // Clips are compared by path, because the name of the source cannot tell a click from the
    // puzzle's other effects.
    const std::string click = SoundsManager::controller->clickSource->clip()->path;
    Node* shape = tray()[0];
    // Throws away what the opening of the scene played, so that the next call reports the drag
    // alone.
    clips();
    pickUp(shape);
    putBack();
    EXPECT_FALSE(played(clips(), click));
    // The drag ends in a pointer release just as a tap does, so this shows that the release did
    // not count as a turn.
    EXPECT_NEAR(angle(shape), 0, 1e-3f);
    tap(shape);
    EXPECT_TRUE(played(clips(), click));
    EXPECT_NEAR(angle(shape), float(shape->get<ShapesDrag>()->rotationStep()), 1e-3f);
}

TEST_F(HexagonTest, TheDeleteToolTurnedOnAndOffLeavesShapesFrozenWhileTheHammerIsOut) {
    offerOnly(0);
    pickUp(tray()[0]);
    const int at = firstFit(tray()[0]);
    putBack();
    // One placed diamond is needed first, since the hammer button does nothing on an empty board.
    drop(tray()[0], 0, at);
    ASSERT_GT(game->ImageFilled(), 0);
    tap(node("HammerBtn"));
    ASSERT_TRUE(game->isHammeractive);
    tap(node("DeleteBtn"));
    // Putting the delete tool away normally frees the tray. With the hammer still out it must not,
    // so both tools have to be considered before isSelectable goes back to true.
    tap(node("DeleteBtn"));
    EXPECT_FALSE(DeleteShapes::isSelectable) << "the hammer icons still show";
    Node* shape = tray()[0];
    shape->get<ShapesDrag>()->OnClickRotation();
    EXPECT_NEAR(angle(shape), 0, 1e-3f);
    // Only with the last tool put away may the shapes be turned again.
    tap(node("HammerBtn"));
    EXPECT_TRUE(DeleteShapes::isSelectable);
}
