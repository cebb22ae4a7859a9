/*
 * Plays the home scene through its fixture and checks what a player would notice: the intro, the
 * panels and their dimmers, the back key, the saved sound switches, the links opened and the
 * layout under different safe areas. Each test starts one frame after arrival with the arrival's
 * sounds already taken, then moves time on with frames() or seconds(). Many checks depend on those
 * waits, since the intro and the panels animate, so changing a duration in the scene means
 * revisiting the sums here.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Input.h"
#include "platform/driver/NodeInspector.h"
#include "platform/host/Screen.h"
#include "platform/services/AdsService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppInfo.h"
#include "platform/services/ConfiguredPackages.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

using engine::Node;

namespace {

class HomeTest : public HomeFixture {
protected:
    // Sends the key down and up with a frame after each, so two calls in a row count as two
    // separate presses.
    void backKey() {
        engine.input().push({engine::InputEvent::Type::KeyDown, {}, 0, engine::Key::Escape});
        frames(1);
        engine.input().push({engine::InputEvent::Type::KeyUp, {}, 0, engine::Key::Escape});
        frames(1);
    }
    // Counts the living direct children of the persistent root with this name; a destroyed object
    // still in the list is left out.
    int persistent(const std::string& name) {
        int n = 0;
        for (auto& c : engine.scenes().persistentRoot().children()) n += c->alive() && c->name() == name;
        return n;
    }
    // The cast holds only while the engine's package query is a ConfiguredPackages, as there is no
    // check at run time.
    engine::ConfiguredPackages& packages() {
        return static_cast<engine::ConfiguredPackages&>(*engine.find<engine::PackageQuery>());
    }
    // The sound object's own sources.
    engine::AudioSource* source(const std::string& name) {
        // Gives null when there is no sound object, no node of that name below it, or no audio
        // source on that node.
        Node* sound = SoundsManager::controller ? &SoundsManager::controller->node() : nullptr;
        Node* n = sound ? sound->findDeep(name) : nullptr;
        return n ? n->get<engine::AudioSource>() : nullptr;
    }
    // The dimmer is the panel's parent node, so its image holds the alpha.
    float dimmerAlpha(const std::string& panel) { return node(panel)->parent()->get<engine::Image>()->color.a; }
};

}  // namespace

TEST_F(HomeTest, PersistentObjectsAreMadeOnceAndAnalyticsStartsOnce) {
    // The first pass checks the fixture's own arrival, the second the state after leaving for
    // another scene and coming back, where a repeated setup would show as a count of 2.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_TRUE(GlobalValues::isTemplatesActice);
        EXPECT_EQ(persistent("TransCanvas"), 1);
        EXPECT_EQ(persistent("Ads"), 1);
        EXPECT_EQ(persistent("Sound"), 1);
        EXPECT_EQ(engine.find<engine::AnalyticsService>()->initialiseCount(), 1);
        EXPECT_NE(TransitionEffect::instance, nullptr);
        EXPECT_NE(SoundsManager::controller, nullptr);
        // On the first visit this passes either way; the ads service has to be initialised only by
        // the second.
        EXPECT_TRUE(engine.find<engine::AdsService>()->initialised() || visit == 0);
        loadScene("Plimsy");
        frames(2);
        arrive();
    }
}

TEST_F(HomeTest, IntroGrowsPlayThenTheBarInChildOrderThenPulses) {
    EXPECT_EQ(scale("PlayBtn"), 0);
    seconds(0.6f);
    EXPECT_GT(scale("PlayBtn"), 0.5f);
    EXPECT_GT(scale("Title"), 0.9f);
    Node* bar = home->lowerBar.get();
    ASSERT_EQ(bar->childCount(), 5u);
    EXPECT_EQ(bar->child(0)->localScale().x, 0);
    seconds(0.2f);  // the pop is over at 0.7 s: child 0 grows at once, child i after 0.2 × i s
    // About 1.15 s in: child 0 has been growing since 0.7 s and is full, while child 4 starts at
    // 0.7 + 4 × 0.2 = 1.5 s and is still at zero.
    seconds(0.35f);
    EXPECT_NEAR(bar->child(0)->localScale().x, 1, 0.02f);
    EXPECT_EQ(bar->child(4)->localScale().x, 0);
    // At about 2.15 s even child 4 has had some 0.65 s to grow.
    seconds(1.0f);
    for (size_t i = 0; i < bar->childCount(); ++i) EXPECT_NEAR(bar->child(i)->localScale().x, 1, 0.02f) << i;
    // The play button and the title keep pulsing, above their full size.
    float lowest = 2, highest = 0;
    // Samples every frame, because a single reading could fall anywhere in the pulse. The range
    // has to reach from below 1.02 to above 1.08.
    for (int f = 0; f < 240; ++f) {
        frames(1);
        lowest = std::min(lowest, scale("PlayBtn"));
        highest = std::max(highest, scale("PlayBtn"));
    }
    EXPECT_GT(highest, 1.08f);
    EXPECT_LT(lowest, 1.02f);
    EXPECT_GT(scale("Title"), 1.0f);
}

TEST_F(HomeTest, BackKeyOpensTheExitPanelAndClosesWhatIsOpen) {
    backKey();
    EXPECT_TRUE(active("ExitPnl"));
    EXPECT_TRUE(home->panelOpen());
    seconds(1);
    EXPECT_NEAR(dimmerAlpha("ExitPnl"), 0.75f, 0.02f);
    EXPECT_NEAR(scale("ExitPnl"), 1, 0.02f);
    backKey();
    // Closing takes time as well: the panel and its dimmer are expected to be inactive only after
    // this wait.
    seconds(1.1f);
    EXPECT_FALSE(active("ExitPnl"));
    EXPECT_FALSE(node("ExitPnl")->parent()->activeSelf());
    EXPECT_FALSE(home->panelOpen());

    // Its no control closes it too, its yes control quits.
    backKey();
    seconds(1);
    press("NoBtn");
    seconds(1.1f);
    EXPECT_FALSE(active("ExitPnl"));
    backKey();
    seconds(1);
    press("YesBtn");
    // Read without running another frame, so the yes control has to request the quit within the
    // press itself.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(HomeTest, BackKeyClosesTheSettingsPanelRatherThanAskingToExit) {
    home->OpenSettingPnl();
    seconds(1);
    // The same key that opens the exit panel on a bare home screen must be used up by the open
    // settings panel.
    backKey();
    seconds(1.1f);
    EXPECT_FALSE(active("SettingPnl"));
    EXPECT_FALSE(active("ExitPnl"));
}

TEST_F(HomeTest, AnOpenPanelBlocksTheOtherPanelButtonsUntilItHasClosed) {
    seconds(2.1f);  // the level grid exists
    home->OpenSettingPnl();
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"clickSource", "clickSource"}));  // click, then panel
    home->OpenLevelPnl();
    home->OpenMiniGamePnl();
    // The sounds were taken just above, so an empty list shows that the two refused calls made
    // neither a click nor a panel sound.
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_FALSE(active("LevelPnl"));
    EXPECT_FALSE(active("MiniPnl"));
    // A refused call must also leave the current panel as it was.
    EXPECT_EQ(home->CurPnl.get(), node("SettingPnl"));

    home->Exitno();
    seconds(0.5f);
    home->OpenLevelPnl();  // still closing
    EXPECT_FALSE(active("LevelPnl"));
    // 0.5 s + 0.6 s makes 1.1 s since the close began, by which time the next panel may open.
    seconds(0.6f);
    home->OpenLevelPnl();
    EXPECT_TRUE(active("LevelPnl"));
    EXPECT_EQ(home->CurPnl.get(), node("LevelPnl"));
}

TEST_F(HomeTest, MusicAndSoundTogglesSaveTheirKeysAndMuteTheSounds) {
    ASSERT_NE(SoundsManager::controller, nullptr);
    EXPECT_TRUE(node("MusicOn")->activeSelf());
    EXPECT_FALSE(node("MusicOff")->activeSelf());

    home->musicController();
    // The fallback is the opposite of the expected value, here 1 against 0, so a key that was
    // never written fails the check.
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::IsMusicOn, 1), 0);
    EXPECT_FALSE(node("MusicOn")->activeSelf());
    EXPECT_TRUE(node("MusicOff")->activeSelf());
    EXPECT_TRUE(source("backgroundSource")->mute());
    EXPECT_FALSE(source("clickSource")->mute());
    EXPECT_TRUE(takeSounds().empty());  // the toggles make no click

    home->soundController();
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::IsSoundOn, 1), 0);
    EXPECT_TRUE(node("SoundOff")->activeSelf());
    EXPECT_TRUE(source("clickSource")->mute());

    home->musicController();
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::IsMusicOn, 0), 1);
    EXPECT_FALSE(source("backgroundSource")->mute());

    // The next arrival shows the saved state: sound off, music on.
    loadScene("Plimsy");
    // Loading another scene first discards the old home nodes, so the icons checked below are set
    // up afresh from the saved keys.
    arrive();
    EXPECT_TRUE(node("SoundOff")->activeSelf());
    EXPECT_FALSE(node("SoundOn")->activeSelf());
    EXPECT_TRUE(node("MusicOn")->activeSelf());
}

TEST_F(HomeTest, RateAndLikeOpenTheAppLinkWhenTheAppIsThereElseTheWebPage) {
    const auto* app = engine.find<engine::AppInfo>();
    const std::string id = app->identifier();
    // Covers no apps, either of two store packages, and a failing lookup, where both links fall
    // back to the web although the apps are listed as installed.
    struct Case {
        std::vector<std::string> installed;
        bool failing;
        std::string rate, like;
    } cases[] = {
        {{}, false, "https://" + app->storeHost() + "/store/apps/details?id=" + id, app->makerPageWeb()},
        {{"com.android.vending"}, false, "market://details?id=" + id, app->makerPageWeb()},
        {{"com.google.market", "com.facebook.katana"}, false, "market://details?id=" + id, app->makerPageApp()},
        {{"com.android.vending", "com.facebook.katana"}, true,
         "https://" + app->storeHost() + "/store/apps/details?id=" + id, app->makerPageWeb()},
    };
    for (const Case& c : cases) {
        packages().setPackages(c.installed);
        // An empty optional clears the failure, so each case sets both the package list and the
        // lookup's outcome itself.
        packages().setFailure(c.failing ? std::optional<std::string>("no bridge") : std::nullopt);
        // The list of opened addresses keeps growing over the cases, so each one looks only at the
        // two entries added after this count.
        size_t before = urlsOpened().size();
        home->rateGame();
        home->likeGame();
        auto urls = urlsOpened();
        ASSERT_EQ(urls.size(), before + 2);
        EXPECT_EQ(urls[before], c.rate);
        EXPECT_EQ(urls[before + 1], c.like);
    }
    // Opening the store page does not mark the game as rated: the key is unset or 0.
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::IsRated, 0), 0);
}

TEST_F(HomeTest, TheLevelPanelGrowsItsCellsWithItAndShrinksThemOnClose) {
    // The cells are made some time after arrival, so the cell named "0" can be looked up only
    // after this wait.
    seconds(2.1f);
    Node* firstCell = node("0");
    home->OpenLevelPnl();
    seconds(0.2f);
    EXPECT_GT(firstCell->localScale().x, 0.3f) << "never an empty grid";
    seconds(1);
    EXPECT_NEAR(firstCell->localScale().x, 1, 0.02f);
    home->closeLevelPnl();
    // Checked with no frame in between: the cells drop to zero within the close call, while the
    // panel itself takes up to 1.1 s to go.
    EXPECT_EQ(firstCell->localScale().x, 0);
    seconds(1.1f);
    EXPECT_FALSE(active("LevelPnl"));
    EXPECT_FALSE(home->panelOpen());
}

// A bottom inset moves the bar up with the safe area, a top one moves what is under it down; the
// level and mini-game panels keep their margins inside the safe area, so each lies over the bar's
// buttons as on a full screen and leaves its captions clear below, never half under its edge, and
// its dimmer covers the whole screen.
TEST_F(HomeTest, TheTallPanelsStandOverTheBottomBarAsOnAFullScreenWhateverTheSafeArea) {
    using engine::NodeInspector;
    using engine::Rect;
    engine::Screen* screen = engine.find<engine::Screen>();
    if (!screen) screen = engine.emplace<engine::Screen>();
    // Member function pointers let both panels run through the same checks.
    struct Panel {
        void (Home::*open)();
        void (Home::*close)();
        const char* name;
    };
    const Panel panels[] = {{&Home::OpenLevelPnl, &Home::closeLevelPnl, "LevelPnl"},
                            {&Home::OpenMiniGamePnl, &Home::closeMiniGamePnl, "MiniPnl"}};
    for (const Rect area :
         {Rect{0, 0, 1080, 1920}, Rect{0, 130, 1080, 1790}, Rect{0, 0, 1080, 1800}, Rect{0, 200, 1080, 1600}}) {
        // Set before arriving, so the scene is loaded with this safe area already in force.
        screen->setArea(area);
        arrive();
        seconds(2.5f);
        // The area's y counts up from the bottom while the screen rectangles below count down from
        // the top. For {0, 200, 1080, 1600} the top inset is 1920 - 200 - 1600 = 120, so the card
        // may start no higher than 220.
        const float safeTop = 1920 - area.y - area.h;
        for (const Panel& p : panels) {
            SCOPED_TRACE(std::string(p.name) + " in a safe area from " + std::to_string(int(area.y)) + " up, " +
                         std::to_string(int(area.h)) + " high");
            (home->*p.open)();
            seconds(1.5f);
            const Rect card = NodeInspector::screenRect(*node(p.name));
            const Rect button = NodeInspector::screenRect(*node("SettingBtn"));
            const Rect caption = NodeInspector::screenRect(*node("SettingBtn")->find("Caption"));
            // With y running down, max().y is the card's lower edge. It has to end more than 100
            // below the button's top, yet no lower than the top of the caption.
            EXPECT_GT(card.max().y, button.y + 100) << "over the bar's buttons";
            EXPECT_LE(card.max().y, caption.y) << "clear of its captions";
            EXPECT_GE(card.y, safeTop + 100);
            EXPECT_EQ(NodeInspector::screenRect(*node(p.name)->parent()), Rect(0, 0, 1080, 1920));
            (home->*p.close)();
            // Lets the panel finish closing, since an open one would block the next panel's open
            // call.
            seconds(1.5f);
        }
    }
    screen->setArea({0, 0, 1080, 1920});
}
