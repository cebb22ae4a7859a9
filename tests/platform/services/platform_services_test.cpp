/*
 * Installs the whole set of services into an engine, looks each one up by its interface and
 * follows a few calls through to the combined journal. The journal has one array per service, so
 * the checks at the end depend on exactly which calls were made before them.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppInfo.h"
#include "platform/services/PackageQuery.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/ReviewService.h"
#include "platform/services/ShareService.h"
#include "platform/services/UrlOpener.h"

using namespace engine;

TEST(PlatformServices, EveryServiceIsFoundByItsInterfaceAndReportsWhatItWasAsked) {
    TempFolder data;
    Engine engine;
    // The save folder doesn't exist yet, and installing must create it. The ad availability given
    // here is what the ads service reports below.
    PlatformServices::install(engine, {.dataFolder = data / "save", .settingsFile = {}, .recording = true,
                                       .ads = {.video = false, .interstitial = true}});
    auto* app = engine.find<AppInfo>();
    auto* ads = engine.find<AdsService>();
    auto* urls = engine.find<UrlOpener>();
    ASSERT_TRUE(app && ads && urls && engine.find<AnalyticsService>() && engine.find<ShareService>() &&
                engine.find<ReviewService>() && engine.find<PackageQuery>());

    EXPECT_EQ(app->productName(), "Tidy Up");
    EXPECT_EQ(app->persistentDataPath(), data / "save");
    EXPECT_TRUE(Files::exists(data / "save"));
    EXPECT_EQ(app->storeWebPage(), "https://play.google.com/store/apps/details?id=com.tidystudio.tidyup");
    EXPECT_EQ(app->storeAppLink(), "market://details?id=com.tidystudio.tidyup");
    EXPECT_FALSE(ads->rewardedVideoAvailable());
    EXPECT_TRUE(ads->rewardedInterstitialAvailable());
    // This query is also what puts the first entry into the packages journal.
    EXPECT_FALSE(engine.find<PackageQuery>()->isInstalled("com.android.vending"));

    engine.find<AnalyticsService>()->design("Tidy Up:1.0.0:GameSceneLoaded:Home");
    EXPECT_TRUE(Files::exists(data / "save/analytics.jsonl"));
    urls->open(app->storeWebPage());
    // quit only sets a flag on the engine, so the test goes on and can read the journal.
    app->quit();
    EXPECT_TRUE(engine.quitRequested());

    auto journal = PlatformServices::journal(engine);
    EXPECT_EQ(journal["urls"][0]["url"], app->storeWebPage());
    EXPECT_EQ(journal["app"][0]["call"], "quit");
    EXPECT_EQ(journal["packages"][0]["count"], 0);
    // Asking whether an ad is available leaves no entry; the ads journal stays empty because
    // nothing was shown.
    EXPECT_TRUE(journal["ads"].empty() && journal["share"].empty() && journal["review"].empty());
}
