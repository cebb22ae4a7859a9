// The odd-one-out content: every picture pair is two different pictures that differ only in a small
// part that stays plain when the largest grid shows it, and every letter of the grids and of the
// lesson is drawn by an installed font.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/oddoneout/OddOneOut.h"
#include "minigames/oddoneout/OddOneOutTutorial.h"
#include "platform/core/BuildPaths.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/FontLibrary.h"
#include "tools/oddoneout/PairVisibility.h"

using namespace engine;

namespace {

int visiblePixels(const SpriteAsset& s) {
    int n = 0;
    for (size_t i = 3; i < s.pixels().size(); i += 4) n += s.pixels()[i] >= 128;
    return n;
}

// Pixels whose colour or alpha differ by more than a faint step.
int differingPixels(const SpriteAsset& a, const SpriteAsset& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.pixels().size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a.pixels()[i + c]) - int(b.pixels()[i + c])));
        n += d > 32;
    }
    return n;
}

std::vector<uint32_t> codepoints(const std::string& utf8) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

}  // namespace

TEST(OddOneOutContent, EveryPicturePairDiffersInASmallPartPlainAtTheSizeTheLargestGridShowsIt) {
    auto saved = Assets::sources();
    Assets::setFolders({TIDY_BUILD_ASSETS_DIR});  // the build's pictures only, never a stray source file
    std::vector<int> shown(OddOneOut::TotalTextureLevels);
    for (int i = 0; i < OddOneOut::TotalTextureLevels; ++i) {
        Sprite usual = Resources::sprite("OddOneOut/Images/" + std::to_string(i));
        Sprite odd = Resources::sprite("OddOneOut/Odd/" + std::to_string(i));
        ASSERT_TRUE(usual && odd) << "picture pair " << i << " is missing";
        ASSERT_EQ(usual->width, odd->width) << i;
        ASSERT_EQ(usual->height, odd->height) << i;
        int visible = visiblePixels(*usual);
        ASSERT_GT(visible, usual->width * usual->height / 8) << "picture " << i << " is nearly empty";
        double share = double(differingPixels(*usual, *odd)) / visible;
        EXPECT_LE(share, 0.3) << "picture pair " << i << " differs too plainly";
        // Scaled down to the 12 x 12 grid's picture, the change still covers a patch a player sees.
        shown[size_t(i)] = oddpairs::visibleChange(usual->pixels().data(), odd->pixels().data(), usual->width);
        EXPECT_GE(shown[size_t(i)], oddpairs::kMinVisiblePixels) << "picture pair " << i << " is too alike when shown";
    }
    // The order the grids draw them in: every pair once, the plainest first.
    auto order = Resources::json("OddOneOut/order");
    ASSERT_TRUE(order && order->is_array());
    std::vector<int> pairs = order->get<std::vector<int>>();
    ASSERT_EQ(pairs.size(), shown.size());
    for (size_t k = 1; k < pairs.size(); ++k)
        EXPECT_GE(shown[size_t(pairs[k - 1])], shown[size_t(pairs[k])]) << "pairs " << pairs[k - 1] << ", " << pairs[k];
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end());
    Assets::setSources(saved);
}

TEST(OddOneOutContent, EveryLetterOfTheGridsAndTheLessonHasAGlyph) {
    FontLibrary fonts;
    std::vector<std::string> letters;
    for (auto* s : OddOneOut::alphaLetters) letters.push_back(s);
    for (auto* s : OddOneOut::missingLetters) letters.push_back(s);
    for (auto* s : OddOneOut::flipLetters) letters.push_back(s);
    for (auto* s : OddOneOutTutorial::alphaLetters) letters.push_back(s);
    for (auto* s : OddOneOutTutorial::missingLetters) letters.push_back(s);
    for (const std::string& letter : letters)
        for (uint32_t cp : codepoints(letter)) {
            FontLibrary::Face face = fonts.faceFor(cp);
            TTF_Font* font = fonts.font(face, true, 64);
            ASSERT_NE(font, nullptr) << letter;
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "no installed font draws " << letter;
        }
}
