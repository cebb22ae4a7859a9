// The real game killed with SIGKILL inside random commands while it plays tidy levels to their
// completion and while the player toggles music and sound, the way a phone ends an app. After every kill the save
// file passes SQLite's integrity check, holds every write the game had acknowledged, and the keys a
// level completion writes together are never found torn apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"
#include "support/SaveFile.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The tidy levels that have a level object, in catalogue order (index -> model id).
const std::vector<int> kPlayable = {12, 7, 15, 21, 0, 9, 18};
const char* const kToggles[] = {"IsMusicOn", "IsSoundOn"};

int intOf(const json& values, const std::string& key) { return values.contains(key) ? values[key].get<int>() : 0; }

// One command of a round, and what it may write before it is answered.
struct Step {
    json command;
    const char* toggles = nullptr;  // the setting a tap flips, or none
    bool completing = false;        // a slice of the frames in which the level completes
};

// The closing animation and the completion run in these frames, sliced so that a kill can land in
// any part of them.
constexpr int kCompletionFrames = 240, kSliceFrames = 10;

// A round's commands: a level played through from the saved level, or the settings panel with taps
// on the music and sound buttons.
std::vector<Step> levelRound(DriverClient& game) {
    std::vector<Step> steps;
    json level = e2e::one(game, {{"component", "ModelInfo"}});
    if (!level.contains("path")) return steps;
    for (auto& [item, place] : e2e::levelItems(game, level["path"])) {
        steps.push_back({{{"cmd", "drag"}, {"from", e2e::centreOf(e2e::node(game, item))},
                          {"to", e2e::centreOf(e2e::node(game, place))}, {"seconds", 0.3}}});
        steps.push_back({{{"cmd", "wait"}, {"seconds", 0.7}}});
    }
    for (int frame = 0; frame < kCompletionFrames; frame += kSliceFrames)
        steps.push_back({{{"cmd", "step"}, {"frames", kSliceFrames}}, nullptr, true});
    return steps;
}

std::vector<Step> settingsRound(DriverClient& game, std::mt19937& random) {
    std::vector<Step> steps;
    const json music = e2e::node(game, "Canvas/SettingDimmer/SettingPnl/MusicRow/MusicBtn");
    const json sound = e2e::node(game, "Canvas/SettingDimmer/SettingPnl/SoundRow/SoundBtn");
    for (int i = 0; i < 12; ++i) {
        const bool onMusic = random() % 2 == 0;
        const auto at = e2e::centreOf(onMusic ? music : sound);
        steps.push_back({{{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}}, kToggles[onMusic ? 0 : 1]});
    }
    return steps;
}

// What the save must hold: the last store answer, with the taps answered since then applied.
struct Acknowledged {
    json values = json::object();

    void check(const json& onDisk, const Step* inFlight) const {
        for (auto& [key, value] : values.items()) EXPECT_TRUE(onDisk.contains(key)) << key << " was acknowledged";
        for (const char* key : kToggles) {
            if (!values.contains(key)) continue;
            if (inFlight && inFlight->toggles && std::string_view(inFlight->toggles) == key) continue;  // either value is right
            EXPECT_EQ(intOf(onDisk, key), values[key].get<int>()) << key << " lost an acknowledged change";
        }
        EXPECT_GE(intOf(onDisk, "NolvlCompleted"), intOf(values, "NolvlCompleted")) << "an acknowledged completion was lost";
    }
};

// The keys a completion writes together: n levels completed means the first n levels are marked
// completed (by index and by model id), none after them, and the saved level is the next one.
void expectWhole(const json& onDisk) {
    const int n = intOf(onDisk, "NolvlCompleted");
    for (size_t i = 0; i < kPlayable.size(); ++i) {
        const int done = int(i) < n ? 1 : 0;
        EXPECT_EQ(intOf(onDisk, "LevelCount" + std::to_string(i)), done) << "level index " << i << " of " << n << " completed";
        EXPECT_EQ(intOf(onDisk, "LevelCompleted" + std::to_string(kPlayable[i])), done) << "level index " << i;
    }
    EXPECT_EQ(intOf(onDisk, "PlimsyLevel"), n) << "the saved level follows the completions";
}

}  // namespace

TEST(KillE2E, NoKillLosesAnAcknowledgedWriteOrTearsALevelCompletion) {
    const int rounds = std::getenv("TIDY_KILL_ROUNDS") ? std::atoi(std::getenv("TIDY_KILL_ROUNDS")) : 200;
    std::mt19937 random(16);
    const fs::path folder = fs::temp_directory_path() / ("tidy-kill-" + std::to_string(std::random_device()()));
    const testsupport::SaveFile save((folder / "save.db").string());
    int kills = 0, completions = 0, killedInCompletion = 0, killedInSave = 0;

    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
        json before = save.rows();
        if (intOf(before, "NolvlCompleted") == int(kPlayable.size())) {  // every playable level done: start over
            fs::remove_all(folder);
            before = json::object();
        }
        const bool playing = round % 3 != 2;
        DriverClient game(playing ? std::vector<std::string>{"--scene", "Plimsy"} : std::vector<std::string>{}, folder);
        Acknowledged acked{before};
        e2e::wait(game, playing ? 3 : 2.5);  // the level slides in; the home menu's panels arrive
        if (!playing) {
            e2e::tap(game, {{"onClick", "OpenSettingPnl"}});
            e2e::wait(game, 1);
        }
        acked.values = e2e::store(game);
        std::vector<Step> steps = playing ? levelRound(game) : settingsRound(game, random);
        ASSERT_FALSE(steps.empty()) << game.log();

        // The kill comes inside a random command: at its start, or in the middle of the first save it
        // makes (at its end when it saves nothing). Half the level rounds aim at the frames of the
        // completion.
        const size_t slices = kCompletionFrames / kSliceFrames;
        const size_t target = playing && random() % 2 ? steps.size() - 1 - random() % slices : random() % steps.size();
        const Step* inFlight = nullptr;
        for (size_t i = 0; i <= target; ++i) {
            if (i == target) {
                inFlight = &steps[i];
                if (random() % 2) {
                    killedInSave += game.postAndKillInSave(steps[i].command);
                    break;
                }
                ASSERT_TRUE(game.post(steps[i].command));
                game.kill();
            } else {
                ASSERT_TRUE(game.post(steps[i].command));
            }
            json answer = game.nextAnswer(i == target ? 0 : 60'000);
            if (answer.is_null()) break;  // killed before it was answered
            inFlight = nullptr;
            ASSERT_EQ(answer["ok"], true) << answer.dump();
            if (const char* key = steps[i].toggles; key && acked.values.contains(key)) acked.values[key] = 1 - intOf(acked.values, key);
            if (i == target) break;
            if (!game.post({{"cmd", "store"}})) break;
            json stored = game.nextAnswer(60'000);
            ASSERT_TRUE(stored.is_object());
            EXPECT_EQ(stored["unsaved"], json::array()) << "every value reached the disk";
            acked.values = stored["store"];
        }
        ++kills;

        ASSERT_EQ(save.integrity(), "ok") << "round " << round;
        const json onDisk = save.rows();
        SCOPED_TRACE("round " + std::to_string(round) + ", killed in " + (inFlight ? inFlight->command.dump() : "a store answer"));
        acked.check(onDisk, inFlight);
        expectWhole(onDisk);
        if (intOf(onDisk, "NolvlCompleted") > intOf(before, "NolvlCompleted")) {
            ++completions;
            if (inFlight && inFlight->completing) ++killedInCompletion;
        }
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << "no save was set aside";
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::cerr << "kill test: " << kills << " kills (" << killedInSave << " inside a save), " << completions << " levels completed between them ("
              << killedInCompletion << " killed in its frames), "
              << (testing::Test::HasFailure() ? "a write lost or a completion torn" : "nothing lost, nothing torn") << "\n";
    EXPECT_GT(completions, rounds / 10) << "the rounds reached their completions";
}

// The game leaves without taking itself apart; what it saved up to the quit is all in the file,
// which was closed (no journal left behind).
TEST(KillE2E, QuitRightAfterWritesKeepsThemAll) {
    const fs::path folder = fs::temp_directory_path() / ("tidy-quit-" + std::to_string(std::random_device()()));
    json acknowledged;
    {
        DriverClient game({}, folder);
        e2e::wait(game, 2.5);
        e2e::tap(game, {{"onClick", "OpenSettingPnl"}});
        e2e::wait(game, 1);
        for (const char* path : {"Canvas/SettingDimmer/SettingPnl/MusicRow/MusicBtn",
                                 "Canvas/SettingDimmer/SettingPnl/SoundRow/SoundBtn"}) {
            const auto at = e2e::centreOf(e2e::node(game, path));
            ASSERT_EQ(game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}})["ok"], true);
        }
        acknowledged = e2e::store(game);
        ASSERT_EQ(intOf(acknowledged, "IsMusicOn") + intOf(acknowledged, "IsSoundOn"), 0) << acknowledged.dump();
        EXPECT_EQ(game.send({{"cmd", "quit"}}), json({{"ok", true}}));
        EXPECT_EQ(game.finish(), 0);
    }
    EXPECT_FALSE(fs::exists(folder / "save.db-wal"));
    const testsupport::SaveFile save((folder / "save.db").string());
    EXPECT_EQ(save.integrity(), "ok");
    EXPECT_EQ(save.rows(), acknowledged);
    std::error_code ec;
    fs::remove_all(folder, ec);
}
