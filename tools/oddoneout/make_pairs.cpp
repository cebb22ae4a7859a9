// Makes the odd-one-out picture pairs at build time.
//   make_pairs <pairs.json> <NotoColorEmoji.ttf> <output folder>
// pairs.json is a JSON array of emoji; entry i becomes <output>/Images/<i>.pix (the ordinary picture:
// the colour glyph, trimmed and centred on a square canvas) and <output>/Odd/<i>.pix, the same picture
// with one small change. The change is one of: a part of one colour shifted in hue, a small enclosed
// part painted over with its surroundings, a small dot or star added, one enclosed part mirrored, or
// one enclosed part turned a little. The kind is tried in turn from i, and a change is kept only when the
// pixels it alters are a fair share of the picture, few enough not to jump out, and it stays plain to
// see at the size the largest grid shows it (PairVisibility.h). A pair that no change suits fails the
// tool. <output>/order.json lists the pairs from the plainest change to the subtlest, so the game can
// keep the subtle ones for later grids.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../emoji/EmojiGlyph.h"
#include "PairVisibility.h"

namespace {

constexpr int kCanvas = 136;
// The share of the picture's visible pixels a change may alter (that it shows is measured apart).
constexpr double kMinShare = 0.015, kMaxShare = 0.25;
constexpr size_t kSeedsTried = 4;

struct Picture {
    int w = kCanvas, h = kCanvas;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(kCanvas) * kCanvas * 4, 0);
    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
    bool opaque(int x, int y, int min = 128) const { return x >= 0 && y >= 0 && x < w && y < h && at(x, y)[3] >= min; }
};

int visiblePixels(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) n += p.opaque(x, y);
    return n;
}

// Pixels whose colour or alpha differ by more than a faint step.
int differingPixels(const Picture& a, const Picture& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        n += d > 32;
    }
    return n;
}

bool render(TTF_Font* font, const std::string& text, Picture& out, std::string& error) {
    out = Picture{};
    return emoji::renderCentred(font, text, kCanvas, out.rgba, error);
}

// --- colour parts: 4-connected runs of pixels of one colour family

void toHsv(const uint8_t* p, float& h, float& s, float& v) {
    float r = p[0] / 255.f, g = p[1] / 255.f, b = p[2] / 255.f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) h = 0;
    else if (mx == r) h = 60 * std::fmod((g - b) / d + 6, 6.f);
    else if (mx == g) h = 60 * ((b - r) / d + 2);
    else h = 60 * ((r - g) / d + 4);
}

void fromHsv(float h, float s, float v, uint8_t* p) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    int k = int(h / 60) % 6;
    if (k == 0) r = c, g = x; else if (k == 1) r = x, g = c; else if (k == 2) g = c, b = x;
    else if (k == 3) g = x, b = c; else if (k == 4) r = x, b = c; else r = c, b = x;
    p[0] = uint8_t(std::lround((r + m) * 255)), p[1] = uint8_t(std::lround((g + m) * 255)), p[2] = uint8_t(std::lround((b + m) * 255));
}

int family(const uint8_t* p) {
    float h, s, v;
    toHsv(p, h, s, v);
    if (v < 0.25f) return 12;            // dark
    if (s < 0.2f) return v > 0.8f ? 13 : 14;  // white, grey
    return int(h / 30) % 12;             // twelve hue families
}

struct Part {
    int fam = 0;
    std::vector<int> pixels;  // y * w + x
    bool enclosed = true;     // no pixel of it borders the see-through outside
};

std::vector<Part> parts(const Picture& p) {
    std::vector<int> label(size_t(p.w) * p.h, -1);
    std::vector<Part> out;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            if (!p.opaque(x, y) || label[size_t(y) * p.w + x] >= 0) continue;
            Part part;
            part.fam = family(p.at(x, y));
            std::vector<int> stack{y * p.w + x};
            label[stack[0]] = int(out.size());
            while (!stack.empty()) {
                int i = stack.back();
                stack.pop_back();
                part.pixels.push_back(i);
                int cx = i % p.w, cy = i / p.w;
                const int nx[4] = {cx - 1, cx + 1, cx, cx}, ny[4] = {cy, cy, cy - 1, cy + 1};
                for (int k = 0; k < 4; ++k) {
                    if (!p.opaque(nx[k], ny[k])) {
                        part.enclosed = false;
                        continue;
                    }
                    int j = ny[k] * p.w + nx[k];
                    if (label[j] >= 0 || family(p.at(nx[k], ny[k])) != part.fam) continue;
                    label[j] = int(out.size());
                    stack.push_back(j);
                }
            }
            out.push_back(std::move(part));
        }
    return out;
}

// The part whose size is nearest `ideal` among those between lo and hi (shares of the visible pixels).
const Part* pickPart(const std::vector<Part>& all, int visible, double lo, double hi, double ideal, bool wantEnclosed,
                     bool wantColour) {
    const Part* best = nullptr;
    double bestGap = 1e9;
    for (auto& part : all) {
        double share = double(part.pixels.size()) / visible;
        if (share < lo || share > hi) continue;
        if (wantEnclosed && !part.enclosed) continue;
        if (wantColour && part.fam >= 12) continue;
        double gap = std::fabs(share - ideal);
        if (gap < bestGap) bestGap = gap, best = &part;
    }
    return best;
}

// --- the changes

bool shiftHue(const Picture& in, Picture& out, int) {
    auto all = parts(in);
    const Part* part = pickPart(all, visiblePixels(in), 0.04, 0.2, 0.09, false, true);
    if (!part) return false;
    out = in;
    for (int i : part->pixels) {
        uint8_t* p = &out.rgba[size_t(i) * 4];
        float h, s, v;
        toHsv(p, h, s, v);
        fromHsv(std::fmod(h + 75, 360.f), s, v, p);
    }
    return true;
}

// An enclosed part with whatever lies inside it, and the colour of the ring just around it.
struct Region {
    std::vector<uint8_t> inside;  // per pixel
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    uint8_t around[3] = {0, 0, 0};
    float cx = 0, cy = 0;
};

bool enclose(const Picture& in, const Part& part, Region& r) {
    r.inside.assign(size_t(in.w) * in.h, 0);
    r.x0 = in.w, r.y0 = in.h, r.x1 = 0, r.y1 = 0;
    for (int i : part.pixels) {
        r.inside[i] = 1;
        r.x0 = std::min(r.x0, i % in.w), r.x1 = std::max(r.x1, i % in.w);
        r.y0 = std::min(r.y0, i / in.w), r.y1 = std::max(r.y1, i / in.w);
    }
    // Holes: pixels of the box that the outside cannot reach without crossing the part.
    int x0 = std::max(0, r.x0 - 1), y0 = std::max(0, r.y0 - 1), x1 = std::min(in.w - 1, r.x1 + 1), y1 = std::min(in.h - 1, r.y1 + 1);
    std::vector<uint8_t> reached(r.inside.size(), 0);
    std::vector<int> stack;
    for (int x = x0; x <= x1; ++x) stack.push_back(y0 * in.w + x), stack.push_back(y1 * in.w + x);
    for (int y = y0; y <= y1; ++y) stack.push_back(y * in.w + x0), stack.push_back(y * in.w + x1);
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        if (r.inside[i] || reached[i]) continue;
        reached[i] = 1;
        int cx = i % in.w, cy = i / in.w;
        if (cx > x0) stack.push_back(i - 1);
        if (cx < x1) stack.push_back(i + 1);
        if (cy > y0) stack.push_back(i - in.w);
        if (cy < y1) stack.push_back(i + in.w);
    }
    double sum[3] = {0, 0, 0}, mx = 0, my = 0;
    int ring = 0, count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            size_t i = size_t(y) * in.w + x;
            if (!reached[i]) r.inside[i] = 1;
            if (r.inside[i]) mx += x, my += y, ++count;
        }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (r.inside[size_t(y) * in.w + x]) continue;
            bool touches = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < in.w && ny < in.h && r.inside[size_t(ny) * in.w + nx]) touches = true;
            }
            if (!touches) continue;
            if (!in.opaque(x, y, 250)) return false;  // the part is not closed in after all
            for (int c = 0; c < 3; ++c) sum[c] += in.at(x, y)[c];
            ++ring;
        }
    if (ring == 0 || count == 0) return false;
    for (int c = 0; c < 3; ++c) r.around[c] = uint8_t(sum[c] / ring);
    r.cx = float(mx / count), r.cy = float(my / count);
    return true;
}

// The region painted over with the colour around it.
void paintOver(Picture& out, const Region& r) {
    for (size_t i = 0; i < r.inside.size(); ++i)
        if (r.inside[i]) {
            std::memcpy(&out.rgba[i * 4], r.around, 3);
            out.rgba[i * 4 + 3] = 255;
        }
}

// Moves the region's pixels by a map from a destination pixel to its source, on the picture only.
template <class Map>
void redraw(const Picture& in, Picture& out, const Region& r, Map source) {
    paintOver(out, r);
    int pad = std::max(r.x1 - r.x0, r.y1 - r.y0);
    for (int y = std::max(0, r.y0 - pad); y <= std::min(in.h - 1, r.y1 + pad); ++y)
        for (int x = std::max(0, r.x0 - pad); x <= std::min(in.w - 1, r.x1 + pad); ++x) {
            auto [sx, sy] = source(float(x), float(y));
            int ix = int(std::lround(sx)), iy = int(std::lround(sy));
            if (ix < 0 || iy < 0 || ix >= in.w || iy >= in.h || !r.inside[size_t(iy) * in.w + ix]) continue;
            if (!in.opaque(x, y, 250)) continue;  // the outline of the picture stays as it was
            std::memcpy(out.at(x, y), in.at(ix, iy), 4);
        }
}

const Part* enclosedPart(const Picture& in, const std::vector<Part>& all, double lo, double hi, double ideal, Region& r) {
    int visible = visiblePixels(in);
    std::vector<const Part*> tried;
    for (;;) {
        const Part* best = nullptr;
        double bestGap = 1e9;
        for (auto& part : all) {
            double share = double(part.pixels.size()) / visible;
            if (share < lo || share > hi || !part.enclosed) continue;
            if (std::find(tried.begin(), tried.end(), &part) != tried.end()) continue;
            if (std::fabs(share - ideal) < bestGap) bestGap = std::fabs(share - ideal), best = &part;
        }
        if (!best || enclose(in, *best, r)) return best;
        tried.push_back(best);
    }
}

// A small enclosed part (an eye, a spot, a button) painted over: it is missing.
bool removePart(const Picture& in, Picture& out, int) {
    auto all = parts(in);
    Region r;
    if (!enclosedPart(in, all, 0.02, 0.12, 0.05, r)) return false;
    out = in;
    paintOver(out, r);
    return true;
}

// One enclosed part mirrored about its own middle.
bool mirrorPart(const Picture& in, Picture& out, int) {
    auto all = parts(in);
    Region r;
    if (!enclosedPart(in, all, 0.03, 0.2, 0.08, r)) return false;
    out = in;
    redraw(in, out, r, [&](float x, float y) { return std::pair{2 * r.cx - x, y}; });
    return true;
}

// One enclosed part turned a little about its own middle.
bool turnPart(const Picture& in, Picture& out, int seed) {
    auto all = parts(in);
    Region r;
    if (!enclosedPart(in, all, 0.03, 0.2, 0.08, r)) return false;
    const float a = (seed % 2 ? 30.f : -30.f) * float(M_PI) / 180, c = std::cos(a), s = std::sin(a);
    out = in;
    redraw(in, out, r, [&](float x, float y) {
        float dx = x - r.cx, dy = y - r.cy;
        return std::pair{c * dx + s * dy + r.cx, -s * dx + c * dy + r.cy};
    });
    return true;
}

// A small dot or five-pointed star where it lies wholly on the picture, in ink or cream; smaller on a
// picture of thin parts with no room for the usual size.
bool addMark(const Picture& in, Picture& out, int seed) {
    float r = 0;
    std::vector<std::pair<int, int>> spots;
    // Wholly on the picture at the usual size, then smaller, then at least half on it.
    for (auto [size, wholly] : {std::pair{10.f, true}, std::pair{7.f, true}, std::pair{7.f, false}}) {
        r = size;
        for (int y = 12; y < in.h - 12; y += 3)
            for (int x = 12; x < in.w - 12; x += 3) {
                if (std::hypot(x - in.w / 2.0, y - in.h / 2.0) < 14) continue;  // off the middle, like a detail
                int on = 0, all = 0;
                for (int dy = -int(r) - 2; dy <= int(r) + 2; ++dy)
                    for (int dx = -int(r) - 2; dx <= int(r) + 2; ++dx)
                        if (dx * dx + dy * dy <= (r + 2) * (r + 2)) ++all, on += in.opaque(x + dx, y + dy, wholly ? 250 : 128);
                if (wholly ? on == all : in.opaque(x, y) && 2 * on >= all) spots.push_back({x, y});
            }
        if (!spots.empty()) break;
    }
    if (spots.empty()) return false;
    // Plain names, not a structured binding: clang 14 cannot capture one in the lambda below.
    const auto spot = spots[size_t(seed * 7919) % spots.size()];
    const int cx = spot.first, cy = spot.second;
    double light = 0;
    int n = 0;
    for (int dy = -int(r); dy <= int(r); ++dy)
        for (int dx = -int(r); dx <= int(r); ++dx) {
            const uint8_t* p = in.at(cx + dx, cy + dy);
            light += 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
            ++n;
        }
    const uint8_t ink[3] = {0x3D, 0x3A, 0x5C}, cream[3] = {0xFF, 0xF3, 0xE2};
    const uint8_t* colour = light / n > 140 ? ink : cream;
    bool star = seed % 2 == 1;
    auto inside = [&](float px, float py) {
        float dx = px - cx, dy = py - cy;
        if (!star) return dx * dx + dy * dy <= r * r;
        // A star: the radius swings between the outer and inner points with the angle.
        float a = std::atan2(dy, dx) + float(M_PI) / 2, d = std::hypot(dx, dy);
        float k = std::fmod(a + 20 * float(M_PI), 2 * float(M_PI) / 5) / (2 * float(M_PI) / 5);
        float edge = r * 0.45f + (r * 1.25f - r * 0.45f) * std::fabs(1 - 2 * k);
        return d <= edge;
    };
    out = in;
    for (int y = cy - int(r) - 4; y <= cy + int(r) + 4; ++y)
        for (int x = cx - int(r) - 4; x <= cx + int(r) + 4; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
            if (!hits) continue;
            float a = hits / 16.f;
            uint8_t* p = out.at(x, y);
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::lround(p[c] * (1 - a) + colour[c] * a));
            p[3] = std::max(p[3], uint8_t(std::lround(255 * a)));  // a mark partly off the picture shows whole
        }
    return true;
}

struct Change {
    const char* name;
    bool (*make)(const Picture&, Picture&, int);
};
const std::array<Change, 5> kChanges = {{{"hue", shiftHue}, {"remove", removePart}, {"add", addMark},
                                          {"mirror", mirrorPart}, {"turn", turnPart}}};

bool save(const Picture& p, const std::filesystem::path& file) { return emoji::savePicture(p.rgba, p.w, p.h, file, "make_pairs"); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_pairs <pairs.json> <emoji font> <output folder>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!in || !list.is_array()) {
        std::fprintf(stderr, "make_pairs: %s is not a JSON array of emoji\n", argv[1]);
        return 1;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "make_pairs: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(argv[2], emoji::kNativeSize);
    if (!font) {
        std::fprintf(stderr, "make_pairs: cannot open the emoji font %s: %s\n", argv[2], TTF_GetError());
        return 1;
    }
    std::filesystem::path outDir = argv[3];
    std::error_code ec;
    std::filesystem::create_directories(outDir / "Images", ec);
    std::filesystem::create_directories(outDir / "Odd", ec);

    int failures = 0;
    std::map<std::string, int> made;  // pairs by kind of change, for the build log
    std::vector<std::pair<int, int>> plainness;  // (shown pixels changed, pair)
    for (size_t i = 0; i < list.size(); ++i) {
        std::string error;
        Picture usual, odd;
        if (!list[i].is_string()) error = "is not emoji text";
        else if (!render(font, list[i].get<std::string>().c_str(), usual, error) && error.empty()) error = "could not be drawn";
        const char* kind = nullptr;
        int shown = 0;
        if (error.empty()) {
            int visible = visiblePixels(usual);
            // Each kind in turn from i; a picture none suits with its own seed tries a few more.
            for (size_t k = 0; k < kChanges.size() * kSeedsTried && !kind; ++k) {
                const Change& change = kChanges[(i + k) % kChanges.size()];
                if (!change.make(usual, odd, int(i + 1000 * (k / kChanges.size())))) continue;
                const double share = double(differingPixels(usual, odd)) / std::max(1, visible);
                shown = oddpairs::visibleChange(usual.rgba.data(), odd.rgba.data(), kCanvas);
                if (share >= kMinShare && share <= kMaxShare && shown >= oddpairs::kMinVisiblePixels) kind = change.name;
            }
            if (!kind) error = "takes no change that alters a fair share of it and shows on the largest grid";
        }
        if (!error.empty()) {
            std::fprintf(stderr, "make_pairs: %s: picture %zu %s\n", argv[1], i, error.c_str());
            ++failures;
            continue;
        }
        ++made[kind];
        plainness.push_back({shown, int(i)});
        if (!save(usual, outDir / "Images" / (std::to_string(i) + ".pix")) ||
            !save(odd, outDir / "Odd" / (std::to_string(i) + ".pix")))
            ++failures;
    }
    std::stable_sort(plainness.begin(), plainness.end(), [](auto& a, auto& b) { return a.first > b.first; });
    nlohmann::json order = nlohmann::json::array();
    for (auto& [shown, pair] : plainness) order.push_back(pair);
    std::ofstream orderFile(outDir / "order.json", std::ios::binary);
    orderFile << order.dump() << "\n";
    if (!orderFile) {
        std::fprintf(stderr, "make_pairs: cannot write %s\n", (outDir / "order.json").c_str());
        ++failures;
    }
    std::printf("make_pairs: %zu pairs:", list.size());
    for (auto& [kind, n] : made) std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
