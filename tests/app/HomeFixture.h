#pragma once
// The real home scene ("scenes/Home.json") on the game fixture: arrive() loads it as the player
// arrives, with the persistent objects its first arrival makes. Nodes are found by name.
#include <string>

#include "app/Home.h"
#include "app/LevelSelection.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

class HomeFixture : public testsupport::GameFixture {
protected:
    HomeFixture() {
        addSceneFile("Home");
        arrive();
    }

    void arrive() {
        loadScene("Home");
        frames(1);  // the sound object and the toast register when they first run
        engine::Camera* camera = engine::Camera::main();
        home = camera ? camera->node().get<Home>() : nullptr;
        selection = LevelSelection::find();
        ASSERT_NE(home, nullptr);
        ASSERT_NE(selection, nullptr);
        takeSounds();
    }

    float scale(const std::string& name) { return node(name)->localScale().x; }
    // Presses a control as a click would.
    void press(const std::string& name) {
        auto* button = node(name)->get<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->press();
    }
    std::string toastText() {
        engine::Node* toast = engine.scenes().findByName("Toast", true);
        auto* text = toast && toast->child(0) ? toast->child(0)->get<engine::Text>() : nullptr;
        return text ? text->text : "";
    }

    Home* home = nullptr;
    LevelSelection* selection = nullptr;
};
