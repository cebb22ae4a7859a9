/*
 * Keeps a single glow node over the place where a carried item would land. Repeated calls to show
 * for the same shelf and place return at once, and hide forgets both, so the next show runs in
 * full.
 */
#include "minigames/goodssort/PlaceHighlight.h"

#include "minigames/goodssort/DropObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace engine;

void PlaceHighlight::show(DropObject& shelf, int place, const Sprite& silhouette) {
    if (shownShelf.get() == &shelf && shownPlace == place) return;
    const bool wasShown = node().activeSelf();
    shownShelf.reset(&shelf);
    shownPlace = place;
    Node& n = node();
    n.setPosition(Vec3(shelf.node().transformPoint(shelf.childs[size_t(place)].xy())));
    // The highlight's only child is the silhouette of the good that would land there.
    if (Node* ghost = n.child(0))
        if (auto* picture = ghost->get<Image>()) picture->sprite = silhouette;
    n.setActive(true);
    // The pulse starts only when the glow was inactive; moving it between places keeps the running
    // loop instead of adding another.
    if (!wasShown) {
        n.setLocalScale(Vec3::one());
        Tween::scale(&n, Vec3::one() * 1.08f, 0.45f).ease(Ease::InOutSine).loop(LoopType::PingPong);
    }
}

void PlaceHighlight::hide() {
    shownShelf.reset();
    shownPlace = -1;
    Tween::cancelAll(&node());
    node().setActive(false);
}

void PlaceHighlight::describe(TypeBuilder<PlaceHighlight>&) {}

ENGINE_REGISTER_COMPONENT(PlaceHighlight)
