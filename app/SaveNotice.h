#pragma once
// Tells the player, calmly, when progress is not being saved (a full disk, a read-only save): a
// small line at the top of the home menu and below a result's card, faded in while some progress is
// held only in memory and faded out as soon as saving works again. Kept across scene loads; the
// notice node is active exactly while it shows.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class SaveNotice : public engine::Component {
    ENGINE_COMPONENT(SaveNotice)
public:
    static constexpr const char* message = "Progress can't be saved right now";

    void awake() override;
    void update() override;
    static void describe(engine::TypeBuilder<SaveNotice>& t);

    // Where the notice belongs: the home menu with no panel open over it, and any scene while a
    // result is shown.
    static bool showsHere();

    engine::Weak<engine::Node> notice;  // with a CanvasGroup

private:
    void place(bool overResult);

    engine::Weak<engine::CanvasGroup> group;
    engine::Vec2 designedAt;  // the template's place, hanging from the top
    bool placedOverResult = false;
};
