#include "minigames/goodssort/DragObject.h"

#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "minigames/goodssort/DropObject.h"
#include "minigames/goodssort/GoodsSort.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

// A refused item flies home a little slower than a dropped one settles, so the player sees it go.
constexpr float kReturnSeconds = 0.3f;

}  // namespace

void DragObject::awake() {
    image.reset(get<Image>());
    ParentAfterDrag.reset(node().parent());
}

DropObject* DragObject::shelf() const {
    Node* home = ParentAfterDrag.get();
    return home ? home->get<DropObject>() : nullptr;
}

void DragObject::onPointerDown(PointerEventData&) {
    if (!TransitionEffect::IsGameStart) return;
    pressed = true;
    SoundsManager::play(Sound::Pick);
    Tween::scale(&node(), Vec3{1.3f, 1.3f, 0}, 1);
    if (image) image->color = Color{1, 1, 1, 0.8f};
}

void DragObject::onPointerUp(PointerEventData&) {
    // Also after play stopped during the press: the item must not stay grown and see-through.
    if (!pressed) return;
    pressed = false;
    Tween::scale(&node(), Vec3{1, 1, 0}, 1);
    if (image) image->color = Color::white();
}

void DragObject::finishGlide() {
    if (!glide.active()) return;
    glide.cancel();
    node().setLocalPosition(glideTarget);
}

void DragObject::onBeginDrag(PointerEventData& eventData) {
    if (!TransitionEffect::IsGameStart || !pressed) return;
    DropObject* home = shelf();
    Node* container = node().parent() ? node().parent()->parent() : nullptr;
    if (!home || !container || node().parent() != &home->node() || home->covered()) return;
    finishGlide();
    const Vec3 at = node().localPosition();
    for (int i = 0; i < DropObject::kPlaces; ++i) {
        const Vec3 place = home->childs[size_t(i)];
        // Positions come out of layout and transform arithmetic: equal within a pixel is equal.
        if (Vec2::distance(at.xy(), place.xy()) <= kPlaceTolerance) {
            home->checkSlots[size_t(i)] = false;
            index = i;
            break;
        }
    }
    dragging = true;
    dropHandled = false;
    node().setParent(container, true);
    node().setAsLastSibling();
    if (image) image->raycastTarget = false;
    if (GoodsSort* game = GoodsSort::current()) game->showTarget(*this, eventData.position);
}

void DragObject::onDrag(PointerEventData& eventData) {
    if (!dragging) return;
    node().setPosition(Vec3{eventData.position.x, eventData.position.y, 0});
    dragObjPos = node().position();
    if (GoodsSort* game = GoodsSort::current()) game->showTarget(*this, eventData.position);
}

void DragObject::onEndDrag(PointerEventData&) {
    if (!dragging) return;
    dragging = false;
    if (GoodsSort* game = GoodsSort::current()) game->hideTarget();
    if (Node* home = ParentAfterDrag.get()) node().setParent(home, true);
    if (image) image->raycastTarget = true;
    if (!TransitionEffect::IsGameStart) {
        // Play stopped during the drag: straight back onto the place it came from.
        if (DropObject* s = shelf()) {
            s->checkSlots[size_t(index)] = true;
            node().setLocalPosition(s->childs[size_t(index)]);
        }
    } else if (!dropHandled) {
        // Released over something that takes no drops (the back button): as off the shelves.
        returnHome();
        SoundsManager::play(Sound::Drop);
    }
}

void DragObject::settleAt(int place, float seconds) {
    DropObject* s = shelf();
    if (!s) return;
    if (node().parent() != &s->node()) node().setParent(&s->node(), true);
    // The shelf goes to the top of the container while the item glides, so the item passes over
    // the other shelves, not under them.
    s->node().setAsLastSibling();
    glideTarget = s->childs[size_t(place)];
    glide.cancel();
    glide = Tween::moveLocal(&node(), glideTarget, seconds).ease(Ease::OutCubic);
}

void DragObject::returnHome() {
    DropObject* s = shelf();
    if (!s) return;
    s->checkSlots[size_t(index)] = true;
    settleAt(index, kReturnSeconds);
}

void DragObject::describe(TypeBuilder<DragObject>& t) {
    t.field("index", &DragObject::index);
}

ENGINE_REGISTER_COMPONENT(DragObject)
