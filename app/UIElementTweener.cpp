/*
 * Enabling the element and calling the registered op both lead to PlayTween, which starts one
 * coroutine per call. The coroutine waits, hands its tweens to the engine and ends without
 * awaiting them. No record of running presets is kept here, so repeated calls are not merged.
 */
#include "app/UIElementTweener.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

using engine::Tween;

void UIElementTweener::onEnable() {
    for (size_t i = 0; i < tweenProperties.size(); ++i)
        if (tweenProperties[i].OnStartPlay) PlayTween(int(i));
}

void UIElementTweener::PlayTween(int i) {
    // With three presets, 0 to 2 pass; 3 or -1 is logged and ignored.
    if (i < 0 || size_t(i) >= tweenProperties.size()) {
        engine::Log::warning("UIElementTweener on \"" + node().path() + "\": no preset " + std::to_string(i));
        return;
    }
    startRoutine(play(tweenProperties[size_t(i)]));
}

// The preset is taken by value, so the coroutine keeps its own copy if the list changes during the
// wait.
engine::Routine UIElementTweener::play(TweenProperties p) {
    // A wait of 0 still lasts until the next frame.
    co_await engine::wait(p.waitInStart);
    engine::Node* element = &node();
    switch (p.tweenType) {
        case TweenType::position: {
            if (p.SuddenMove) element->setPosition(p.initialVector);
            Tween::moveAnchoredX(element, p.finalVector.x, p.time).ease(p.animationType);
            Tween::moveAnchoredY(element, p.finalVector.y, p.time).ease(p.animationType);
            // UI depth draws nothing; it is tweened only when a preset asks for a change.
            const float z = element->localPosition().z;
            // Depth is read after any SuddenMove jump, so the comparison starts from the jumped-to
            // z.
            if (p.finalVector.z != z) {
                engine::Weak<engine::Node> target(element);
                Tween::value(z, p.finalVector.z, p.time,
                             [target](float value) {
                                 if (!target) return;
                                 // Read afresh on each call, so the x and y set by the other two
                                 // tweens survive.
                                 engine::Vec3 at = target->localPosition();
                                 at.z = value;
                                 target->setLocalPosition(at);
                             })
                    .ease(p.animationType)
                    .owner(this);
            }
            break;
        }
        case TweenType::rotation:
            if (p.SuddenMove) element->setLocalEulerAngles(p.initialVector);
            Tween::rotate(element, p.finalVector, p.time).ease(p.animationType);
            break;
        case TweenType::scale:
            // SuddenMove is not consulted; an omitted initialVector means growing from scale 0.
            element->setLocalScale(p.initialVector);
            Tween::scale(element, p.finalVector, p.time).ease(p.animationType);
            break;
    }
}

void UIElementTweener::describe(engine::TypeBuilder<UIElementTweener>& t) {
    t.field("tweenProperties", &UIElementTweener::tweenProperties);
    t.op("PlayTween", &UIElementTweener::PlayTween);
}

ENGINE_REGISTER_COMPONENT(UIElementTweener)
