#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/PngFile.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// gtest finds this by argument lookup, so a failed comparison prints the four channels rather than
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Repeats the four channels w * h times, giving a buffer of w * h * 4 bytes. Each channel is cut
// down to a byte, so it must lie in 0..255.
Sprite solid(int w, int h, Rgba c) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)});
    return makeSprite("solid", w, h, std::move(px));
}

// Opaque on the left half, clear on the right.
Sprite leftHalf() {
    Sprite s = solid(4, 4, {255, 255, 255, 255});
    // Byte 3 of each texel is its alpha: for x = 2, y = 0 that is byte 11. The colour stays white,
    // so only the alpha decides what a mask made from this lets through.
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) s->editPixels()[(y * 4 + x) * 4 + 3] = 0;
    return s;
}

// Asks for a capture during its update, and hears whether each was written.
struct Snapper : Component {
    ENGINE_COMPONENT(Snapper)
public:
    std::vector<std::string> paths;
    std::vector<bool> written;
    void update() override {
        for (const std::string& path : paths) {
            // The callback holds this and runs later in the frame, so the component has to outlive
            // the frame that asked. Results are appended in the order the callbacks come, which is
            // what lets a test match them to paths.
            Engine::get().find<ScreenCapture>()->captureToFile(path, [this](bool ok) { written.push_back(ok); });
            EXPECT_FALSE(std::filesystem::exists(path));  // written once the frame is drawn
        }
    }
};

// Corners go bottom left, top left, top right, bottom right, with y up. The quads rely on this
// order to lay the picture's corners on the right ones, so a change here would turn or mirror
// every picture drawn through it.
void box(Vec2 out[4], float x, float y, float w, float h) {
    out[0] = {x, y}, out[1] = {x, y + h}, out[2] = {x + w, y + h}, out[3] = {x + w, y};
}

struct SdlRendererTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createHeadless();
    Sprite shot;

    // A whole frame, as the fast paths draw it.
    void draw(const DrawList& list, Color background = Color::white()) {
        renderer->redrawWhole();
        renderer->draw(list, background);
        shot = renderer->readPixels();
    }
    // Canvas pixels: origin bottom left, y up.
    Rgba at(int x, int y) const {
        const uint8_t* p = &shot->pixels()[(size_t(SdlRenderer::kCanvasHeight - 1 - y) * shot->width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace

// The first quad spans x 100 to 300, so x = 350 must still show the background. The second sits
// near the top at y 1700 to 1800; with y pointing down it would land near the bottom and the
// sample at 1750 would be white.
TEST_F(SdlRendererTest, DrawsQuadsInCanvasPixelsWithYUpTintedByColour) {
    DrawList list;
    Vec2 c[4];
    box(c, 100, 100, 200, 100);
    list.quad(nullptr, c, Color{1, 0, 0});
    box(c, 500, 1700, 100, 100);
    list.quad(solid(2, 2, {0, 255, 255, 255}), c, Color{1, 1, 0});  // cyan tinted yellow: green
    draw(list);
    ASSERT_EQ(shot->width, 1080);
    ASSERT_EQ(shot->height, 1920);
    EXPECT_EQ(at(150, 150), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(350, 150), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(at(550, 1750), (Rgba{0, 255, 0, 255}));
}

TEST_F(SdlRendererTest, BatchesConsecutiveTrianglesOfOneTexture) {
    Sprite a = solid(2, 2, {255, 0, 0, 255}), b = solid(2, 2, {0, 0, 255, 255});
    struct Case { std::vector<Sprite> order; int calls; };
    for (const Case& k : {Case{{a, a, a, a}, 1}, Case{{a, a, b, b}, 2}, Case{{a, b, a, b}, 4}}) {
        DrawList list;
        for (size_t i = 0; i < k.order.size(); ++i) {  // triangles: upright rectangles go out on their own
            float x = 10 + 100 * float(i);
            list.triangles(k.order[i], {{{x, 10}, Color::white(), {0, 1}}, {{x, 60}, Color::white(), {0, 0}},
                                        {{x + 50, 10}, Color::white(), {1, 1}}},
                           {0, 1, 2});
        }
        renderer->redrawWhole();
        renderer->draw(list, Color::white());
        EXPECT_EQ(renderer->stats().geometryCalls, k.calls);
    }
}

TEST_F(SdlRendererTest, MirroredAndTintedRectanglesMatchTheirPicture) {
    Sprite leftRed = solid(2, 1, {255, 0, 0, 255});
    // Bytes 4 to 7 are the second texel: red goes off and blue on, while its alpha stays 255.
    leftRed->editPixels()[4] = 0, leftRed->editPixels()[6] = 255;  // right texel blue
    DrawList list;
    Vec2 c[4];
    box(c, 0, 0, 200, 100);
    // The last argument gives the start and the extent of the picture's part: u starts at 1 and
    // runs by -1. At x = 50 of 200, u is 1 - 0.25 = 0.75, which falls in the right, blue texel.
    list.quad(leftRed, c, Color::white(), {1, 0, -1, 1});  // mirrored: blue on the left
    box(c, 0, 200, 200, 100);
    list.quad(leftRed, c, Color{1, 1, 1, 0.5f});
    draw(list);
    EXPECT_EQ(at(50, 50), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(150, 50), (Rgba{255, 0, 0, 255}));
    Rgba half = at(50, 250);
    // Red at half alpha over white keeps red at 255, while green becomes 255 * 0.5 = 127.5. Either
    // rounding is accepted here.
    EXPECT_NEAR(half.r, 255, 1);
    EXPECT_NEAR(half.g, 128, 1);
}

// The three expected calls are the two quads of the mesh and the fill, so the mesh is split even
// though both quads use one texture.
TEST_F(SdlRendererTest, AMeshOfUprightQuadsIsDrawnQuadByQuadAndASeeThroughFillBlends) {
    Sprite twoTone = solid(2, 1, {255, 0, 0, 255});
    twoTone->editPixels()[4] = 0, twoTone->editPixels()[6] = 255;  // right texel blue
    // Two quads sharing their middle edge, as the pieces of a sliced picture share theirs.
    std::vector<Vertex> vs;
    // Vertices 0 to 2 form the bottom edge and 3 to 5 the top one, at x 100, 200 and 300. The
    // bottom gets v = 1 because the picture's rows run top down.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) vs.push_back({{100 + 100.0f * i, 100 + 100.0f * j}, Color::white(), {0.5f * i, 1.0f - j}});
    DrawList list;
    // The first six indices make the left quad from 0, 3, 4, 1 and the next six the right one from
    // 1, 4, 5, 2. Vertices 1 and 4 are the shared edge.
    list.triangles(twoTone, vs, {0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2});
    Vec2 c[4];
    box(c, 100, 300, 200, 100);
    list.quad(nullptr, c, Color{0, 0, 0, 0.5f});  // a dimmer over white
    draw(list);
    EXPECT_EQ(renderer->stats().geometryCalls, 3);
    EXPECT_EQ(at(150, 150), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(250, 150), (Rgba{0, 0, 255, 255}));
    // Half alpha becomes 128 of 255, so white under black keeps 255 * (255 - 128) / 255 = 127
    // exactly.
    EXPECT_EQ(at(150, 350), (Rgba{127, 127, 127, 255}));
}

TEST_F(SdlRendererTest, ASeeThroughFillRoundsEveryPixelAlike) {
    // Under the fill, a row of 11 colours (groups of four and a tail): each pixel is
    // (under * (255 - a) + colour * a) / 255, rounded to nearest.
    Sprite under = solid(11, 1, {0, 0, 0, 255});
    // The factors keep all three channels within a byte up to i = 10, which gives 250, 25 and 200,
    // so no value wraps and neighbouring pixels differ.
    for (int i = 0; i < 11; ++i) {
        uint8_t* p = &under->editPixels()[i * 4];
        p[0] = uint8_t(i * 25), p[1] = uint8_t(255 - i * 23), p[2] = uint8_t(i * i * 2);
    }
    const Color fill{0.2f, 0.6f, 1, 0.4f};  // 51, 153, 255 at 102
    DrawList list;
    Vec2 c[4];
    box(c, 101, 100, 11, 1);
    list.quad(under, c, Color::white());
    list.quad(nullptr, c, fill);
    draw(list);
    // 102 is the fill's alpha and 153 is 255 - 102. For pixel 1, red is 25 under 51: (25 * 153 +
    // 51 * 102) / 255 = 35.4, so 35 is expected.
    auto mix = [](int d, int colour) { return int(std::lround((d * 153 + colour * 102) / 255.0)); };
    for (int i = 0; i < 11; ++i) {
        const uint8_t* p = &under->pixels()[i * 4];
        EXPECT_EQ(at(101 + i, 100), (Rgba{mix(p[0], 51), mix(p[1], 153), mix(p[2], 255), 255})) << "pixel " << i;
    }
}

TEST_F(SdlRendererTest, EveryAlphaAndTintBlendsRoundedToNearest) {
    // Every alpha over an opaque row of other colours: out = (s * a + d * (255 - a)) / 255 rounded,
    // with s and a first tinted (s * t / 255 rounded); at its own size and stretched twice as wide.
    Sprite ramp = solid(256, 1, {0, 0, 0, 0}), under = solid(256, 1, {0, 0, 0, 255});
    for (int i = 0; i < 256; ++i) {
        uint8_t* p = &ramp->editPixels()[i * 4];
        // Alpha equals the column, so each of the 256 alphas occurs once. The other channels wrap
        // round the byte on purpose of coverage only: their values need not rise evenly.
        p[0] = uint8_t(i * 7), p[1] = uint8_t(255 - i), p[2] = uint8_t(i * 13), p[3] = uint8_t(i);
        uint8_t* q = &under->editPixels()[i * 4];
        q[0] = uint8_t(i * 3), q[1] = uint8_t(i * 5), q[2] = uint8_t(200 - i);
    }
    auto round255 = [](int x) { return int(std::lround(x / 255.0)); };
    struct Case { Color tint; int t[4]; };
    // The integer tints are the float ones times 255, so 0.8, 0.4, 1 and 0.6 become 204, 102, 255
    // and 153. The two forms must be changed together.
    for (const Case& k : {Case{Color::white(), {255, 255, 255, 255}}, Case{Color{0.8f, 0.4f, 1, 0.6f}, {204, 102, 255, 153}}}) {
        for (int stretch : {1, 2}) {
            DrawList list;
            Vec2 c[4];
            box(c, 101, 100, 256 * stretch, 1);
            list.quad(under, c, Color::white());
            list.quad(ramp, c, k.tint);
            draw(list);
            for (int x = 0; x < 256 * stretch; ++x) {
                // Stretched twice as wide, two neighbouring pixels show the same texel, so x /
                // stretch finds the source without any smoothing between texels.
                const uint8_t* p = &ramp->pixels()[x / stretch * 4];
                const uint8_t* q = &under->pixels()[x / stretch * 4];
                const int a = round255(p[3] * k.t[3]);
                Rgba expected{0, 0, 0, 255};
                int* channel[3] = {&expected.r, &expected.g, &expected.b};
                // Rounding happens twice, first on the tint and then on the blend, and the order
                // matters to the last digit. Column 100 at its own size under the second tint:
                // alpha is 100 * 153 / 255 = 60, red is 188 * 204 / 255 = 150 rounded, and over 44
                // that gives (150 * 60 + 44 * 195) / 255 = 68.9, so 69.
                for (int ch = 0; ch < 3; ++ch) *channel[ch] = round255(round255(p[ch] * k.t[ch]) * a + q[ch] * (255 - a));
                ASSERT_EQ(at(101 + x, 100), expected) << "pixel " << x << ", stretched " << stretch << ", tint alpha " << k.t[3];
            }
        }
    }
}

TEST_F(SdlRendererTest, TheOpaquePartOfARowIsCopiedAndTheRestStillBlends) {
    // Clear, half-transparent red, opaque green, opaque blue: the opaque run is the right half.
    Sprite row = solid(4, 1, {0, 0, 0, 0});
    const uint8_t texels[] = {0, 0, 0, 0, 255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255};
    std::copy(std::begin(texels), std::end(texels), row->editPixels().begin());
    DrawList list;
    Vec2 c[4];
    box(c, 100, 100, 4, 1);  // at its own size
    list.quad(row, c, Color::white());
    box(c, 100, 300, 400, 100);  // stretched
    list.quad(row, c, Color::white());
    draw(list, Color{0, 0, 0});
    for (int y : {100, 350}) {
        // The stretched row is 400 wide for 4 texels, so each texel covers 100 pixels. The samples
        // are the first pixel of each, where an edge off by one, or smoothing between texels,
        // would show.
        const int step = y == 100 ? 1 : 100;
        EXPECT_EQ(at(100, y), (Rgba{0, 0, 0, 255})) << y;
        EXPECT_EQ(at(100 + step, y), (Rgba{128, 0, 0, 255})) << y;
        EXPECT_EQ(at(100 + 2 * step, y), (Rgba{0, 255, 0, 255})) << y;
        EXPECT_EQ(at(100 + 3 * step, y), (Rgba{0, 0, 255, 255})) << y;
    }
}

TEST_F(SdlRendererTest, PiecesSharingAnEdgeBetweenPixelsLeaveNoGapInAMaskAsInAWindow) {
    // Inside a mask, as in a window, quads go through SDL rather than onto the surface directly.
    Sprite twoTone = solid(2, 1, {255, 0, 0, 255});
    twoTone->editPixels()[4] = 0, twoTone->editPixels()[6] = 255;
    std::vector<Vertex> vs;
    for (int j = 0; j < 2; ++j)
        for (float x : {100.6f, 151.2f, 201.8f}) vs.push_back({{x, 100 + 100.0f * j}, Color::white(), {(x - 100.6f) / 101.2f, 1.0f - j}});
    DrawList list;
    Vec2 c[4];
    box(c, 0, 0, 400, 400);
    list.pushMask(nullptr, c);
    list.triangles(twoTone, vs, {0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2});
    list.pop();
    draw(list);
    // The outer edges at 100.6 and 201.8 cover columns 100 and 201 only in part, so the loop keeps
    // to the columns that lie wholly inside.
    for (int x = 101; x < 201; ++x) EXPECT_NE(at(x, 150), (Rgba{255, 255, 255, 255})) << "column " << x;
}

TEST_F(SdlRendererTest, ClearEdgesOfARowAreLeftAloneAtAnySizeMirroredOrCutByTheScreen) {
    // clear | red | half-see-through blue | clear
    Sprite edged = solid(4, 1, {0, 0, 0, 0});
    uint8_t* e = edged->editPixels().data();
    // Bytes 4 and 7 make texel 1 opaque red, and bytes 10 and 11 make texel 2 blue at alpha 128.
    // Texels 0 and 3 stay clear.
    e[4] = 255, e[7] = 255, e[10] = 255, e[11] = 128;
    Sprite opaque = solid(3, 1, {255, 0, 0, 255});  // red, green, blue
    uint8_t* o = opaque->editPixels().data();
    o[4] = 0, o[5] = 255, o[8] = 0, o[10] = 255;
    DrawList list;
    Vec2 c[4];
    box(c, 100, 100, 4, 1);  // at its own size
    list.quad(edged, c, Color::white());
    box(c, 200, 300, 200, 1);  // stretched
    list.quad(edged, c, Color::white());
    box(c, 200, 400, 200, 1);  // stretched and mirrored
    list.quad(edged, c, Color::white(), {1, 0, -1, 1});
    // The box covers x -1 to 2, so the red texel falls off the screen and green must appear at x =
    // 0. Starting again from the first texel at the screen's edge would put red there.
    box(c, -1, 600, 3, 1);  // opaque, its first column off the screen
    list.quad(opaque, c, Color::white());
    box(c, 100, 700, 3, 1);  // opaque and tinted
    list.quad(opaque, c, Color{1, 1, 1, 0.5f});
    draw(list);
    const Rgba white{255, 255, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    auto halfBlue = [&](int x, int y) {
        Rgba p = at(x, y);
        // Blue at alpha 128 over white leaves 255 * 127 / 255 = 127 of red and green and keeps
        // blue full. One step either way is accepted.
        return std::abs(p.r - 127) <= 1 && std::abs(p.g - 127) <= 1 && p.b == 255;
    };
    EXPECT_EQ(at(100, 100), white);
    EXPECT_EQ(at(101, 100), red);
    EXPECT_TRUE(halfBlue(102, 100));
    EXPECT_EQ(at(103, 100), white);
    // Each texel is 50 pixels wide in the stretched rows, so 225, 275, 325 and 375 are their
    // middles. In the mirrored row the same points meet the texels in reverse.
    EXPECT_EQ(at(225, 300), white);
    EXPECT_EQ(at(275, 300), red);
    EXPECT_TRUE(halfBlue(325, 300));
    EXPECT_EQ(at(375, 300), white);
    EXPECT_EQ(at(225, 400), white);
    EXPECT_TRUE(halfBlue(275, 400));
    EXPECT_EQ(at(325, 400), red);
    EXPECT_EQ(at(375, 400), white);
    EXPECT_EQ(at(0, 600), green);
    EXPECT_EQ(at(1, 600), blue);
    EXPECT_EQ(at(2, 600), white);
    EXPECT_NEAR(at(100, 700).g, 128, 1);
    EXPECT_EQ(at(100, 700).r, 255);
}

// (50, 50) lies inside the outer clip only and (700, 300) inside the inner one only, so each would
// turn blue if just one of the two applied. The red quad lies outside the outer clip and shows
// only if both pops took effect.
TEST_F(SdlRendererTest, ClipRectanglesNestAndEndWithTheirScope) {
    DrawList list;
    Vec2 c[4];
    list.pushClip({0, 0, 500, 500});
    list.pushClip({100, 100, 1000, 1000});  // intersects to 100..500
    box(c, 0, 0, 1080, 1920);
    list.quad(nullptr, c, Color{0, 0, 1});
    list.pop();
    list.pop();
    box(c, 900, 900, 100, 100);
    list.quad(nullptr, c, Color{1, 0, 0});
    draw(list);
    EXPECT_EQ(at(300, 300), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(50, 50), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(at(700, 300), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(at(950, 950), (Rgba{255, 0, 0, 255}));
}

// The mask spans 200 to 600 and its opaque half ends at x = 400. The child covers all of the first
// three samples, so only the mask can make them differ.
TEST_F(SdlRendererTest, MaskKeepsChildrenWhereTheMaskPictureIsOpaque) {
    DrawList list;
    Vec2 c[4];
    box(c, 200, 200, 400, 400);
    list.pushMask(leftHalf(), c);
    box(c, 0, 0, 1080, 1080);  // a child much larger than its mask
    list.quad(nullptr, c, Color{0, 0.5f, 0});
    list.pop();
    box(c, 700, 700, 50, 50);
    list.quad(nullptr, c, Color{1, 0, 0});
    draw(list);
    EXPECT_EQ(at(300, 400), (Rgba{0, 128, 0, 255}));   // inside the opaque half
    EXPECT_EQ(at(500, 400), (Rgba{255, 255, 255, 255})); // the clear half
    EXPECT_EQ(at(100, 100), (Rgba{255, 255, 255, 255})); // outside the mask
    EXPECT_EQ(at(720, 720), (Rgba{255, 0, 0, 255}));   // drawing goes on after the mask
    EXPECT_EQ(renderer->stats().masks, 1);
}

// Guards against applying alpha twice. If the layer kept red already multiplied to 128 and it was
// multiplied again when laid over white, red would come out near 191 instead of 255.
TEST_F(SdlRendererTest, MaskKeepsHalfTransparentChildrenTheirColour) {
    DrawList list;
    Vec2 c[4];
    box(c, 200, 200, 400, 400);
    list.pushMask(nullptr, c);  // no picture: the rectangle
    list.quad(nullptr, c, Color{1, 0, 0, 0.5f});
    list.pop();
    draw(list);
    Rgba p = at(400, 400);
    EXPECT_NEAR(p.r, 255, 2);
    EXPECT_NEAR(p.g, 128, 2);
    EXPECT_NEAR(p.b, 128, 2);
}

TEST_F(SdlRendererTest, SpritesAreBlitFromTheirOwnPixelsAndMadeTexturesOnlyForSdlDrawing) {
    Sprite s = solid(2, 2, {255, 0, 0, 255});
    DrawList list;
    Vec2 c[4];
    box(c, 0, 0, 100, 100);
    list.quad(s, c, Color::white());
    draw(list);
    EXPECT_EQ(renderer->stats().texturesUploaded, 0) << "the headless surface blits the sprite's pixels";
    EXPECT_EQ(at(50, 50), (Rgba{255, 0, 0, 255}));
    // Both channels are rewritten in every texel: red off, blue on. The buffer is edited in place,
    // so the sprite is still the same object to the renderer.
    for (size_t i = 0; i < s->pixels().size(); i += 4) s->editPixels()[i] = 0, s->editPixels()[i + 2] = 255;
    // A change of version is the sign that the pixels differ. Whoever edits pixels has to raise
    // it, as anything kept from the old ones, such as the texture below, is replaced on that
    // account.
    ++s->version;
    draw(list);
    EXPECT_EQ(at(50, 50), (Rgba{0, 0, 255, 255})) << "changed pixels show at once";

    // Inside a mask SDL draws the layer: the picture becomes a texture once, and again when it changes.
    DrawList masked;
    Vec2 m[4];
    box(m, 0, 0, 200, 200);
    masked.pushMask(nullptr, m);
    masked.quad(s, c, Color::white());
    masked.pop();
    draw(masked);
    EXPECT_EQ(renderer->stats().texturesUploaded, 1);
    // The same list again needs no upload, which shows that the texture outlives the draw that
    // made it.
    draw(masked);
    EXPECT_EQ(renderer->stats().texturesUploaded, 0);
    for (size_t i = 0; i < s->pixels().size(); i += 4) s->editPixels()[i + 1] = 255;
    ++s->version;
    draw(masked);
    EXPECT_EQ(renderer->stats().texturesUploaded, 1);
    EXPECT_EQ(at(50, 50), (Rgba{0, 255, 255, 255}));
}

TEST_F(SdlRendererTest, APictureTurnedAQuarterDrawsThePixelsOfTheSamePictureTurnedBeforehand) {
    // 9 x 11, every pixel another colour and alpha; column 2 clear on most rows (a run of clear pixels
    // along a turned row) and rows of 11 (four at a time, then the rest one by one).
    constexpr int w = 9, h = 11;
    Sprite picture = solid(w, h, {0, 0, 0, 0}), turned = solid(h, w, {0, 0, 0, 0});
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int i = py * w + px;
            const uint8_t rgba[4] = {uint8_t(i * 37), uint8_t(255 - i * 11), uint8_t(i * 5 + 40),
                                     uint8_t(px == 2 && py < 9 ? 0 : i * 29 % 256)};
            std::copy(rgba, rgba + 4, &picture->editPixels()[size_t(i) * 4]);
            // Its pixel (px, py) lies at (py, w - 1 - px) of the picture turned beforehand.
            std::copy(rgba, rgba + 4, &turned->editPixels()[(size_t(w - 1 - px) * h + py) * 4]);
        }
    constexpr float x = 200, y = 300;
    const Color tints[] = {Color::white(), Color{0.5f, 1, 0.9f, 0.7f}};
    for (const Color& tint : tints) {
        DrawList upright;
        Vec2 c[4];
        box(c, x, y, h, w);
        upright.quad(turned, c, tint);
        draw(upright, Color{0.2f, 0.4f, 0.9f});
        const std::vector<uint8_t> expected = shot->pixels();
        // The same box with its corners moved a quarter round: the picture's top row runs up its left edge.
        DrawList quarter;
        const Vertex bl{{x + h, y}, tint, {0, 1}}, tl{{x, y}, tint, {0, 0}}, tr{{x, y + w}, tint, {1, 0}},
            br{{x + h, y + w}, tint, {1, 1}};
        quarter.triangles(picture, {bl, tl, tr, br}, {0, 1, 2, 0, 2, 3});
        draw(quarter, Color{0.2f, 0.4f, 0.9f});
        EXPECT_TRUE(shot->pixels() == expected) << "tint alpha " << tint.a;
    }
}

TEST_F(SdlRendererTest, APictureDrawnWithOneTintIsTintedOnceAndDrawsTheSameColours) {
    // Every alpha from clear to opaque, in colours that round differently under each tint.
    Sprite ramp = solid(32, 8, {0, 0, 0, 0});
    uint8_t* p = ramp->editPixels().data();
    for (int i = 0; i < 32 * 8; ++i) p[i * 4] = uint8_t(i * 7), p[i * 4 + 1] = uint8_t(255 - i), p[i * 4 + 2] = uint8_t(i * 3), p[i * 4 + 3] = uint8_t(i);
    DrawList list;
    Vec2 c[4];
    box(c, 100, 100, 32, 8);  // at its own size
    list.quad(ramp, c, Color{1, 0.8f, 0.6f});
    box(c, 100, 200, 96, 40);  // stretched, see-through tint
    list.quad(ramp, c, Color{0.5f, 1, 0.9f, 0.7f});
    const Vertex bl{{300, 100}, Color{0.3f, 0.6f, 1}, {0, 1}}, tl{{280, 140}, bl.color, {0, 0}}, tr{{360, 170}, bl.color, {1, 0}},
        br{{380, 130}, bl.color, {1, 1}};
    list.triangles(ramp, {bl, tl, tr, br}, {0, 1, 2, 0, 2, 3});  // turned
    auto frame = [&] {
        draw(list, Color{0.2f, 0.4f, 0.9f});
        renderer->present();
        return shot->pixels();
    };
    const std::vector<uint8_t> blended = frame();
    EXPECT_EQ(renderer->stats().picturesTinted, 0) << "a tint seen once is blended as it is";
    const std::vector<uint8_t> second = frame();
    EXPECT_EQ(renderer->stats().picturesTinted, 0) << "held for two frames (a step of a slow fade): still blended";
    EXPECT_TRUE(frame() == blended);
    EXPECT_EQ(renderer->stats().picturesTinted, 3) << "held for three: a copy for each tint";
    const std::vector<uint8_t> copied = frame();
    EXPECT_EQ(renderer->stats().picturesTinted, 0);
    EXPECT_TRUE(second == blended);
    EXPECT_TRUE(copied == blended) << "the tinted copy draws exactly what tinting each pixel drew";

    // Changed pixels show at once (blended), and are tinted again once they hold still.
    for (int i = 0; i < 32 * 8; ++i) p[i * 4 + 3] = 255;
    ++ramp->version;
    frame();
    EXPECT_EQ(renderer->stats().picturesTinted, 0);
    EXPECT_EQ(at(110, 107), (Rgba{70, 196, 18, 255})) << "texel 10 (70, 245, 30) tinted (255, 204, 153)";
    frame();
    EXPECT_EQ(renderer->stats().picturesTinted, 3);
}

TEST_F(SdlRendererTest, ALargePictureDrawnAtAnotherSizeIsScaledOnceAndDrawsTheSameColours) {
    // Opaque, see-through and clear texels, in rows the blit copies and rows it blends.
    Sprite ramp = solid(37, 23, {0, 0, 0, 0});
    uint8_t* p = ramp->editPixels().data();
    for (int i = 0; i < 37 * 23; ++i)
        p[i * 4] = uint8_t(i * 7), p[i * 4 + 1] = uint8_t(255 - i), p[i * 4 + 2] = uint8_t(i * 3),
              p[i * 4 + 3] = uint8_t(i % 37 < 9    ? 0
                                     : i % 37 < 25 ? 255
                                                   : i);
    DrawList list;
    Vec2 c[4];
    box(c, 30.4f, 100.7f, 800.3f, 900.2f);  // larger, at no whole pixel
    list.quad(ramp, c, Color::white());
    box(c, 200, 700, 870, 1000);  // smaller, under a tint drawn once as a copy too
    list.quad(ramp, c, Color{1, 0.8f, 0.6f, 0.9f});
    auto frame = [&] {
        draw(list, Color{0.2f, 0.4f, 0.9f});
        renderer->present();
        return shot->pixels();
    };
    const std::vector<uint8_t> blended = frame();
    frame();
    EXPECT_EQ(renderer->stats().picturesScaled, 1) << "the untinted one, seen again";
    frame();
    frame();
    EXPECT_EQ(renderer->stats().picturesScaled, 1) << "the tinted one, once its tinted copy is made";
    EXPECT_TRUE(frame() == blended) << "the copies draw exactly what picking each pixel drew";
    EXPECT_EQ(renderer->stats().picturesScaled, 0);
}

TEST_F(SdlRendererTest, WhatAnOpaquePictureOverTheWholeScreenCoversIsNotDrawn) {
    Sprite opaque = solid(2, 2, {0, 0, 255, 255}), seeThrough = solid(2, 2, {0, 0, 255, 255});
    seeThrough->editPixels()[3] = 128;  // the top left texel half see-through
    Vec2 screen[4], small[4];
    box(screen, 0, 0, 1080, 1920);
    box(small, 100, 100, 50, 50);
    // Blue at alpha 128 over the red quad: red keeps 255 * 127 / 255 = 127 and blue gets 128.
    const Rgba blue{0, 0, 255, 255}, halfOverRed{127, 0, 128, 255};
    struct Case {
        const char* name;
        Sprite cover;
        Color tint;
        bool clipped;
        // The one command that can be skipped is the red quad beneath. A single see-through texel
        // or a tint with alpha forbids it, since red must shine through, and a cover inside a clip
        // does not count even where the clip is the whole screen.
        int covered;
        Rgba topLeft, bottomRight;  // quarters of the screen
    };
    for (const Case& k : {Case{"opaque", opaque, Color::white(), false, 1, blue, blue},
                          Case{"opaque, tinted", opaque, Color{1, 0, 1}, false, 1, blue, blue},
                          Case{"see-through texel", seeThrough, Color::white(), false, 0, halfOverRed, blue},
                          Case{"see-through tint", opaque, Color{1, 1, 1, 0.5f}, false, 0, halfOverRed, halfOverRed},
                          Case{"inside a clip", opaque, Color::white(), true, 0, blue, blue}}) {
        DrawList list;
        list.quad(nullptr, screen, Color{1, 0, 0});  // red under everything
        if (k.clipped) list.pushClip({0, 0, 1080, 1920});
        list.quad(k.cover, screen, k.tint);
        if (k.clipped) list.pop();
        list.quad(nullptr, small, Color{0, 1, 0});  // green over it
        draw(list);
        EXPECT_EQ(renderer->stats().commandsCovered, k.covered) << k.name;
        EXPECT_EQ(at(300, 1500), k.topLeft) << k.name;
        EXPECT_EQ(at(800, 400), k.bottomRight) << k.name;
        EXPECT_EQ(at(120, 120), (Rgba{0, 255, 0, 255})) << k.name;
    }
}

TEST_F(SdlRendererTest, APictureUnderTheTopmostCoverIsNotDecodedAndItsTextsAreDrawnAhead) {
    // Covered, it is decoded ahead on a worker thread, never on the thread that draws.
    std::atomic<int> decodesHere{0};
    const auto drawing = std::this_thread::get_id();
    auto backdrop = std::make_shared<SpriteAsset>();
    backdrop->width = backdrop->height = 2;
    backdrop->decodeLater([&](std::vector<uint8_t>& out) {
        if (std::this_thread::get_id() == drawing) ++decodesHere;
        out.assign(16, 255);
        return true;
    });
    Vec2 screen[4], label[4];
    box(screen, 0, 0, 1080, 1920);
    box(label, 100, 100, 600, 200);
    Sprite curtain = solid(2, 2, {0, 0, 255, 255});
    auto scene = [&](bool covered, bool under = true) {
        DrawList list;
        if (under) list.quad(backdrop, screen, Color::white());
        if (under) list.text("Tap to Start", TextStyle{}, label, {600, 200});
        if (covered) list.quad(curtain, screen, Color::white());
        renderer->draw(list, Color::white());
        renderer->present();
        return renderer->stats();
    };
    scene(true, false);  // the curtain alone, then the scene arrives under it
    SdlRenderer::Stats underCurtain = scene(true);
    EXPECT_EQ(underCurtain.commandsCovered, 2);
    EXPECT_EQ(underCurtain.textsDrawn, 0);
    EXPECT_EQ(decodesHere, 0) << "the backdrop was decoded to learn whether it covers the screen";
    EXPECT_EQ(scene(false).textsDrawn, 0) << "the covered text was not drawn ahead";
    shot = renderer->readPixels();
    int inked = 0;
    for (int x = 100; x < 700; ++x) inked += at(x, 200).r < 128;
    EXPECT_GT(inked, 20) << "the text drawn ahead does not show";
    backdrop->pixels();  // decoded by now, so no worker runs the decoder on this test's counters later
}

TEST_F(SdlRendererTest, PicturesOfAnUnchangedOrCoveredPartOfTheScreenStayInUse) {
    Sprite shown = solid(4, 4, {255, 0, 0, 255}), covered = solid(4, 4, {0, 255, 0, 255});
    Vec2 screen[4], small[4];
    box(screen, 0, 0, 1080, 1920);
    box(small, 100, 100, 50, 50);
    DrawList list;
    list.quad(covered, small, Color::white());
    list.quad(solid(2, 2, {0, 0, 255, 255}), screen, Color::white());
    list.quad(shown, small, Color::white());
    for (int frame = 0; frame < 3; ++frame) {  // the same frame: nothing is drawn again after the first
        renderer->draw(list, Color::white());
        renderer->present();
    }
    // The budget lets go pictures not used lately, to be decoded on the main thread when next drawn.
    EXPECT_EQ(shown->lastUsed, SpriteAsset::clock() - 1);
    EXPECT_EQ(covered->lastUsed, SpriteAsset::clock() - 1);
}

TEST(SdlRendererFrameTest, AClosedPanelsTextsAreDrawnAheadSoOpeningItDrawsNone) {
    Engine engine;
    addUiSystems(engine);
    SdlRenderer* renderer = SdlRenderer::install(engine, SdlRenderer::createHeadless());
    ASSERT_TRUE(renderer);
    renderer->setDrawEveryFrame(true);  // as a window's renderer and the frame benchmark do
    Node* cam = engine.scenes().sceneRoot().addChild("Main Camera");
    cam->setTag("MainCamera");
    cam->add<Camera>()->backgroundColor = Color::white();
    Node* canvas = engine.scenes().sceneRoot().addChild("Canvas");
    canvas->add<Canvas>();
    Node* panel = canvas->addChild("Panel");
    panel->stretchToParent();
    std::vector<std::string> words = {"Mini Games", "Goods Sort", "Hexagon Puzzle", "Odd One Out"};
    for (const std::string& w : words) {
        Node* label = panel->addChild(w);
        label->setSizeDelta({600, 120});
        label->add<Text>()->text = w;
    }
    panel->setActive(false);
    // The scene's first frame asks for them; each frame's end draws some within its slice.
    for (int frame = 0; frame < 30; ++frame) engine.step();
    panel->setActive(true);
    engine.step();
    EXPECT_EQ(renderer->stats().textsDrawn, 0);
    // And they show: the middle of the screen is inked by the four labels drawn over each other.
    Sprite shown = renderer->readPixels();
    int inked = 0;
    for (int x = 240; x < 840; ++x) inked += shown->pixels()[(size_t(960) * 1080 + x) * 4 + 1] < 128;
    EXPECT_GT(inked, 20);
}

TEST_F(SdlRendererTest, TextIsRasterisedOncePerChangeNotPerFrame) {
    TextStyle style;
    // Only the box grows with scale, while the size the text is laid out in stays 600 by 200. That
    // is how a scaled node differs from a text with more room, which would have to be laid out
    // anew.
    auto frame = [&](const std::string& text, const TextStyle& s, float scale = 1) {
        DrawList list;
        Vec2 c[4];
        box(c, 100, 100, 600 * scale, 200 * scale);
        list.text(text, s, c, {600, 200});
        renderer->draw(list, Color::white());
        renderer->present();
        return renderer->stats().textsDrawn;
    };
    EXPECT_EQ(frame("Level 1", style), 1);
    EXPECT_EQ(frame("Level 1", style), 0);
    EXPECT_EQ(frame("Level 2", style), 1);
    TextStyle faded = style;
    faded.color.a = 0.3f;  // a fade only changes how it is drawn
    EXPECT_EQ(frame("Level 2", faded), 0);
    TextStyle red = style;
    red.color = {1, 0, 0};
    EXPECT_EQ(frame("Level 2", red), 1);
    // A punch scale draws it once more for the larger size, then every step of the tween is served.
    EXPECT_EQ(frame("Level 2", red, 1.1f), 1);
    EXPECT_EQ(frame("Level 2", red, 1.2f), 0);
    EXPECT_EQ(frame("Level 2", red, 0.5f), 0);
}

TEST_F(SdlRendererTest, KeptTextsOutlastOtherScenesTextsWithinTheirOwnBudget) {
    TextStyle big;
    big.fontSize = 160;
    // One frame drawing the given texts, each over a large box; the number rasterised anew.
    auto frame = [&](std::initializer_list<std::pair<std::string, bool>> texts) {
        DrawList list;
        Vec2 c[4];
        box(c, 0, 0, 1080, 600);
        for (const auto& [text, keep] : texts) list.text(text, big, c, {}, keep);
        renderer->draw(list, Color::white());
        renderer->present();
        return renderer->stats().textsDrawn;
    };
    EXPECT_EQ(frame({{"Tidy Up", true}, {"Levels", false}}), 2);
    // A level draws far more than the cache's budget of texts of its own.
    for (int i = 0; i < 16; ++i) frame({{"Level Complete " + std::to_string(i), false}});
    EXPECT_EQ(frame({{"Tidy Up", true}}), 0) << "a kept text is drawn anew";
    EXPECT_EQ(frame({{"Levels", false}}), 1) << "the other texts' budget let nothing go";
    // Kept texts are held to their own budget too: the least recently shown goes first.
    for (int i = 0; i < 16; ++i) frame({{"Kept " + std::to_string(i), true}});
    EXPECT_EQ(frame({{"Kept 15", true}}), 0);
    EXPECT_EQ(frame({{"Tidy Up", true}}), 1);
}

// Without a window the output is as large as the canvas, so there are no bars and only y flips:
// the output's top left is canvas (0, 1920), and the centre maps to itself.
TEST_F(SdlRendererTest, LetterboxMapsOutputPixelsToTheCanvas) {
    Vec2 p = renderer->outputToCanvas({0, 0});
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 1920, 1e-3);
    Vec2 back = renderer->canvasToOutput({540, 960});
    EXPECT_NEAR(back.x, 540, 1e-3);
    EXPECT_NEAR(back.y, 960, 1e-3);
}

TEST(SdlRendererWindowTest, AWindowWithoutAGpuShowsWhatItDrewAndPresentsOnlyWhatChanged) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 270, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(window, false);
        ASSERT_NE(renderer, nullptr);
        if (!renderer->presentsSurface()) GTEST_SKIP() << "a GPU draws this window";
        const Sprite blue = solid(3, 3, {20, 120, 220, 255});
        auto scene = [&](float x) {  // a see-through picture at x over a backdrop
            DrawList list;
            Vec2 c[4];
            box(c, 0, 0, 1080, 1920);
            list.quad(nullptr, c, Color{0.9f, 0.8f, 0.6f});
            box(c, x, 100, 300, 200);
            list.quad(blue, c, Color{1, 1, 1, 0.7f});
            return list;
        };
        DrawList list = scene(100);
        // What the window shows, as R, G, B, A rows, beside what the renderer drew.
        auto shownMatchesDrawn = [&] {
            SDL_Surface* shown = SDL_GetWindowSurface(window);
            std::vector<uint8_t> rgba(size_t(shown->w) * shown->h * 4);
            SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch,
                              SDL_PIXELFORMAT_RGBA32, rgba.data(), shown->w * 4);
            Sprite drawn = renderer->readPixels();
            return drawn->width == shown->w && drawn->height == shown->h && rgba == drawn->pixels();
        };
        renderer->draw(list, Color::black());
        renderer->present();
        EXPECT_TRUE(renderer->stats().whole);
        EXPECT_TRUE(shownMatchesDrawn());
        list = scene(130);
        renderer->draw(list, Color::black());
        EXPECT_FALSE(renderer->stats().whole);
        EXPECT_EQ(renderer->stats().areasDrawn, 1);
        renderer->present();
        EXPECT_TRUE(shownMatchesDrawn());
        renderer->draw(list, Color::black());
        EXPECT_EQ(renderer->stats().areasDrawn, 0) << "nothing changed: nothing drawn";

        SDL_SetWindowSize(window, 360, 640);  // the window's surface is made again
        renderer->draw(list, Color::black());
        EXPECT_TRUE(renderer->stats().whole);
        EXPECT_EQ(renderer->outputWidth(), 360);
        renderer->present();
        EXPECT_TRUE(shownMatchesDrawn());
    }
    SDL_DestroyWindow(window);
}

TEST(SdlRendererWindowTest, APictureScaledAndColouredOnceLooksAsWhenSdlColoursItEachTime) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 270, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // SDL's own software renderer, as a player may choose it (without a GPU its window surface is
        // not put through OpenGL: under ASan that leaked inside Mesa).
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(window, false);
        unsetenv("SDL_RENDER_DRIVER");
        ASSERT_NE(renderer, nullptr);
        Sprite ramp = solid(16, 8, {0, 0, 0, 0});
        for (int i = 0; i < 16 * 8; ++i) {
            uint8_t* p = &ramp->editPixels()[i * 4];
            p[0] = uint8_t(i * 9), p[1] = uint8_t(255 - i), p[2] = uint8_t(i * 5), p[3] = uint8_t(i * 2);
        }
        DrawList list;
        Vec2 c[4];
        box(c, 100, 100, 640, 320);  // scaled (the window is a quarter of the canvas)
        list.quad(ramp, c, Color{1, 0.8f, 0.6f});
        box(c, 100, 1000, 64, 32);  // at the picture's own size in the window, faded too
        list.quad(ramp, c, Color{0.5f, 1, 0.7f, 0.6f});
        auto frame = [&] {
            renderer->draw(list, Color{0.2f, 0.4f, 0.9f});
            Sprite shot = renderer->readPixels();
            renderer->present();
            return shot->pixels();
        };
        const std::vector<uint8_t> asDrawn = frame();
        frame();
        EXPECT_EQ(renderer->stats().picturesTinted, 2);
        const std::vector<uint8_t> once = frame();
        ASSERT_EQ(once.size(), asDrawn.size());
        int worst = 0;
        for (size_t i = 0; i < once.size(); ++i) worst = std::max(worst, std::abs(int(once[i]) - int(asDrawn[i])));
        // Uncoloured, SDL blends with its quicker blitter, which rounds differently.
        EXPECT_LE(worst, 2) << "within rounding";
    }
    SDL_DestroyWindow(window);
}

TEST(SdlRendererFrameTest, DrawsTheSceneAndWritesCapturesAtTheEndOfTheFrame) {
    Engine engine;
    SdlRenderer* renderer = SdlRenderer::install(engine, SdlRenderer::createHeadless());
    ASSERT_TRUE(renderer);
    ScreenCapture* capture = engine.find<ScreenCapture>();
    ASSERT_EQ(capture, &renderer->capture());

    Node* cam = engine.scenes().sceneRoot().addChild("Main Camera");
    cam->setTag("MainCamera");
    cam->add<Camera>()->backgroundColor = {0, 0, 1};
    auto* sprite = engine.scenes().sceneRoot().addChild("Apple")->add<SpriteRenderer>();
    sprite->sprite = solid(100, 100, {255, 0, 0, 255});  // one unit wide at the centre

    // Named by the process: test runs of other checkouts on the machine share the temporary folder.
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / ("frame_capture-" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(file);
    auto* snapper = engine.scenes().sceneRoot().addChild("Snapper")->add<Snapper>();
    // The second cannot be written: its folder would be a file.
    snapper->paths = {file.string(), file.string() + "/inside.png"};
    Log::setQuiet(true);
    engine.step();
    Log::setQuiet(false);
    snapper->setEnabled(false);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(snapper->written, (std::vector<bool>{true, false}));

    int width = 0, height = 0;
    std::vector<uint8_t> written;
    ASSERT_TRUE(PngFile::decodeFile(file.string(), width, height, written));
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 1920);
    auto px = [&](int x, int y) { return &written[(size_t(y) * 1080 + x) * 4]; };
    EXPECT_EQ(px(540, 960)[0], 255);  // the sprite
    EXPECT_EQ(px(10, 10)[2], 255);    // the camera's background
    EXPECT_EQ(px(10, 10)[0], 0);

    // Read between frames, the screen is the last frame.
    Sprite again = capture->readScreen();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels(), written);
    std::filesystem::remove(file);
}

// A result's picture of a board: the area is read top row first (canvas y runs up) and scaled down to
// its longer side's limit.
TEST(SdlRendererFrameTest, AnAreaOfTheCanvasIsReadTopRowFirstAtMostTheSizeAsked) {
    Engine engine;
    ASSERT_TRUE(SdlRenderer::install(engine, SdlRenderer::createHeadless()));
    ScreenCapture* capture = engine.find<ScreenCapture>();
    Node* cam = engine.scenes().sceneRoot().addChild("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->add<Camera>();
    camera->backgroundColor = {0, 0, 1};
    camera->orthographicSize = 9.6f;  // 100 canvas pixels a unit
    // Canvas pixels: red over x 490..590, y 910..1010; green 200 higher.
    engine.scenes().sceneRoot().addChild("Red")->add<SpriteRenderer>()->sprite = solid(100, 100, {255, 0, 0, 255});
    Node* green = engine.scenes().sceneRoot().addChild("Green");
    green->add<SpriteRenderer>()->sprite = solid(100, 100, {0, 255, 0, 255});
    green->setLocalPosition({0, 2, 0});
    engine.step();

    Sprite area = capture->readCanvasArea({440, 860, 200, 400}, 100);  // 4 canvas pixels a picture pixel
    ASSERT_TRUE(area);
    EXPECT_EQ(area->width, 50);
    EXPECT_EQ(area->height, 100);
    auto px = [&](int x, int y) {
        const uint8_t* p = &area->pixels()[(size_t(y) * area->width + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(px(25, 25), (Rgba{0, 255, 0, 255}));  // green, near the top
    EXPECT_EQ(px(25, 50), (Rgba{0, 0, 255, 255}));  // the background between
    EXPECT_EQ(px(25, 75), (Rgba{255, 0, 0, 255}));  // red, below
    EXPECT_EQ(px(2, 75), (Rgba{0, 0, 255, 255}));   // beside it

    Log::Capture log;
    Log::setQuiet(true);
    EXPECT_FALSE(capture->readCanvasArea({0, 0, 0, 300}, 100));
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("empty area"));
}

TEST(PngTest, RefusesAnEmptyPictureWithALogLine) {
    Engine engine;
    auto renderer = SdlRenderer::createHeadless();
    Log::Capture log;
    Log::setQuiet(true);
    EXPECT_TRUE(renderer->capture().encodePng(nullptr).empty());
    std::string file = ::testing::TempDir() + "broken.png";
    // The picture claims 4 by 4, which would take 64 bytes, but holds none. It must be refused
    // before the file is opened for writing, or an empty file would be left behind.
    EXPECT_FALSE(renderer->capture().writePng(makeSprite("broken", 4, 4, {}), file));
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("PNG"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SdlRendererTest, APictureDrawnAtHalfItsSizeOrLessIsAveragedNotPicked) {
    // Stripes one pixel wide: picked nearest they show one colour, averaged the grey between.
    Sprite stripes = solid(64, 64, {0, 0, 0, 255});
    uint8_t* p = stripes->editPixels().data();
    for (int i = 0; i < 64 * 64; i += 2) p[i * 4] = p[i * 4 + 1] = p[i * 4 + 2] = 200;
    DrawList list;
    Vec2 c[4];
    box(c, 100, 100, 32, 32);  // half
    list.quad(stripes, c, Color::white());
    box(c, 300, 100, 16, 16);  // a quarter, tinted
    list.quad(stripes, c, Color{1, 0.5f, 1, 1});
    box(c, 500, 100, 64, 64);  // its own size
    list.quad(stripes, c, Color::white());
    draw(list, Color{0, 0, 1});
    EXPECT_EQ(at(110, 110), (Rgba{100, 100, 100, 255}));
    EXPECT_EQ(at(305, 105), (Rgba{100, 50, 100, 255}));
    EXPECT_EQ(at(510, 110), (Rgba{200, 200, 200, 255})) << "drawn at its size it keeps its own pixels";
    EXPECT_EQ(at(511, 110), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(renderer->stats().mipsMade, 2);
    EXPECT_GT(stripes->rendererBytes, size_t(32 * 32 * 4)) << "the halves count in the picture budget";

    // New pixels are halved again.
    for (int i = 0; i < 64 * 64; ++i) p[i * 4] = 0;
    ++stripes->version;
    draw(list, Color{0, 0, 1});
    EXPECT_EQ(at(110, 110), (Rgba{0, 100, 100, 255}));
    EXPECT_EQ(renderer->stats().mipsMade, 2);
}
