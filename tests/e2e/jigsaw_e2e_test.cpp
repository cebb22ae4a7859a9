// The hexa jigsaw through the real binary from a fresh install: opened from the home menu's
// mini-game panel, one hint, every piece dragged onto the cells it was cut from (read through
// `find`), and the shared result panel.
#include <gtest/gtest.h>

#include <string>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const std::string kResult = "TransCanvas/Panel/Result";

// Piece k's holder in the colour layer, and its coloured cells ("ColorBlock<n>").
json holderOf(DriverClient& game, int k) {
    return node(game,
                "Canvas/PlayArea/ColorBase/Row" + std::to_string(k / 4) + "/Slot" + std::to_string(k) + "/Holder");
}

json cellsOf(DriverClient& game, const json& holder) {
    json cells = json::array();
    for (auto& c : nodes(game, {{"component", "ColliderCollision"}}))
        if (c["path"].get<std::string>().rfind(holder["path"].get<std::string>() + "/", 0) == 0) cells.push_back(c);
    return cells;
}

// Drags piece k by one of its cells so that its holder (which follows the pointer) comes to rest on
// the middle of the board cells the piece was cut from.
void placeHome(DriverClient& game, int k) {
    json cells = cellsOf(game, holderOf(game, k));
    ASSERT_FALSE(cells.empty()) << "piece " << k;
    double x = 0, y = 0;
    for (auto& c : cells) {
        std::string number = c["name"].get<std::string>().substr(std::string("ColorBlock").size());
        auto at = centreOf(node(game, "Canvas/PlayArea/Board/Cell" + number));
        x += at[0], y += at[1];
    }
    x /= double(cells.size()), y /= double(cells.size());
    game.send({{"cmd", "drag"}, {"from", centreOf(cells[0])}, {"to", {x, y}}, {"seconds", 0.4}});
    game.send({{"cmd", "step"}, {"frames", 3}});
}

}  // namespace

TEST(JigsawE2E, FromTheMiniGamePanelWithAHintToTheFinishedPicture) {
    DriverClient game;
    wait(game, 1.5);
    tap(game, {{"name", "MiniBtn"}});
    wait(game, 1.5);
    tap(game, {{"name", "2"}, {"tag", "MiniGame"}});
    wait(game, 1.5);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "JigsawGame");
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "data.json")) << "the layout file is copied on first use";

    int pieces = 0;
    while (pieces < 8 && node(game, "Canvas/PlayArea/ColorBase/Row" + std::to_string(pieces / 4) + "/Slot" +
                                        std::to_string(pieces))["active"] == true)
        ++pieces;
    ASSERT_GE(pieces, 1);

    // The hint shows piece 0's place as faint picture on white cells; the piece stays in the tray.
    json before = holderOf(game, 0);
    tap(game, {{"onClick", "DiagramCreation.UseHint"}});
    wait(game, 0.6);
    json firstCell = cellsOf(game, before)[0];
    std::string number = firstCell["name"].get<std::string>().substr(std::string("ColorBlock").size());
    json hint = one(game, {{"path", "Canvas/PlayArea/HintOverlay/Block" + number}});
    EXPECT_EQ(hint["sprite"], "Jigsaw/white");
    EXPECT_EQ(holderOf(game, 0)["rect"], before["rect"]);

    for (int k = 0; k < pieces; ++k) placeHome(game, k);
    wait(game, 4);
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    EXPECT_TRUE(shown(game, {{"path", kResult + "/HomeBtn"}}));
    EXPECT_EQ(one(game, {{"path", kResult + "/LevelObj/Headline"}})["text"], "Level Complete");

    auto tails = designTails(game);
    EXPECT_EQ(tails.back(), ":Hexa Jigsaw:Completed:");
    auto steps = progressions(game);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].substr(0, 15), "start Hexajisaw");
    EXPECT_EQ(steps[1].substr(0, 18), "complete Hexajisaw");

    const ResultShown result = resultShown(game);
    EXPECT_EQ(result.picture.rfind("Diagrams/0/", 0), 0u) << "the finished picture, not " << result.picture;
    EXPECT_EQ(result.playOn, "Next");

    wait(game, 3);  // the result plays its sequence before its buttons answer
    ASSERT_EQ(playOn(game), "JigsawGame");
    EXPECT_FALSE(shown(game, {{"path", kResult}}));
    EXPECT_EQ(progressions(game).back().substr(0, 15), "start Hexajisaw") << "a new picture starts";
    EXPECT_EQ(game.finish(), 0);
}
