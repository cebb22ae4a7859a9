/*
 * Checks that settings are read field by field over built-in values. A field that is missing or
 * fails its check keeps its built-in value and doesn't spoil the others, and a file that can't be
 * read or parsed leaves the built-in values in place. The first test ties the shipped file to the
 * defaults in the code, so a value it compares has to be changed in both places.
 */
#include <gtest/gtest.h>

#include "platform/core/BuildPaths.h"
#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/services/AppSettings.h"

using namespace engine;

TEST(AppSettings, TheShippedFileIsValidAndMatchesTheBuiltInValues) {
    Log::Capture log;
    AppSettings loaded = AppSettings::load(std::string(TIDY_SOURCE_DIR) + "/assets/settings.json");
    // front() would be undefined on an empty list, but the message after << is evaluated only when
    // the check fails.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    AppSettings builtIn;
    EXPECT_EQ(loaded.productName, "Tidy Up");
    EXPECT_EQ(loaded.version, builtIn.version);
    EXPECT_EQ(loaded.identifier, builtIn.identifier);
    EXPECT_EQ(loaded.storeHost, builtIn.storeHost);
    EXPECT_EQ(loaded.feedbackAddress, builtIn.feedbackAddress);
    EXPECT_EQ(loaded.makerPageWeb, builtIn.makerPageWeb);
    EXPECT_EQ(loaded.makerPageApp, builtIn.makerPageApp);
    EXPECT_EQ(loaded.promotion, builtIn.promotion);
    EXPECT_TRUE(loaded.installedPackages.empty());
}

TEST(AppSettings, ABrokenFileOrFieldLogsAndKeepsTheBuiltInValue) {
    struct Case { const char* content; const char* logged; };
    // Each row breaks one thing and names the log text it must cause. The makerPage row needs the
    // R"j( delimiter because its text contains )" and would end a plain raw string early. That row
    // also gives an app link beside the bad web one, and makerPageApp is not among the values
    // compared below.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"productName\": \"Tidy", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"productName": 5})", "/productName is not valid"},
        {R"({"productName": "../etc"})", "/productName is not valid"},
        {R"({"identifier": "not an id"})", "/identifier is not valid"},
        {R"({"version": "one"})", "/version is not valid"},
        {R"({"storeHost": "play.google.com/evil"})", "/storeHost is not valid"},
        {R"({"feedbackAddress": "a@b.com?cc=x"})", "/feedbackAddress is not valid"},
        {R"j({"makerPage": {"web": "javascript:alert(1)", "app": "https://m.example.com/x"}})j", "/makerPage/web is not valid"},
        {R"({"installedPackages": "com.android.vending"})", "/installedPackages is not a list"},
    };
    TempFolder folder;
    AppSettings builtIn;
    Log::setQuiet(true);
    for (const Case& c : cases) {
        Files::writeText(folder / "settings.json", c.content);
        // A new capture for each row, so a message from an earlier row can't satisfy this one.
        Log::Capture log;
        AppSettings s = AppSettings::load(folder / "settings.json");
        EXPECT_TRUE(log.contains(c.logged)) << c.content;
        EXPECT_EQ(s.productName, builtIn.productName) << c.content;
        EXPECT_EQ(s.identifier, builtIn.identifier) << c.content;
        EXPECT_EQ(s.version, builtIn.version) << c.content;
        EXPECT_EQ(s.storeHost, builtIn.storeHost) << c.content;
        EXPECT_EQ(s.feedbackAddress, builtIn.feedbackAddress) << c.content;
        EXPECT_EQ(s.makerPageWeb, builtIn.makerPageWeb) << c.content;
        EXPECT_TRUE(s.installedPackages.empty()) << c.content;
    }
    Log::Capture log;
    AppSettings missing = AppSettings::load(folder / "absent.json");
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("cannot read"));
    EXPECT_EQ(missing.productName, "Tidy Up");
}

TEST(AppSettings, GoodFieldsAreTakenBesideBadOnes) {
    Log::setQuiet(true);
    AppSettings s = AppSettings::fromJson(nlohmann::json::parse(R"({
        "productName": "Tidy Up Plus", "version": 7,
        "installedPackages": ["com.android.vending", "bad id", "com.facebook.katana"]})"), "test");
    Log::setQuiet(false);
    EXPECT_EQ(s.productName, "Tidy Up Plus");
    // The 7 is a number where a string is expected, so the built-in version stays while the
    // product name beside it is taken.
    EXPECT_EQ(s.version, "1.0.0");
    // A bad entry costs only itself: of three packages the two well-formed ones remain, in their
    // order.
    EXPECT_EQ(s.installedPackages, (std::vector<std::string>{"com.android.vending", "com.facebook.katana"}));
}
