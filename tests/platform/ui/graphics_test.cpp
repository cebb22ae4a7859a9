/*
 * Checks the draw commands that images, raw images, masks and text produce: their kinds, vertex
 * positions, texture coordinates, colours and clip areas. Most tests call draw on one component
 * with a local DrawList, so only that component's output is in it; the mask test collects the
 * whole scene, because clip commands wrap the drawing of child nodes. Positions are canvas pixels
 * with y upwards, while texture v runs downwards from 0 at the top of the picture. Quads list
 * their corners from the bottom left, clockwise.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "platform/render/RenderWalker.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// The tolerance absorbs float rounding. A failure is reported at a line in this helper, not at the
// caller's.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

// Returns a reference into the list, so the list must outlive it and must not be cleared while it
// is in use. The check is an EXPECT because ASSERT works only in functions that return void.
const DrawCommand& only(const DrawList& list) {
    EXPECT_EQ(list.size(), 1u);
    return list.commands().front();
}

// The fixture sets no size, so this pins the default canvas of 1080 x 1920 that the other tests'
// pixel positions build on.
TEST_F(UiFixture, CanvasIsTheReferenceRectangle) {
    Rect r = canvasNode->worldBounds();
    EXPECT_EQ(r, Rect(0, 0, 1080, 1920));
}

TEST_F(UiFixture, PlainImageIsASolidQuadFadedByItsGroups) {
    Node* n = imageBox(canvasNode, "Panel", {10, 20, 100, 50});
    n->get<Image>()->color = {1, 0, 0, 0.8f};
    n->add<CanvasGroup>()->alpha = 0.5f;
    canvasNode->add<CanvasGroup>()->alpha = 0.5f;
    DrawList list;
    n->get<Image>()->draw(list, {});
    const DrawCommand& cmd = only(list);
    EXPECT_FALSE(cmd.texture);
    ASSERT_EQ(cmd.vertices.size(), 4u);
    expectNear(cmd.vertices[0].position, {10, 20});
    expectNear(cmd.vertices[2].position, {110, 70});
    // The image's own alpha is multiplied by the group on its node and the one on the canvas: 0.8
    // * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(cmd.vertices[0].color.a, 0.2f, 1e-6);
}

// One fill setting and the polygon it must give. Entry i of positions belongs to entry i of uvs,
// so both lists need the same length.
struct FillCase {
    Image::FillMethod method;
    int origin;
    float amount;
    std::vector<Vec2> positions;  // canvas pixels of an image at {0, 0, 100, 200}
    std::vector<Vec2> uvs;
};

class FilledImage : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, EmitsTheFilledPart) {
    const FillCase& c = GetParam();
    Node* n = imageBox(canvasNode, "Bar", {0, 0, 100, 200});
    auto* image = n->get<Image>();
    image->sprite = makeSprite("bar", 4, 4, std::vector<uint8_t>(64, 255));
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    DrawList list;
    image->draw(list, {});
    const DrawCommand& cmd = only(list);
    // Stops on a wrong vertex count before the loop indexes the vertices.
    ASSERT_EQ(cmd.vertices.size(), c.positions.size());
    for (size_t i = 0; i < c.positions.size(); ++i) {
        expectNear(cmd.vertices[i].position, c.positions[i]);
        expectNear(cmd.vertices[i].uv, c.uvs[i]);
    }
}

// Radial fills list the centre first and then the rim points in clockwise order. The angle is
// measured in pixels and is not stretched with the rectangle: in the last case 0.375 of a turn is
// 135 degrees, which points up and left at 45 degrees. From the centre (50, 100) that ray meets x
// = 0 at y = 150, and v is 1 - 150 / 200 = 0.25.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImage,
    ::testing::Values(
        // A quarter from the left: the left quarter of the rectangle and of the picture.
        FillCase{Image::FillMethod::Horizontal, Image::Left, 0.25f,
                 {{0, 0}, {0, 200}, {25, 200}, {25, 0}}, {{0, 1}, {0, 0}, {0.25f, 0}, {0.25f, 1}}},
        FillCase{Image::FillMethod::Horizontal, Image::Right, 0.25f,
                 {{75, 0}, {75, 200}, {100, 200}, {100, 0}}, {{0.75f, 1}, {0.75f, 0}, {1, 0}, {1, 1}}},
        // Up from the bottom: the bottom rows of the picture are the last rows of the texture.
        FillCase{Image::FillMethod::Vertical, Image::Bottom, 0.5f,
                 {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {{0, 1}, {0, 0.5f}, {1, 0.5f}, {1, 1}}},
        // A clockwise quarter from the top: a fan from the centre over the top right corner.
        FillCase{Image::FillMethod::Radial360, Image::RadialTop, 0.25f,
                 {{50, 100}, {50, 200}, {100, 200}, {100, 100}}, {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.5f}}},
        // Three eighths clockwise from the bottom: passes the bottom left corner, ends on the left edge.
        FillCase{Image::FillMethod::Radial360, Image::RadialBottom, 0.375f,
                 {{50, 100}, {50, 0}, {0, 0}, {0, 150}}, {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.25f}}}));

TEST_F(UiFixture, RadialFillDrawsOneTriangleFewerThanItsRimPoints) {
    Node* n = imageBox(canvasNode, "Clock", {0, 0, 100, 100});
    auto* image = n->get<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount = 0.9f;
    DrawList list;
    image->draw(list, {});
    const DrawCommand& cmd = only(list);
    EXPECT_EQ(cmd.vertices.size(), 7u);  // centre, start, four corners, end
    // Six rim points around the centre span five triangles of three indices.
    EXPECT_EQ(cmd.indices.size(), 3u * 5u);
    image->fillAmount = 0;
    list.clear();
    image->draw(list, {});
    // An empty fill adds no command at all, rather than one without vertices.
    EXPECT_EQ(list.size(), 0u);
}

TEST_F(UiFixture, SlicedImageKeepsItsBordersAtPictureSize) {
    Node* n = imageBox(canvasNode, "Panel", {0, 0, 300, 100});
    auto* image = n->get<Image>();
    auto sprite = makeSprite("panel", 40, 40, std::vector<uint8_t>(40 * 40 * 4, 255));
    sprite->borderLeft = sprite->borderRight = 10;
    sprite->borderBottom = sprite->borderTop = 20;
    image->sprite = sprite;
    image->type = Image::Type::Sliced;
    DrawList list;
    image->draw(list, {});
    const DrawCommand& cmd = only(list);
    ASSERT_EQ(cmd.vertices.size(), 16u);
    // The 4 x 4 grid of vertices encloses 9 quads of 6 indices each. The outer columns and rows
    // keep the border sizes in pixels, and only the middle stretches.
    EXPECT_EQ(cmd.indices.size(), 54u);
    // Row 1 (y = bottom border), columns along x.
    const float xs[4] = {0, 10, 290, 300}, us[4] = {0, 0.25f, 0.75f, 1};
    // u comes from the 40 px picture: 10 / 40 = 0.25. The top and bottom borders of 20 use up its
    // full height, so v is 0.5 on both inner rows.
    for (int i = 0; i < 4; ++i) {
        expectNear(cmd.vertices[4 + i].position, {xs[i], 20});
        expectNear(cmd.vertices[4 + i].uv, {us[i], 0.5f});
    }
    expectNear(cmd.vertices[8].position, {0, 80});
    // Too small for its borders: they shrink in proportion; without the centre, 8 quads.
    n->setSizeDelta({10, 100});
    // Borders of 10 + 10 px have to fit a width of 10, so both are halved and the second vertex
    // moves to x = 5. Leaving out the middle quad saves 6 of the 54 indices.
    image->fillCenter = false;
    list.clear();
    image->draw(list, {});
    expectNear(list.commands()[0].vertices[1].position, {5, 0});
    EXPECT_EQ(list.commands()[0].indices.size(), 48u);
}

TEST_F(UiFixture, MaskScopesItsChildren) {
    Node* viewport = imageBox(canvasNode, "Viewport", {100, 100, 200, 300});
    auto* mask = viewport->add<Mask>();
    imageBox(viewport, "Content", {0, 0, 200, 900});
    imageBox(canvasNode, "After", {0, 0, 10, 10});
    using K = DrawCommand::Kind;
    // Collects the scene anew at each call, so later changes to the mask show up. The list is
    // returned with the kinds so that clip and texture can be checked too.
    auto kinds = [&] {
        DrawList list;
        RenderWalker::collect(engine.scenes(), list);
        std::vector<K> out;
        for (auto& c : list.commands()) out.push_back(c.kind);
        return std::pair{out, list};
    };
    auto [shown, list] = kinds();
    // The mask's own image comes first and outside the clip, then the content between push and
    // pop. The last triangles belong to the node after the viewport and must follow the pop, or
    // they would be clipped as well.
    EXPECT_EQ(shown, (std::vector<K>{K::Triangles, K::PushClip, K::Triangles, K::Pop, K::Triangles}));
    EXPECT_EQ(list.commands()[1].clip, Rect(100, 100, 200, 300));
    mask->showMaskGraphic = false;
    EXPECT_EQ(kinds().first, (std::vector<K>{K::PushClip, K::Triangles, K::Pop, K::Triangles}));
    // A picture masks by its shape.
    viewport->get<Image>()->sprite = makeSprite("round", 1, 1, {0, 0, 0, 255});
    auto [shaped, shapedList] = kinds();
    // The mask's image is still hidden, so the push is the first command. With a picture it is a
    // PushMask carrying that picture instead of a rectangle clip.
    EXPECT_EQ(shaped[0], K::PushMask);
    EXPECT_EQ(shapedList.commands()[0].texture, viewport->get<Image>()->sprite);
}

TEST_F(UiFixture, TextEmitsATextCommandOverItsRectangle) {
    Node* n = box(canvasNode, "Title", {100, 100, 400, 100});
    auto* text = n->add<Text>();
    text->text = "Level Complete";
    text->fontSize = 80;
    text->bold = true;
    text->alignment = TextAlign::UpperLeft;
    DrawList list;
    text->draw(list, {});
    const DrawCommand& cmd = only(list);
    EXPECT_EQ(cmd.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(cmd.text, "Level Complete");
    EXPECT_EQ(cmd.style.fontSize, 80);
    EXPECT_TRUE(cmd.style.bold);
    EXPECT_EQ(cmd.style.align, TextAlign::UpperLeft);
    // Corner 0 is the bottom left and corner 2 the top right of the text's box.
    expectNear(cmd.corners[0], {100, 100});
    expectNear(cmd.corners[2], {500, 200});

    // Best fit shrinks until the estimate fits the box: 14 characters of half an em in 400 pixels.
    text->bestFit = true;
    // Without wrapping the text is a single line, so the width alone gives the limit tested below.
    text->wrap = false;
    list.clear();
    text->draw(list, {});
    float size = list.commands()[0].style.fontSize;
    // The estimate is 0.55 of the font size per character, so 14 characters take 7.7 times the
    // size and 400 / 7.7 is about 51.9. The two checks together demand the largest whole size that
    // fits: 51 passes, 50 is needlessly small and 53 too wide.
    EXPECT_LE(size * 0.55f * 14, 400.5f);
    EXPECT_GT((size + 1) * 0.55f * 14, 400);
}

}  // namespace

TEST_F(UiFixture, ARawImageRepeatsItsTextureWhereItsTextureRectangleReachesPastTheEdge) {
    Node* n = box(canvasNode, "Clouds", {0, 0, 100, 100});
    auto* raw = n->add<RawImage>();
    raw->texture = makeSprite("clouds", 4, 4, std::vector<uint8_t>(64, 255));
    struct Case {
        Rect uvRect;
        std::vector<std::pair<float, float>> columns;  // x from-to on screen of each piece
        std::vector<std::pair<float, float>> us;       // its texture u from-to
    };
    // A uvRect that crosses a texture edge is cut there, and the next piece starts again at u = 0.
    // From 0.75 with width 0.5 the edge at 1 comes halfway, so the cut falls at 50 px; from -0.5
    // the first piece wraps to 0.5 up to 1.
    for (const Case& c : {Case{{0.25f, 0, 0.5f, 1}, {{0, 100}}, {{0.25f, 0.75f}}},
                          Case{{0.75f, 0, 0.5f, 1}, {{0, 50}, {50, 100}}, {{0.75f, 1}, {0, 0.25f}}},
                          Case{{-0.5f, 0, 1, 1}, {{0, 50}, {50, 100}}, {{0.5f, 1}, {0, 0.5f}}}}) {
        raw->uvRect = c.uvRect;
        DrawList list;
        raw->draw(list, {});
        std::vector<Vertex> vs;
        // Joins the vertices of all commands, so the check holds whether the pieces share one
        // command or have one each.
        for (auto& cmd : list.commands()) vs.insert(vs.end(), cmd.vertices.begin(), cmd.vertices.end());
        ASSERT_EQ(vs.size(), 4 * c.columns.size()) << c.uvRect.x;
        for (size_t i = 0; i < c.columns.size(); ++i) {
            // Corners: bottom left, top left, top right, bottom right.
            expectNear(vs[4 * i].position, {c.columns[i].first, 0});
            expectNear(vs[4 * i + 2].position, {c.columns[i].second, 100});
            EXPECT_NEAR(vs[4 * i].uv.x, c.us[i].first, 1e-5) << c.uvRect.x;
            EXPECT_NEAR(vs[4 * i + 2].uv.x, c.us[i].second, 1e-5) << c.uvRect.x;
        }
    }
}
