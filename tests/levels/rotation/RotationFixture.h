#pragma once
// The real rotation scene ("scenes/RotationLevel.json") on the game fixture, opened as the first
// scene of the process at a chosen level of the cycle. Pieces live on the canvas, so their world
// positions are canvas pixels, where the pointer is too.
#include <cmath>
#include <string>

#include "app/SaveKeys.h"
#include "levels/rotation/RotateTest.h"
#include "levels/rotation/RotatorGameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/Prefs.h"
#include "support/GameFixture.h"

class RotationFixture : public testsupport::GameFixture {
protected:
    RotationFixture() {
        engine.emplace<engine::Physics2D>();  // pieces and the needle are found through 2D physics
        addSceneFile("RotationLevel");
    }

    // Opens the scene with the saved cycle at `level`; with `tutorialSeen` the lesson stays closed.
    void open(int level, bool tutorialSeen = true) {
        engine::Prefs::setInt(SaveKeys::RotationLevel, level);
        if (tutorialSeen) engine::Prefs::setInt(SaveKeys::RotationTutorial, 1);
        loadScene("RotationLevel");
        frames(1);
        controller = engine.scenes().findByName("Main Camera", true)->get<RotatorGameController>();
        ASSERT_NE(controller, nullptr);
    }

    engine::Node* piece(size_t i) { return controller->CurrentLevel->child(i); }
    engine::Vec2 centre(engine::Node* n) { return n->position().xy(); }
    // The piece's turn from upright, the short way round.
    float angleOf(engine::Node* n) { return engine::deltaDegrees(0, n->eulerAngles().z); }

    void pointer(engine::InputEvent::Type type, engine::Vec2 p) {
        engine.input().push({type, p});
        frames(1);
    }
    // A point at `radius` from `c` in the direction `degrees` (counter-clockwise from the right).
    static engine::Vec2 around(engine::Vec2 c, float degrees, float radius = 120) {
        const float r = degrees / 57.29578f;
        return {c.x + radius * std::cos(r), c.y + radius * std::sin(r)};
    }
    // Presses the piece, carries the finger `by` degrees around its centre in small steps, lets go.
    void turn(engine::Node* p, float by, float from = 30) {
        const engine::Vec2 c = centre(p);
        pointer(engine::InputEvent::Type::PointerDown, around(c, from));
        const int steps = std::max(1, int(std::fabs(by) / 5));
        for (int i = 1; i <= steps; ++i)
            pointer(engine::InputEvent::Type::PointerMove, around(c, from + by * float(i) / float(steps)));
        pointer(engine::InputEvent::Type::PointerUp, around(c, from + by));
    }
    // Turns a piece from where it lies to `offset` degrees past upright.
    void straighten(engine::Node* p, float offset = 0) { turn(p, offset - angleOf(p)); }

    // The progression events so far, as "status name score".
    std::vector<std::string> progressions() {
        std::vector<std::string> out;
        for (auto& e : engine.find<engine::AnalyticsService>()->events())
            if (e.value("kind", "") == "progression")
                out.push_back(e.value("status", "") + " " + e.value("name", "") + " " +
                              std::to_string(e.value("score", -1)));
        return out;
    }

    RotatorGameController* controller = nullptr;
};
