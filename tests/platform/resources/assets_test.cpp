// The one way the game reads its shipped files: sources searched in order, the desktop's choice of
// folders, paths kept inside them, and sources that are not folders at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "platform/core/BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/resources/DesktopAssets.h"
#include "platform/resources/FolderAssetSource.h"
#include "platform/resources/Resources.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Files held in memory, as a phone's package or a browser's store hands them over.
class MemorySource : public AssetSource {
public:
    std::map<std::string, std::string> files;
    bool has(const std::string& path) const override { return files.count(path); }
    // On failure the reason goes into error and the result is empty; a file of exactly maxBytes is
    // still read. The tests below match these wordings in what Assets reports.
    std::optional<std::vector<uint8_t>> read(const std::string& path, size_t maxBytes, std::string& error) const override {
        auto it = files.find(path);
        if (it == files.end() || it->second.size() > maxBytes) {
            error = it == files.end() ? "is missing" : "is too large";
            return std::nullopt;
        }
        return std::vector<uint8_t>(it->second.begin(), it->second.end());
    }
    std::optional<std::vector<uint8_t>> readStart(const std::string& path, size_t count) const override {
        std::string error;
        // SIZE_MAX lifts the size limit, so a big file gives its first bytes here instead of
        // failing as too large. A file shorter than count comes back whole.
        auto bytes = read(path, SIZE_MAX, error);
        if (bytes && bytes->size() > count) bytes->resize(count);
        return bytes;
    }
    std::string where() const override { return "memory"; }
};

// Puts sources in place for one test and the game's own back after it.
struct SourcesFor {
    // Member initialisers run before the constructor's body, so this copies the list while the old
    // sources are still in place.
    std::vector<Assets::Source> saved = Assets::sources();
    explicit SourcesFor(std::vector<Assets::Source> sources) { Assets::setSources(std::move(sources)); }
    ~SourcesFor() { Assets::setSources(saved); }
};

struct TempFolder {
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the folders of one process, such as the four in the next test.
    fs::path path = fs::temp_directory_path() / ("tidy-places-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
    // Writes the marker file, which is how a folder counts as holding the game, and returns the
    // folder's path.
    std::string holdingGame() const {
        Files::writeText((path / DesktopAssets::marker).string(), "{}");
        return path.string();
    }
    static inline int counter = 0;
};

}  // namespace

TEST(AssetsTest, TheDesktopSearchesTheOverlayThenTheInstalledGameElseTheBuildTree) {
    TempFolder overlay, installed, built, sources;
    const std::string game = installed.holdingGame(), tree = sources.holdingGame();
    // Nothing creates this folder, so it stands for an installed place without the game, as in a
    // run from the build tree.
    const std::string empty = (installed.path / "nothing").string();
    struct Case {
        const char* name;
        // In order: the overlay, the installed folder, then the build tree's folders. An empty
        // string means that place is not known or not set.
        DesktopAssets::Places places;
        std::vector<std::string> expected;
    } cases[] = {
        {"installed", {"", game, {built.path.string(), tree}}, {game}},
        {"installed, with an overlay", {overlay.path.string(), game, {built.path.string(), tree}}, {overlay.path.string(), game}},
        {"run from the build tree", {"", empty, {built.path.string(), tree}}, {built.path.string(), tree}},
        {"build tree with an overlay", {overlay.path.string(), empty, {built.path.string(), tree}},
         {overlay.path.string(), built.path.string(), tree}},
        {"binary's folder unknown", {"", "", {built.path.string(), tree}}, {built.path.string(), tree}},
    };
    // An installed game shuts out both build folders, but an overlay is only put in front. Neither
    // the overlay nor the built folder holds the marker here, and both are still listed.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopAssets::folders(c.places), c.expected);
    }
}

TEST(AssetsTest, WhenNoPlaceHoldsTheGameTheMessageNamesEveryPlaceLookedIn) {
    DesktopAssets::Places places{"", "/opt/tidyup/bin/../share/tidyup", {"/src/build/assets", "/src/assets"}};
    const std::string message = DesktopAssets::notFoundMessage(places);
    for (const char* place : {"TIDY_ASSETS (not set)", "/opt/tidyup/bin/../share/tidyup", "/src/build/assets", "/src/assets", "scenes/Home.json"})
        EXPECT_NE(message.find(place), std::string::npos) << place << " in: " << message;
    // Once set, the overlay must appear with its value in place of the "(not set)" wording checked
    // above.
    places.overlay = "/mine";
    EXPECT_NE(DesktopAssets::notFoundMessage(places).find("TIDY_ASSETS=/mine"), std::string::npos);
}

// The first source holding a path answers for it; paths never leave the sources.
TEST(AssetsTest, TheFirstSourceHoldingAPathAnswersAndPathsStayInside) {
    auto front = std::make_shared<MemorySource>(), back = std::make_shared<MemorySource>();
    front->files = {{"scenes/A.json", "front"}};
    // The 300 bytes of big.json are there to exceed the limit of 200 asked for below.
    back->files = {{"scenes/A.json", "back"}, {"scenes/B.json", "back"}, {"big.json", std::string(300, ' ')}};
    SourcesFor use({front, back});

    EXPECT_EQ(Assets::readText("scenes/A.json"), "front");
    EXPECT_EQ(Assets::readText("scenes/B.json"), "back");
    // The endings are tried on the bare name: no source holds scenes/B.png, so the answer is the
    // .json, found in the second source.
    EXPECT_EQ(Assets::find("scenes/B", {".png", ".json"}), "scenes/B.json");
    EXPECT_EQ(Assets::where(), "memory, memory");

    std::string error;
    EXPECT_FALSE(Assets::tryRead("big.json", 200, error));
    EXPECT_EQ(error, "is too large");
    // The capture still hears lines while the log is quiet, and the check on the message depends
    // on that.
    Log::Capture log;
    Log::setQuiet(true);
    EXPECT_FALSE(Assets::readText("scenes/C.json"));
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("\"scenes/C.json\" is missing (looked in memory, memory)"));

    // In turn: a climb at the start, a climb hidden after a folder, an absolute path, a backslash,
    // and no path at all. Each must fail in all three calls, not only in validPath().
    for (const char* outside : {"../etc/passwd", "scenes/../../x", "/etc/passwd", "scenes\\A.json", ""}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(Assets::validPath(outside));
        EXPECT_FALSE(Assets::exists(outside));
        EXPECT_FALSE(Assets::tryRead(outside, 100, error));
    }
    EXPECT_TRUE(Assets::validPath("resources/Level Images/7.png"));
    // Two dots inside a name are not a step to the parent folder, so a plain search for ".." would
    // refuse too much.
    EXPECT_TRUE(Assets::validPath("a..b/c"));
}

// Scenes, templates and pictures come through a source that is not a folder, and what was read from
// the previous sources is forgotten when they change.
TEST(AssetsTest, TheGameReadsThroughAnySourceAndForgetsThePreviousOnesFiles) {
    auto memory = std::make_shared<MemorySource>();
    // Real baked bytes are needed because the sprite is decoded further down; made-up ones would
    // give no opaque middle.
    auto star = Files::readBytes(std::string(TIDY_BUILD_ASSETS_DIR) + "/resources/UI/star_gold.pix");
    ASSERT_TRUE(star);
    memory->files = {{"scenes/Boxed.json", R"({"nodes":[{"name":"Holder","children":[{"template":"Box"}]}]})"},
                     {"resources/Box.json", R"({"nodes":[{"name":"Box"}]})"},
                     {"resources/Pic.pix", std::string(star->begin(), star->end())}};
    {
        // The inner block ends the life of these sources: its closing brace drops the scene and
        // the sprite first, then puts the saved sources back.
        SourcesFor use({memory});
        SceneData scene = SceneLoader::loadFile("scenes/Boxed.json");
        ASSERT_TRUE(scene.ok()) << scene.error;
        ASSERT_EQ(scene.roots.size(), 1u);
        EXPECT_EQ(scene.roots[0]->child(0)->name(), "Box");
        Sprite pic = Resources::sprite("Pic");
        ASSERT_TRUE(pic);
        EXPECT_GT(pic->alphaAt(0.5f, 0.5f), 0.5f);
    }
    Log::setQuiet(true);
    // The same name was loaded a moment ago, so a cache that outlived the change of sources would
    // still return the picture here.
    EXPECT_FALSE(Resources::sprite("Pic")) << "a picture of a source no longer searched";
    Log::setQuiet(false);
}

// On the desktop only regular files are read: a fifo in the folder never blocks the game.
TEST(AssetsTest, AFolderSourceReadsRegularFilesOnly) {
    testsupport::TempAssets assets;
    // Opening a fifo for reading waits until something opens it for writing. Nothing does so here,
    // so a source that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo((assets.root() / "pipe.json").c_str(), 0600), 0);
    fs::create_directories(assets.root() / "folder.json");
    assets.write("file.json", "{}");
    std::string error;
    EXPECT_FALSE(Assets::exists("pipe.json"));
    EXPECT_FALSE(Assets::exists("folder.json"));
    // Asks the source directly, so the refusal and its reason are checked without Assets in
    // between.
    FolderAssetSource folder(assets.root().string());
    EXPECT_FALSE(folder.read("pipe.json", 100, error));
    EXPECT_EQ(error, "cannot be read");
    EXPECT_EQ(Assets::readText("file.json"), "{}");
}
