#pragma once
// The fonts text is drawn with: a fallback chain of Noto faces from the system's font folders
// (Latin and Greek, Devanagari, Arabic, Han with kana and Hangul, then colour emoji), each opened
// on first use. A character takes the first face of the chain that has it; emoji take the emoji face.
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

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for one character (characters that join their neighbours are handled by the caller).
    Face faceFor(uint32_t codepoint);
    // The face opened at a pixel size (emoji stay at their one bitmap size: see nativeSize); null when
    // the face is not installed.
    TTF_Font* font(Face face, bool bold, int pixelSize);
    // A bitmap face has one size; callers scale its pictures. Zero for scalable faces.
    int nativeSize(Face face) const { return face == Face::Emoji ? kEmojiSize : 0; }
    bool installed(Face face) const;
    bool rightToLeft(Face face) const { return face == Face::Arabic; }

    static bool isEmoji(uint32_t codepoint);
    // Characters that never start a run of their own: combining marks, joiners, variation selectors.
    static bool joinsPrevious(uint32_t codepoint);

private:
    static constexpr int kEmojiSize = 109;  // Noto Color Emoji's bitmap strike
    struct Slot {
        std::string file;
        int index = 0;
        bool synthesiseBold = false;
        TTF_Font* font = nullptr;
        int size = 0;
        bool failed = false;
    };
    Slot& slot(Face face, bool bold) { return slots_[int(face) * 2 + (bold ? 1 : 0)]; }
    // Opens the face on first use (at sizeIfNew); never changes the size of an open face.
    TTF_Font* open(Face face, bool bold, int sizeIfNew);
    Slot slots_[int(Face::Count) * 2];
};

}  // namespace engine
