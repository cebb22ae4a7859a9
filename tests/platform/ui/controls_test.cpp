/*
 * Drives a scroll view and a slider with pointer events and checks where their content, fill and
 * values end up. The scroll tests share a view that stands still at the top, with its layout
 * already run, and read positions in canvas pixels through contentTop and as a normalised value
 * where 1 is the top. The slider test builds its own nodes and also listens to the change
 * callback.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// A 400 px high view at (100, 100) over a column of ten 100 px rows (1,000 px of content).
class ScrollView : public UiFixture {
protected:
    // The content hangs from the view's top edge: anchors stretch it across the width and the
    // pivot at its top makes it grow downwards. Its height starts at 0 and comes from the rows
    // through the layout group and the fitter, so a step has to run before a test reads positions.
    ScrollView() {
        viewNode = imageBox(canvasNode, "LevelScroll", {100, 100, 600, 400});
        viewNode->add<Mask>();
        content = viewNode->addChild("Content");
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 0});
        auto* column = content->add<VerticalLayoutGroup>();
        column->childControlWidth = true;
        content->add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        for (int i = 0; i < 10; ++i) imageBox(content, "Row" + std::to_string(i), {0, 0, 600, 100});
        scroll = viewNode->add<ScrollRect>();
        scroll->content.reset(content);
        engine.step(1);
    }
    float contentTop() const { return content->worldBounds().y + content->worldBounds().h; }
    Node* viewNode;
    Node* content;
    ScrollRect* scroll;
};

// The content overflows the view by 1000 - 400 = 600 px, which is the whole travel. At 0 its
// bottom meets the view's bottom at 100; at 0.25 its top stands 0.75 * 600 = 450 px above the
// view's top at 500.
TEST_F(ScrollView, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(content->size().y, 1000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(contentTop(), 500);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->worldBounds().y, 100);
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(contentTop(), 500 + 0.75f * 600, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
    engine.step(5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);  // no drift without a finger
}

TEST_F(ScrollView, DragMovesTheContentAndAButtonUnderTheFingerGetsNoClick) {
    int clicks = 0;
    content->child(2)->add<Button>()->onClick.add([&] { ++clicks; });
    // Row 2 covers 200 to 300 px below the top, so this is its middle. The row travels with the
    // finger and is still beneath it on release, so only the drag taken by the scroll view can
    // withhold the click.
    Vec2 onRow2{300, 500 - 250};
    drag(onRow2, onRow2 + Vec2{0, 200});
    EXPECT_EQ(clicks, 0);
    // The content kept under the finger: 200 px up (and a little more as it starts to glide).
    float released = contentTop();
    EXPECT_GE(released, 700);
    EXPECT_LT(released, 760);
    engine.step(120);  // glides on, then stops inside the edges
    float settled = scroll->verticalNormalizedPosition();
    EXPECT_GT(contentTop(), released);
    // The tolerance allows for rounding; anything lower would mean the glide had run past the
    // bottom edge.
    EXPECT_GE(settled, -1e-4f);
    engine.step(10);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), settled, 1e-5);
}

TEST_F(ScrollView, PulledPastTheTopItSpringsBack) {
    // The content already rests at its top, so pulling down 200 px leads out of range. Following
    // the finger fully would put its top at 300.
    drag({300, 300}, {300, 100});
    EXPECT_LT(contentTop(), 500);
    EXPECT_GT(contentTop(), 300);  // elastic: moved less than the finger
    engine.step(60);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(UiFixture, SliderFollowsThePointerAlongItsTrack) {
    Node* sliderNode = imageBox(canvasNode, "audioSlider", {100, 100, 400, 40});
    Node* fill = box(sliderNode, "Fill", {0, 0, 0, 0});
    fill->stretchToParent();
    auto* slider = sliderNode->add<Slider>();
    slider->fillRect.reset(fill);
    std::vector<float> heard;
    slider->onValueChanged.add([&](float v) { heard.push_back(v); });
    down({400, 120});
    // The track runs from x = 100 to 500, so 400 gives 300 / 400 = 0.75 and a fill 300 px wide.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(fill->worldBounds().w, 300);
    move({450, 120});
    move({900, 120});
    up({900, 120});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // 450 gives 350 / 400 = 0.875, and 900 is clamped to 1. The release at the same spot adds no
    // fourth call, as the value did not change.
    EXPECT_EQ(heard, (std::vector<float>{0.75f, 0.875f, 1}));
    slider->interactable = false;
    // This tap at the left end would set 0 if the slider still took input. Setting the value from
    // code works regardless, as the rounding check below shows.
    tap({100, 120});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    slider->setValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

}  // namespace
