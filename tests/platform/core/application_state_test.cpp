/*
 * Checks which components hear that the application was paused or lost focus. Five probes are put
 * into different states, then three notifications are sent and each probe's list is compared.
 * Objects in the persistent root must be reached as well as those in the scene.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

struct StateProbe : Component {
    ENGINE_COMPONENT(StateProbe)
public:
    std::vector<std::string> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

}  // namespace

TEST(ApplicationStateTest, ReachesStartedActiveEnabledComponentsOnly) {
    Engine engine;
    Node& scene = engine.scenes().sceneRoot();
    auto* live = scene.addChild("Live")->add<StateProbe>();
    auto* kept = engine.scenes().persistentRoot().addChild("Kept")->add<StateProbe>();
    auto* disabled = scene.addChild("Disabled")->add<StateProbe>();
    auto* inactive = scene.addChild("Inactive")->add<StateProbe>();
    // Starts the four probes added so far. Disabling and deactivating come afterwards, so those
    // two are left out for their state and not because they never started.
    engine.step();
    disabled->setEnabled(false);
    inactive->node().setActive(false);
    // Added after the step, so it is active and enabled but its start has not run.
    auto* fresh = scene.addChild("Fresh")->add<StateProbe>();  // not started yet

    engine.notifyApplicationFocus(false);
    engine.notifyApplicationPause(true);
    engine.notifyApplicationPause(false);

    // The order matters as well: each probe must hear the notifications in the order they were
    // sent.
    const std::vector<std::string> all{"blur", "pause", "resume"};
    EXPECT_EQ(live->heard, all);
    EXPECT_EQ(kept->heard, all);
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_TRUE(inactive->heard.empty());
    EXPECT_TRUE(fresh->heard.empty());
}
