#pragma once
// The real fruit-merge scene ("scenes/2048 Merge.json") on the game fixture with the physics world
// the game runs, opened as the first scene of the process. Fruits can be dropped as the player
// drops them (hold, move, release) or placed straight into the container as landed fruits, and the
// world is stepped by the test's clock.
#include <string>
#include <vector>

#include "app/SaveKeys.h"
#include "app/TransitionEffect.h"
#include "minigames/fruitmerge/Fruit.h"
#include "minigames/fruitmerge/FruitMerge.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/services/AdsService.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

class FruitMergeFixture : public testsupport::GameFixture {
protected:
    FruitMergeFixture() {
        engine.emplace<engine::Physics2D>();
        engine::Random::seed(11);
        addSceneFile("2048 Merge");
        open();
    }

    // The scene as the player first sees it: the loading curtain (which takes every press) lifted.
    void open() {
        loadScene("2048 Merge");
        seconds(1.1f);
        game = engine::Camera::main()->get<FruitMerge>();
        ASSERT_NE(game, nullptr);
        takeSounds();
    }

    std::string toast() { return node("Toast")->child(0)->get<engine::Text>()->text; }

    // The pointer at a world point, as the player's finger.
    void pointer(engine::InputEvent::Type type, engine::Vec2 world) {
        engine.input().push({type, engine::Camera::main()->worldToScreenPoint(world)});
        frames(1);
    }
    // Holds the finger at world x (at the height of the spawn point), then lifts it.
    void dropAt(float x) {
        const float y = game->BornPos->position().y;
        pointer(engine::InputEvent::Type::PointerDown, {x, y});
        pointer(engine::InputEvent::Type::PointerMove, {x, y});
        pointer(engine::InputEvent::Type::PointerUp, {x, y});
    }

    // A landed fruit of a type at a world point, as one that has already touched the pile.
    Fruit* place(int type, engine::Vec2 at) {
        engine::Node* n = engine::Templates::instantiate(game->fruitResource(type), game->fruitsParent.get());
        EXPECT_NE(n, nullptr) << type;
        n->setPosition({at.x, at.y, 0});
        n->setLocalScale(game->defaultScale);
        Fruit* fruit = n->get<Fruit>();
        fruit->fruitState = FruitState::Collision;
        fruit->body()->setGravityScale(1);
        return fruit;
    }
    // A fruit's radius in world units, at the scene's fruit scale.
    float radius(int type) {
        auto fruit = engine::Templates::load(game->fruitResource(type));
        return fruit->get<engine::CircleCollider2D>()->radius() * game->defaultScale.x;
    }
    float floorY() { return node("Bottom")->position().y; }

    // The fruits under the fruits' parent that are still in play (not on their way out).
    std::vector<Fruit*> fruits() {
        std::vector<Fruit*> out;
        for (auto& child : game->fruitsParent->children())
            if (auto* f = child->get<Fruit>(); f && !child->destroyPending()) out.push_back(f);
        return out;
    }
    int count(int type) {
        int n = 0;
        for (Fruit* f : fruits()) n += int(f->fruitType) == type && f->fruitState != FruitState::Ready;
        return n;
    }
    Fruit* hanging() {
        Fruit* f = game->currFruitScript.get();
        return f && f->fruitState == FruitState::Ready ? f : nullptr;
    }

    void setAds(bool video, bool interstitial, bool reward) {
        auto* ads = engine.find<engine::AdsService>();
        ads->setAvailability({video, interstitial});
        ads->setScriptedReward(reward);
    }

    FruitMerge* game = nullptr;
};
