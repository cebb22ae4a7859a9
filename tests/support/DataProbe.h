#pragma once
// A component with one field of each kind the scene loader handles, for the data tests.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"

namespace testsupport {

struct DataProbe : engine::Component {
    ENGINE_COMPONENT(DataProbe)
public:
    int count = 0;
    std::string label;
    engine::Sprite sprite;
    engine::Weak<engine::Node> target;
    engine::Weak<DataProbe> peer;
    std::vector<engine::Weak<engine::Node>> list;
    engine::Binding onPress;

    int awakes = 0;
    bool targetSeenInAwake = false;  // references are in place before awake runs
    void awake() override { ++awakes; targetSeenInAwake = bool(target); }
    void Bump(int by) { count += by; }

    static void describe(engine::TypeBuilder<DataProbe>& t);
};

}  // namespace testsupport
