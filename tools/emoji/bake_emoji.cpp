// Bakes the game's emoji items into pictures at build time.
//   bake_emoji <items.json> <NotoColorEmoji.ttf> <output folder>
// items.json maps item names to emoji text: {"pencil": "✏️", "book": "📕"}. For every item it writes
// <output>/<name>.pix (the colour glyph, trimmed and centred on a square canvas) and
// <output>/<name>_shadow.pix (the same alpha in one soft dark tint: the item's place marker).
// A bad entry is reported and skipped; the tool then exits non-zero so the build shows it.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EmojiGlyph.h"

namespace {

constexpr int kCanvas = 136;      // every item picture is this square, so items share one scale
constexpr uint8_t kShadowTint[3] = {0x4A, 0x44, 0x66};  // the palette's "ink shadow"

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

bool validName(const std::string& name) {
    return !name.empty() && name.size() < 64 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::vector<uint32_t> codepoints(const std::string& utf8) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > utf8.size()) return {};
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Joiners, variation selectors and skin-tone modifiers shape a sequence but need no glyph of their own.
bool isModifier(uint32_t cp) { return cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF); }

std::string checkGlyphs(TTF_Font* font, const std::string& text) {
    auto cps = codepoints(text);
    if (cps.empty()) return "is not valid UTF-8 text";
    for (uint32_t cp : cps)
        if (!isModifier(cp) && !TTF_GlyphIsProvided32(font, cp)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "needs U+%04X, which the emoji font lacks", cp);
            return buf;
        }
    return {};
}

bool render(TTF_Font* font, const std::string& text, Picture& out, std::string& error) {
    out.width = out.height = kCanvas;
    return emoji::renderCentred(font, text, kCanvas, out.rgba, error);
}

Picture silhouette(const Picture& item) {
    Picture s = item;
    for (size_t i = 0; i < s.rgba.size(); i += 4) std::memcpy(&s.rgba[i], kShadowTint, 3);
    return s;
}

bool save(const Picture& p, const std::filesystem::path& file) {
    return emoji::savePicture(p.rgba, p.width, p.height, file, "bake_emoji");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bake_emoji <items.json> <emoji font> <output folder>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    nlohmann::json items = nlohmann::json::parse(in, nullptr, false);
    if (!in || !items.is_object()) {
        std::fprintf(stderr, "bake_emoji: %s is not a JSON object of item names to emoji\n", argv[1]);
        return 1;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bake_emoji: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(argv[2], emoji::kNativeSize);
    if (!font) {
        std::fprintf(stderr, "bake_emoji: cannot open the emoji font %s: %s\n", argv[2], TTF_GetError());
        return 1;
    }
    std::filesystem::path outDir = argv[3];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);

    int failures = 0;
    for (auto& [name, value] : items.items()) {
        std::string error;
        Picture item;
        if (!validName(name)) error = "is not a usable file name (letters, digits, '_' and '-' only)";
        else if (!value.is_string()) error = "must map to emoji text";
        else error = checkGlyphs(font, value.get<std::string>());
        if (error.empty() && !render(font, value.get<std::string>(), item, error) && error.empty()) error = "could not be drawn";
        if (!error.empty()) {
            std::fprintf(stderr, "bake_emoji: %s: item \"%s\" %s; skipped\n", argv[1], name.c_str(), error.c_str());
            ++failures;
            continue;
        }
        if (!save(item, outDir / (name + ".pix")) || !save(silhouette(item), outDir / (name + "_shadow.pix"))) ++failures;
    }
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
