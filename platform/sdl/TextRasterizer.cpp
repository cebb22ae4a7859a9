/*
 * Lays out and draws UTF-8 text with SDL_ttf, mixing several font faces in one line. Text is cut
 * into pieces by face, spaces and break opportunities; the pieces are measured and gathered into
 * lines, and neighbouring pieces of one face are joined again into runs, which are rendered and
 * blended into one ARGB picture. Measuring and best-fit sizing use the same layout at one pixel
 * per box unit, while drawing lays the text out again at the output scale. Results of measuring
 * are cached, since the size search asks for many sizes.
 */
#include "platform/sdl/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

using Face = FontLibrary::Face;

namespace {

// Pixels; rasterize logs a warning and returns an empty picture beyond this, before allocating
// anything.
constexpr int kMaxPictureSide = 8192;

// One code point from UTF-8; malformed bytes read as U+FFFD.
uint32_t decode(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    // The number of continuation bytes the lead byte announces, or -1 when it cannot start a
    // sequence. C3 A9 gives 1: C3 & 1F is 3, and 3 << 6 | 29 makes E9.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
        // Skipping a single byte lets decoding pick up again at the next valid lead byte, and
        // guarantees that callers' loops move forward.
        ++i;
        return 0xFFFD;
    }
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

// Han, kana, Hangul and full-width punctuation: a line may break between any two of them.
bool breaksAnywhere(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x3000; }

// Draws src over dst at (x, y); both hold straight (not premultiplied) ARGB.
void blendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    // The loop bounds clip src to dst on all four sides, so x and y may be negative.
    for (int sy = std::max(0, -y); sy < src->h && y + sy < dst->h; ++sy) {
        auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + size_t(sy) * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + size_t(y + sy) * dst->pitch);
        for (int sx = std::max(0, -x); sx < src->w && x + sx < dst->w; ++sx) {
            uint32_t sp = s[sx];
            uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            uint32_t& dp = d[x + sx];
            uint32_t da = dp >> 24;
            if (sa == 255 || da == 0) {
                dp = sp;
                continue;
            }
            // out = s + d * (1 - sa), in straight alpha
            uint32_t dw = da * (255 - sa) / 255;
            // Never 0, as sa is above 0 here, so the division below is sound. White at alpha 128
            // over opaque black: dw is 127, oa 255 and the channel 255 * 128 / 255 = 128.
            uint32_t oa = sa + dw;
            auto channel = [&](int shift) {
                uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * dw) / oa) << shift;
            };
            dp = (oa << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

SDL_Color toSdl(Color c, float alpha) {
    auto b = [](float v) { return Uint8(std::lround(clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(alpha)};
}

}  // namespace

void TextRasterizer::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

// Scans the code points once, closing the open piece when the next one cannot join it. The pieces
// are views into s, so its characters must outlive them.
std::vector<TextRasterizer::Piece> TextRasterizer::pieces(std::string_view s) const {
    std::vector<Piece> out;
    size_t start = 0;
    Face face = Face::Sans;
    bool open = false, space = false, breakHere = false, previousBreaks = false;
    for (size_t i = 0; i < s.size();) {
        size_t at = i;
        uint32_t c = decode(s, i);
        // A joining code point stays in the open piece whatever its own face would be, so it is
        // shaped together with its base.
        if (open && FontLibrary::joinsPrevious(c)) continue;
        bool blank = isSpace(c), anywhere = breaksAnywhere(c);
        // Spaces stay with the run they follow (so Arabic phrases shape as one), but not with emoji.
        Face f = blank && open && face != Face::Emoji ? face : blank ? Face::Sans : fonts_.faceFor(c);
        if (!blank && FontLibrary::isEmoji(c) && fonts_.installed(Face::Emoji)) {
            // Peeks at the next code point without consuming it; U+FE0F is then read by the loop's
            // next round.
            size_t next = i;
            if (next < s.size() && decode(s, next) == 0xFE0F) f = Face::Emoji;  // emoji presentation asked for
        }
        // A breaks-anywhere character gets a piece of its own, and so does what follows it.
        if (!open || f != face || blank != space || anywhere || previousBreaks) {
            if (open) out.push_back({s.substr(start, at - start), face, space, breakHere});
            // Must be worked out while `space` still describes the previous piece. A change of
            // face alone gives no break, so a word in two faces stays whole. "ab cd" becomes "ab",
            // " " and "cd", with breaks before the last two.
            breakHere = open && (blank || space || anywhere || previousBreaks);
            start = at;
            face = f;
            space = blank;
            open = true;
        }
        previousBreaks = anywhere;
    }
    if (open) out.push_back({s.substr(start), face, space, breakHere});
    return out;
}

int TextRasterizer::width(const Piece& piece, bool bold, int pixelSize) const {
    TTF_Font* f = fonts_.font(piece.face, bold, pixelSize);
    if (!f) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, std::string(piece.text).c_str(), &w, &h) != 0) return 0;
    // A face with a native size is measured at that size and scaled: 120 wide at native 100
    // becomes 48 at pixel size 40.
    if (int native = fonts_.nativeSize(piece.face)) w = int(std::lround(double(w) * pixelSize / native));
    return w;
}

TextRasterizer::Layout TextRasterizer::layOut(std::string_view text, bool bold, int pixelSize, int maxWidth,
                                              bool wrap) const {
    Layout layout;
    layout.pixelSize = pixelSize;
    // The sans face sets the line metrics even for lines in other faces, so the spacing stays
    // even; without it they are estimated from the pixel size.
    if (TTF_Font* sans = fonts_.font(Face::Sans, bold, pixelSize)) {
        layout.lineSkip = TTF_FontLineSkip(sans);
        layout.ascent = TTF_FontAscent(sans);
        layout.height = TTF_FontHeight(sans);
    } else {
        layout.lineSkip = layout.height = int(std::lround(pixelSize * 1.2));
        layout.ascent = pixelSize;
    }
    bool directionKnown = false;
    size_t start = 0;
    // The <= lets the round after a final newline run, so "a\n" gives two lines, the second empty,
    // and an empty text gives one.
    while (start <= text.size()) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        std::vector<Piece> all = pieces(paragraph);
        for (auto& p : all) {
            p.width = width(p, bold, pixelSize);
            // The first piece that is not a space decides the direction for the whole text, later
            // paragraphs included.
            if (!directionKnown && !p.space) {
                directionKnown = true;
                layout.rightToLeft = fonts_.rightToLeft(p.face);
            }
        }
        Line line;
        auto finish = [&] {
            // Trailing spaces leave the line together with their width, so they affect neither
            // alignment nor the measured size.
            while (!line.pieces.empty() && line.pieces.back().space) {
                line.width -= line.pieces.back().width;
                line.pieces.pop_back();
            }
            layout.lines.push_back(std::move(line));
            line = {};
        };
        for (size_t i = 0; i < all.size();) {
            size_t j = i + 1;
            while (j < all.size() && !all[j].breakBefore) ++j;  // a word: pieces up to the next break
            int w = 0;
            for (size_t k = i; k < j; ++k) w += all[k].width;
            bool inked = std::any_of(line.pieces.begin(), line.pieces.end(), [](auto& p) { return !p.space; });
            // Spaces never start a new line, and a word too wide for an empty line stays there and
            // sticks out. With maxWidth 100, a word of 60, a space of 10 and a word of 50 make
            // 120, so the second word wraps and the first line ends up 60 wide.
            if (wrap && maxWidth > 0 && !all[i].space && inked && line.width + w > maxWidth) finish();
            for (size_t k = i; k < j; ++k) line.pieces.push_back(all[k]);
            line.width += w;
            i = j;
        }
        finish();
        if (end >= text.size()) break;
        start = end + 1;
    }
    return layout;
}

Vec2 TextRasterizer::measure(std::string_view text, const TextStyle& style, float fontSize, float maxWidth) const {
    // Without wrapping the width does not matter, so 0 stands for any width and the texts share
    // one cache entry.
    float limit = style.wrap && maxWidth > 0 ? maxWidth : 0;
    auto key = std::make_tuple(std::string(text), style.bold, fontSize, limit);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    // The cache is emptied as a whole once it has grown past 4096 entries; sizes are returned by
    // value, so no caller is left holding a reference into it.
    if (measured_.size() > 4096) measured_.clear();
    Layout layout = layOut(text, style.bold, std::max(1, int(std::lround(fontSize))), int(std::floor(limit)), limit > 0);
    int widest = 0;
    for (auto& line : layout.lines) widest = std::max(widest, line.width);
    int lines = int(layout.lines.size());
    // The last line counts its full height instead of the skip: three lines with skip 48 and
    // height 46 measure 142.
    Vec2 size{float(widest), float(layout.lineSkip * (lines - 1) + layout.height)};
    measured_.emplace(std::move(key), size);
    return size;
}

// Searches whole sizes by halving, on the premise that a text that fits at one size also fits at
// smaller ones.
float TextRasterizer::fittedSize(std::string_view text, const TextStyle& style, Vec2 box) const {
    int lo = std::max(1, int(std::ceil(std::min(style.minSize, style.fontSize))));
    int hi = std::max(lo, int(std::floor(style.fontSize)));
    auto fits = [&](int size) {
        Vec2 s = measure(text, style, float(size), box.x);
        // Half a unit of slack absorbs rounding in the measured sizes.
        return s.x <= box.x + 0.5f && s.y <= box.y + 0.5f;
    };
    // The floored size was tested, but the style's own size is returned, fraction included.
    if (fits(hi)) return style.fontSize;
    // The largest size that fits; the smallest allowed when none does.
    while (lo < hi) {
        // Rounded up so that the range shrinks: with 20 and 21 left, rounding down would try 20
        // again and again.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid; else hi = mid - 1;
    }
    return float(lo);
}

// Returns a surface the caller must free, or null on failure. A positive outline selects a font
// that renders the widened shape, which rasterize lays under the fill.
SDL_Surface* TextRasterizer::drawRun(std::string_view run, Face face, bool bold, int pixelSize, Color color,
                                     int outline) const {
    TTF_Font* f = fonts_.font(face, bold, pixelSize, outline);
    if (!f) return nullptr;
    int native = fonts_.nativeSize(face);
    std::string text(run);
    // Emoji keep their own colours.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), native ? SDL_Color{255, 255, 255, 255} : toSdl(color, color.a));
    if (!s) return nullptr;
    // blendOver reads pixels as 32-bit ARGB, so other formats are converted first.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
        if (!s) return nullptr;
    }
    // Faces with a native size were rendered at it, and are stretched here by the ratio that
    // width() applies to their measure.
    if (native && native != pixelSize) {
        double k = double(pixelSize) / native;
        int w = std::max(1, int(std::lround(s->w * k))), h = std::max(1, int(std::lround(s->h * k)));
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (scaled && SDL_SoftStretchLinear(s, nullptr, scaled, nullptr) != 0) {
            SDL_FreeSurface(scaled);
            scaled = nullptr;
        }
        SDL_FreeSurface(s);
        s = scaled;
    }
    return s;
}

TextRasterizer::Picture TextRasterizer::rasterize(std::string_view text, const TextStyle& style, Vec2 box, float scale) {
    if (text.empty() || scale <= 0 || box.x <= 0 || box.y <= 0) return {};
    float size = style.bestFit ? fittedSize(text, style, box) : style.fontSize;
    // The fit is chosen in box units and scaled afterwards, so the chosen size does not depend on
    // the output resolution.
    int px = std::max(1, int(std::lround(size * scale)));
    float boxW = box.x * scale, boxH = box.y * scale;
    Layout layout = layOut(text, style.bold, px, int(std::floor(boxW)), style.wrap);
    int lines = int(layout.lines.size());
    int textH = layout.lineSkip * (lines - 1) + layout.height;

    auto column = [](TextAlign a) { return int(a) % 3; };  // 0 left, 1 centre, 2 right
    auto row = [](TextAlign a) { return int(a) / 3; };      // 0 upper, 1 middle, 2 lower
    // Negative for middle and lower alignment when the text is taller than its box; it then sticks
    // out instead of being cut.
    float top = row(style.align) == 0 ? 0 : row(style.align) == 1 ? (boxH - textH) / 2 : boxH - textH;
    auto lineX = [&](const Line& l) {
        int c = column(style.align);
        return c == 0 ? 0.0f : c == 1 ? (boxW - l.width) / 2 : boxW - l.width;
    };
    float x0 = 1e9f, x1 = -1e9f;
    for (auto& l : layout.lines) {
        x0 = std::min(x0, lineX(l));
        x1 = std::max(x1, lineX(l) + l.width);
    }
    // No line has any width, so there is nothing to draw.
    if (x1 <= x0) return {};
    int outline = style.outlineWidth > 0 && style.outlineColor.a > 0 ? int(std::ceil(style.outlineWidth * scale)) : 0;
    // Room for the outline plus one pixel on each side.
    int pad = outline + 1;
    int left = int(std::floor(x0)), originY = int(std::floor(top));
    // The extra row is for the rounding of `top` below: a top of 10.6 floors to 10 but rounds to
    // 11, moving the lines down by one.
    int w = int(std::ceil(x1)) - left + 2 * pad, h = textH + 2 * pad + 1;
    if (w > kMaxPictureSide || h > kMaxPictureSide) {
        Log::warning("text: \"" + std::string(text.substr(0, 40)) + "\" is too large to draw at this size");
        return {};
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return {};
    SDL_FillRect(picture, nullptr, 0);

    for (int i = 0; i < lines; ++i) {
        const Line& line = layout.lines[i];
        // Runs: neighbouring pieces of one face are drawn together, so they are shaped together.
        struct Run { std::string_view text; Face face; int width; };
        std::vector<Run> runs;
        for (auto& p : line.pieces) {
            if (!runs.empty() && runs.back().face == p.face) {
                auto& r = runs.back();
                // Pieces of a line are adjacent views into the same text, so a run can be extended
                // to the end of the next piece without copying.
                r.text = std::string_view(r.text.data(), size_t(p.text.data() + p.text.size() - r.text.data()));
                r.width += p.width;
            } else {
                runs.push_back({p.text, p.face, p.width});
            }
        }
        // Only the order of the runs is reversed here; the text inside a run is passed on as it
        // stands.
        if (layout.rightToLeft) std::reverse(runs.begin(), runs.end());
        float x = pad + lineX(line) - left;
        int y = pad + int(std::lround(top)) - originY + i * layout.lineSkip;
        for (auto& r : runs) {
            TTF_Font* f = fonts_.font(r.face, style.bold, px);
            int native = fonts_.nativeSize(r.face);
            int ascent = f ? TTF_FontAscent(f) : layout.ascent;
            if (native) ascent = int(std::lround(double(ascent) * px / native));
            // The row where the run's surface starts, chosen so that baselines meet: with a line
            // ascent of 38, a face with ascent 44 starts 6 rows higher.
            int baseline = y + layout.ascent - ascent;
            if (outline && !native) {
                if (SDL_Surface* o = drawRun(r.text, r.face, style.bold, px, style.outlineColor, outline)) {
                    // The outlined surface extends past the glyphs by the outline's width, so it
                    // is shifted back by that much to sit centred under the fill.
                    blendOver(picture, o, int(std::lround(x)) - outline, baseline - outline);
                    SDL_FreeSurface(o);
                }
            }
            Color fill = style.color;
            fill.a = 1;  // the draw call applies the text's alpha, so fades do not redraw it
            if (SDL_Surface* s = drawRun(r.text, r.face, style.bold, px, fill, 0)) {
                blendOver(picture, s, int(std::lround(x)), baseline);
                SDL_FreeSurface(s);
            }
            // Advances by the measured width, even if the run could not be drawn, so later runs
            // keep the places the layout gave them.
            x += r.width;
        }
    }
    Picture result;
    result.surface.reset(picture);
    // Back to box units, padding included, so the position can be negative: with left 0, pad 3 and
    // scale 2, x is -1.5.
    result.placement = {(left - pad) / scale, (originY - pad) / scale, w / scale, h / scale};
    return result;
}

}  // namespace engine
