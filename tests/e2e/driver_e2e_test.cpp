// The real binary, driven headless through its automation driver.
#include <gtest/gtest.h>

#include "DriverClient.h"

using nlohmann::json;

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

    json title = game.send({{"cmd", "find"}, {"path", "Canvas/Title"}});
    ASSERT_EQ(title["nodes"].size(), 1u);
    EXPECT_EQ(title["nodes"][0]["name"], "Title");

    EXPECT_EQ(game.send({{"cmd", "quit"}}), json({{"ok", true}}));
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.unreadOutput(), "");
}

TEST(DriverE2E, AdsAndServicesAreScriptable) {
    DriverClient game({"--ads", "none"});
    json ads = game.send({{"cmd", "ads"}, {"video", true}, {"reward", false}});
    EXPECT_EQ(ads["video"], true);
    EXPECT_EQ(ads["interstitial"], false);
    EXPECT_EQ(ads["reward"], false);
    json services = game.send({{"cmd", "services"}});
    EXPECT_TRUE(services["services"].contains("ads"));
    EXPECT_EQ(game.send({{"cmd", "events"}})["events"], json::array());
}

TEST(DriverE2E, BadLaunchOptionsExitWithStatus2AndTheEndOfInputWith0) {
    DriverClient bad({"--seed", "many"});
    EXPECT_EQ(bad.finish(), 2);
    EXPECT_NE(bad.log().find("--seed expects a whole number"), std::string::npos) << bad.log();

    DriverClient missingScene({"--scene", "NoSuchScene"});
    EXPECT_EQ(missingScene.finish(), 1);
    EXPECT_NE(missingScene.log().find("assets/scenes/NoSuchScene.json"), std::string::npos) << missingScene.log();

    DriverClient closed;
    EXPECT_EQ(closed.finish(), 0);
}
