#pragma once
// The record player of rotation level 2, on its root: the disk, the switch with its off and on looks,
// and the tone arm, each named by a field. Switched on, the disk turns and the player's
// sounds start; the tone arm follows the finger within its range; the volume control only ever goes up.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Slider.h"

class RecordPlayerLevel : public engine::Component {
    ENGINE_COMPONENT(RecordPlayerLevel)
public:
    // The tone arm's range, in degrees from straight up (positive toward the right on screen).
    static constexpr float kArmMin = -10, kArmMax = 35;

    engine::Weak<engine::Node> disk;
    engine::Weak<engine::Node> switchBtn;
    engine::Weak<engine::Node> switchOff;
    engine::Weak<engine::Node> switchOn;
    engine::Weak<engine::Node> arm;
    float rotationSpeed = 0.1f;  // degrees per second
    bool isOn = false;
    engine::Weak<engine::Slider> audioSlider;
    // [0] and [1] start with the switch, [2] the wrong groove, [3] the right groove; all but [0]
    // follow the volume control.
    std::vector<engine::Weak<engine::AudioSource>> RecoderSounds;
    float SliderValue = 0;

    void SwitchOnOff();
    void OnArmDrag();
    // Plays RecoderSounds[i] when it exists.
    void playSound(size_t i);

    void awake() override;
    void update() override;
    static void describe(engine::TypeBuilder<RecordPlayerLevel>& t);
};
