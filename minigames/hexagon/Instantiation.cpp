/*
 * Deals shapes into the tray and keeps them lined up. The first draws, the replacement for a
 * placed shape and a whole new deal all end in make(), which copies a template, tints it and lets
 * it grow into the last slot. No slot is stored: it is the shape's index in trayShapes(), so a
 * shape on its way out gives up its slot at once and lateUpdate() slides the others along.
 */
#include "minigames/hexagon/Instantiation.h"

#include <algorithm>

#include "app/SaveKeys.h"
#include "minigames/hexagon/FitSearch.h"
#include "minigames/hexagon/ShapesDrag.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

constexpr Vec3 kTrayScale{0.5f, 0.5f, 0.5f};
// Until the tutorial is done only the first four (simplest) shapes are offered.
constexpr int kTutorialShapes = 4;
constexpr int kShapesOnOffer = 3;

}  // namespace

void Instantiation::start() {
    for (int i = 0; i < kShapesOnOffer; ++i) ShapesInstantiation();
}

int Instantiation::templatesOnOffer() const {
    const bool tutorialDone = Prefs::getInt(SaveKeys::HexaTutorial, 0) != 0;
    // Capped by the templates present because callers use the result as an exclusive limit for
    // indexing: with 3 templates it is 3, never 6.
    return std::min<int>(tutorialDone ? 6 : kTutorialShapes, int(shapes.size()));
}

void Instantiation::ShapesInstantiation() {
    if (!spawner || shapes.empty()) {
        Log::error("Instantiation: no tray or no shape templates; nothing to offer");
        return;
    }
    make(Random::range(0, templatesOnOffer()));
}

bool Instantiation::dealFitting(const std::vector<Weak<Node>>& cells) {
    if (!spawner) return false;
    std::vector<int> fitting;
    // The second round runs only when the first found nothing, so no template is listed twice.
    for (int count : {templatesOnOffer(), int(shapes.size())}) {
        for (int i = 0; i < count; ++i)
            if (Node* original = shapes[size_t(i)].get(); original && FitSearch::fitsSomewhere(*original, cells))
                fitting.push_back(i);
        if (!fitting.empty()) break;
    }
    if (fitting.empty()) return false;
    // Old shapes go first: trayShapes() skips those pending destruction, so the new ones count
    // from slot 0.
    for (Node* shape : trayShapes()) destroy(shape);
    // Draws may repeat: if one template fits, the tray gets three of it.
    for (int i = 0; i < kShapesOnOffer; ++i) make(fitting[size_t(Random::range(0, int(fitting.size())))]);
    return true;
}

void Instantiation::make(int index) {
    Node* tray = spawner.get();
    Node* original = shapes[size_t(index)].get();
    if (!original) {
        Log::error("Instantiation: shape template " + std::to_string(index) + " is missing");
        return;
    }
    Node* shape = Templates::instantiate(*original, tray, false);
    if (!shape) return;
    lastIndex = index;
    // Each copy has a name of its own, so the driver and the log can tell two of a kind apart.
    shape->setName(original->name() + "_" + std::to_string(++made_));
    // Must precede trayShapes() below, which lists active nodes only; otherwise the copy would not
    // count itself.
    shape->setActive(true);
    if (auto* drag = shape->get<ShapesDrag>()) drag->instantiation.reset(this);

    if (!colors.empty()) {
        // One draw serves the whole shape, and k also picks the pattern; with no pattern at k the
        // pieces keep their own sprite.
        const size_t k = size_t(Random::range(0, int(colors.size())));
        for (auto& piece : shape->children()) {
            if (auto* image = piece->get<Image>()) {
                image->color = colors[k];
                if (k < patterns.size() && patterns[k]) image->sprite = patterns[k];
            }
            piece->setTag("colored");
        }
    }

    // It comes in at the end of the tray, growing into its slot.
    auto slots = trayShapes();
    // The copy is already in the tray: with two others there, size is 3 and it takes slot 2.
    shape->setLocalPosition(slotPosition(int(slots.size()) - 1));
    shape->setLocalScale(Vec3::zero());
    Tween::scale(shape, kTrayScale, 0.35f).ease(Ease::OutBack);
}

std::vector<Node*> Instantiation::trayShapes() const {
    std::vector<Node*> out;
    if (Node* tray = spawner.get())
        for (auto& child : tray->children())
            if (!child->destroyPending() && child->activeSelf()) out.push_back(child.get());
    return out;
}

// Slots are centred on the tray's origin: at a spacing of 320, slots 0, 1 and 2 lie at x = -320, 0
// and 320.
Vec3 Instantiation::slotPosition(int slot) const {
    return Vec3{(float(slot) - float(kShapesOnOffer - 1) / 2) * slotSpacing, 0, 0};
}

void Instantiation::settle(Node& shape) const {
    auto slots = trayShapes();
    auto it = std::find(slots.begin(), slots.end(), &shape);
    if (it == slots.end()) return;
    shape.setLocalPosition(slotPosition(int(it - slots.begin())));
    shape.setLocalScale(kTrayScale);
}

void Instantiation::lateUpdate() {
    // Shapes at rest slide to their slot when one before them has left.
    auto slots = trayShapes();
    for (size_t i = 0; i < slots.size(); ++i) {
        Node* shape = slots[i];
        auto* drag = shape->get<ShapesDrag>();
        // A held shape follows the pointer; a tweening one is left to finish, or a new slide would
        // start every frame.
        if ((drag && drag->isDragging) || Tween::isTweening(shape)) continue;
        Vec3 target = slotPosition(int(i));
        if (Vec3::distance(shape->localPosition(), target) > 0.5f) Tween::moveLocal(shape, target, 0.25f).ease(Ease::OutCubic);
    }
}

void Instantiation::describe(TypeBuilder<Instantiation>& t) {
    t.field("shapes", &Instantiation::shapes);
    t.field("spawner", &Instantiation::spawner);
    t.field("colors", &Instantiation::colors);
    t.field("patterns", &Instantiation::patterns);
    t.field("slotSpacing", &Instantiation::slotSpacing);
    t.op("ShapesInstantiation", &Instantiation::ShapesInstantiation);
}

ENGINE_REGISTER_COMPONENT(Instantiation)
