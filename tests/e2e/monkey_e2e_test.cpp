// A seeded monkey: random taps, drags, pointer events, back keys, steps and the window's focus
// through the driver, in every scene there is, each run starting in one scene and going wherever the
// input leads. Nothing may crash or trip a sanitizer (their reports end the game), every command
// is answered (a game that stops answering for a minute has hung), and the game ends cleanly. The
// longest answer is reported, not judged: a timing belongs to the benchmarks, and a loaded machine
// would fail it by chance. TIDY_MONKEY_EVENTS sets the
// number of input events (20,000 unless given; scripts/monkey.sh runs a long one), TIDY_MONKEY_SEED
// the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "DriverClient.h"

using nlohmann::json;

namespace {

constexpr int kEventsPerRun = 2000;  // then the game starts afresh in the next scene

long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TIDY_ASSETS_SOURCE "/scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // The next input: mostly taps (a fifth of them on a control on screen), then drags, single
    // pointer events, steps and waits, the player switching away and back, and the back key. No
    // command asks for more than half a second of play, so each has the same budget.
    json next(DriverClient& game) {
        const int roll = pick(0, 99);
        if (roll < 45) return tapAt(x(), y());
        if (roll < 57) return tapOnAControl(game);
        if (roll < 72)
            return {{"cmd", "drag"}, {"from", {x(), y()}}, {"to", {x(), y()}}, {"seconds", pick(1, 30) / 60.0}};
        if (roll < 84) {
            static const char* kinds[] = {"down", "move", "up"};
            return {{"cmd", kinds[pick(0, 2)]}, {"x", x()}, {"y", y()}};
        }
        if (roll < 92) return {{"cmd", "step"}, {"frames", pick(1, 30)}};
        if (roll < 95) return {{"cmd", "wait"}, {"seconds", pick(1, 5) / 10.0}};
        if (roll < 97) return {{"cmd", "window"}, {pick(0, 1) ? "focused" : "minimised", pick(0, 1) == 1}};
        return {{"cmd", "key"}, {"key", pick(0, 3) == 0 ? "enter" : "escape"}};
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Mostly on the canvas, now and then a little off it.
    double x() { return pick(-40, 1120); }
    double y() { return pick(-40, 1960); }
    static json tapAt(double x, double y) { return {{"cmd", "tap"}, {"x", x}, {"y", y}}; }

    json tapOnAControl(DriverClient& game) {
        // Asked without failing: the game may have ended on the last input.
        const json answer = game.post({{"cmd", "find"}, {"component", "Button"}}) ? game.nextAnswer(60'000) : json();
        const json found = answer.is_object() ? answer["nodes"] : json();
        if (!found.is_array() || found.empty()) return tapAt(x(), y());
        const json& rect = found[size_t(pick(0, int(found.size()) - 1))]["rect"];
        return tapAt(rect[0].get<double>() + rect[2].get<double>() / 2, rect[1].get<double>() + rect[3].get<double>() / 2);
    }

    std::mt19937 random_;
};

std::filesystem::path memoryFolder() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
}

// A sanitizer or the game itself said something went badly wrong.
std::string firstReport(const std::string& log) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "terminate called"})
        if (size_t at = log.find(mark); at != std::string::npos) return log.substr(at > 200 ? at - 200 : 0, 2000);
    return "";
}

}  // namespace

TEST(MonkeyE2E, RandomInputInEveryScene) {
    const long events = envOr("TIDY_MONKEY_EVENTS", 20'000);
    const auto seed = unsigned(envOr("TIDY_MONKEY_SEED", 16));
    const std::vector<std::string> scenes = sceneNames();
    ASSERT_FALSE(scenes.empty());
    Monkey monkey(seed);

    long sent = 0, runs = 0, peakKb = 0;
    double longestMs = 0;
    std::string longest;
    while (sent < events && !testing::Test::HasFailure()) {
        const std::string& scene = scenes[size_t(runs++) % scenes.size()];
        // The save goes to memory when it can: the budget is for the game, not for a busy disk's fsync.
        const std::filesystem::path data = memoryFolder() / ("tidy-monkey-" + std::to_string(std::random_device()()));
        DriverClient game({"--scene", scene, "--seed", std::to_string(seed + runs)}, data);
        bool running = true;
        for (long inRun = 0; running && inRun < kEventsPerRun && sent < events; ++inRun, ++sent) {
            const json command = monkey.next(game);
            const auto start = std::chrono::steady_clock::now();
            if (!game.post(command)) {
                running = false;
                break;
            }
            const json answer = game.nextAnswer(60'000);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (answer.is_null()) {
                running = false;  // the game ended: the player may have chosen to quit
                break;
            }
            EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
            if (ms > longestMs) {
                longestMs = ms;
                longest = command.dump() + " in a run that started in " + scene;
            }
        }
        const std::string log = game.log();
        const int status = game.finish();
        peakKb = std::max(peakKb, game.peakMemoryKb());
        EXPECT_EQ(firstReport(log), "") << "in a run that started in " << scene;
        EXPECT_EQ(status, 0) << "in a run that started in " << scene << "\n" << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    std::cerr << "monkey: " << sent << " events in " << runs << " runs over " << scenes.size() << " scenes (seed " << seed
              << "), longest command " << longestMs << " ms (" << longest << "), peak memory " << peakKb / 1024 << " MiB\n";
}
