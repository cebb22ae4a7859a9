#pragma once
// The tray's shape spawner: copies one of the six shape templates into the tray in a random colour.
// The tray shows its shapes side by side, in child order: a shape that leaves makes the ones after
// it slide along, and a new one comes in at the end.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"

class Instantiation : public engine::Component {
    ENGINE_COMPONENT(Instantiation)
public:
    std::vector<engine::Weak<engine::Node>> shapes;  // the six templates
    engine::Weak<engine::Node> spawner;              // the tray
    std::vector<engine::Color> colors;
    // One pattern per colour, so that colours can also be told apart by their look.
    std::vector<engine::Sprite> patterns;
    float slotSpacing = 320;  // between the middles of neighbouring tray slots
    int lastIndex = -1;       // the template drawn last

    void ShapesInstantiation();
    // A fresh tray of shapes that each fit somewhere on the board (`cells`), drawn among the
    // templates on offer that do (any of the six if none of those does); false, with the tray left
    // as it is, when no template fits anywhere.
    bool dealFitting(const std::vector<engine::Weak<engine::Node>>& cells);

    // The shapes in the tray, in slot order (shapes already on their way out left out).
    std::vector<engine::Node*> trayShapes() const;
    // Puts a tray shape straight into its slot at tray size.
    void settle(engine::Node& shape) const;

    void start() override;
    void lateUpdate() override;
    static void describe(engine::TypeBuilder<Instantiation>& t);

private:
    engine::Vec3 slotPosition(int slot) const;
    // Templates on offer: the first four until the tutorial is done, then all six.
    int templatesOnOffer() const;
    void make(int index);
    int made_ = 0;  // shapes copied so far
};
