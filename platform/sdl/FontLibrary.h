#pragma once
// The fonts text is drawn with: a fallback chain of Noto faces from the system's font folders
// (Latin and Greek, Devanagari, Arabic, Han with kana and Hangul, then colour emoji). A character
// takes the first face of the chain that has it; emoji take the emoji face. Each face is opened once
// per size and outline it is drawn at, and kept: changing an open font's size or outline would throw
// away its rendered glyphs, and texts of several sizes take turns every frame.
#include <map>
#include <tuple>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    enum class Face { Sans, Devanagari, Arabic, Cjk, Emoji, Count };
    // How FreeType fits outlines to the pixel grid (SDL_ttf's hinting modes).
    enum class Hinting { Normal, Light, Mono, None };

    explicit FontLibrary(Hinting hinting = kHinting);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for one character (characters that join their neighbours are handled by the caller).
    Face faceFor(uint32_t codepoint);
    // The face opened at a pixel size with an outline of `outline` pixels (emoji stay at their one
    // bitmap size, see nativeSize, and have no outline); null when the face is not installed. Valid
    // until the next call: the least recently used fonts are closed beyond kOpenFonts.
    TTF_Font* font(Face face, bool bold, int pixelSize, int outline = 0);
    // A bitmap face has one size; callers scale its pictures. Zero for scalable faces.
    int nativeSize(Face face) const { return face == Face::Emoji ? kEmojiSize : 0; }
    bool installed(Face face) const;
    bool rightToLeft(Face face) const { return face == Face::Arabic; }

    static bool isEmoji(uint32_t codepoint);
    // Characters that never start a run of their own: combining marks, joiners, variation selectors.
    static bool joinsPrevious(uint32_t codepoint);

    // The mode the game draws with (README, "Frames and memory": chosen by look and cost).
    static constexpr Hinting kHinting = Hinting::None;

private:
    static constexpr int kEmojiSize = 109;  // Noto Color Emoji's bitmap strike
    static constexpr size_t kOpenFonts = 16;  // far more than one scene's sizes; bounds a long session's
    struct Slot {
        std::string file;
        int index = 0;
        bool synthesiseBold = false;
        bool failed = false;
    };
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<int, bool, int, int>;  // face, bold, pixel size, outline
    Slot& slot(Face face, bool bold) { return slots_[int(face) * 2 + (bold ? 1 : 0)]; }
    Slot slots_[int(Face::Count) * 2];
    std::map<Key, Open> open_;
    Hinting hinting_;
    uint64_t uses_ = 0;
};

}  // namespace engine
