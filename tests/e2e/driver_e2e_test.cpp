// The real binary, driven headless through its automation driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "DriverClient.h"

using nlohmann::json;

// The frame counter serves as the clock: 10 steps, then one second at 60 frames, make 70. The two
// refused lines in between take no frame, so a single step afterwards lands on 71.
TEST(DriverE2E, StartsInHomeAndAnswersEachLineOnce) {
    DriverClient game;
    EXPECT_EQ(game.send({{"cmd", "scene"}}), json({{"ok", true}, {"scene", "Home"}}));
    json stepped = game.send({{"cmd", "step"}, {"frames", 10}});
    EXPECT_EQ(stepped["frame"], 10);
    json waited = game.send({{"cmd", "wait"}, {"seconds", 1}});
    EXPECT_EQ(waited["frame"], 70);

    json bad = game.sendLine("{\"cmd\":\"teleport\"}");
    EXPECT_EQ(bad["ok"], false);
    EXPECT_EQ(bad["error"], "unknown command \"teleport\"");
    EXPECT_EQ(game.sendLine("this is not json")["ok"], false);
    // ... and the driver goes on.
    EXPECT_EQ(game.send({{"cmd", "step"}})["frame"], 71);

    json title = game.send({{"cmd", "find"}, {"path", "Canvas/SafeArea/Title"}});
    ASSERT_EQ(title["nodes"].size(), 1u);
    EXPECT_EQ(title["nodes"][0]["name"], "Title");

    // quit is answered before the game ends, so the answer can still be read; finish() then
    // collects the exit status.
    EXPECT_EQ(game.send({{"cmd", "quit"}}), json({{"ok", true}}));
    EXPECT_EQ(game.finish(), 0);
    // Asked after finish(), when the pipe can be read to its end. An empty rest proves that no
    // line got a second answer and nothing else was printed to stdout.
    EXPECT_EQ(game.unreadOutput(), "");
}

TEST(DriverE2E, AdsAndServicesAreScriptable) {
    DriverClient game({"--ads", "none"});
    json ads = game.send({{"cmd", "ads"}, {"video", true}, {"reward", false}});
    EXPECT_EQ(ads["video"], true);
    // The command does not mention interstitials, yet the answer reports them, still off as --ads
    // none left them.
    EXPECT_EQ(ads["interstitial"], false);
    EXPECT_EQ(ads["reward"], false);
    json services = game.send({{"cmd", "services"}});
    EXPECT_TRUE(services["services"].contains("ads"));
    EXPECT_EQ(game.send({{"cmd", "events"}})["events"], json::array());
}

// finish() closes stdin straight away, so no command is sent to any of the three games. The exit
// status separates the causes: 2 for an option that cannot be read, 1 for a scene that cannot be
// loaded, 0 for a plain end of input.
TEST(DriverE2E, BadLaunchOptionsExitWithStatus2AndTheEndOfInputWith0) {
    DriverClient bad({"--seed", "many"});
    EXPECT_EQ(bad.finish(), 2);
    // The log lies in the client's own data folder, which its destructor removes, so it is read
    // while the client still exists.
    EXPECT_NE(bad.log().find("--seed expects a whole number"), std::string::npos) << bad.log();

    DriverClient missingScene({"--scene", "NoSuchScene"});
    EXPECT_EQ(missingScene.finish(), 1);
    EXPECT_NE(missingScene.log().find("assets/scenes/NoSuchScene.json"), std::string::npos) << missingScene.log();

    DriverClient closed;
    EXPECT_EQ(closed.finish(), 0);
}

namespace {

json findOne(DriverClient& game, const json& query) {
    json q = query;
    q["cmd"] = "find";
    json found = game.send(q);
    // A failed send gives null, which has to be caught before "nodes" is looked up.
    if (!found.is_object() || found["nodes"].size() != 1) {
        ADD_FAILURE() << "expected one node for " << query.dump() << ", got " << found.dump();
        return json::object();
    }
    return found["nodes"][0];
}

}  // namespace

TEST(DriverE2E, TappingTheDemoButtonRunsItsTweenToTheEnd) {
    DriverClient game({"--scene", "DriverDemo"});
    json button = findOne(game, {{"onClick", "Press"}});
    EXPECT_EQ(button["name"], "PressBtn");
    EXPECT_EQ(button["sprite"], "UI/button_green");
    // Kept from before the tap, since the slider's movement is measured against it at the end.
    json before = findOne(game, {{"name", "Slider"}})["rect"];

    // Tap the middle of the button: the click has run by the time the answer arrives.
    const auto& r = button["rect"];
    double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
    EXPECT_EQ(game.send({{"cmd", "tap"}, {"x", x}, {"y", y}})["ok"], true);
    EXPECT_EQ(findOne(game, {{"name", "Counter"}})["text"], "Presses: 1");
    // "Moving" right after the tap and "Done" after the wait show that the tween runs over time
    // instead of jumping to its end.
    EXPECT_EQ(findOne(game, {{"name", "Status"}})["text"], "Moving");
    // The whole answer is compared, so the press must be stored and nothing may be left in the
    // unsaved list.
    EXPECT_EQ(game.send({{"cmd", "store"}}), json({{"ok", true}, {"store", {{"DemoPresses", 1}}}, {"unsaved", json::array()}}));
    // Beside the home menu's background music, the press played one click.
    json played = game.send({{"cmd", "sounds"}})["sounds"], sounds = json::array();
    // Filters by source, because the number of background entries is not what this test is about.
    for (auto& s : played)
        if (s["source"] != "backgroundSource") sounds.push_back(s);
    ASSERT_EQ(sounds.size(), 1u) << sounds.dump();
    EXPECT_EQ(sounds[0]["source"], "clickSource");
    EXPECT_EQ(sounds[0]["muted"], false);
    // A 0.7 held as a float reads back as about 0.69999999 in a double, so an exact comparison
    // would fail.
    EXPECT_NEAR(sounds[0]["volume"].get<double>(), 0.7, 1e-6);

    game.send({{"cmd", "wait"}, {"seconds", 0.6}});
    EXPECT_EQ(findOne(game, {{"name", "Status"}})["text"], "Done");
    json after = findOne(game, {{"name", "Slider"}})["rect"];
    // The slider moves 300 to the right and keeps its height on the screen.
    EXPECT_NEAR(after[0].get<double>() - before[0].get<double>(), 300, 0.01);
    EXPECT_EQ(after[1], before[1]);

    // A tap beside the button does nothing.
    game.send({{"cmd", "tap"}, {"x", 20}, {"y", 20}});
    EXPECT_EQ(findOne(game, {{"name", "Counter"}})["text"], "Presses: 1");
    EXPECT_EQ(game.send({{"cmd", "store"}})["store"]["DemoPresses"], 1);
}

TEST(DriverE2E, ScreenshotIsAPngAtTheReferenceSize) {
    DriverClient game({"--scene", "DriverDemo"});
    const auto file = game.dataDir() / "shot.png";
    json shot = game.send({{"cmd", "screenshot"}, {"path", file.string()}});
    EXPECT_EQ(shot["ok"], true) << shot.dump();
    EXPECT_EQ(shot["width"], 1080);
    EXPECT_EQ(shot["height"], 1920);

    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width at 16 and height at 20.
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    // A missing file or one shorter than 24 bytes leaves the stream failed, and the header checks
    // below would then read zeros.
    ASSERT_TRUE(in) << "no PNG written";
    EXPECT_EQ(std::vector<unsigned char>(head.begin(), head.begin() + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    // PNG stores numbers with the highest byte first: 0, 0, 4, 56 is 4 * 256 + 56 = 1080, and 0,
    // 0, 7, 128 is 1920.
    auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(be32(16), 1080);
    EXPECT_EQ(be32(20), 1920);

    // A path below a file cannot be written.
    json bad = game.send({{"cmd", "screenshot"}, {"path", (game.dataDir() / "game.log" / "x.png").string()}});
    EXPECT_EQ(bad["ok"], false);

    // Nor is anything but a regular file replaced: a pipe at the path stays a pipe.
    const auto pipe = game.dataDir() / "pipe.png";
    // Opening a pipe for writing normally blocks until someone reads from it, so the command must
    // be refused with an answer rather than hang the game.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    json onPipe = game.send({{"cmd", "screenshot"}, {"path", pipe.string()}});
    EXPECT_EQ(onPipe["ok"], false) << onPipe.dump();
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
