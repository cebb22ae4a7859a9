#pragma once
// A headless game with a small "Plimsy" scene and hand-written level objects in a throw-away asset
// folder: levels of a few 100 x 100 items in a row near the bottom of the canvas, each with its place
// straight above it, so tests can drag item i onto place i (or anywhere) in canvas pixels. The top bar
// is the canvas's top 200 pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/DragManager.h"
#include "levels/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TempAssets.h"

namespace leveltest {

struct LevelRecipe {
    int modelId = 50;
    std::vector<std::string> items{"A", "B", "C"};
    int leveltype = 1;  // LevelType::Placing
    bool isLvlAnim = false;
    bool isSecondObj = false;
    bool isscaling = true;
    bool isHint = true;
    float animSeconds = 1;  // the closing animation's length, with isLvlAnim
    float restAngle = 0;    // not 0: items rest tilted by this many degrees (isrotaion false)
    bool transparency = false;  // items and places catch the pointer only where they are opaque
    std::string placeless{};    // the item of this name has no place (broken level data)
    std::string unnamed{};      // ModelInfo does not name this part, "Items" or "Reference" (broken level data)
};

class LevelFixture : public ::testing::Test {
protected:
    // Model ids of the test catalogue: level index i plays model id 50 + i.
    static int modelIdOf(int levelIndex) { return 50 + levelIndex; }

    LevelFixture();
    ~LevelFixture() override;

    // Writes the level object "Plimsy/<modelId>".
    void writeLevel(const LevelRecipe& recipe);
    // A file of the game's own assets ("resources/Plimsy/12.json"), parsed.
    static std::optional<nlohmann::json> gameFile(const std::string& relative);
    // The game's own pictures and templates stand behind the test's files.
    void useGamePictures();
    // The level scene names this template as its tutorial level (and so offers it on a first start).
    void offerTutorial(const std::string& templatePath);
    // Writes the level object "Plimsy/<modelId>" of another mechanic, lying at rest on the canvas:
    // child 0 "Items" holds `groups` (their children make the level's total), then the nodes of `others`;
    // `rootComponents` go on the root after its ModelInfo.
    void writeMechanicLevel(nlohmann::json groups, nlohmann::json others = nlohmann::json::array(),
                            nlohmann::json rootComponents = nlohmann::json::array(), int modelId = 50);
    // A node of a level at a canvas point (y up), of the given size, with these components.
    static nlohmann::json at(const std::string& name, engine::Vec2 canvasPoint, nlohmann::json components,
                             engine::Vec2 size = {100, 100});
    // A full-canvas node holding `children`.
    static nlohmann::json layer(const std::string& name, nlohmann::json children);

    // Loads the "Plimsy" scene (level 50 unless the values or the save say otherwise) and lets the
    // level slide in and pop in.
    void startLevel(bool settle = true);

    GameController& gc() { return *GameController::find(); }
    engine::Node* item(const std::string& name);
    engine::Node* marker(const std::string& name);
    DragManager& drag(const std::string& name) { return *item(name)->get<DragManager>(); }

    // Canvas pixels (y up) of item i's rest spot and of place i.
    static engine::Vec2 itemSpot(int i) { return {140.0f + 150.0f * float(i), 360}; }
    static engine::Vec2 placeSpot(int i) { return {140.0f + 150.0f * float(i), 1360}; }
    engine::Vec2 centre(engine::Node* n);

    void down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);
    void dragTo(engine::Vec2 from, engine::Vec2 to);
    // Presses at `from`, moves through `path` one step each, lifts at the last point.
    void dragAlong(engine::Vec2 from, const std::vector<engine::Vec2>& path);
    void tap(engine::Vec2 p);
    // Drags item `name` from where it is to place `placeIndex`.
    void dragOnto(const std::string& name, int placeIndex);
    void seconds(float s) { engine->step(int(s * 60.0f + 0.5f)); }

    int savedInt(const std::string& key, int fallback = 0);
    void saveInt(const std::string& key, int value);
    nlohmann::json events();
    // Progression events and design texts, in order, as "start PlimsyLevel50" / "design <tail>".
    std::vector<std::string> eventSummary();

    testsupport::TempAssets assets;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
    engine::Log::Capture logs;
};

}  // namespace leveltest
