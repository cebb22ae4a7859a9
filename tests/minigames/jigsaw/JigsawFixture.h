#pragma once
// The real jigsaw scene ("scenes/JigsawGame.json") on the game fixture with 2D physics, opened as
// the first scene of the process. A test can hand it its own layout file first: useLayouts() writes
// "data.json" into the data folder, where the jigsaw reads it. Pointer helpers drive the pieces as a
// finger does, through the event system (canvas pixels, y up).
#include <string>
#include <vector>

#include "app/TransitionEffect.h"
#include "minigames/jigsaw/Compare.h"
#include "minigames/jigsaw/DiagramCreation.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppInfo.h"
#include "support/GameFixture.h"
#include "support/TempAssets.h"

// A layout record: {"Data": [hurdles, area, pieces]}.
inline std::string jigsawLayout(const std::string& hurdles, const std::string& area, const std::string& pieces) {
    return nlohmann::json{{"Data", {hurdles, area, pieces}}}.dump();
}

class JigsawFixture : public testsupport::GameFixture {
protected:
    JigsawFixture() {
        engine.emplace<engine::Physics2D>();
        engine::Random::seed(5);
        addSceneFile("JigsawGame");
    }

    std::string dataFolder() const { return engine.find<engine::AppInfo>()->persistentDataPath(); }
    std::string copyPath() const { return dataFolder() + "/data.json"; }
    static std::optional<std::string> shippedFile() { return engine::Assets::readText("data.json"); }

    // A data file whose quest 0 holds these layout records.
    void useLayouts(const std::vector<std::string>& records) {
        std::string text = "{\"Quest\": [{\"Level\": [";
        for (size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
        ASSERT_TRUE(engine::Files::writeText(copyPath(), text + "]}]}"));
    }

    void open() {
        loadScene("JigsawGame");
        game = DiagramCreation::instance;
        // Past the loading curtain (at most 1 s); the tray is frozen and the hints set after 0.3 s.
        seconds(1.1f);
        takeSounds();
    }

    // Progression events as "status name score", in order.
    std::vector<std::string> progressions() {
        std::vector<std::string> out;
        for (auto& e : engine.find<engine::AnalyticsService>()->events())
            if (e.value("kind", "") == "progression")
                out.push_back(e.value("status", "") + " " + e.value("name", "") + " " + std::to_string(e.value("score", -1)));
        return out;
    }
    std::string levelName() { return "Hexajisaw0" + std::to_string(game->Level); }

    engine::Node* cell(int n) { return game->blockObjects.at(size_t(n)).get(); }
    engine::Node* holder(int k) { return DiagramCreation::colorBackgroundObject.at(size_t(k)).get(); }
    Compare* piece(int k) { return holder(k)->get<Compare>(); }
    engine::Vec2 at(engine::Node* node) {
        engine::Vec3 p = node->position();
        return {p.x, p.y};
    }
    // The board cells, by number, of piece k's coloured cells ("ColorBlock<n>").
    std::vector<int> cellsOf(int k) {
        std::vector<int> out;
        for (auto& c : holder(k)->children()) out.push_back(std::stoi(c->name().substr(10)));
        return out;
    }
    // Where piece k's holder rests when its cells lie on the cells they were cut from.
    engine::Vec2 home(int k) { return homeOn(cellsOf(k)); }
    engine::Vec2 homeOn(const std::vector<int>& cells) {
        engine::Vec2 sum;
        for (int n : cells) sum += at(cell(n));
        return sum / float(cells.size());
    }
    std::vector<std::string> tags(const std::vector<int>& cells) {
        std::vector<std::string> out;
        for (int n : cells) out.push_back(cell(n)->tag());
        return out;
    }

    void push(engine::InputEvent::Type type, engine::Vec2 p) {
        engine.input().push({type, p});
        frames(1);
    }
    // Presses on piece k's first cell and drags the holder to `to` (the holder follows the pointer).
    void dragTo(int k, engine::Vec2 to) {
        engine::Vec2 from = at(holder(k)->child(0));
        push(engine::InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= 8; ++i) push(engine::InputEvent::Type::PointerMove, from + (to - from) * (float(i) / 8));
        push(engine::InputEvent::Type::PointerUp, to);
        frames(2);
    }
    void placeHome(int k) { dragTo(k, home(k)); }
    bool inTray(int k) {
        engine::Vec3 p = holder(k)->localPosition();
        return p == engine::Vec3{0, 0, 0} && holder(k)->localScale().x == 0.5f;
    }

    DiagramCreation* game = nullptr;
};
