/*
 * Covers the command line from text to effect: parsing flags into options, the defaults when none
 * are given, the message for each bad value listed, and the safe area that Bootstrap finally
 * applies. Parsing returns an empty result on failure and puts the reason in the error string.
 */
#include <gtest/gtest.h>

#include "platform/host/Bootstrap.h"
#include "platform/host/LaunchOptions.h"
#include "platform/host/Screen.h"

using namespace engine;

TEST(LaunchOptions, ReadsEveryFlag) {
    std::string error;
    // Values are given both as "--flag value" and "--flag=value", and a scene name with a space is
    // a single argument.
    auto o = LaunchOptions::parse({"--headless", "--drive", "--version", "--data-dir", "/tmp/d", "--seed=42", "--scene", "Goods sort",
                                   "--window", "720x1280", "--fullscreen", "--ads", "video", "--safe-area", "0,80,1080,1760",
                                   "--fixed-dt", "0.02", "--frame-log", "/tmp/frames"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && o->drive && o->fullscreen && o->version);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->scene, "Goods sort");
    EXPECT_EQ(o->windowWidth, 720);
    EXPECT_EQ(o->windowHeight, 1280);
    // Naming one kind of ad switches the other off; without the flag both are on.
    EXPECT_TRUE(o->ads.video && !o->ads.interstitial);
    EXPECT_EQ(*o->safeArea, Rect(0, 80, 1080, 1760));
    EXPECT_FLOAT_EQ(o->fixedDt, 0.02f);
    EXPECT_EQ(o->frameLog, "/tmp/frames");

    auto defaults = LaunchOptions::parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->windowWidth, 0) << "fitted to the display";
    EXPECT_EQ(defaults->scene, "Home");
    // The seed is optional, so "not given" stays distinct from a seed of 0.
    EXPECT_FALSE(defaults->seed);
    EXPECT_TRUE(defaults->ads.video && defaults->ads.interstitial);
    EXPECT_FLOAT_EQ(defaults->fixedDt, 1.0f / 60.0f);
}

TEST(LaunchOptions, BadValuesNameTheFlag) {
    // Messages are matched as substrings. Some values have the right form and are still refused:
    // 10x10 as a window size, a safe area of zero width, and nan as a time step.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed expects a whole number"},
        {{"--seed", "12abc"}, "--seed expects a whole number"},
        {{"--window", "540"}, "--window expects WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "--window expects WIDTHxHEIGHT"},
        {{"--ads", "some"}, "--ads expects none, video, interstitial or both"},
        {{"--safe-area", "0,0,100"}, "--safe-area expects X,Y,W,H"},
        {{"--safe-area", "0,0,0,100"}, "--safe-area expects X,Y,W,H"},
        {{"--fixed-dt", "0"}, "--fixed-dt expects seconds above 0"},
        {{"--fixed-dt", "nan"}, "--fixed-dt expects seconds above 0"},
        {{"--scene", "../x"}, "--scene expects a scene name"},
        {{"--frame-log="}, "--frame-log needs a file"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::parse(args, error)) << args[0];
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(Bootstrap, SafeAreaFromTheCommandLineCountsFromTheBottomLeft) {
    std::string error;
    auto o = LaunchOptions::parse({"--headless", "--data-dir", testing::TempDir() + "bootstrap-safe-area",
                                   "--safe-area", "0,100,1080,1700"},
                                  error);
    ASSERT_TRUE(o) << error;
    auto engine = Bootstrap::build(*o);
    // The flag measures y from the top of the 1920-high canvas and Screen from the bottom: 1920 -
    // (100 + 1700) = 120. The parsed option itself keeps the numbers as typed.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 120, 1080, 1700));
}
