#pragma once
// The soft glow over the place a carried item would land on, with the item's faint silhouette
// (child 0) inside it. It lives in the shelf container (whose scale the shelves share), drawn under
// the carried item.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Reflect.h"
#include "platform/resources/Sprite.h"

class DropObject;

class PlaceHighlight : public engine::Component {
    ENGINE_COMPONENT(PlaceHighlight)
public:
    // Over place `place` of the shelf, showing `silhouette`; it pulses gently while it shows.
    void show(DropObject& shelf, int place, const engine::Sprite& silhouette);
    void hide();
    // The shelf and place it shows, or null and -1.
    DropObject* shelf() const { return shownShelf.get(); }
    int place() const { return shownPlace; }

    static void describe(engine::TypeBuilder<PlaceHighlight>& t);

private:
    engine::Weak<DropObject> shownShelf;
    int shownPlace = -1;
};
