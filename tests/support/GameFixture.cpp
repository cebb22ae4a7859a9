/*
 * Builds a headless engine with the game's subsystems around a throw-away data folder, and gives
 * tests helpers to change scenes, find nodes and read what the services recorded. The constructor
 * adds the subsystems in a fixed order, registers three empty scenes and loads "Home"; the
 * destructor clears the scenes, resets the global values and deletes the folder. The helpers that
 * read recordings look their subsystem up at each call and return an empty list when it is absent.
 */
#include "support/GameFixture.h"

#include <filesystem>

#include <unistd.h>

#include "app/GlobalValues.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/Templates.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/CallbackQueue.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"

namespace testsupport {

GameFixture::GameFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tidy-game-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern holds the created folder's
    // path; on failure the path is left empty.
    dataFolder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();

    // The host's order: input and UI first, service callbacks, then tweens after deferred calls.
    engine::addUiSystems(engine);
    engine.emplace<engine::CallbackQueue>(engine);
    engine.emplace<engine::TweenManager>();
    engine.emplace<engine::Audio>(std::make_unique<engine::NullAudioBackend>());
    engine.emplace<engine::KeyValueStore>(dataFolder_);
    engine::PlatformServices::install(engine, {dataFolder_, "", true, {}});
    scenes = engine.emplace<engine::SceneLibrary>();
    for (const char* name : {"Home", "Plimsy", "Play"}) scenes->add(name, [](engine::Node&) {});
    scenes->install(engine.scenes());
    loadScene("Home");
    // Comes after the first load, so whatever that load changed in the globals is gone before the
    // test body starts.
    GlobalValues::resetForNewProcess();
}

GameFixture::~GameFixture() {
    // The nodes go while the subsystems still exist, since the engine member is destroyed only
    // after this body.
    engine.scenes().clear();
    GlobalValues::resetForNewProcess();
    std::error_code ec;
    // The error code overload reports a failed removal without throwing out of the destructor.
    if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ec);
}

engine::Node* GameFixture::keep(const std::string& templatePath) {
    engine::Node* node = spawn(templatePath);
    if (node) engine.scenes().keepAcrossLoads(*node);
    return node;
}

engine::Node* GameFixture::spawn(const std::string& templatePath) {
    engine::Node* node = engine::Templates::instantiate(templatePath, nullptr);
    // Non-fatal, so the caller still receives the null pointer; keep() tests for it.
    EXPECT_NE(node, nullptr) << "template " << templatePath;
    return node;
}

void GameFixture::addSceneFile(const std::string& name) {
    // The builder runs when the scene is loaded, after this call has returned, hence its own copy
    // of the name.
    scenes->add(name, [name](engine::Node& root) {
        engine::SceneData data = engine::SceneLoader::loadFile("scenes/" + name + ".json");
        EXPECT_TRUE(data.ok()) << data.error;
        for (auto& r : data.roots) root.adopt(std::move(r));
    });
}

engine::Node* GameFixture::node(const std::string& name) {
    engine::Node* n = engine.scenes().findByName(name, true);
    EXPECT_NE(n, nullptr) << name;
    return n;
}

std::string GameFixture::text(const std::string& name) {
    auto* t = node(name)->get<engine::Text>();
    return t ? t->text : "<no text>";
}

void GameFixture::loadScene(const std::string& name) {
    engine.scenes().load(name);
    // load() only requests the change and applyPending() carries it out, so the subsystems are
    // told afterwards, when the new scene is in place.
    ASSERT_TRUE(engine.scenes().applyPending()) << name;
    for (auto* s : engine.subsystems()) s->sceneLoaded(engine);
}

std::vector<std::string> GameFixture::designTails() const {
    std::vector<std::string> out;
    auto* analytics = engine.find<engine::AnalyticsService>();
    if (!analytics) return out;
    for (auto& e : analytics->events()) {
        if (e.value("kind", "") != "design") continue;
        std::string text = e.value("text", "");
        // "Tidy Up:1.0.0:GameSceneLoaded:Plimsy" -> ":GameSceneLoaded:Plimsy"
        size_t first = text.find(':');
        // Passes npos on when there is no first colon, because first + 1 would wrap to 0 and
        // search from the start. A text with fewer than two colons is then kept whole.
        size_t second = first == std::string::npos ? first : text.find(':', first + 1);
        out.push_back(second == std::string::npos ? text : text.substr(second));
    }
    return out;
}

std::vector<std::string> GameFixture::urlsOpened() const {
    auto* opener = engine.find<engine::UrlOpener>();
    return opener ? opener->opened() : std::vector<std::string>{};
}

std::vector<std::string> GameFixture::takeSounds() {
    std::vector<std::string> out;
    if (auto* audio = engine.find<engine::Audio>()) {
        for (auto& played : audio->played()) out.push_back(played.source);
        audio->clearPlayed();
    }
    return out;
}

}  // namespace testsupport
