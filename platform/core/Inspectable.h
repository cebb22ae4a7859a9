#pragma once
// What a component tells the automation driver about itself ("text", "sprite", "onClick", ...).
#include <nlohmann/json.hpp>

namespace engine {

class Inspectable {
public:
    virtual ~Inspectable() = default;
    // Adds this component's facts to the node's description.
    virtual void inspect(nlohmann::json& node) const = 0;
};

}  // namespace engine
