/*
 * Checks that SoundsManager plays each effect on its own audio source and applies the saved music
 * and sound settings when it starts. The manager is reached through its static controller, which
 * is set once the spawned template has run a frame. Saved settings therefore have to be written
 * before start() is called.
 */
#include <gtest/gtest.h>

#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Prefs.h"
#include "support/GameFixture.h"

namespace {

class SoundsManagerTest : public testsupport::GameFixture {
protected:
    SoundsManager* start() {
        sound = keep("Templates/Sound");
        frames(1);
        return SoundsManager::controller;
    }
    // The name must be a direct child that has an AudioSource, as neither lookup is checked.
    engine::AudioSource* source(const char* name) const { return sound->find(name)->get<engine::AudioSource>(); }

    engine::Node* sound = nullptr;
};

}  // namespace

TEST_F(SoundsManagerTest, StartsOneOfTheTwoTracksWithTheSavedSettings) {
    SoundsManager* sm = start();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm, sound->get<SoundsManager>());
    engine::AudioSource* music = source("backgroundSource");
    EXPECT_TRUE(music->node().activeSelf());
    EXPECT_TRUE(music->clip() == sm->BgMusics[0] || music->clip() == sm->BgMusics[1]);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"backgroundSource"});
    EXPECT_FALSE(music->mute());
    EXPECT_FALSE(source("clickSource")->mute());
}

TEST_F(SoundsManagerTest, SavedOffSettingsMuteAtStartButNeverTheFailSound) {
    engine::Prefs::setInt(SaveKeys::IsMusicOn, 0);
    engine::Prefs::setInt(SaveKeys::IsSoundOn, 0);
    start();
    EXPECT_TRUE(source("backgroundSource")->mute());
    // Every effect source but failSource follows the sound setting; that one is checked apart
    // below.
    for (const char* name : {"clickSource", "completionSource", "StarSource", "PickSource", "DropSource"})
        EXPECT_TRUE(source(name)->mute()) << name;
    EXPECT_FALSE(source("failSource")->mute());

    // The level-failed sound is heard with the effects off.
    auto* audio = engine.find<engine::Audio>();
    audio->clearPlayed();
    SoundsManager::controller->LevelFailed();
    SoundsManager::controller->StarSound();
    // A muted source still records its play, so both calls are listed and only the muted flag
    // tells them apart.
    ASSERT_EQ(audio->played().size(), 2u);
    EXPECT_FALSE(audio->played()[0].muted);
    EXPECT_TRUE(audio->played()[1].muted);

    // Passing false leaves the sources unmuted, so the argument does not mean "on".
    SoundsManager::controller->music(false);
    SoundsManager::controller->sound(false);
    EXPECT_FALSE(source("backgroundSource")->mute());
    EXPECT_FALSE(source("clickSource")->mute());
}

TEST_F(SoundsManagerTest, EachEffectPlaysOnItsSource) {
    SoundsManager* sm = start();
    // Discards the background track that began during start(), which would otherwise head the list
    // below.
    takeSounds();
    sm->completionSound();
    sm->LevelFailed();
    sm->StarSound();
    sm->PickSound();
    sm->DropSound();
    sm->click();
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"completionSource", "failSource", "StarSource", "PickSource",
                                                      "DropSource", "clickSource"}));
}

TEST_F(SoundsManagerTest, ThePanelSoundLeavesClicksAtSevenTenths) {
    SoundsManager* sm = start();
    engine::AudioSource* click = source("clickSource");
    sm->click();
    EXPECT_EQ(click->clip(), sm->clickSoundAudioClip);
    EXPECT_FLOAT_EQ(click->volume(), 1);
    // The panel sound borrows clickSource and swaps its clip. The next click puts its own clip
    // back but not the volume, so it plays at 0.7 instead of the 1 measured before.
    sm->panelSound();
    EXPECT_EQ(click->clip(), sm->PanelSoundAudioClip);
    engine.find<engine::Audio>()->clearPlayed();
    sm->click();
    EXPECT_EQ(click->clip(), sm->clickSoundAudioClip);
    EXPECT_FLOAT_EQ(click->volume(), 0.7f);
    EXPECT_FLOAT_EQ(engine.find<engine::Audio>()->played().back().volume, 0.7f);
}
