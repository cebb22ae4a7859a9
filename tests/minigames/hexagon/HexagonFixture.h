#pragma once
// The real hexagon puzzle scene ("scenes/Hexagon Puzzle.json") on the game fixture with physics,
// opened as the first scene of the process (it makes the persistent objects itself). With
// `tutorialSeen` the first-visit tutorial is already behind the player.
// Drops go through the pointer as the player makes them: drop(shape, piece, cell) drags the shape so
// that its piece lands on the cell's point.
#include <string>
#include <vector>

#include "app/SaveKeys.h"
#include "app/TransitionEffect.h"
#include "minigames/hexagon/DeleteShapes.h"
#include "minigames/hexagon/Instantiation.h"
#include "minigames/hexagon/RaycastingAndPlacing.h"
#include "minigames/hexagon/ShapesDrag.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"

class HexagonFixture : public testsupport::GameFixture {
protected:
    static constexpr const char* kScene = "Hexagon Puzzle";

    explicit HexagonFixture(bool tutorialSeen = true) {
        engine.emplace<engine::Physics2D>();
        engine::Random::seed(11);
        addSceneFile(kScene);
        if (tutorialSeen) engine::Prefs::setInt(SaveKeys::HexaTutorial, 1);
        open();
    }

    // Loads the scene; with `run` it also lets its first 1.2 s run (start, the tray filling up, the
    // loading curtain going away).
    void open(bool run = true) {
        loadScene(kScene);
        game = DeleteShapes::instance;
        ASSERT_NE(game, nullptr);
        spawner = game->get<Instantiation>();
        if (run) seconds(1.2f);
        takeSounds();
    }

    engine::Node* cell(int i) { return game->targetObjects[size_t(i)].get(); }
    std::vector<engine::Node*> tray() { return spawner->trayShapes(); }
    std::vector<RaycastingAndPlacing*> pieces(engine::Node* shape) { return shape->get<ShapesDrag>()->pieces(); }
    int filledCells() {
        int n = 0;
        for (int i = 0; i < 54; ++i) n += cell(i)->compareTag("colored");
        return n;
    }
    // Cell i points up (0 degrees) or down (180).
    bool up(int i) { return std::abs(engine::wrapDegrees(cell(i)->eulerAngles().z)) < 1; }

    // The tray offers three copies of template k (the draw is the game's, from a list of one).
    void offerOnly(int k) {
        auto all = spawner->shapes;
        for (engine::Node* s : tray()) engine::destroy(s);
        frames(1);
        spawner->shapes = {all[size_t(k)]};
        for (int i = 0; i < 3; ++i) spawner->ShapesInstantiation();
        spawner->shapes = all;
        frames(30);
    }

    void pointer(engine::InputEvent::Type type, engine::Vec2 p) {
        engine.input().push({type, p});
        frames(1);
    }
    void tapAt(engine::Vec2 p) {
        pointer(engine::InputEvent::Type::PointerDown, p);
        pointer(engine::InputEvent::Type::PointerUp, p);
    }
    void tap(engine::Node* n) { tapAt(n->position().xy()); }
    // Picks the shape up from its tray slot; it is held at full size under the pointer.
    void pickUp(engine::Node* shape) {
        engine::Vec2 from = shape->position().xy();
        pointer(engine::InputEvent::Type::PointerDown, from);
        pointer(engine::InputEvent::Type::PointerMove, from + engine::Vec2{0, 40});
    }
    // Where the pointer must be for piece `piece` of the held shape to lie on point `at`.
    engine::Vec2 grip(engine::Node* shape, int piece, engine::Vec2 at) {
        return at - (pieces(shape)[size_t(piece)]->node().position().xy() - shape->position().xy());
    }
    // Lets the held shape go above the board, where it cannot be placed: it flies back to its slot.
    void putBack() {
        pointer(engine::InputEvent::Type::PointerMove, {540, 1880});
        pointer(engine::InputEvent::Type::PointerUp, {540, 1880});
        seconds(0.5f);
    }
    // Drags the shape so that its piece `piece` lands on cell `target` and lets go.
    void drop(engine::Node* shape, int piece, int target) {
        pickUp(shape);
        engine::Vec2 to = grip(shape, piece, cell(target)->position().xy());
        pointer(engine::InputEvent::Type::PointerMove, to);
        pointer(engine::InputEvent::Type::PointerUp, to);
        seconds(0.5f);
    }
    // The first cell where piece 0 of the held shape lets every piece fit, or -1.
    int firstFit(engine::Node* shape) {
        for (int c = 0; c < 54; ++c) {
            engine::Vec2 at = grip(shape, 0, cell(c)->position().xy());
            shape->setPosition({at.x, at.y, 0});
            bool all = true;
            for (auto* p : pieces(shape)) {
                p->Raycasting();
                all = all && p->isPlaced;
            }
            if (all) return c;
        }
        return -1;
    }

    DeleteShapes* game = nullptr;
    Instantiation* spawner = nullptr;
};
