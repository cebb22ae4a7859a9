// Goods sort through the real binary from a fresh install: opened from the home menu's mini-game
// panel, level 0 solved by dragging (a small solver reads the shelves through `find`), the result
// panel, and back through the home menu to the next level, which the saved "GoodSort" now names.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const std::string kResult = "TransCanvas/Panel/Result";

// The kinds on each shelf (sorted, so that equal positions compare equal) and one move between them.
using Position = std::vector<std::vector<std::string>>;
struct Move {
    size_t from;
    std::string kind;
    size_t to;
};

bool sortedShelf(const std::vector<std::string>& s) { return s.size() == 3 && s[0] == s[1] && s[1] == s[2]; }

bool solved(const Position& p) {
    return std::all_of(p.begin(), p.end(), [](auto& s) { return s.empty() || sortedShelf(s); });
}

// The shortest list of moves that sorts every kind (breadth first over positions).
std::vector<Move> solve(Position start) {
    for (auto& s : start) std::sort(s.begin(), s.end());
    std::map<Position, std::pair<Position, Move>> came;
    std::deque<Position> queue{start};
    came[start] = {};
    while (!queue.empty()) {
        Position p = queue.front();
        queue.pop_front();
        if (solved(p)) {
            std::vector<Move> moves;
            for (; p != start; p = came[p].first) moves.push_back(came[p].second);
            std::reverse(moves.begin(), moves.end());
            return moves;
        }
        for (size_t a = 0; a < p.size(); ++a) {
            if (sortedShelf(p[a])) continue;  // a sorted shelf is locked
            for (size_t i = 0; i < p[a].size(); ++i) {
                if (i > 0 && p[a][i] == p[a][i - 1]) continue;
                for (size_t b = 0; b < p.size(); ++b) {
                    if (b == a || p[b].size() >= 3) continue;
                    Position next = p;
                    std::string kind = next[a][i];
                    next[a].erase(next[a].begin() + long(i));
                    next[b].push_back(kind);
                    std::sort(next[b].begin(), next[b].end());
                    if (came.count(next)) continue;
                    came[next] = {p, Move{a, kind, b}};
                    queue.push_back(next);
                }
            }
        }
    }
    return {};
}

std::string parentPath(const std::string& path) { return path.substr(0, path.rfind('/')); }

struct Shop {
    json shelves;
    json items;
    Position position;
};

Shop look(DriverClient& game) {
    Shop shop{nodes(game, {{"component", "DropObject"}}), nodes(game, {{"component", "DragObject"}}), {}};
    // In level order, "Shelf0", "Shelf1", ...: a shelf an item glides onto is drawn last, so the
    // answer's order changes as the game goes on.
    std::sort(shop.shelves.begin(), shop.shelves.end(), [](const json& a, const json& b) {
        return std::stoi(a["name"].get<std::string>().substr(5)) < std::stoi(b["name"].get<std::string>().substr(5));
    });
    for (auto& shelf : shop.shelves) {
        std::vector<std::string> kinds;
        for (auto& item : shop.items)
            if (parentPath(item["path"]) == shelf["path"]) kinds.push_back(item["name"]);
        shop.position.push_back(kinds);
    }
    return shop;
}

// Plays the level on screen to its win by dragging; returns the number of moves made.
size_t solveByDragging(DriverClient& game) {
    Shop shop = look(game);
    std::vector<Move> moves = solve(shop.position);
    EXPECT_FALSE(moves.empty());
    for (const Move& m : moves) {
        shop = look(game);
        const std::string fromPath = shop.shelves[m.from]["path"].get<std::string>() + "/" + m.kind;
        auto item = std::find_if(shop.items.begin(), shop.items.end(), [&](const json& n) { return n["path"] == fromPath; });
        if (item == shop.items.end()) {
            ADD_FAILURE() << "no item " << fromPath;
            return 0;
        }
        auto from = centreOf(*item), to = centreOf(shop.shelves[m.to]);
        game.send({{"cmd", "drag"}, {"from", from}, {"to", to}, {"seconds", 0.3}});
        wait(game, 0.4);
    }
    return moves.size();
}

void openGoodsSort(DriverClient& game) {
    tap(game, {{"name", "MiniBtn"}});
    wait(game, 1.5);
    tap(game, {{"name", "0"}, {"tag", "MiniGame"}});
    wait(game, 2);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "Goods sort");
}

}  // namespace

TEST(GoodsSortE2E, FromTheMiniGamePanelLevel0IsSolvedByDraggingAndTheNextLevelFollows) {
    DriverClient game;
    wait(game, 1.5);
    openGoodsSort(game);
    EXPECT_EQ(textOf(game, "LevelText"), "Level 1");
    EXPECT_EQ(nodes(game, {{"component", "DropObject"}}).size(), 3u);
    EXPECT_EQ(nodes(game, {{"component", "DragObject"}}).size(), 6u);

    EXPECT_GT(solveByDragging(game), 0u);
    EXPECT_EQ(store(game)["GoodSort"], 1);
    wait(game, 4.5);  // a still moment, the shelves fall away, then the result panel plays
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    EXPECT_EQ(one(game, {{"path", kResult + "/LevelObj/Headline"}})["text"], "Level Complete");
    auto clips = clipsPlayed(game);
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/GoodsSort/sorted"), clips.end());
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/completion"), clips.end());

    const ResultShown result = resultShown(game);
    EXPECT_EQ(result.picture, "screen area") << "the sorted shelves";
    EXPECT_EQ(result.playOn, "Next");

    // "Next" deals the next level at once.
    wait(game, 1);
    ASSERT_EQ(playOn(game), "Goods sort");
    wait(game, 1.5);
    EXPECT_EQ(textOf(game, "LevelText"), "Level 2");
    EXPECT_EQ(nodes(game, {{"component", "DropObject"}}).size(), 4u);
    EXPECT_EQ(game.finish(), 0);
}
