/*
 * Places one jigsaw piece made of several cells and notices when the picture is whole. During a
 * drag preview() lights the cells under the piece; on a drop compare() claims them or sends the
 * piece back. Both ask landing(), so they agree on what fits. Claimed cells are tagged "Full" and
 * kept in collideObjects until releaseCells() frees them. Each successful drop then has
 * moveNextLevel() check all pieces, and the last one wins the level and starts the closing
 * animation.
 */
#include "minigames/jigsaw/Compare.h"

#include <algorithm>

#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "minigames/jigsaw/ColliderCollision.h"
#include "minigames/jigsaw/DiagramCreation.h"
#include "minigames/jigsaw/Drag.h"
#include "platform/audio/AudioClipField.h"
#include "platform/core/Engine.h"
#include "platform/data/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/EventTrigger.h"

using namespace engine;

namespace {

const Vec3 kTraySize{0.5f, 0.5f, 1};
// A lit cell, and the held piece over it, faint enough for the glow to show.
const Color kLit{0.55f, 1.0f, 0.6f, 1};
constexpr float kHeldOverPlace = 0.65f;

}  // namespace

// Also zeroes center, which compare() uses as a running sum.
void Compare::releaseCells() {
    for (auto& cell : collideObjects)
        if (cell) cell->setTag("Empty");
    collideObjects.clear();
    center = {0, 0, 0};
}

void Compare::sendBack(Vec3 traySize) {
    releaseCells();
    Replace = false;
    node().setLocalPosition({0, 0, 0});
    node().setLocalScale(traySize);
}

// All or nothing: one cell off its home refuses the whole piece. On false the list may still hold
// cells matched before the failure, so callers must not use it.
bool Compare::landing(std::vector<Weak<Node>>& cells) {
    cells.clear();
    children.clear();
    node().getAllInChildren(children, true);
    // Only a live game places pieces; a drop while a panel is up just goes back to the tray.
    if (!TransitionEffect::IsGameStart || children.empty()) return false;
    for (ColliderCollision* cell : children) {
        cell->CheckNow();
        Node* under = cell->otherObj.get();
        // Each part of the picture lands on its own cell (a free one: not a hurdle or held).
        if (!cell->isReplaceable || !under || under != cell->home.get()) return false;
        cells.emplace_back(under);
    }
    return true;
}

void Compare::preview() {
    std::vector<Weak<Node>> cells;
    if (!landing(cells)) cells.clear();
    // Comes before the new cells are lit: old and new spots can share cells, which would otherwise
    // be turned white again.
    clearPreview();
    for (auto& cell : cells)
        if (auto* image = cell->get<Image>()) image->color = kLit;
    lit_ = std::move(cells);
    if (lit_.empty()) {
        if (auto* group = get<CanvasGroup>()) group->alpha = 1;
        return;
    }
    auto* group = get<CanvasGroup>();
    // The group is added the first time it is needed; elsewhere a piece without one is simply left
    // opaque.
    if (!group) group = node().add<CanvasGroup>();
    group->alpha = kHeldOverPlace;
}

void Compare::clearPreview() {
    // White is taken as the normal tint of a board cell; any other tint would be lost after a
    // preview.
    for (auto& cell : lit_)
        if (auto* image = cell ? cell->get<Image>() : nullptr) image->color = Color::white();
    lit_.clear();
    if (auto* group = get<CanvasGroup>()) group->alpha = 1;
}

std::vector<Node*> Compare::previewed() const {
    std::vector<Node*> out;
    for (auto& cell : lit_)
        if (cell) out.push_back(cell.get());
    return out;
}

void Compare::compare() {
    clearPreview();
    // The piece gives up its own cells before the test, or their "Full" tags would refuse a drop
    // on the same place.
    releaseCells();
    std::vector<Weak<Node>> found;
    const bool fits = landing(found);
    Drag::isdragging = false;
    if (!fits) {
        sendBack(kTraySize);
        SoundsManager::effect(refuseClip, 0.8f);
        return;
    }

    Replace = true;
    collideObjects = std::move(found);
    for (auto& cell : collideObjects) {
        // Sums the cell positions for the average below: cells at x = 100 and 200 put the piece at
        // 150. landing() refuses a piece without cells, so the count is not zero.
        center = center + cell->position();
        cell->setTag("Full");
        if (PlaceParticle) {
            Node* burst = Templates::instantiate(*PlaceParticle, PlaceParticle->parent(), false);
            if (burst) {
                burst->setPosition(cell->position());
                burst->setActive(true);
                // The burst is a copy, removed after a second; the template stays for the next
                // cell.
                engine::destroy(burst, 1);
            }
        }
    }
    Tween::shakeRotation(&node(), {0, 0, 5}, 0.6f);
    node().setPosition(center / float(collideObjects.size()));
    SoundsManager::effect(placeClip);
    invoke("moveNextLevel", 0.01f, [this] { moveNextLevel(); });
}

void Compare::moveNextLevel() {
    const auto& pieces = DiagramCreation::colorBackgroundObject;
    if (pieces.empty()) return;
    for (auto& holder : pieces) {
        Compare* piece = holder ? holder->get<Compare>() : nullptr;
        // A missing holder counts as not placed. Replace is set only when every cell lies on its
        // home, so all pieces having it means the picture is right.
        if (!piece || !piece->Replace) return;
    }
    // The puzzle is done: no more input, and the level is won now, before the pop-in.
    if (DiagramCreation* game = DiagramCreation::instance) {
        if (game->colorBase) {
            std::vector<EventTrigger*> triggers;
            game->colorBase->getAllInChildren(triggers, true);
            // Only the triggers are destroyed; the pieces stay visible but no longer react.
            for (EventTrigger* trigger : triggers) engine::destroy(trigger);
        }
        game->LevelWon();
    }
    startRoutine(ImageComplete());
    TransitionEffect::IsGameStart = false;
    // Leaves time for the pop-in: with 20 hidden cells the last starts after about 1.9 seconds and
    // is full size at about 2.9.
    invoke("WaitForCompleteImage", 3, [this] { WaitForCompleteImage(); });
}

Routine Compare::ImageComplete() {
    Node* board = BlocksParent.get();
    if (!board) co_return;
    if (DiagramCreation* game = DiagramCreation::instance) game->showWholeBoard(0.6f);
    // Hidden cells are gathered first, as weak references, because the loop below spans many
    // frames and a cell may be gone by its turn.
    std::vector<Weak<Node>> hidden;
    for (auto& cell : board->children())
        if (!cell->activeSelf()) hidden.emplace_back(cell.get());
    for (auto& weak : hidden) {
        Node* cell = weak.get();
        if (!cell) continue;
        cell->setActive(true);
        Tween::scale(cell, {1, 1, 1}, 1);
        co_await wait(0.1f);
    }
}

void Compare::WaitForCompleteImage() {
    // The instance is looked up again since the game may have gone during the delay.
    if (DiagramCreation::instance) DiagramCreation::instance->ImageComplete();
}

void Compare::describe(TypeBuilder<Compare>& t) {
    t.field("BlocksParent", &Compare::BlocksParent);
    t.field("PlaceParticle", &Compare::PlaceParticle);
    t.field("placeClip", &Compare::placeClip);
    t.field("refuseClip", &Compare::refuseClip);
    t.op("compare", &Compare::compare);
}

ENGINE_REGISTER_COMPONENT(Compare)
