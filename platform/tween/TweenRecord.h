#pragma once
// One tween as the manager stores it. Game code holds a TweenHandle, never a record.
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class TweenKind : uint8_t {
    MoveWorld, MoveLocal, MoveAnchoredX, MoveAnchoredY, MoveAnchored,
    Scale, Rotate,
    PunchScale, ShakeRotation, ShakePosition,
    Value, ValueVec3, ValueColor,
};

enum class LoopType : uint8_t { None, Restart, PingPong };

struct TweenRecord {
    enum class State : uint8_t { Free, Waiting, Running, Dead };

    uint32_t slot = 0;
    uint32_t generation = 0;
    State state = State::Free;
    TweenKind kind = TweenKind::Value;
    Ease ease = Ease::OutExpo;
    LoopType loop = LoopType::None;
    bool ignoreTimeScale = false;
    bool reversed = false;    // the current ping-pong pass runs from the end back to the start
    bool hasOwner = false;
    bool startGiven = false;  // the start values were given up front (value tweens, scale-from)
    int passes = 1;           // passes of the curve to play; -1 for ever
    int passesDone = 0;
    float duration = 1;
    float delay = 0;
    float elapsed = 0;
    // Start and end values; punch and shake keep their base value in `from` and the amount in `to`.
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    Weak<Node> node;
    Weak<Component> owner;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void(Vec3)> onUpdateVec3;
    std::function<void(Color)> onUpdateColor;
    std::function<void()> onComplete;

    bool live() const { return state == State::Waiting || state == State::Running; }
};

}  // namespace engine
