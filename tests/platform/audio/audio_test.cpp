/*
 * Checks sound from the AudioSource component down to the backend. Most of it runs on a null
 * backend that only keeps track of voices, with short silent wavs written to a temporary folder
 * that stands in for the asset sources. Sources play through the engine's Audio service, which
 * records what was played, while the backend reports which volumes are audible, and stepping the
 * engine moves the clips along. The remaining tests read the shipped sound files and run the
 * SDL_mixer backend directly, without the engine stepping it.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/core/BuildPaths.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClipField.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A silent mono 16-bit wav of the given length.
void writeWav(const fs::path& file, float seconds, int rate = 8000) {
    // One channel of 16-bit samples takes two bytes a sample: 0.25 s at 8000 Hz is 2000 samples
    // and 4000 bytes.
    uint32_t samples = uint32_t(seconds * rate), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Numbers go out in the machine's own byte order, which matches the wav format on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes, so it is the other 36 header bytes plus the
    // data: 4036 for the 0.25 s clip.
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the rate, bytes per second, 2 bytes per
    // frame, 16 bits per sample.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(bytes);
    std::vector<char> zeros(bytes, 0);
    out.write(zeros.data(), bytes);
}

struct AudioTest : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's folder, which
    // TearDown deletes.
    fs::path dir = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
    // Initialised before SetUp swaps the asset folders, so it holds the sources the process
    // started with. TearDown puts them back for later tests.
    std::vector<Assets::Source> savedSources = Assets::sources();
    Engine engine;
    NullAudioBackend* backend = nullptr;
    Audio* audio = nullptr;
    Node* scene = &engine.scenes().sceneRoot();

    void SetUp() override {
        fs::create_directories(dir / "resources/Sounds");
        writeWav(dir / "resources/Sounds/click.wav", 0.25f);
        writeWav(dir / "resources/Sounds/tune.wav", 1.0f);
        Assets::setFolders({dir.string()});
        // The cache is shared by the whole process, so it is emptied on both sides of a test; a
        // clip name must not bring back a clip loaded from other folders.
        clearAudioClipCache();
        auto b = std::make_unique<NullAudioBackend>();
        // Taken before the move, after which Audio owns the backend; this pointer only borrows it.
        backend = b.get();
        audio = engine.emplace<Audio>(std::move(b));
    }
    void TearDown() override {
        clearAudioClipCache();
        Assets::setSources(savedSources);
        fs::remove_all(dir);
    }
    // Builds the node detached and sets the clip, loop and playOnAwake before the scene adopts it,
    // because adoption activates the component and play-on-awake acts at that moment. The returned
    // pointer stays usable while the scene keeps the node.
    AudioSource* source(const std::string& name, const std::string& clip, bool loop = false, bool onAwake = false) {
        auto tree = Node::create(name);
        auto* s = tree->add<AudioSource>();
        s->setClip(loadAudioClip(clip));
        s->setLoop(loop);
        s->playOnAwake = onAwake;
        scene->adopt(std::move(tree));
        return s;
    }
};

}  // namespace

TEST_F(AudioTest, PlayIsRecordedWithSourceClipMuteAndVolume) {
    AudioSource* click = source("clickSource", "Sounds/click");
    click->setVolume(0.7f);
    click->play();
    click->setMute(true);
    click->play();
    ASSERT_EQ(audio->played().size(), 2u);
    // The expected volume has to be the float 0.7f: widened to the double JSON stores, it differs
    // from the double 0.7.
    EXPECT_EQ(audio->playedJson()[0],
              (nlohmann::json{{"source", "clickSource"}, {"clip", "Sounds/click"}, {"muted", false}, {"volume", 0.7f}}));
    EXPECT_EQ(audio->playedJson()[1]["muted"], true);
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEveryActivationAndDisablingStops) {
    AudioSource* music = source("backgroundSource", "Sounds/tune", true, true);
    EXPECT_TRUE(music->isPlaying());
    music->node().setActive(false);
    EXPECT_FALSE(music->isPlaying());
    music->node().setActive(true);
    EXPECT_TRUE(music->isPlaying());
    // One play came from joining the scene and one from the reactivation.
    EXPECT_EQ(audio->played().size(), 2u);
}

TEST_F(AudioTest, ClipsEndAfterTheirLengthLoopsUntilStopped) {
    AudioSource* once = source("DropSource", "Sounds/click");
    AudioSource* loop = source("backgroundSource", "Sounds/click", true);
    once->play();
    loop->play();
    EXPECT_NEAR(once->clip()->length, 0.25f, 1e-3f);
    // The clip lasts 0.25 s: 10 frames reach 0.167 s and 20 frames 0.333 s, so the single play
    // ends in the second batch. After 60 more the loop is at 1.33 s, past five rounds of the clip.
    engine.step(10);  // 1/6 s
    EXPECT_TRUE(once->isPlaying());
    engine.step(10);
    EXPECT_FALSE(once->isPlaying());
    engine.step(60);
    EXPECT_TRUE(loop->isPlaying());
    loop->stop();
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(AudioTest, VolumeAndMuteReachPlayingSoundsAtOnce) {
    AudioSource* music = source("backgroundSource", "Sounds/tune", true);
    music->play();
    music->playOneShot(loadAudioClip("Sounds/click"), 0.5f);
    // A one-shot sounds at the source's volume times its own scale, 1 × 0.5 here and 0.6 × 0.5 =
    // 0.3 below. Halving is exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(backend->audibleVolumes(), (std::vector<float>{1, 0.5f}));
    music->setVolume(0.6f);
    EXPECT_EQ(backend->audibleVolumes(), (std::vector<float>{0.6f, 0.3f}));
    music->setMute(true);
    EXPECT_EQ(backend->audibleVolumes(), (std::vector<float>{0, 0}));
    EXPECT_TRUE(music->isPlaying());  // muted, but still going
    EXPECT_EQ(audio->played().back().clip, "Sounds/click");
}

TEST_F(AudioTest, MissingClipLogsAndStaysSilent) {
    // Quiet mode is global, but the capture still receives the messages. The checks in this test
    // do not return early, so the last line switches logging back on even after one fails.
    Log::setQuiet(true);
    Log::Capture log;
    AudioSource* s = source("StarSource", "Sounds/none");
    EXPECT_EQ(s->clip(), nullptr);
    EXPECT_TRUE(log.contains("Sounds/none"));
    s->play();
    // Neither a source without a clip nor a null one-shot may reach the play record.
    s->playOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(audio->played().empty());

    // A file that is no sound is refused the same way.
    std::ofstream(dir / "resources/Sounds/broken.ogg") << "not a sound";
    EXPECT_EQ(loadAudioClip("Sounds/broken"), nullptr);
    EXPECT_TRUE(log.contains("not a readable"));
    Log::setQuiet(false);
}

TEST_F(AudioTest, SceneDataNamesClipsByPath) {
    // A clip is stored as a path and needs no node references, so both contexts are stubs that
    // resolve to nothing.
    struct NoRefs : LoadContext {
        void deferNode(const Json&, std::function<void(Node*)> assign) override { assign(nullptr); }
    } load;
    struct NoNodes : SaveContext {
        Json nodeRef(const Node*) override { return nullptr; }
    } save;
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(FieldCodec<AudioClip>::read("Sounds/click", clip, load, error));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(FieldCodec<AudioClip>::write(clip, save), "Sounds/click");
    // A value of the wrong type is an error, while null is a valid way to say "no clip" and clears
    // the field.
    EXPECT_FALSE(FieldCodec<AudioClip>::read(42, clip, load, error));
    EXPECT_TRUE(FieldCodec<AudioClip>::read(nullptr, clip, load, error));
    EXPECT_EQ(clip, nullptr);
}

// The game's own sounds: every one is there, effects are short, music loops last 20 to 40 s.
TEST(GameSounds, AreShippedAndSized) {
    const fs::path sounds = fs::path(TIDY_SOURCE_DIR) / "assets/resources/Sounds";
    for (const char* name : {"click", "panel", "completion", "failure", "star", "pick", "drop", "music1", "music2"}) {
        SCOPED_TRACE(name);
        AudioClipAsset info;
        auto bytes = Files::readBytes((sounds / (std::string(name) + ".ogg")).string());
        // The file check comes first so that a missing file is never dereferenced. ASSERT ends the
        // test at the first bad sound, and the trace names it.
        ASSERT_TRUE(bytes && readClipHeader(*bytes, info));
        EXPECT_EQ(info.channels, 1);
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (std::string(name).rfind("music", 0) == 0) {
            EXPECT_GE(info.length, 20.0f);
            EXPECT_LE(info.length, 40.0f);
        } else {
            EXPECT_GT(info.length, 0.03f);
            EXPECT_LE(info.length, 1.5f);
        }
    }
}

// The mixer backend on SDL's dummy device (the test environment sets SDL_AUDIODRIVER=dummy). The
// device opens once the first frame is over; what was played before starts then, with the volume
// and stops given meanwhile.
TEST_F(AudioTest, MixerBackendPlaysAndStopsOnADevice) {
    // Mix_QuerySpec returns how often the device has been opened, 0 when it is closed. If it was
    // open already, the check after the first advance would prove nothing and is skipped.
    const bool openBefore = Mix_QuerySpec(nullptr, nullptr, nullptr);  // by an earlier test in this process
    auto mixer = makeAudioBackend(false);
    ASSERT_STREQ(mixer->name(), "sdl_mixer");
    AudioClip clip = loadAudioClip("Sounds/tune");
    // Voices get their ids before there is a device, so they can be stopped and have their volume
    // changed while they wait.
    int early = mixer->play(*clip, {1, false, true, 1});
    int stopped = mixer->play(*clip, {1, false, true, 1});
    ASSERT_GT(early, 0);
    EXPECT_NE(early, stopped);
    mixer->setVolume(early, 0.25f, false);
    mixer->stop(stopped);
    EXPECT_TRUE(mixer->isPlaying(early));
    EXPECT_FALSE(mixer->isPlaying(stopped));
    mixer->advance(1 / 60.0f);
    if (!openBefore) {
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "not open during the first frame";
    }
    Log::setQuiet(true);
    mixer->advance(1 / 60.0f);
    Log::setQuiet(false);
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) GTEST_SKIP() << "no audio device here";
    EXPECT_TRUE(mixer->isPlaying(early));
    // A channel of -1 counts all channels; just one plays, because the voice stopped early was
    // never started.
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A volume of -1 only queries. The 0.25 set before the device opened arrives as 128 / 4 = 32.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);  // the first free channel
    mixer->stop(early);

    int voice = mixer->play(*clip, {0.5f, false, true, 1});
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(mixer->isPlaying(voice));
    mixer->setVolume(voice, 0.2f, true);
    mixer->stop(voice);
    EXPECT_FALSE(mixer->isPlaying(voice));
    // A music track loops on the mixer's stream; a second long loop meanwhile takes a channel.
    AudioClipAsset music, other;
    // The shipped music is not in the temporary folder, so the saved sources must be back before
    // the headers are read.
    Assets::setSources(savedSources);
    music.asset = "resources/Sounds/music1.ogg";
    other.asset = "resources/Sounds/music2.ogg";
    ASSERT_TRUE(readClipHeader(*Assets::readBytes(music.asset), music) && readClipHeader(*Assets::readBytes(other.asset), other));
    int musicVoice = mixer->play(music, {1, false, true, 1});
    EXPECT_GT(musicVoice, 0);
    EXPECT_TRUE(mixer->isPlaying(musicVoice));
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "streamed, not decoded whole";
    int otherVoice = mixer->play(other, {1, false, true, 1});
    EXPECT_GT(otherVoice, 0);
    EXPECT_TRUE(mixer->isPlaying(otherVoice));
    mixer->setVolume(musicVoice, 0.5f, false);
    // The stream has a volume apart from the channels', hence a different query: 0.5 gives 64 of
    // 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    mixer->stop(musicVoice);
    EXPECT_FALSE(mixer->isPlaying(musicVoice));
    // Stopping the stream must leave the loop on its channel alone.
    EXPECT_TRUE(mixer->isPlaying(otherVoice));
    EXPECT_STREQ(makeAudioBackend(true)->name(), "null");
}
