/*
 * Tests the easing curves at three levels: rules that every curve obeys, the shape of single
 * curves, and reading a curve from scene data. The shared rules run once for each enum value below
 * kEaseCount, so a newly added curve is covered without a new test.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseField.h"

using namespace engine;

namespace {
// Casts each number straight to Ease, so the enum values must run from 0 to kEaseCount - 1 without
// gaps.
std::vector<Ease> allEases() {
    std::vector<Ease> out;
    for (int i = 0; i < kEaseCount; ++i) out.push_back(Ease(i));
    return out;
}
}  // namespace

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneExactlyAndKeepsItsName) {
    const Ease e = GetParam();
    EXPECT_EQ(evaluate(e, 0), 0.0f);
    EXPECT_EQ(evaluate(e, 1), 1.0f);
    // Progress outside 0..1 (a long frame) holds the end points.
    EXPECT_EQ(evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(evaluate(e, 1.5f), 1.0f);
    // Close to the ends the curve is close to them too: no jump on the first or last frame.
    EXPECT_NEAR(evaluate(e, 1e-4f), 0.0f, 0.02f);
    EXPECT_NEAR(evaluate(e, 1 - 1e-4f), 1.0f, 0.02f);
    // Fails if a name is missing from the lookup or if two curves share one.
    EXPECT_EQ(easeFromName(easeName(e)), e);
}

// The curve's name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(allEases()),
                         [](const auto& info) { return std::string(easeName(info.param)); });

TEST(EaseShape, CurvesHaveTheirCharacter) {
    struct Case { Ease ease; float t; float low, high; };
    // Equal bounds ask for one value: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and OutExpo is 1 -
    // 2^-5 = 0.96875. Wider bounds only fix on which side of 0 or 1 the curve lies.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f, 0.25f},
        {Ease::OutCubic, 0.5f, 0.875f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.5f, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f, 0.96875f},
        {Ease::InBack, 0.2f, -1.0f, -0.01f},      // pulls back below 0 first
        {Ease::OutBack, 0.8f, 1.01f, 2.0f},       // overshoots 1
        {Ease::OutElastic, 0.15f, 1.01f, 2.0f},
        {Ease::Spring, 0.4f, 1.05f, 1.3f},        // overshoots ...
        {Ease::Spring, 0.8f, 0.98f, 1.02f},       // ... and has settled near the end
        {Ease::InBounce, 0.1f, 0.0f, 0.05f},
    };
    for (const Case& c : cases) {
        float v = evaluate(c.ease, c.t);
        EXPECT_GE(v, c.low - 1e-5f) << easeName(c.ease) << " at " << c.t;
        EXPECT_LE(v, c.high + 1e-5f) << easeName(c.ease) << " at " << c.t;
    }
}

TEST(EaseShape, UnknownNamesAreRefused) {
    EXPECT_EQ(easeFromName("easeOutWobble"), std::nullopt);
    EXPECT_EQ(easeFromName(""), std::nullopt);
}

namespace {
// read() needs a load context, but a curve refers to no node, so deferred requests are ignored.
struct NoReferences : LoadContext {
    void deferNode(const Json&, std::function<void(Node*)>) override {}
};
}  // namespace

TEST(EaseField, SceneDataNamesACurveByNameOrNumber) {
    NoReferences ctx;
    std::string error;
    Ease e = Ease::Linear;
    EXPECT_TRUE(FieldCodec<Ease>::read(Json("easeInOutBack"), e, ctx, error));
    EXPECT_EQ(e, Ease::InOutBack);
    EXPECT_TRUE(FieldCodec<Ease>::read(Json(int(Ease::Spring)), e, ctx, error));
    EXPECT_EQ(e, Ease::Spring);
    // kEaseCount is one past the last valid number, -1 is below the first and 0.5 is not whole.
    for (const Json& bad : {Json("easeOutWobble"), Json(kEaseCount), Json(-1), Json(0.5), Json::array()}) {
        // A value that neither successful read above produced, so an overwrite by a refused read
        // would show.
        e = Ease::OutBounce;
        EXPECT_FALSE(FieldCodec<Ease>::read(bad, e, ctx, error)) << bad.dump();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(e, Ease::OutBounce);  // left as it was
    }
}
