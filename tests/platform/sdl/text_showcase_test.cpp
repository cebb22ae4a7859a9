/*
 * Draws one line of text per script with the headless renderer, reads the picture back and counts
 * dark and warm pixels in the band where each line belongs. This shows that something was drawn
 * there, not that the glyphs are the right ones. Both loops must use the same layout, and the
 * emoji must stay last in the list because the colour check looks at the last band.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/BuildPaths.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// A canvas with one line in every script the odd-one-out grids use, and colour emoji.
const char* const kLines[] = {
    "Tidy up: Latin letters ÄÖÜ ß",
    "Ελληνικά γράμματα αβγδ",
    "देवनागरी लिपि नमस्ते",
    "العربية مرحبا بالعالم",
    "漢字 中文 汉字",
    "ひらがな カタカナ",
    "한글 안녕하세요",
    "Emoji 🍎🍌🍇 😀 👩‍👩‍👧",
};

}  // namespace

TEST(TextShowcaseTest, EveryScriptAndColourEmojiDrawInk) {
    Engine engine;
    auto renderer = SdlRenderer::createHeadless();
    ASSERT_TRUE(renderer);
    DrawList list;
    const int n = int(std::size(kLines));
    const float lineHeight = 160;
    for (int i = 0; i < n; ++i) {
        // Tops are 200 apart, from 1800 down to 400 for the eighth line. A tenth would start at 0
        // and lie outside the picture.
        float top = 1800 - i * (lineHeight + 40);
        Vec2 c[4] = {{40, top - lineHeight}, {40, top}, {1040, top}, {1040, top - lineHeight}};
        TextStyle style;
        style.fontSize = 72;
        style.bold = i == 0;
        style.color = Color{0.15f, 0.2f, 0.45f};
        list.text(kLines[i], style, c);
    }
    renderer->draw(list, Color::white());
    Sprite shot = renderer->readPixels();
    ASSERT_TRUE(shot);
    // Kept in the build tree for a look: build/default/test_output/text_showcase.png
    auto folder = std::filesystem::path(TIDY_BUILD_ASSETS_DIR).parent_path() / "test_output";
    EXPECT_TRUE(renderer->capture().writePng(shot, (folder / "text_showcase.png").string()));

    for (int i = 0; i < n; ++i) {
        int top = 1920 - int(1800 - i * (lineHeight + 40));
        int ink = 0, colourful = 0;
        for (int y = top; y < top + int(lineHeight); ++y)
            for (int x = 40; x < 1040; ++x) {
                const uint8_t* p = &shot->pixels()[(size_t(y) * 1080 + x) * 4];
                if (p[0] < 200 || p[1] < 200 || p[2] < 200) ++ink;
                // The ink is about (38, 51, 115). Blended with white at glyph edges, its red and
                // blue differ by at most 77, so plain text stays under the limit of 80.
                if (std::abs(p[0] - p[2]) > 80 && p[0] > 150) ++colourful;  // warm colours: not our blue ink
            }
        EXPECT_GT(ink, 2000) << kLines[i];
        if (i == n - 1) {
            EXPECT_GT(colourful, 500) << "the emoji are drawn in colour";
        }
    }
}
