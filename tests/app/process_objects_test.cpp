/*
 * Checks that the process-wide objects come into being once, whichever scene is opened first, and
 * that the number of levels follows the catalogue. Opening a play scene makes them under the
 * persistent root, where they outlive scene changes; ProcessObjects::ensure makes them with no
 * scene at all. A replacement catalogue must be written before that call, since the level count,
 * the next-level rule and the home grid are all checked against it.
 */
#include <gtest/gtest.h>

#include "app/GlobalValues.h"
#include "app/LevelSelection.h"
#include "app/ProcessObjects.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "platform/services/AdsService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "support/TempAssets.h"

namespace {

class ProcessObjectsTest : public testsupport::GameFixture {
protected:
    // Registers the game's scene file under its name and opens it, as a launch with --scene does.
    void open(const std::string& name) {
        addSceneFile(name);
        loadScene(name);
        frames(2);
    }
    // Counts the direct children of the persistent root. Dead nodes are left out, so one that is
    // waiting to be removed does not look like a duplicate.
    int persistent(const std::string& name) {
        int n = 0;
        for (auto& c : engine.scenes().persistentRoot().children()) n += c->alive() && c->name() == name;
        return n;
    }
    // Gives an empty string when the toast, its first child or that child's text is missing, so a
    // caller's comparison fails without a crash.
    std::string toastText() {
        engine::Node* toast = engine.scenes().findByName("Toast", true);
        auto* text = toast && toast->child(0) ? toast->child(0)->get<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
};

}  // namespace

TEST_F(ProcessObjectsTest, APlaySceneFirstMakesThemOnceWithTheComingSoonToast) {
    open("TimedPlay");
    // The scene is reopened at the end of each pass, so the second pass checks that a return visit
    // made no second set. The last reopening leaves TimedPlay active for the failed load below.
    for (int visit = 0; visit < 2; ++visit) {
        for (const char* name : {"TransCanvas", "Ads", "Sound", "LevelCatalogue"})
            EXPECT_EQ(persistent(name), 1) << name << " visit " << visit;
        EXPECT_NE(TransitionEffect::instance, nullptr);
        EXPECT_NE(SoundsManager::controller, nullptr);
        EXPECT_TRUE(engine.find<engine::AdsService>()->initialised());
        EXPECT_EQ(engine.find<engine::AnalyticsService>()->initialiseCount(), 1);
        EXPECT_TRUE(TransitionEffect::instance->timer().IsTimerActive) << "the scene's timer runs";
        open("TimedPlay");
    }
    engine.scenes().load("No such game");
    frames(2);
    EXPECT_EQ(engine.scenes().activeName(), "TimedPlay");
    EXPECT_EQ(toastText(), "No such game is coming soon!");
}

TEST_F(ProcessObjectsTest, ATwentiethCatalogueEntryIsATidyLevelEverywhere) {
    testsupport::TempAssets assets(testsupport::TempAssets::OverGame);
    std::string ids;
    // Builds "100,101,...,119"; the first id gets no comma before it.
    for (int i = 0; i < 20; ++i) ids += (i ? "," : "") + std::to_string(100 + i);
    assets.write("resources/Templates/LevelCatalogue.json",
                 R"({"nodes": [{"name": "LevelCatalogue", "components": [{"type": "ModelsTrackingList",
                     "fields": {"TotalCategories": [{"TotalModels": [)" + ids + "]}]}}]}]}");
    ProcessObjects::ensure();
    EXPECT_EQ(GlobalValues::PlimsyPuzzleModels, 20);

    // The next-level rule wraps after the twentieth level, not the nineteenth.
    TransitionEffect::instance->setLvl(19);
    // Level indexes count from 0, so 19 is the twentieth level and is kept, while 20 wraps to 0.
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::PlimsyLevel, -1), 19);
    TransitionEffect::instance->setLvl(20);
    EXPECT_EQ(engine::Prefs::getInt(SaveKeys::PlimsyLevel, -1), 0);

    // The level grid shows it.
    open("Home");
    seconds(2.1f);
    engine::Node* cell = engine.scenes().findByName("19", true);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_EQ(cell->child(0)->get<engine::Text>()->text, " Level 20");
    // Twenty levels in rows of three leave one spare cell, which must not turn up as a level named
    // "20".
    EXPECT_EQ(engine.scenes().findByName("20", true), nullptr);
}
