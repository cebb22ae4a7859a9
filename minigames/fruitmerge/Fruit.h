#pragma once
// One fruit of the merge game. It hangs at the spawn point with its collider off until dropped;
// its first touch of a wall or a fruit lets the next fruit go, and a touch of a fruit of its own type
// merges the two into one fruit of the next type (two of the largest type burst instead). A tap on it
// uses an armed removal tool.
#include "minigames/fruitmerge/FruitTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

class FruitMerge;

class Fruit : public engine::Component, public engine::ICollisionHandler, public engine::IColliderPressHandler {
    ENGINE_COMPONENT(Fruit)
public:
    FruitType fruitType = FruitType::One;
    FruitState fruitState = FruitState::Ready;
    int fruitScore = 0;   // points for merging two of this type
    float offSet = 0;     // world units kept between the centre and a wall while aiming
    engine::Weak<engine::Collider2D> fruitCollider;
    bool isTrigger = true;  // top-band latch: false while the fruit is checked for game over
    // Game time at which the fruit last came to rest over the line (its check started then).
    double overLineSince = 0;
    engine::Color juiceColor = engine::Color::white();  // the splash when it is made or removed

    FruitMerge* controller();
    engine::Rigidbody2D* body() const { return get<engine::Rigidbody2D>(); }
    // Whether a tool, a merge or a contact may still act on it. Both fruits of a merge are marked
    // for destruction in the contact that makes it, so neither merges again before they are gone
    // (three equal fruits in a row make one merge, not two or three).
    bool available() const { return alive() && !node().destroyPending(); }

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    bool hearsCollisionStay() const override { return false; }  // only the first touch counts
    void onMouseDown() override;
    void onMouseUp() override;
    static void describe(engine::TypeBuilder<Fruit>& t);

private:
    engine::Weak<FruitMerge> GMref;
    // The press began on a control over the fruit (a tool button): it was meant for the control.
    bool pressedUnderUi_ = false;
};
