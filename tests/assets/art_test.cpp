// The art build step: every drawing under assets/art and every emoji item of assets/art/items.json
// must have become a picture the game can load, of the size its source asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/BuildPaths.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Points into the source tree, where the drawings are; the pictures they are compared with come
// from the build tree.
const fs::path kArtDir = fs::path(TIDY_SOURCE_DIR) / "assets" / "art";

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which then fails the size search or the JSON parse in the tests.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Pixels are four bytes each with alpha last, so the loop visits bytes 3, 7, 11 and so on. A
// sprite without pixels counts as not visible.
bool anyVisible(const SpriteAsset& s) {
    for (size_t i = 3; i < s.pixels().size(); i += 4)
        if (s.pixels()[i] > 0) return true;
    return false;
}

// Loads from the build tree's generated assets only, so a picture missing there cannot be
// hidden by a file of the same name in the source tree.
class ArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Assets::sources();
        Assets::setFolders({TIDY_BUILD_ASSETS_DIR});
    }
    void TearDown() override { Assets::setSources(saved); }
    std::vector<Assets::Source> saved;
};

}  // namespace

TEST_F(ArtTest, EveryDrawingIsRasterisedAtItsSizeWithItsBorders) {
    // Both numbers must stand in the same <svg> tag, width before height, as plain digits: "64"
    // matches, "64px" and "100%" do not.
    std::regex sizeAttr(R"re(<svg\b[^>]*?\swidth="(\d+)"[^>]*?\sheight="(\d+)")re");
    int drawings = 0;
    for (auto& entry : fs::recursive_directory_iterator(kArtDir)) {
        if (entry.path().extension() != ".svg") continue;
        ++drawings;
        // The resource name is the path below the art folder without its extension, with forward
        // slashes: UI/button.svg becomes "UI/button".
        std::string name = fs::relative(entry.path(), kArtDir).replace_extension().generic_string();
        SCOPED_TRACE(name);
        std::smatch m;
        std::string svg = readFile(entry.path());
        ASSERT_TRUE(std::regex_search(svg, m, sizeAttr)) << "the drawing should state its width and height in pixels";
        int width = std::stoi(m[1]), height = std::stoi(m[2]);
        std::vector<float> border{0, 0, 0, 0};
        // The sidecar's name keeps the drawing's extension, as in button.svg.json. Its values win
        // over the drawing's one by one: a 100 by 50 drawing with {"width": 200} is expected at
        // 200 by 50.
        if (fs::path sidecar = entry.path().string() + ".json"; fs::exists(sidecar)) {
            auto j = nlohmann::json::parse(readFile(sidecar));
            width = j.value("width", width);
            height = j.value("height", height);
            if (j.contains("border")) border = j["border"].get<std::vector<float>>();
        }
        Sprite s = Resources::sprite(name);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->width, width);
        EXPECT_EQ(s->height, height);
        EXPECT_TRUE(anyVisible(*s));
        // A sidecar lists its border in this order: left, bottom, right, top.
        EXPECT_EQ((std::vector<float>{s->borderLeft, s->borderBottom, s->borderRight, s->borderTop}), border);
    }
    // Without this, a folder holding no drawings would pass.
    EXPECT_GT(drawings, 0);
}

TEST_F(ArtTest, EveryItemIsBakedWithASilhouetteOfTheSameShape) {
    auto items = nlohmann::json::parse(readFile(kArtDir / "items.json"));
    ASSERT_TRUE(items.is_object());
    EXPECT_GE(items.size(), 60u);
    for (auto& [name, emoji] : items.items()) {
        SCOPED_TRACE(name);
        Sprite item = Resources::sprite("Items/" + name);
        Sprite shadow = Resources::sprite("Items/" + name + "_shadow");
        ASSERT_TRUE(item && shadow);
        EXPECT_EQ(item->width, 136);
        EXPECT_EQ(item->height, 136);
        EXPECT_TRUE(anyVisible(*item));
        // The loop below uses one index for both pictures, so a difference in size has to end the
        // test here.
        ASSERT_EQ(shadow->pixels().size(), item->pixels().size());
        bool sameAlpha = true, oneTint = true;
        for (size_t i = 0; i < item->pixels().size(); i += 4) {
            sameAlpha &= shadow->pixels()[i + 3] == item->pixels()[i + 3];
            // Each pixel's colour is compared with that of the first pixel, transparent pixels
            // included.
            for (int c = 0; c < 3; ++c) oneTint &= shadow->pixels()[i + c] == shadow->pixels()[c];
        }
        EXPECT_TRUE(sameAlpha);
        EXPECT_TRUE(oneTint);
    }
}

// The build ships each picture once, in the form the game reads: nothing under its resources is a
// PNG (a second copy would be installed and downloaded for nothing).
TEST_F(ArtTest, TheBuildHoldsEachPictureInOneForm) {
    int baked = 0;
    std::vector<std::string> others;
    for (auto& entry : fs::recursive_directory_iterator(fs::path(TIDY_BUILD_ASSETS_DIR) / "resources")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext == ".pix") ++baked;
        else if (ext != ".json") others.push_back(entry.path().string());
    }
    EXPECT_GT(baked, 0);
    EXPECT_EQ(others, std::vector<std::string>{});
}
