// How hard each goods-sort level is, over many deals as the game makes them (covered shelves and
// all): the fewest moves that sort a deal (A*), how far that is above two moves a kind (the most a
// deal of the plain rules ever needs), and how many moves over the fewest a player makes who looks
// only one move ahead (and how often that player gets stuck for good); then the time that player's
// moves take at a steady pace against the level's clock, and the game's own check of a deal (that
// it can be played to its end, a search of at most 600 positions) as it runs when the level opens.
//   goodssort_levels [DEALS] [SECONDS_PER_MOVE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/goodssort/ShelfDeal.h"
#include "minigames/goodssort/ShelfSolver.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

const std::string kSource = TIDY_SOURCE_DIR;

nlohmann::json levelFile(int level) {
    std::ifstream in(kSource + "/assets/resources/GoodSort/Levels/" + std::to_string(level) + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Each shelf's cover (0: open) in level order.
std::vector<int> coversOf(const nlohmann::json& file) {
    std::vector<int> out;
    if (file.is_discarded()) return out;
    for (auto& shelf : file["nodes"][0]["children"][0]["children"]) {
        int opensAfter = 0;
        for (auto& c : shelf["components"])
            if (c.value("type", "") == "DropObject" && c.contains("fields")) opensAfter = c["fields"].value("opensAfter", 0);
        out.push_back(opensAfter);
    }
    return out;
}

// The level's own clock, else the scene's.
int clockOf(const nlohmann::json& file) {
    if (!file.is_discarded())
        for (auto& c : file["nodes"][0].value("components", nlohmann::json::array()))
            if (c.value("type", "") == "GoodsLevel") return int(c["fields"].value("TimeCount", 0.0));
    std::ifstream in(kSource + "/assets/scenes/Goods sort.json");
    nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    for (auto& c : scene["nodes"][0]["components"])
        if (c.value("type", "") == "GoodsSort") return int(c["fields"].value("TimeCount", 0.0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int deals = argc > 1 ? std::atoi(argv[1]) : 40;
    const double pace = argc > 2 ? std::atof(argv[2]) : 2.5;
    engine::Log::setQuiet(true);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::Random::seed(1);
    std::printf("| level | shelves, covered | fewest moves (mean, max) | over 2 a kind (mean, max) | one-look player: over the fewest (mean, max), stuck | the player at %.1f s a move / clock | deal check (mean, max) |\n", pace);
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int level = 0; level < 19; ++level) {
        const nlohmann::json file = levelFile(level);
        const std::vector<int> covers = coversOf(file);
        const int clock = clockOf(file);
        const int n = int(covers.size());
        int covered = 0;
        for (int c : covers) covered += c > 0;
        double fewest = 0, over = 0, player = 0, checkMs = 0, checkMax = 0;
        int fewestMax = 0, overMax = 0, playerMax = 0, stuck = 0, cut = 0, played = 0, refused = 0;
        for (int d = 0; d < deals;) {
            auto numbers = ShelfDeal::drawNumbers(n, 33);
            std::vector<int> kinds(numbers.begin(), numbers.end() - 1);
            auto shelves = ShelfSolver::fromDeal(kinds, ShelfDeal::dealShelves(n, kinds), covers);
            auto started = std::chrono::steady_clock::now();
            const bool playable = covered == 0 || ShelfSolver::anySolution(shelves, 600).moves >= 0;
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            checkMs += ms, checkMax = std::max(checkMax, ms);
            if (!playable) {  // the game deals such a deal again
                ++refused;
                continue;
            }
            ++d;
            auto best = ShelfSolver::fewestMoves(shelves, 2000000);
            if (!best.exact) {
                ++cut;
                continue;
            }
            ++played;
            fewest += best.moves;
            fewestMax = std::max(fewestMax, best.moves);
            const int extra = best.moves - 2 * int(kinds.size());
            over += extra, overMax = std::max(overMax, extra);
            const int p = ShelfSolver::onePlyMoves(shelves, uint32_t(d));
            if (p < 0) {
                ++stuck;
                continue;
            }
            player += p - best.moves;
            playerMax = std::max(playerMax, p - best.moves);
        }
        const int solved = played - stuck;
        std::printf("| %d | %d, %d | %.1f, %d | %.1f, %d | %.1f, %d, %d of %d | %.0f s / %d s | %.1f ms, %.0f ms |%s%s\n", level, n, covered,
                    fewest / std::max(played, 1), fewestMax, over / std::max(played, 1), overMax,
                    player / std::max(solved, 1), playerMax, stuck, played, (fewest / std::max(played, 1) + player / std::max(solved, 1)) * pace, clock,
                    checkMs / (deals + refused), checkMax,
                    refused ? (" " + std::to_string(refused) + " deals dealt again").c_str() : "",
                    cut ? (" " + std::to_string(cut) + " searches cut short").c_str() : "");
    }
}
