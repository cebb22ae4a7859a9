// Draws the finished picture of a tidy level: loads the level object "Plimsy/<model id>", puts every
// item on its place, draws the level on its tinted backdrop and writes the level's "Frame" rectangle
// as a PNG; the other mechanics' levels as their last step leaves them (sorted items piled on their
// bins, thrown and pushed-off items gone, containers and rows filled, buttons clean, stains wiped,
// pieces turned). The build runs it for every level object into resources/Level Images/<model id>.pix.
//   render_level <model id> <out.pix>
#include <filesystem>
#include <iostream>
#include <string>

#include <algorithm>
#include <map>
#include <set>

#include "levels/ButtonCleaning.h"
#include "levels/ButtonScript.h"
#include "levels/ClickRotate.h"
#include "levels/ContainerDrop.h"
#include "levels/DragManager.h"
#include "levels/DragSorting.h"
#include "levels/DropSorting.h"
#include "levels/FootPrintCleaning/CleaningStains.h"
#include "levels/GarbageDrag.h"
#include "levels/ItemDrag.h"
#include "levels/ModelInfo.h"
#include "levels/SameItemSort/ItemDrag.h"
#include "levels/SameItemSort/ItemDrop.h"
#include "levels/SequenceNumber.h"
#include "levels/Testingtrigger.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"
#include "platform/host/Bootstrap.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/BakedPicture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// Every item of every group goes where its place marker is, as the last drop leaves it.
void placeItems(Node& level) {
    Node* items = level.child(0);
    Node* places = level.child(1);
    if (!items || !places) return;
    for (size_t g = 0; g < items->childCount(); ++g) {
        Node* group = items->child(g);
        Node* markers = places->child(g);
        if (!markers) continue;
        for (auto& item : group->children())
            for (auto& marker : markers->children()) {
                if (marker->name() != item->name() || !item->get<DragManager>()) continue;
                item->setLocalScale(Vec3::one());
                item->setPosition(marker->position());
                item->setEulerAngles(marker->eulerAngles());
            }
    }
}

template <class T>
std::vector<Node*> nodesWith(Node& level) {
    std::vector<T*> found;
    level.getAllInChildren<T>(found, true);
    std::vector<Node*> out;
    for (T* c : found) out.push_back(&c->node());
    return out;
}

// Several items in one spot: a small fan, so the pile shows what is in it.
Vec3 fanned(Vec3 at, int k, float step) {
    static const float dx[] = {0, -1, 1, -0.5f, 0.5f, 0};
    static const float dy[] = {0, 0.3f, 0.3f, -0.6f, -0.6f, 0.8f};
    return at + Vec3{dx[k % 6] * step, dy[k % 6] * step, 0};
}

// The other mechanics, each as its last step leaves it.
void solveMechanics(Node& level) {
    std::map<std::string, int> piled;
    for (Node* item : nodesWith<DragSorting>(level)) {
        for (Node* bin : nodesWith<DropSorting>(level))
            if (bin->name() == item->name()) {
                item->setLocalScale(Vec3::one());
                item->setPosition(fanned(bin->position(), piled[bin->name()]++, 45));
                item->setEulerAngles(bin->eulerAngles());
            }
    }
    for (Node* item : nodesWith<GarbageDrag>(level)) item->setLocalScale(Vec3{0, 0, 0});
    for (Node* item : nodesWith<Testingtrigger>(level)) item->setActive(false);
    for (Node* stain : nodesWith<FootPrintCleaning::CleaningStains>(level)) stain->setActive(false);
    if (auto* cleaning = level.getInChildren<ButtonCleaning>(true); cleaning && !cleaning->changingSprites.empty())
        for (Node* b : nodesWith<ButtonScript>(level))
            if (auto* image = b->get<Image>()) image->sprite = cleaning->changingSprites.back();
    for (Node* piece : nodesWith<ClickRotate>(level))
        if (auto k = SequenceNumber(piece->name()); k && *k >= 0 && *k < int(ClickRotate::kTargets.size()))
            piece->setLocalEulerAngles(Vec3{0, 0, float(ClickRotate::kTargets[size_t(*k)])});

    // Containers: the named ones take their own kind, the "Empty" ones the kinds left, in order.
    std::vector<Node*> loose = nodesWith<ItemDrag>(level);
    std::vector<Node*> containers = nodesWith<ContainerDrop>(level);
    std::sort(containers.begin(), containers.end(), [](Node* a, Node* b) { return (a->name() == "Empty") < (b->name() == "Empty"); });
    for (Node* box : containers) {
        int want = box->get<ContainerDrop>()->ChildCount;
        std::string kind = box->name();
        int k = 0;
        for (Node*& item : loose) {
            if (!item || k == want) continue;
            if (kind == "Empty") kind = item->name();
            if (item->name() != kind) continue;
            item->setPosition(fanned(box->position(), k++, 55));
            item = nullptr;
        }
    }
    // Rows: each row takes a full set of one kind into its slots.
    std::vector<Node*> rowItems = nodesWith<SameItemSort::ItemDrag>(level);
    std::set<Node*> rows;
    for (Node* slot : nodesWith<SameItemSort::ItemDrop>(level)) rows.insert(slot->parent());
    for (Node* row : rows) {
        std::string kind;
        size_t s = 0;
        for (Node*& item : rowItems) {
            if (!item || s >= row->childCount()) continue;
            if (kind.empty()) kind = item->name();
            if (item->name() != kind || !row->child(s)->get<SameItemSort::ItemDrop>()) continue;
            item->setPosition(row->child(s++)->position());
            item = nullptr;
        }
    }
}

void solve(Node& level) {
    // Everything the pop-in would grow stands at full size.
    if (Node* items = level.child(0))
        for (auto& group : items->children())
            for (auto& n : group->children()) n->setLocalScale(Vec3::one());
    placeItems(level);
    solveMechanics(level);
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
        std::cerr << "usage: render_level <model id> <out.pix>\n";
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
    Sprite picture = screen ? crop(screen, frame->worldBounds()) : nullptr;
    bool written = picture && BakedPicture::write(out, picture->width, picture->height, picture->pixels().data());
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return written ? 0 : 1;
}
