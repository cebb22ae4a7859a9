#pragma once
// Tween presets on a UI element, set in scene data: each preset plays when the element is enabled
// (OnStartPlay) or when a scene binding calls PlayTween(i). A preset waits waitInStart seconds, then
// tweens the element's anchored position, rotation or scale to finalVector over `time` with its
// easing. A scale preset always starts from initialVector; a position or rotation preset starts
// from where the element is, unless SuddenMove puts it at initialVector first. Presets of different
// kinds run side by side; a preset is one-shot and leaves the element at finalVector.
#include <vector>

#include "app/TweenProperties.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class UIElementTweener : public engine::Component {
    ENGINE_COMPONENT(UIElementTweener)
public:
    std::vector<TweenProperties> tweenProperties;

    void PlayTween(int i);

    void onEnable() override;
    static void describe(engine::TypeBuilder<UIElementTweener>& t);

private:
    engine::Routine play(TweenProperties preset);
};
