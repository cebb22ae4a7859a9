#pragma once
// The container's top line, which warns before a round ends: it glows softly while the pile's top
// comes near it, and while a landed fruit rests over it the line flashes red and the countdown beside
// it, beside that fruit, shows the seconds left before it ends the round.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

class Fruit;
class FruitMerge;

class LineWarning : public engine::Component {
    ENGINE_COMPONENT(LineWarning)
public:
    engine::Weak<engine::Text> countdown;
    float nearDistance = 1.2f;  // world units below the line at which the pile's top makes it glow

    void start() override;
    void update() override;
    static void describe(engine::TypeBuilder<LineWarning>& t);

private:
    static void placeBeside(engine::Node& shown, const Fruit& fruit);

    engine::Weak<FruitMerge> GMref;
    engine::Weak<engine::SpriteRenderer> line_;
    double flashClock_ = 0;
};
