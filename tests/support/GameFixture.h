#pragma once
// A headless engine as the game runs it, for game behaviour tests: tweens, the UI systems, a fresh
// save store, the recording platform services (ads end at once, links and reviews are only
// recorded), and empty code scenes "Home", "Plimsy" and "Play" to move between. The persistent
// objects the home menu creates come from their templates:
//   Node* canvas = keep("Templates/TransCanvas");  // plus "Templates/Sound", "Templates/Toast"
// The clock belongs to the test: seconds(1.5f) steps 90 frames of 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/data/SceneLibrary.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // Instantiates a template and keeps it across scene loads, as the home menu does.
    engine::Node* keep(const std::string& templatePath);
    // Instantiates a template into the current scene.
    engine::Node* spawn(const std::string& templatePath);
    // Makes the game's scene `name` loadable, built from its file scenes/<name>.json.
    void addSceneFile(const std::string& name);
    // Loads a scene at once, as the end of a frame does.
    void loadScene(const std::string& name);

    void seconds(float s) { engine.step(int(s * 60 + 0.5f)); }
    void frames(int n) { engine.step(n); }

    // A node of the scene or of the objects kept across loads, inactive ones too (a failure if none).
    engine::Node* node(const std::string& name);
    bool active(const std::string& name) { return node(name)->activeInHierarchy(); }
    // The text of a node's Text component ("<no text>" without one).
    std::string text(const std::string& name);

    // The design event texts sent so far, without the product name and version prefix.
    std::vector<std::string> designTails() const;
    // Links handed to the URL opener (allowed ones), in order.
    std::vector<std::string> urlsOpened() const;
    // The audio sources played since the last call, by node name ("clickSource"), in order.
    std::vector<std::string> takeSounds();


    engine::Engine engine;
    engine::SceneLibrary* scenes = nullptr;

private:
    std::string dataFolder_;
};

}  // namespace testsupport
