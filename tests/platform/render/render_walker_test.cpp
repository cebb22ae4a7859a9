/*
 * Collects a scene into a DrawList and checks what is drawn, in which order and through which
 * transform. Mark components write their node names as text commands, so the draw order reads as a
 * list of strings from drawn. Nodes under a Canvas are drawn in canvas pixels after the world,
 * while the rest go through the main camera. The sprite test looks at the vertices of its command
 * instead.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWalker.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Draws its name as a text command, and "/name" after its children.
struct Mark : Component, Renderable {
    ENGINE_COMPONENT(Mark)
public:
    int order = 0;
    // The transform from the latest draw; it means something only after a collect has drawn this
    // component.
    Affine seen;
    void draw(DrawList& list, const Affine& toScreen) override {
        seen = toScreen;
        Vec2 c[4];
        list.text(node().name(), {}, c, {1, 1});
    }
    void drawAfterChildren(DrawList& list) override {
        Vec2 c[4];
        // The slash marks where a node's subtree ends, so nesting can be read from a flat list:
        // "Panel", "A", "/A", "/Panel".
        list.text("/" + node().name(), {}, c, {1, 1});
    }
    int sortingOrder() const override { return order; }
};

struct Canvas : Component, CanvasRoot {
    ENGINE_COMPONENT(Canvas)
public:
    int order = 0;
    int sortOrder() const override { return order; }
};

struct RenderWalkerTest : ::testing::Test {
    Engine engine;
    // Refers into engine, which therefore has to be declared first.
    Node& scene = engine.scenes().sceneRoot();
    Camera* camera = nullptr;
    void SetUp() override {
        Node* cam = scene.addChild("Main Camera");
        cam->setTag("MainCamera");
        camera = cam->add<Camera>();
    }
    Mark* mark(Node* parent, const char* name, int order = 0) {
        auto* m = parent->addChild(name)->add<Mark>();
        m->order = order;
        return m;
    }
    std::vector<std::string> drawn() {
        // A new list for each call, so commands from earlier calls do not pile up.
        DrawList list;
        RenderWalker::collect(engine.scenes(), list);
        std::vector<std::string> names;
        for (auto& c : list.commands()) names.push_back(c.text);
        return names;
    }
};

}  // namespace

TEST_F(RenderWalkerTest, WorldBySortingOrderThenCanvasesBySortOrderInHierarchy) {
    Node* top = scene.addChild("TopCanvas");
    // First in the hierarchy but drawn last, because 5 is above the other canvas's 0.
    top->add<Canvas>()->order = 5;
    mark(top, "T");
    Node* ui = scene.addChild("Canvas");
    ui->add<Canvas>();
    Node* panel = &mark(ui, "Panel")->node();
    mark(panel, "A");
    mark(panel, "B");
    // The world marks are added last and out of order, yet come out first, sorted as -1, 0, 2.
    mark(&scene, "Back", -1);
    mark(&scene, "Front", 2);
    mark(&scene, "Mid");

    EXPECT_EQ(drawn(), (std::vector<std::string>{"Back", "/Back", "Mid", "/Mid", "Front", "/Front", "Panel", "A", "/A",
                                                 "B", "/B", "/Panel", "T", "/T"}));
}

TEST_F(RenderWalkerTest, SkipsInactiveNodesAndDisabledComponents) {
    Node* ui = scene.addChild("Canvas");
    ui->add<Canvas>();
    Mark* hidden = mark(ui, "Hidden");
    mark(&hidden->node(), "Child");
    // An inactive node takes its whole subtree with it, so Child is not drawn although it is
    // active itself.
    hidden->node().setActive(false);
    mark(ui, "Off")->setEnabled(false);
    mark(ui, "On");
    mark(&scene, "WorldOff")->node().setActive(false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"On", "/On"}));
}

TEST_F(RenderWalkerTest, WorldGoesThroughTheMainCameraAndCanvasesDrawInCanvasPixels) {
    Mark* world = mark(&scene, "World");
    Node* ui = scene.addChild("Canvas");
    ui->add<Canvas>();
    Mark* label = mark(ui, "Label");
    // The result is not needed; the call makes both marks record their transform in seen.
    drawn();
    Affine expected = camera->worldToScreen();
    EXPECT_EQ(world->seen.a, expected.a);
    EXPECT_EQ(world->seen.tx, expected.tx);
    // Scale 1 and shift 0: canvas content is not touched by the camera.
    EXPECT_EQ(label->seen.a, 1);
    EXPECT_EQ(label->seen.tx, 0);

    camera->node().setActive(false);  // without a camera the world is not seen
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Label", "/Label"}));
}

TEST_F(RenderWalkerTest, SpriteRendererDrawsInWorldUnitsAboutItsPivotAndMirrors) {
    Sprite pic = makeSprite("pic", 200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));  // 2 x 1 units
    // With the pivot at the bottom left, the node's position is that corner of the picture.
    pic->pivot = {0, 0};
    auto* sr = scene.addChild("Pic")->add<SpriteRenderer>();
    sr->sprite = pic;
    // Mirroring swaps the texture coordinates and leaves the rectangle where it is: it still spans
    // x from 1 to 3 rather than turning over to the left of its pivot.
    sr->flipX = true;
    sr->node().setPosition({1, 0, 0});
    DrawList list;
    RenderWalker::collect(engine.scenes(), list);
    ASSERT_EQ(list.size(), 1u);
    auto& v = list.commands()[0].vertices;
    float ppu = camera->pixelsPerUnit();
    // (540, 960) is the middle of the 1080 x 1920 screen, where the world origin falls, and one
    // world unit covers ppu pixels.
    EXPECT_NEAR(v[0].position.x, 540 + ppu, 1e-3);  // bottom left at world (1, 0)
    EXPECT_NEAR(v[0].position.y, 960, 1e-3);
    EXPECT_NEAR(v[2].position.x, 540 + 3 * ppu, 1e-3);  // top right at world (3, 1)
    EXPECT_NEAR(v[2].position.y, 960 + ppu, 1e-3);
    EXPECT_EQ(v[0].uv.x, 1);  // mirrored: the left edge takes the right of the picture
    EXPECT_EQ(v[2].uv.x, 0);

    sr->sprite = nullptr;
    // Emptied first, so that the size below speaks for the second collect alone: a renderer
    // without a sprite adds no command.
    list.clear();
    RenderWalker::collect(engine.scenes(), list);
    EXPECT_EQ(list.size(), 0u);
}
