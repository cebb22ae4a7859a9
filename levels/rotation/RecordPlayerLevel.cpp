/*
 * Drives the record player from a one-way switch, drags of the arm and a volume slider. The switch
 * sets isOn, which lets update turn the disk, and starts two of the sounds through playSound.
 * awake has to record the slider's starting value first, because update compares each later value
 * with it.
 */
#include "levels/rotation/RecordPlayerLevel.h"

#include <algorithm>
#include <cmath>

#include "app/SoundsManager.h"
#include "platform/core/Engine.h"

using namespace engine;

void RecordPlayerLevel::awake() {
    if (audioSlider) SliderValue = audioSlider->value();
}

void RecordPlayerLevel::update() {
    if (isOn && disk) {
        Vec3 e = disk->localEulerAngles();
        // Scaled by the frame time, so the speed doesn't depend on the frame rate: at the default
        // 0.1 a full turn takes 3600 s.
        disk->setLocalEulerAngles({e.x, e.y, e.z + rotationSpeed * engine::gameTime().deltaTime});
    }
    // The volume control only turns the player up: lowering it leaves the sounds as loud as they were.
    if (audioSlider && audioSlider->value() > SliderValue) {
        SliderValue = audioSlider->value();
        for (size_t i = 1; i < RecoderSounds.size(); ++i)
            if (RecoderSounds[i]) RecoderSounds[i]->setVolume(SliderValue);
    }
}

void RecordPlayerLevel::SwitchOnOff() {
    // A repeated press ends here; otherwise it would start both sounds again from playSound.
    if (isOn) return;
    isOn = true;
    if (switchOff) switchOff->setActive(false);
    if (switchOn) switchOn->setActive(true);
    playSound(1);
    playSound(0);
}

void RecordPlayerLevel::OnArmDrag() {
    if (!arm) return;
    const Vec2 d = engine::input().pointerPosition() - arm->position().xy();
    const float a = std::atan2(d.x, d.y) * 57.29578f;  // from straight up, positive toward the right
    // One degree comes off before the clamp: a finger at 20 gives 19, one at 45 gives 44 and is
    // held at 35. Below the pivot the angle wraps from 180 to -180, so a finger crossing there
    // flips the arm from 35 to -10.
    arm->setEulerAngles({0, 0, std::clamp(a - 1, kArmMin, kArmMax)});
}

void RecordPlayerLevel::playSound(size_t i) {
    if (i >= RecoderSounds.size() || !RecoderSounds[i]) return;
    // The record's crackle, tune and scratches are the level's effects: the sound setting silences them.
    RecoderSounds[i]->setMute(SoundsManager::effectsMuted());
    RecoderSounds[i]->play();
}

void RecordPlayerLevel::describe(TypeBuilder<RecordPlayerLevel>& t) {
    // RotatorGameController::levelProblem cites disk, switchBtn, switchOff, switchOn and arm in
    // its message, so rename them in both places.
    t.field("disk", &RecordPlayerLevel::disk);
    t.field("switchBtn", &RecordPlayerLevel::switchBtn);
    t.field("switchOff", &RecordPlayerLevel::switchOff);
    t.field("switchOn", &RecordPlayerLevel::switchOn);
    t.field("arm", &RecordPlayerLevel::arm);
    t.field("rotationSpeed", &RecordPlayerLevel::rotationSpeed);
    t.field("audioSlider", &RecordPlayerLevel::audioSlider);
    t.field("RecoderSounds", &RecordPlayerLevel::RecoderSounds);
    t.op("SwitchOnOff", &RecordPlayerLevel::SwitchOnOff);
    t.op("OnArmDrag", &RecordPlayerLevel::OnArmDrag);
}

ENGINE_REGISTER_COMPONENT(RecordPlayerLevel)
