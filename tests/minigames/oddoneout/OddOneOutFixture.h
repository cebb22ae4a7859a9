#pragma once
// The real odd-one-out scene ("scenes/OddOneOut.json") on the game fixture, opened as the first
// scene of the process (it makes the persistent objects itself). With `tutorialSeen` the lesson is
// skipped and the tap-to-start panel shows; play() taps it.
#include <string>

#include "app/SaveKeys.h"
#include "app/TransitionEffect.h"
#include "minigames/oddoneout/OddOneOut.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

class OddOneOutFixture : public testsupport::GameFixture {
protected:
    explicit OddOneOutFixture(bool tutorialSeen = true) {
        OddOneOut::previousLevels.clear();
        engine::Random::seed(7);
        addSceneFile("OddOneOut");
        if (tutorialSeen) engine::Prefs::setInt(SaveKeys::OddOneTutorial, 1);
        open();
    }

    void open() {
        loadScene("OddOneOut");
        frames(1);
        game = engine.scenes().findByName("CheerText", true)->get<OddOneOut>();
        ASSERT_NE(game, nullptr);
        takeSounds();
    }
    void play() { game->tapClick(); }

    engine::Node* grid() { return game->gridParent.get(); }
    engine::Node* cell(int position) { return grid()->child(size_t(position)); }
    // Taps the grid's cell at a position as the player does (its button's click).
    void tap(int position) {
        auto* button = cell(position)->get<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->press();
    }
    void findAllOdd() {
        auto odd = game->oddToFind;
        for (int p : odd) tap(p);
    }
    // Builds the grid numbered `level` now, as a reload would.
    void rebuildAt(int level) {
        game->currLevel = level;
        for (auto& c : grid()->children()) engine::destroy(c.get());
        frames(1);
        game->awakeDeeds();
        frames(1);
    }

    OddOneOut* game = nullptr;
};
