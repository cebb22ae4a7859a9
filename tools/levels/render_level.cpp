// Draws the finished picture of a tidy level: loads the level object "Plimsy/<model id>", puts every
// item on its place, draws the level on its tinted backdrop and writes the level's "Frame" rectangle
// as a PNG. The build runs it for every level object into resources/Level Images/<model id>.png.
//   render_level <model id> <out.png>
#include <filesystem>
#include <iostream>
#include <string>

#include "levels/ModelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"
#include "platform/host/Bootstrap.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// Every item of every group goes where its place marker is, as the last drop leaves it.
void solve(Node& level) {
    Node* items = level.child(0);
    Node* places = level.child(1);
    if (!items || !places) return;
    for (size_t g = 0; g < items->childCount(); ++g) {
        Node* group = items->child(g);
        Node* markers = places->child(g);
        if (!markers) continue;
        for (auto& item : group->children())
            for (auto& marker : markers->children()) {
                if (marker->name() != item->name()) continue;
                item->setLocalScale(Vec3::one());
                item->setPosition(marker->position());
                item->setEulerAngles(marker->eulerAngles());
            }
    }
}

Sprite crop(const Sprite& screen, Rect r) {
    int x0 = std::max(0, int(r.x)), x1 = std::min(screen->width, int(r.x + r.w));
    // Canvas y is up; the screen's rows run top to bottom.
    int y0 = std::max(0, screen->height - int(r.y + r.h)), y1 = std::min(screen->height, screen->height - int(r.y));
    int w = std::max(0, x1 - x0), h = std::max(0, y1 - y0);
    std::vector<uint8_t> out(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::copy_n(&screen->pixels()[(size_t(y0 + y) * screen->width + x0) * 4], size_t(w) * 4, &out[size_t(y) * w * 4]);
    return makeSprite("level picture", w, h, std::move(out));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render_level <model id> <out.png>\n";
        return 2;
    }
    const std::string id = argv[1], out = argv[2];
    auto dataDir = std::filesystem::temp_directory_path() / ("tidy-render-" + id);
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 1;
    auto engine = Bootstrap::build(options);

    Node* canvasNode = engine->scenes().sceneRoot().addChild("Canvas");
    canvasNode->add<Canvas>();
    Node* background = canvasNode->addChild("Background");
    background->stretchToParent();
    auto* backdrop = background->add<Image>();
    backdrop->sprite = Resources::sprite("Levels/backdrop");

    Node* level = Templates::instantiate("Plimsy/" + id, background, false);
    ModelInfo* info = level ? level->get<ModelInfo>() : nullptr;
    Node* frame = level ? level->find("Frame") : nullptr;
    if (!info || !frame) {
        Log::error("render_level: Plimsy/" + id + " is not a level object with a Frame");
        return 1;
    }
    backdrop->color = info->Bg_Color;
    level->setPosition(background->position());
    solve(*level);
    engine->step(1);

    auto* capture = engine->find<ScreenCapture>();
    Sprite screen = capture ? capture->readScreen() : nullptr;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    bool written = screen && capture->writePng(crop(screen, frame->worldBounds()), out);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return written ? 0 : 1;
}
