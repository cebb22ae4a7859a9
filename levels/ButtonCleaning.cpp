/*
 * Switches multi-touch off for the whole engine while the component is enabled, and at start gives
 * every button but the last one of two looks at random.
 */
#include "levels/ButtonCleaning.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

using namespace engine;

void ButtonCleaning::onEnable() { engine::input().multiTouchEnabled = false; }

void ButtonCleaning::onDisable() { engine::input().multiTouchEnabled = true; }

void ButtonCleaning::start() {
    // Two looks are the minimum because the random pick below indexes the first two.
    if (!buttonParent || changingSprites.size() < 2) {
        Log::error("ButtonCleaning " + node().path() + ": needs buttonParent and at least two looks");
        return;
    }
    // The last child keeps the look it was authored with.
    size_t count = buttonParent->childCount();
    // Written as i + 1 < count because count - 1 would wrap round to a huge number when there are
    // no children.
    for (size_t i = 0; i + 1 < count; ++i)
        if (auto* image = buttonParent->child(i)->get<Image>()) image->sprite = changingSprites[size_t(Random::range(0, 2))];
}

void ButtonCleaning::describe(TypeBuilder<ButtonCleaning>& t) {
    t.field("buttonParent", &ButtonCleaning::buttonParent);
    t.field("changingSprites", &ButtonCleaning::changingSprites);
}

ENGINE_REGISTER_COMPONENT(ButtonCleaning)
