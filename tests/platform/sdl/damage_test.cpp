/*
 * Draws the same scene through two headless renderers, one redrawing only what changed and one
 * told to redraw everything, and requires identical pixels. A Scene turns its items into a
 * DrawList, and the fixture's frame() draws that list on both and counts the differing pixels. The
 * tracked renderer keeps its state from frame to frame, so the order of frames within a test
 * matters. The tests go through single kinds of change, a seeded run of random ones, and a lost
 * device, and also read the renderer's stats to see that little was redrawn.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "platform/core/Engine.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// The same seed gives the same pixels. An alpha of 255 makes the whole picture opaque; another
// value is used only for its see-through part.
Sprite picture(int w, int h, uint8_t alpha, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = uint8_t(random()), px[i + 1] = uint8_t(random()), px[i + 2] = uint8_t(random());
        // Opaque, clear and see-through runs, and clear rows, so every blit path shows.
        const int x = int(i / 4) % w, y = int(i / 4) / w;
        // For the 40 x 30 picture with alpha 120, columns 0 to 9 are clear, 10 to 19 opaque and 20
        // to 39 at 120, while rows 0 to 2, 10 to 12 and 20 to 22 are clear right across.
        px[i + 3] = alpha == 255 ? 255 : x < w / 4 || y % 10 < 3 ? 0 : x < w / 2 ? 255 : alpha;
    }
    return makeSprite("picture", w, h, std::move(px));
}

void box(Vec2 out[4], float x, float y, float w, float h) {
    out[0] = {x, y}, out[1] = {x, y + h}, out[2] = {x + w, y + h}, out[3] = {x + w, y};
}

// One thing on screen; a scene is a list of them, drawn in order.
struct Item {
    // Masked stays last: the seeded run picks a kind from the first five numbers, so it adds no
    // masks, whose changes redraw the whole output.
    enum Kind { Fill, Picture, Turned, Text, Clipped, Masked } kind = Picture;
    float x = 0, y = 0, w = 100, h = 100, angle = 0;
    Color tint = Color::white();
    int sprite = 0;
    std::string text;
};

// The items name sprites by index, so editing one sprite's pixels changes every item that shows
// it.
struct Scene {
    std::vector<Sprite> sprites{picture(16, 16, 255, 1), picture(40, 30, 120, 2), picture(7, 9, 200, 3)};
    std::vector<Item> items;
    Color background{0.3f, 0.5f, 0.7f};

    void add(const Item& it, DrawList& list) const {
        Vec2 c[4];
        box(c, it.x, it.y, it.w, it.h);
        switch (it.kind) {
        case Item::Fill:
            list.quad(nullptr, c, it.tint);
            break;
        case Item::Picture:
            list.quad(sprites[size_t(it.sprite)], c, it.tint);
            break;
        case Item::Turned: {
            const float cs = std::cos(it.angle), sn = std::sin(it.angle);
            // Turns each corner about (x, y), the first corner, which therefore stays put. Both
            // new coordinates are worked out from the old p before it is assigned.
            for (Vec2& p : c)
                p = {it.x + (p.x - it.x) * cs - (p.y - it.y) * sn, it.y + (p.x - it.x) * sn + (p.y - it.y) * cs};
            list.quad(sprites[size_t(it.sprite)], c, it.tint);
            break;
        }
        case Item::Text: {
            TextStyle style;
            style.fontSize = 40;
            style.color = it.tint;
            style.wrap = false;  // a long line runs out of its box
            list.text(it.text, style, c);
            break;
        }
        case Item::Clipped:
            // The clip covers only the left half of the box, so the picture's right half must be
            // cut away.
            list.pushClip({it.x, it.y, it.w / 2, it.h});
            list.quad(sprites[size_t(it.sprite)], c, it.tint);
            list.pop();
            break;
        case Item::Masked:
            list.pushMask(sprites[1], c);
            // The picture reaches 20 beyond the mask on each side, so a mask that failed to cut it
            // would show in the pixels.
            box(c, it.x - 20, it.y - 20, it.w + 40, it.h + 40);
            list.quad(sprites[size_t(it.sprite)], c, it.tint);
            list.pop();
            break;
        }
    }
    DrawList list() const {
        DrawList l;
        for (const Item& it : items) add(it, l);
        return l;
    }
};

// The first item is an opaque backdrop. The tests reach the others by position (1 a picture, 3 the
// turned one, 4 the text, 5 the clipped one, last the masked one), so a change of order here
// changes what they test.
Scene home() {
    Scene s;
    s.items = {{Item::Fill, 0, 0, 1080, 1920, 0, {0.9f, 0.85f, 0.7f}},
               {Item::Picture, 40, 1500, 300, 200, 0, Color::white(), 1},
               {Item::Picture, 600, 1600, 160, 160, 0, {1, 1, 1, 0.6f}, 2},
               {Item::Turned, 500, 900, 200, 120, 0.4f, {1, 0.8f, 0.6f}, 0},
               {Item::Text, 100, 300, 500, 120, 0, Color::black(), 0, "Tidy Up"},
               {Item::Clipped, 700, 200, 300, 300, 0, Color::white(), 1},
               {Item::Fill, 200, 600, 300, 100, 0, {0.2f, 0.6f, 0.3f, 0.5f}},
               {Item::Masked, 100, 1000, 200, 200, 0, Color::white(), 0}};
    return s;
}

struct DamageTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<SdlRenderer> tracked = SdlRenderer::createHeadless();
    std::unique_ptr<SdlRenderer> whole = SdlRenderer::createHeadless();

    // Draws the scene damage-tracked and whole; how many pixels differ.
    int frame(const Scene& scene) {
        const DrawList list = scene.list();
        tracked->draw(list, scene.background);
        const Sprite got = tracked->readPixels();
        tracked->present();
        // Asked for before every draw, so the reference picture does not depend on damage tracking
        // from earlier frames.
        whole->redrawWhole();
        whole->draw(list, scene.background);
        const Sprite want = whole->readPixels();
        whole->present();
        // A pixel counts once however many of its four channels differ; 0 means the two pictures
        // match exactly.
        int differing = 0;
        for (size_t i = 0; i < want->pixels().size(); i += 4)
            differing += std::memcmp(&got->pixels()[i], &want->pixels()[i], 4) != 0;
        return differing;
    }
};

}  // namespace

TEST_F(DamageTest, EachKindOfChangeRedrawsWhereItWasAndIsExactly) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool whole;  // the whole output redrawn
    };
    // The changes pile up on one scene, so the order counts: the item put in at 3 is taken out by
    // the next case, which brings the clipped picture back to 5 for the case after that.
    const std::vector<Case> cases{
        {"nothing", [](Scene&) {}, false},
        {"a picture moves a fraction of a pixel", [](Scene& s) { s.items[1].x += 0.3f; }, false},
        {"a picture fades", [](Scene& s) { s.items[2].tint.a = 0.3f; }, false},
        {"a turned picture turns", [](Scene& s) { s.items[3].angle += 0.05f; }, false},
        {"a picture's pixels change in place",
         [](Scene& s) {
             // No item changes here, only the sprite's pixels and its version, so the redraw
             // cannot come from a moved or recoloured box.
             s.sprites[2]->editPixels()[10] ^= 0xFF;
             ++s.sprites[2]->version;
         },
         false},
        {"a text changes and runs past its box", [](Scene& s) { s.items[4].text = "Tidy Up and a much longer line"; },
         false},
        {"a picture is put in the middle",
         [](Scene& s) {
             s.items.insert(s.items.begin() + 3, Item{Item::Picture, 300, 400, 80, 80, 0, Color::white(), 2});
         },
         false},
        {"it is taken out again", [](Scene& s) { s.items.erase(s.items.begin() + 3); }, false},
        {"a clipped picture moves", [](Scene& s) { s.items[5].y -= 7; }, false},
        {"a clip scope is put in",
         [](Scene& s) {
             // This item stays in and shifts those after it, so the next case finds the masked
             // picture with back() and not by number.
             s.items.insert(s.items.begin() + 2, Item{Item::Clipped, 50, 50, 100, 100, 0, Color::white(), 0});
         },
         false},
        {"a masked picture moves", [](Scene& s) { s.items.back().x += 5; }, true},
        {"the background colour changes",
         [](Scene& s) {
             s.background = {0.1f, 0.1f, 0.1f};
         },
         true},
        {"everything moves",
         [](Scene& s) {
             for (Item& it : s.items) it.y += 3;
         },
         true},
    };
    Scene scene = home();
    ASSERT_EQ(frame(scene), 0);
    EXPECT_TRUE(tracked->stats().whole) << "the first frame";
    for (const Case& c : cases) {
        c.change(scene);
        EXPECT_EQ(frame(scene), 0) << c.name;
        EXPECT_EQ(tracked->stats().whole, c.whole) << c.name;
        // A partial frame must draw at least one area, except where nothing changed, which must
        // draw none.
        if (!c.whole) EXPECT_EQ(tracked->stats().areasDrawn == 0, std::string(c.name) == "nothing") << c.name;
    }
}

TEST_F(DamageTest, ASeededRunOfSmallChangesDrawsEveryFrameAsAWholeRedrawWould) {
    // The fixed seed repeats the same engine numbers on each run, so a failing frame comes up
    // again. The real numbers made from them may differ between standard libraries.
    std::mt19937 random(20270103);
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    Scene scene = home();
    ASSERT_EQ(frame(scene), 0);
    int partial = 0;
    for (int f = 0; f < 80; ++f) {
        std::string what;
        for (int n = 1 + pick(3); n > 0; --n) {
            // Gives 1 up to the last index. It is worked out anew for each change, as the one
            // before may have added or removed an item.
            const size_t at = 1 + size_t(pick(int(scene.items.size()) - 1));  // the backdrop stays
            Item& it = scene.items[at];
            switch (pick(7)) {
            case 0:
                it.x += real(-30, 30), it.y += real(-30, 30), what += " move";
                break;
            case 1:
                it.tint = {real(0, 1), real(0, 1), real(0, 1), real(0, 1)}, what += " tint";
                break;
            case 2:
                // Keeps the width at 1 or more, since repeated shrinking could otherwise take it
                // to zero or below.
                it.w = std::max(1.0f, it.w + real(-20, 20)), what += " size";
                break;
            case 3:
                it.angle += real(-0.2f, 0.2f), what += " turn";
                break;
            case 4: {
                Sprite& s = scene.sprites[size_t(pick(3))];
                // Picks a pixel and raises its green by 40, wrapping past 255. Sprite 1 is also
                // the mask's shape, so this may change what the mask lets through.
                s->editPixels()[size_t(pick(s->width * s->height)) * 4 + 1] += 40;
                ++s->version;
                what += " pixels";
                break;
            }
            case 5:
                if (scene.items.size() < 14) {
                    Item fresh{Item::Kind(pick(5)), real(0, 1000), real(0, 1800),
                               real(10, 300),       real(10, 200), real(0, 3)};
                    fresh.sprite = pick(3), fresh.text = "Level " + std::to_string(f);
                    // Inserting may move the items in memory, so the reference it must not be used
                    // after this. The next round takes a new one.
                    scene.items.insert(scene.items.begin() + long(at), fresh);
                    what += " put in";
                }
                break;
            default:
                // Taking out only from more than three items leaves at least three, so pick()
                // above is never asked for a number out of none.
                if (scene.items.size() > 3) scene.items.erase(scene.items.begin() + long(at)), what += " taken out";
                break;
            }
        }
        // Stops at the first wrong frame, since later ones build on it, and lists the changes that
        // led there.
        ASSERT_EQ(frame(scene), 0) << "frame " << f << ":" << what;
        partial += !tracked->stats().whole;
    }
    // Without this a renderer that redrew everything each time would pass, as its pixels would
    // match too. More than half of the 80 frames must be partial.
    EXPECT_GT(partial, 40) << "most small changes redraw only where they are";
}

TEST_F(DamageTest, ALostDeviceDropsEveryTextureAndDrawsTheWholeFrameAgain) {
    // SDL's event queue has to be running before events can be pushed; the call at the end of the
    // test matches this one.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Scene scene = home();  // its mask draws its picture and text through SDL textures
    ASSERT_EQ(frame(scene), 0);
    const Sprite before = tracked->readPixels();
    for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event ev{};
        ev.type = type;
        SDL_PushEvent(&ev);
        // The scene is the same as in the last frame, so the whole redraw can only come from the
        // event.
        tracked->draw(scene.list(), scene.background);
        // Both rounds expect 1, so the figure belongs to a single draw and is not a running total.
        EXPECT_EQ(tracked->stats().devicesLost, 1) << type;
        EXPECT_TRUE(tracked->stats().whole) << type;
        EXPECT_EQ(tracked->stats().texturesUploaded, 1) << "the masked picture made again";
        EXPECT_TRUE(tracked->readPixels()->pixels() == before->pixels()) << type;
        tracked->present();
        tracked->draw(scene.list(), scene.background);
        EXPECT_EQ(tracked->stats().areasDrawn, 0) << "then back to drawing what changes";
    }
    // Empties the queue so that no leftover event reaches a later test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
