#pragma once
// On the tone arm's needle (a trigger): while the record player is on, touching the "Right Channel"
// groove counts down the 2.5 s of music that complete the level; the time need not be continuous.
#include <string>

#include "levels/rotation/RecordPlayerLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class CollisionDetection : public engine::Component, public engine::ITriggerHandler {
    ENGINE_COMPONENT(CollisionDetection)
public:
    engine::Weak<RecordPlayerLevel> recordPlayer;
    float timeCheck = 2.5f;
    bool isStaying = false;
    bool isCompleted = false;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    void update() override;
    static void describe(engine::TypeBuilder<CollisionDetection>& t);

private:
    bool playerOn() const { return recordPlayer && recordPlayer->isOn; }
    void grooveSound(const std::string& groove);
};
