#pragma once
// While a shape is dragged over the board, the cells it would fill light up (each cell's child
// "Fit", a green triangle); nothing lights up where the shape would not be placed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class FitPreview : public engine::Component {
    ENGINE_COMPONENT(FitPreview)
public:
    void show(const std::vector<engine::Node*>& cells);
    void clear();
    // The cells lit now.
    std::vector<engine::Node*> shown() const;

    static void describe(engine::TypeBuilder<FitPreview>& t) {}

private:
    std::vector<engine::Weak<engine::Node>> lit_;  // the "Fit" children shown
};
