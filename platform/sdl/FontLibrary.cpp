/*
 * Finds a font file for each script and opens it on demand through SDL_ttf. The constructor only
 * fills the slots with paths; a font is opened the first time `font` is asked for that face,
 * weight, size and outline, and then stays in a map shared by all lookups. Choosing a face for a
 * character goes through the same map, so it too can open a font and close the least recently used
 * one. A pointer from `font` therefore must not be held across either call.
 */
#include "platform/sdl/FontLibrary.h"

#include "platform/core/BuildPaths.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace {

// The fonts shipped with the game (the browser build's, cut down to the letters its texts use) come
// before the system's.
const char* const kFontFolders[] = {TIDY_BUNDLED_FONTS_DIR, "/usr/share/fonts/truetype/noto",
                                    "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/dejavu"};

// Names take priority over folders: a first-choice name in the last folder beats a second-choice
// name in the first. Returns an empty path when nothing matches, which later marks the face as not
// installed.
std::string findFont(std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (const char* folder : kFontFolders) {
            // An empty folder would leave a relative path, and the search would look in the
            // working directory.
            if (!*folder) continue;
            std::error_code ec;
            auto path = std::filesystem::path(folder) / name;
            if (std::filesystem::is_regular_file(path, ec)) return path.string();
        }
    return {};
}

bool inRange(uint32_t c, uint32_t lo, uint32_t hi) { return c >= lo && c <= hi; }

}  // namespace

FontLibrary::FontLibrary(Hinting hinting) : hinting_(hinting) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::error(std::string("text: SDL_ttf could not start: ") + TTF_GetError());
    struct Files { Face face; std::initializer_list<const char*> regular, bold; };
    const Files files[] = {
        {Face::Sans, {"NotoSans-Regular.ttf", "DejaVuSans.ttf"}, {"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf"}},
        {Face::Devanagari, {"NotoSansDevanagari-Regular.ttf"}, {"NotoSansDevanagari-Bold.ttf"}},
        {Face::Arabic, {"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf"},
         {"NotoSansArabic-Bold.ttf", "NotoNaskhArabic-Bold.ttf"}},
        {Face::Cjk, {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Regular.otf"}, {"NotoSansCJK-Bold.ttc", "NotoSansCJK-Bold.otf"}},
        {Face::Emoji, {"NotoColorEmoji.ttf"}, {}},
    };
    for (auto& f : files) {
        Slot& regular = slot(f.face, false);
        regular.file = findFont(f.regular);
        Slot& bold = slot(f.face, true);
        bold.file = findFont(f.bold);
        // Emoji lists no bold names, so it lands here each time and shares the regular file. If
        // the regular file is missing too, both slots stay empty and `font` returns null for them.
        if (bold.file.empty()) {  // no bold cut: embolden the regular one
            bold.file = regular.file;
            bold.synthesiseBold = f.face != Face::Emoji;
        }
        if (regular.file.empty())
            Log::warning(std::string("text: no font for ") +
                         (const char*[]){"Latin", "Devanagari", "Arabic", "Han, kana and Hangul", "emoji"}[int(f.face)] +
                         " was found; install fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, o] : open_) TTF_CloseFont(o.font);
}

// Looks at the regular slot only, and tells that a file was found, not that it opens.
bool FontLibrary::installed(Face face) const { return !slots_[int(face) * 2].file.empty(); }

TTF_Font* FontLibrary::font(Face face, bool bold, int pixelSize, int outline) {
    Slot& s = slot(face, bold);
    if (s.file.empty() || s.failed) return nullptr;
    // Emoji requests of different sizes and outlines share one entry: 20 pixels with outline 2 and
    // 40 pixels with none both become size 109, outline 0.
    const int size = face == Face::Emoji ? kEmojiSize : std::max(1, pixelSize);
    if (face == Face::Emoji) outline = 0;
    auto [it, added] = open_.try_emplace(Key{int(face), bold, size, std::max(0, outline)});
    it->second.lastUsed = ++uses_;
    if (!added) return it->second.font;

    TTF_Font* f = TTF_OpenFontIndex(s.file.c_str(), size, s.index);
    if (!f) {
        // The entry was added before opening, so it must go again: the destructor and the eviction
        // below close the font of every entry. The failed flag covers the whole slot, so other
        // sizes are not tried and the error is logged once.
        open_.erase(it);
        s.failed = true;
        Log::error("text: font \"" + s.file + "\" could not be opened: " + TTF_GetError());
        return nullptr;
    }
    if (s.synthesiseBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // Indexed by the Hinting value, so the order must match that enum.
    const int modes[] = {TTF_HINTING_NORMAL, TTF_HINTING_LIGHT, TTF_HINTING_MONO, TTF_HINTING_NONE};
    TTF_SetFontHinting(f, modes[int(hinting_)]);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    if (face == Face::Arabic) {
        TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(f, "Arab");
    } else if (face == Face::Devanagari) {
        TTF_SetFontScriptName(f, "Deva");
    }
    it->second.font = f;
    // The new font has the highest use count, so it is never the one closed. A 17th font brings
    // the map to 17 entries and the oldest goes, leaving 16.
    if (open_.size() > kOpenFonts) {
        auto oldest = open_.begin();
        for (auto o = open_.begin(); o != open_.end(); ++o)
            if (o->second.lastUsed < oldest->second.lastUsed) oldest = o;
        TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    return f;
}

// Broader than what is drawn with the emoji face: arrows and stars pass as well, and `faceFor`
// tries the text faces first for those below 0x1F000.
bool FontLibrary::isEmoji(uint32_t c) {
    return inRange(c, 0x1F000, 0x1FAFF) || inRange(c, 0x2600, 0x27BF) || inRange(c, 0x2B00, 0x2BFF) ||
           inRange(c, 0x2190, 0x21FF) || c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 ||
           c == 0x2139 || inRange(c, 0x231A, 0x23FF) || inRange(c, 0x25AA, 0x25FE) || c == 0x3030 || c == 0x303D ||
           c == 0x3297 || c == 0x3299;
}

// Skin tones pass both this test and `isEmoji`, so the two are not exclusive.
bool FontLibrary::joinsPrevious(uint32_t c) {
    return inRange(c, 0x0300, 0x036F) ||   // combining diacritics
           inRange(c, 0x064B, 0x065F) || c == 0x0670 ||  // Arabic vowel marks
           inRange(c, 0x0900, 0x0903) || inRange(c, 0x093A, 0x094F) || inRange(c, 0x0951, 0x0957) ||
           inRange(c, 0x0962, 0x0963) ||   // Devanagari signs and vowel marks
           c == 0x200C || c == 0x200D ||   // zero-width non-joiner and joiner (emoji sequences)
           inRange(c, 0xFE00, 0xFE0F) ||   // variation selectors
           inRange(c, 0x1F3FB, 0x1F3FF) || // skin tones
           inRange(c, 0xE0020, 0xE007F);   // tag characters (flag sequences)
}

FontLibrary::Face FontLibrary::faceFor(uint32_t c) {
    // Plain text symbols (arrows, stars) are kept in the text faces unless they are emoji-only blocks.
    if (c >= 0x1F000 && isEmoji(c)) return installed(Face::Emoji) ? Face::Emoji : Face::Sans;
    // Size 32 serves only to have a font to ask, since the characters a scalable font has do not
    // depend on its size. A star (0x2605) takes the first of these faces that has it, and the
    // emoji face only if none does.
    for (Face face : {Face::Sans, Face::Devanagari, Face::Arabic, Face::Cjk}) {
        TTF_Font* f = font(face, false, 32);
        if (f && TTF_GlyphIsProvided32(f, c)) return face;
    }
    if (isEmoji(c) && installed(Face::Emoji)) return Face::Emoji;
    return Face::Sans;  // the missing-glyph box of the main face
}

}  // namespace engine
