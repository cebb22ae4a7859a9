/*
 * Checks how SafeAreaPanel turns the screen's safe area into anchors, and how SafeAreaDetection
 * tells panels about a later change. The fixture supplies a screen whose area the tests set and a
 * canvas to hang panels on. Panels listen to a static event that outlives any one test, so
 * listeners are counted and the test's own one is removed at the end.
 */
#include <gtest/gtest.h>

#include "app/SafeAreaDetection.h"
#include "app/SafeAreaPanel.h"
#include "platform/host/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/GameFixture.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

class SafeAreaTest : public testsupport::GameFixture {
protected:
    SafeAreaTest() {
        screen = engine.emplace<engine::Screen>();
        canvas = engine.scenes().sceneRoot().addChild("Canvas");
        canvas->add<engine::Canvas>();
    }
    // A full-screen panel with a bar 10 px in from its top, as the scenes lay them out.
    Node* panel(const std::string& name) {
        Node* p = canvas->addChild(name);
        p->stretchToParent();
        Node* bar = p->addChild("Bar");
        // Both anchors sit on the parent's top edge, and so does the pivot, so the bar follows
        // that edge wherever the panel's anchors move it.
        bar->setAnchors({0, 1}, {1, 1});
        bar->setPivot({0.5f, 1});
        bar->setSizeDelta({0, 200});
        bar->setAnchoredPosition({0, -10});
        p->add<SafeAreaPanel>();
        return p;
    }

    engine::Screen* screen = nullptr;
    Node* canvas = nullptr;
};

}  // namespace

TEST_F(SafeAreaTest, APanelIsAnchoredToTheSafeAreaWithAndWithoutCutOuts) {
    struct Case {
        const char* what;
        Rect safeArea;
        Vec2 min, max;
    };
    // The anchors are the safe area divided by the 1080 x 1920 screen. The notch gives 1800 / 1920
    // = 0.9375; the rounded corners give 108 / 1080 = 0.1 on the left and (108 + 864) / 1080 = 0.9
    // on the right.
    for (const Case& c : {Case{"no cut-outs", {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
                          Case{"a notch at the top", {0, 0, 1080, 1800}, {0, 0}, {1, 0.9375f}},
                          Case{"rounded corners all round", {108, 96, 864, 1728}, {0.1f, 0.05f}, {0.9f, 0.95f}}}) {
        // The area must be set before the panel exists: no frame runs before the checks, so the
        // panel has to fit itself as the component is added.
        screen->setArea(c.safeArea);
        Node* p = panel(c.what);
        EXPECT_NEAR(p->rectData().anchorMin.x, c.min.x, 1e-6f) << c.what;
        EXPECT_NEAR(p->rectData().anchorMin.y, c.min.y, 1e-6f) << c.what;
        EXPECT_NEAR(p->rectData().anchorMax.x, c.max.x, 1e-6f) << c.what;
        EXPECT_NEAR(p->rectData().anchorMax.y, c.max.y, 1e-6f) << c.what;
        EXPECT_EQ(p->sizeDelta(), (Vec2{0, 0})) << c.what << ": offsets stay";
        // The bar's top edge sits 10 px under the safe area's top, on screen.
        const Rect bar = p->child(0)->worldBounds();
        EXPECT_NEAR(bar.y + bar.h, c.safeArea.y + c.safeArea.h - 10, 0.01f) << c.what;
        EXPECT_NEAR(bar.x, c.safeArea.x, 0.01f) << c.what;
    }
}

TEST_F(SafeAreaTest, AChangeSeenAtTheFirstFrameRefitsTheEnabledPanelsOnly) {
    Node* shown = panel("Shown");
    Node* hidden = panel("Hidden");
    hidden->setActive(false);
    EXPECT_EQ(SafeAreaDetection::OnSafeAreaChanged.listenerCount(), 1u) << "a disabled panel does not listen";

    std::vector<Rect> heard;
    auto id = SafeAreaDetection::OnSafeAreaChanged.add([&](Rect r) { heard.push_back(r); });
    canvas->add<SafeAreaDetection>();              // takes the safe area when created...
    screen->setArea({0, 60, 1080, 1740});          // ...which changes before its first frame
    frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Rect(0, 60, 1080, 1740));
    EXPECT_NEAR(shown->rectData().anchorMin.y, 60.0f / 1920, 1e-6f);
    // The hidden panel keeps the anchors from its creation, while the shown one moved to 60 / 1920
    // = 0.03125.
    EXPECT_NEAR(hidden->rectData().anchorMin.y, 0, 1e-6f);

    screen->setArea({0, 0, 1080, 1920});
    frames(5);
    EXPECT_EQ(heard.size(), 1u) << "it checks only on its first frame";
    canvas->add<SafeAreaDetection>();
    frames(1);
    EXPECT_EQ(heard.size(), 1u) << "no change, no notification";

    engine::destroy(shown);
    frames(1);
    EXPECT_EQ(SafeAreaDetection::OnSafeAreaChanged.listenerCount(), 1u) << "only the test's own listener is left";
    // The listener captures a local vector by reference and the event is static, so leaving it
    // registered would let a later notification write to a dead object.
    SafeAreaDetection::OnSafeAreaChanged.remove(id);
}
