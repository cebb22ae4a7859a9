// The hexagon puzzle through the real binary from a fresh install: opened from the home menu's
// mini-game panel, the first-visit tutorial step by step, then a small solver fills the board to the
// result panel. The solver sees only what the driver tells: the cells (where, which way they point,
// empty or filled) and the pieces of the tray's shapes; it turns shapes by tapping them. It never
// throws a shape away: when no tray shape fits, the game deals new ones that do, so only lone empty
// cells ever need the hammer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const std::string kResult = "TransCanvas/Panel/Result";
const std::string kTutorialText = "Canvas/Tutorial/Bubble/Text";
constexpr double kNeighbour = 86.6;  // between the middles of two triangles sharing a side

struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }
P pivotOf(const json& n) { return {n["pivot"][0].get<double>(), n["pivot"][1].get<double>()}; }
// A triangle turned by a multiple of 120 degrees points up; by 60 more it points down.
bool pointsUp(double angle) {
    double a = std::fmod(std::fmod(angle, 120) + 120, 120);
    return a < 30 || a > 90;
}

struct Cell {
    std::string path;
    P at;
    bool up = true;
    bool empty = true;
};

struct Piece {
    P offset;  // from the shape's point, at the size it has while held
    bool up = true;
};

struct Shape {
    std::string path;
    P at;
    int step = 60;
    std::vector<Piece> pieces;
};

struct Move {
    size_t shape = 0;
    int turns = 0;
    size_t anchor = 0;  // the cell under piece 0
    int isolated = 0, contact = 0;
};

class Board {
public:
    explicit Board(DriverClient& game) : game_(game) {}

    void read() {
        cells.clear();
        for (const json& n : nodes(game_, {{"component", "PolygonCollider2D"}}))
            cells.push_back({n["path"], pivotOf(n), std::abs(n["angle"].get<double>()) < 1 || n["angle"] > 359, n["tag"] == "uncolored"});
        ASSERT_EQ(cells.size(), 54u);

        std::map<std::string, std::vector<json>> pieces;
        for (const json& p : nodes(game_, {{"component", "RaycastingAndPlacing"}})) {
            std::string path = p["path"];
            pieces[path.substr(0, path.rfind('/'))].push_back(p);
        }
        shapes.clear();
        for (const json& s : nodes(game_, {{"component", "ShapesDrag"}})) {
            Shape shape{s["path"], pivotOf(s), std::stoi(s["tag"].get<std::string>()), {}};
            for (const json& p : pieces[shape.path])
                shape.pieces.push_back({(pivotOf(p) - shape.at) * 2, pointsUp(p["angle"])});  // the tray shows them at half size
            shapes.push_back(shape);
        }
        std::sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.at.x < b.at.x; });
    }

    int emptyCount() const {
        return int(std::count_if(cells.begin(), cells.end(), [](const Cell& c) { return c.empty; }));
    }

    // The best place over all shapes and turns: fewest cut-off empty cells, then most contact.
    std::optional<Move> best() const {
        std::optional<Move> found;
        for (size_t s = 0; s < shapes.size(); ++s)
            for (int t = 0; t < 360 / shapes[s].step; ++t) {
                std::vector<Piece> turned = turn(shapes[s], t);
                for (size_t a = 0; a < cells.size(); ++a) {
                    auto covered = cover(turned, a);
                    if (!covered) continue;
                    Move m{s, t, a, 0, 0};
                    score(*covered, m);
                    if (!found || m.isolated < found->isolated || (m.isolated == found->isolated && m.contact > found->contact))
                        found = m;
                }
            }
        return found;
    }

    // The cells the turned pieces cover with piece 0 on cell `anchor`, if every one fits.
    std::optional<std::vector<size_t>> cover(const std::vector<Piece>& pieces, size_t anchor) const {
        std::vector<size_t> out;
        for (const Piece& p : pieces) {
            P at = cells[anchor].at + p.offset - pieces[0].offset;
            auto c = cellAt(at);
            if (!c || !cells[*c].empty || cells[*c].up != p.up) return std::nullopt;
            out.push_back(*c);
        }
        return out;
    }

    std::optional<size_t> cellAt(P at) const {
        for (size_t i = 0; i < cells.size(); ++i)
            if (dist(cells[i].at, at) < 20) return i;
        return std::nullopt;
    }

    std::vector<size_t> neighbours(size_t i) const {
        std::vector<size_t> out;
        for (size_t j = 0; j < cells.size(); ++j)
            if (j != i && std::abs(dist(cells[i].at, cells[j].at) - kNeighbour) < 10) out.push_back(j);
        return out;
    }

    std::vector<Cell> cells;
    std::vector<Shape> shapes;

private:
    // Turning by `turns` steps counter-clockwise on screen (y grows downwards).
    static std::vector<Piece> turn(const Shape& s, int turns) {
        const double a = turns * s.step * M_PI / 180;
        const bool flips = (turns * s.step) % 120 == 60;
        std::vector<Piece> out;
        for (const Piece& p : s.pieces)
            out.push_back({{p.offset.x * std::cos(a) + p.offset.y * std::sin(a), -p.offset.x * std::sin(a) + p.offset.y * std::cos(a)},
                           flips ? !p.up : p.up});
        return out;
    }

    void score(const std::vector<size_t>& covered, Move& m) const {
        auto isCovered = [&](size_t c) { return std::find(covered.begin(), covered.end(), c) != covered.end(); };
        for (size_t c : covered) {
            auto around = neighbours(c);
            m.contact += 3 - int(around.size());  // the board's edge counts as contact
            for (size_t n : around) {
                if (isCovered(n)) continue;
                if (!cells[n].empty) {
                    ++m.contact;
                    continue;
                }
                auto next = neighbours(n);
                if (std::none_of(next.begin(), next.end(), [&](size_t k) { return cells[k].empty && !isCovered(k); }))
                    ++m.isolated;
            }
        }
    }

    DriverClient& game_;
};

void tapAt(DriverClient& game, P at) { game.send({{"cmd", "tap"}, {"x", at.x}, {"y", at.y}}); }

// Makes the move: taps the shape round to its turn, then drags it so that piece 0 lands on the cell.
void play(DriverClient& game, Board& board, const Move& m) {
    std::string path = board.shapes[m.shape].path;
    for (int t = 0; t < m.turns; ++t) tapAt(game, board.shapes[m.shape].at);
    board.read();
    auto shape = std::find_if(board.shapes.begin(), board.shapes.end(), [&](const Shape& s) { return s.path == path; });
    ASSERT_NE(shape, board.shapes.end());
    P to = board.cells[m.anchor].at - shape->pieces[0].offset;
    game.send({{"cmd", "drag"}, {"from", {shape->at.x, shape->at.y}}, {"to", {to.x, to.y}}, {"seconds", 0.3}});
    wait(game, 0.5);
}

void hammer(DriverClient& game, const Cell& cell) {
    tap(game, {{"name", "HammerBtn"}});
    wait(game, 0.2);
    tap(game, {{"path", cell.path + "/Hammer"}});
}

std::string tutorialText(DriverClient& game) {
    wait(game, 0.6);  // typed out
    return one(game, {{"path", kTutorialText}}).value("text", std::string());
}

}  // namespace

TEST(HexagonE2E, FromTheMiniGamePanelThroughTheTutorialToAFullBoard) {
    DriverClient game;
    wait(game, 1.5);
    tap(game, {{"name", "MiniBtn"}});
    wait(game, 1.5);
    tap(game, {{"name", "1"}, {"tag", "MiniGame"}});
    wait(game, 1.5);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "Hexagon Puzzle");
    wait(game, 1.5);

    // The tutorial, one action at a time.
    ASSERT_EQ(tutorialText(game), "Drag The Shape To Fill The Hexa");
    Board board(game);
    board.read();
    ASSERT_EQ(board.emptyCount(), 54);
    auto first = board.best();
    ASSERT_TRUE(first);
    play(game, board, *first);
    EXPECT_EQ(tutorialText(game), "Tap To Change The Angle");
    board.read();
    tapAt(game, board.shapes[0].at);
    EXPECT_EQ(tutorialText(game), "Tap On Delete Button ");
    tap(game, {{"name", "DeleteBtn"}});
    EXPECT_EQ(tutorialText(game), "Delete The Unwanted Shape");
    tap(game, {{"name", "Delete_0"}});
    EXPECT_EQ(tutorialText(game), "Tap on Remove Button");
    board.read();
    auto filled = std::find_if(board.cells.begin(), board.cells.end(), [](const Cell& c) { return !c.empty; });
    ASSERT_NE(filled, board.cells.end());
    tap(game, {{"name", "HammerBtn"}});
    EXPECT_EQ(tutorialText(game), "Remove The Single Shape");
    tap(game, {{"path", filled->path + "/Hammer"}});
    EXPECT_EQ(store(game)["HexaTutorial"], 1);
    EXPECT_FALSE(shown(game, {{"path", "Canvas/Tutorial"}}));

    // The solver: the best fit over every shape and turn; when nothing fits (lone cells only), knock
    // out a filled cell beside an empty one.
    int moves = 0, hammers = 0, redeals = 0;
    auto completed = [&game] {
        const auto runs = progressions(game);
        return !runs.empty() && runs.back() == "complete HexagonPuzzleLevel 1";
    };
    for (int round = 0; round < 400 && !completed(); ++round) {
        wait(game, 0.3);
        board.read();
        if (board.emptyCount() == 0) continue;
        if (shown(game, {{"text", "No shape fits: here are new ones"}})) ++redeals;
        if (auto m = board.best()) {
            play(game, board, *m);
            ++moves;
            continue;
        }
        for (size_t i = 0; i < board.cells.size(); ++i) {
            if (!board.cells[i].empty) continue;
            auto around = board.neighbours(i);
            auto full = std::find_if(around.begin(), around.end(), [&](size_t n) { return !board.cells[n].empty; });
            if (full == around.end()) continue;
            hammer(game, board.cells[*full]);
            ++hammers;
            break;
        }
    }
    ASSERT_TRUE(completed()) << moves << " moves, " << hammers << " hammers, " << redeals << " re-deals seen";
    // Full within the last move's half second: the board is seen rippling before the result covers it.
    board.read();
    EXPECT_EQ(board.emptyCount(), 0u);
    EXPECT_FALSE(shown(game, {{"path", kResult}}));
    wait(game, 0.5);
    EXPECT_FALSE(shown(game, {{"path", kResult}}));
    wait(game, 4);
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    EXPECT_TRUE(shown(game, {{"path", kResult + "/HomeBtn"}}));
    const ResultShown result = resultShown(game);
    EXPECT_EQ(result.headline, "Level Complete");
    EXPECT_EQ(result.picture, "screen area") << "the full board";
    EXPECT_EQ(result.playOn, "Play again");
    auto runs = progressions(game);
    EXPECT_EQ(runs.back(), "complete HexagonPuzzleLevel 1");
    auto tails = designTails(game);
    EXPECT_NE(std::find(tails.begin(), tails.end(), ":Hexagon:Complete:"), tails.end());

    // "Play again": an empty board at once, the lesson not again.
    ASSERT_EQ(playOn(game), "Hexagon Puzzle");
    EXPECT_FALSE(shown(game, {{"path", kResult}}));
    board.read();
    EXPECT_EQ(board.emptyCount(), 54u);
    EXPECT_FALSE(shown(game, {{"name", "Hand"}}));
    EXPECT_EQ(game.finish(), 0);
}
