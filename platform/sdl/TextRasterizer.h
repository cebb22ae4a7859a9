#pragma once
// Lays text out and draws it into a picture with SDL2_ttf: runs of characters take their face from
// the font chain, words wrap at spaces (and between Han, kana and Hangul characters), lines align in
// their box, best fit shrinks the size until the text fits, bold picks the bold cuts. Colour emoji
// are scaled from their bitmap size. Arabic runs are shaped right to left.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextMeasurer.h"
#include "platform/sdl/FontLibrary.h"

struct SDL_Surface;

namespace engine {

class TextRasterizer : public TextMeasurer {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };
    struct Picture {
        std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;  // ARGB; null when nothing shows
        // Where the picture goes, in box units from the box's top left corner (y down).
        Rect placement;
    };
    // The text laid out in a box of boxSize units and drawn at `scale` pixels per unit.
    Picture rasterize(std::string_view text, const TextStyle& style, Vec2 boxSize, float scale);

    // Size in box units of the text at fontSize, wrapped at maxWidth when the style wraps (<= 0: no limit).
    Vec2 measure(std::string_view text, const TextStyle& style, float fontSize, float maxWidth) const override;
    // The size best fit settles on: the largest from style.fontSize down to style.minSize that fits.
    float fittedSize(std::string_view text, const TextStyle& style, Vec2 boxSize) const;

private:
    struct Piece {  // a stretch of one face, without a break opportunity inside
        std::string_view text;
        FontLibrary::Face face;
        bool space = false;
        bool breakBefore = false;  // a line may end before this piece
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int pixelSize = 0;
        int lineSkip = 0, ascent = 0, height = 0;
        bool rightToLeft = false;
    };
    Layout layOut(std::string_view text, bool bold, int pixelSize, int maxWidth, bool wrap) const;
    std::vector<Piece> pieces(std::string_view paragraph) const;
    int width(const Piece& piece, bool bold, int pixelSize) const;
    SDL_Surface* drawRun(std::string_view run, FontLibrary::Face face, bool bold, int pixelSize, Color color,
                         int outline) const;

    FontLibrary& fonts_;
    // Measurements repeat every layout pass; they are kept until the table grows large.
    mutable std::map<std::tuple<std::string, bool, float, float>, Vec2, std::less<>> measured_;
};

}  // namespace engine
