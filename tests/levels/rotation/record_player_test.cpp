// Rotation level 2, the record player: the switch, the tone arm's range, the volume that only goes
// up, and the needle's time on the right groove, which adds up across visits.
#include "levels/rotation/RotationFixture.h"

#include "app/SoundsManager.h"

#include <algorithm>

#include "levels/rotation/CollisionDetection.h"
#include "levels/rotation/RecordPlayerLevel.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

using namespace engine;

class RecordPlayerTest : public RotationFixture {
protected:
    void SetUp() override {
        open(RotatorGameController::kRecordPlayerLevel);
        seconds(2.5f);  // popped in
        player = node("Deck")->get<RecordPlayerLevel>();
        needle = node("Needle")->get<CollisionDetection>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(needle, nullptr);
        takeSounds();
    }
    // The arm dragged with the finger at `p`, as its drag handler sees it.
    void armTo(Vec2 p) {
        pointer(InputEvent::Type::PointerMove, p);
        player->OnArmDrag();
        frames(2);  // the trigger contact begins in the next physics step
    }
    // The first groove of that name (the golden one is the only "Right Channel").
    Vec2 groove(const std::string& name) { return node(name)->position().xy(); }
    void switchOn() { node("Switch")->get<Button>()->press(); }

    RecordPlayerLevel* player = nullptr;
    CollisionDetection* needle = nullptr;
};

TEST_F(RecordPlayerTest, TheSwitchStartsThePlayerOnceAndASecondTapIsSilent) {
    EXPECT_FALSE(player->isOn);
    switchOn();
    EXPECT_TRUE(player->isOn);
    EXPECT_FALSE(node("Off")->activeSelf());
    EXPECT_TRUE(node("On")->activeSelf());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"Crackle", "Switch"}));

    const float disk = node("Disk")->localEulerAngles().z;
    seconds(0.5f);
    EXPECT_NEAR(node("Disk")->localEulerAngles().z - disk, player->rotationSpeed * 0.5f, 1);

    switchOn();
    EXPECT_TRUE(takeSounds().empty());
}

// The record's sounds are effects: with the effects off they play silently, with them on aloud.
TEST_F(RecordPlayerTest, TheSoundSettingSilencesTheRecord) {
    ASSERT_NE(SoundsManager::controller, nullptr);
    SoundsManager::controller->sound(true);
    switchOn();
    armTo(groove("Wrong Channel"));
    for (size_t i : {0u, 1u, 2u}) EXPECT_TRUE(player->RecoderSounds[i]->mute()) << i;
    EXPECT_TRUE(player->RecoderSounds[0]->isPlaying()) << "the crackle still runs, silently";

    SoundsManager::controller->sound(false);
    armTo(groove("Right Channel"));
    EXPECT_FALSE(player->RecoderSounds[3]->mute());
}

TEST_F(RecordPlayerTest, TheToneArmFollowsTheFingerWithinItsRange) {
    Node* arm = player->arm.get();
    const Vec2 pivot = arm->position().xy();
    struct Case { Vec2 offset; float degrees; };
    const Case cases[] = {{{0, 300}, -1},       // straight up, less the arm's one degree
                          {{103, 282}, 19},     // 20 degrees toward the right
                          {{300, 0}, 35},       // beyond its reach on the right
                          {{-300, 0}, -10},     // beyond its rest on the left
                          {{0, -300}, 35}};     // below the pivot: the far end of the range
    for (const Case& c : cases) {
        pointer(InputEvent::Type::PointerMove, pivot + c.offset);
        player->OnArmDrag();
        EXPECT_NEAR(deltaDegrees(0, arm->eulerAngles().z), c.degrees, 0.2f) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(RecordPlayerTest, TheVolumeOnlyEverGoesUp) {
    Slider* slider = player->audioSlider.get();
    ASSERT_NE(slider, nullptr);
    const float switchVolume = player->RecoderSounds[0]->volume();
    slider->setValue(0.8f);
    frames(1);
    slider->setValue(0.3f);
    frames(1);
    EXPECT_FLOAT_EQ(player->SliderValue, 0.8f);
    for (size_t i = 1; i < player->RecoderSounds.size(); ++i)
        EXPECT_FLOAT_EQ(player->RecoderSounds[i]->volume(), 0.8f) << i;
    EXPECT_FLOAT_EQ(player->RecoderSounds[0]->volume(), switchVolume);
}

TEST_F(RecordPlayerTest, TheRightGrooveCompletesAfterTwoAndAHalfSecondsInAllAndOnlyWhileOn) {
    armTo(groove("Right Channel"));
    seconds(3);  // switched off, the needle hears nothing
    EXPECT_FALSE(needle->isStaying);
    EXPECT_FALSE(needle->isCompleted);

    switchOn();
    armTo(groove("Wrong Channel"));  // off the right groove...
    armTo(groove("Right Channel"));  // ...and onto it again: it plays its tune
    takeSounds();
    EXPECT_TRUE(needle->isStaying);
    seconds(1.5f);
    armTo(groove("Wrong Channel"));
    auto heard = takeSounds();  // leaving the golden groove and reaching a plain one, in either order
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"Scratch", "Tune"}));
    EXPECT_FALSE(needle->isStaying);
    seconds(2);
    EXPECT_FALSE(needle->isCompleted);  // away from the groove the time stands still

    armTo(groove("Right Channel"));
    seconds(0.8f);
    EXPECT_FALSE(needle->isCompleted);
    seconds(0.3f);
    EXPECT_TRUE(needle->isCompleted);
    EXPECT_EQ(Prefs::getInt(SaveKeys::RotationLevel, -1), 3);
    EXPECT_EQ(progressions().back(), "complete RotationLevel2 1");
    EXPECT_EQ(controller->pieceCount(), 0);
}
