// The layout reader's checks, and the shipped layout file read against the real board scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "minigames/jigsaw/JigsawLayout.h"
#include "platform/data/SceneLoader.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"

using nlohmann::json;

namespace {

bool reads(const json& data, std::string* why = nullptr) {
    JigsawLayout layout;
    std::string reason;
    bool ok = JigsawLayout::read({{"Data", data}}, layout, reason);
    if (why) *why = reason;
    return ok;
}

}  // namespace

TEST(JigsawLayout, ReadsTheThreeListsByPosition) {
    JigsawLayout layout;
    std::string why;
    ASSERT_TRUE(JigsawLayout::read({{"Data", {"23", "15,16,17,21, 22 ,23", "15,16-17-21,22"}}, {"Note", 1}}, layout, why)) << why;
    EXPECT_EQ(layout.hurdles, (std::vector<int>{23}));
    EXPECT_EQ(layout.area, (std::vector<int>{15, 16, 17, 21, 22, 23}));
    EXPECT_EQ(layout.pieces, (std::vector<std::vector<int>>{{15, 16}, {17}, {21, 22}}));

    // No hurdles; a number in place of a list is its decimal text; entries past the third are ignored.
    ASSERT_TRUE(JigsawLayout::read({{"Data", {"", 7, "7", "whatever"}}}, layout, why)) << why;
    EXPECT_TRUE(layout.hurdles.empty());
    EXPECT_EQ(layout.area, (std::vector<int>{7}));
    EXPECT_EQ(layout.pieces, (std::vector<std::vector<int>>{{7}}));
}

TEST(JigsawLayout, RefusesEveryLayoutTheBoardCannotBeBuiltFrom) {
    struct Case { const char* what; json data; };
    const Case cases[] = {
        {"no Data", nullptr},
        {"Data not a list", "1,2"},
        {"two lists", {"", "1,2"}},
        {"a list that is not text", {"", "1", json::object()}},
        {"a fraction", {"", "1,2.5", "1"}},
        {"a word", {"", "1,two", "1"}},
        {"cell 0 (the board itself)", {"", "0,1", "1"}},
        {"cell 43", {"", "1,43", "1"}},
        {"a negative cell", {"", "1,-2", "1"}},
        {"an empty play area", {"", "", "1"}},
        {"a hurdle list ending in a comma", {"1,", "1,2", "2"}},
        {"no pieces", {"", "1,2", ""}},
        {"an empty piece", {"", "1,2,3", "1,2--3"}},
        {"nine pieces", {"", "1,2,3,4,5,6,7,8,9", "1-2-3-4-5-6-7-8-9"}},
        {"a cell twice in a piece", {"", "1,2", "1,1"}},
        {"a cell in two pieces", {"", "1,2", "1,2-2"}},
        {"a piece cell that is a hurdle", {"2", "1,2", "1,2"}},
        {"a cell twice in the play area", {"", "1,2,1", "1,2"}},
        {"a hurdle twice", {"3,3", "1,2,3", "1,2"}},
        {"a huge number", {"", "1,99999999999999999999", "1"}},
        {"a piece cell outside the play area", {"", "1,2", "1,2-3"}},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(reads(c.data, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    EXPECT_TRUE(reads({"", "1,2,3,4,5,6,7,8", "1-2-3-4-5-6-7-8"})) << "eight pieces fill the tray";
}

TEST(JigsawLayout, FindsTheLayoutListOfAQuest) {
    json data = json::parse(R"({"Quest": [{"Level": [1, 2]}, {"Level": {}}]})");
    ASSERT_NE(JigsawLayout::levels(data, 0), nullptr);
    EXPECT_EQ(JigsawLayout::levels(data, 0)->size(), 2u);
    EXPECT_EQ(JigsawLayout::levels(data, 1), nullptr);
    EXPECT_EQ(JigsawLayout::levels(data, 2), nullptr);
    EXPECT_EQ(JigsawLayout::levels(json::parse(R"({"Quest": {}})"), 0), nullptr);
    EXPECT_EQ(JigsawLayout::levels(json::array(), 0), nullptr);
}

// Every shipped layout is covered exactly by its pieces and hurdles, each piece is one connected
// group of neighbouring cells on the real board, and each rests inside a tray slot at half size.
TEST(JigsawLayout, EveryShippedLayoutIsCoveredExactlyByConnectedPiecesThatFitTheTray) {
    auto text = engine::Assets::readText("data.json");
    ASSERT_TRUE(text);
    json data = json::parse(*text);
    const json* levels = JigsawLayout::levels(data, 0);
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->size(), 36u);

    engine::SceneData scene = engine::SceneLoader::loadFile("scenes/JigsawGame.json");
    ASSERT_TRUE(scene.ok()) << scene.error;
    engine::Node* board = nullptr;
    for (auto& root : scene.roots)
        if (!board) board = root->findDeep("Board");
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->childCount(), size_t(JigsawLayout::BoardCells));
    auto centre = [&](int n) { return board->child(size_t(n - 1))->anchoredPosition(); };
    const float width = board->child(0)->sizeDelta().x;
    auto neighbours = [&](int a, int b) {
        engine::Vec2 d = centre(a) - centre(b);
        return std::fabs(std::hypot(d.x, d.y) - width) < 1;
    };

    std::map<size_t, int> pieceCounts;
    for (size_t l = 0; l < levels->size(); ++l) {
        JigsawLayout layout;
        std::string why;
        ASSERT_TRUE(JigsawLayout::read((*levels)[l], layout, why)) << "layout " << l << ": " << why;
        pieceCounts[layout.pieces.size()] += 1;
        std::multiset<int> covered(layout.hurdles.begin(), layout.hurdles.end());
        for (auto& piece : layout.pieces) covered.insert(piece.begin(), piece.end());
        EXPECT_EQ(covered, std::multiset<int>(layout.area.begin(), layout.area.end())) << "layout " << l;

        for (size_t k = 0; k < layout.pieces.size(); ++k) {
            const auto& piece = layout.pieces[k];
            std::set<int> reached{piece[0]};
            for (bool grew = true; grew;) {
                grew = false;
                for (int a : piece)
                    if (!reached.count(a))
                        for (int b : reached)
                            if (neighbours(a, b)) { reached.insert(a); grew = true; break; }
            }
            EXPECT_EQ(reached.size(), piece.size()) << "layout " << l << " piece " << k << " is not one group";
            // At half size, centred on the mean of its cells as the tray holds it, well inside its
            // 260 x 280 slot: no piece touches its neighbour or the tray frame's edge.
            engine::Vec2 mean;
            for (int n : piece) mean += centre(n) / float(piece.size());
            float reachX = 0, reachY = 0;
            for (int n : piece) {
                reachX = std::max(reachX, std::fabs(centre(n).x - mean.x) + width / 2);
                reachY = std::max(reachY, std::fabs(centre(n).y - mean.y) + board->child(0)->sizeDelta().y / 2);
            }
            EXPECT_LE(reachX / 2, 100) << "layout " << l << " piece " << k;
            EXPECT_LE(reachY / 2, 120) << "layout " << l << " piece " << k;
        }
    }
    // The climb starts at two pieces and reaches a full tray.
    for (size_t n = 2; n <= size_t(JigsawLayout::MaxPieces); ++n) EXPECT_GT(pieceCounts[n], 0) << n << " pieces";
}
