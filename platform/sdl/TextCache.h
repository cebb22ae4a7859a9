#pragma once
// Text pictures as textures: a text is drawn once per change of its content, style, box or drawing
// scale and kept; only beyond the memory budget are pictures let go at the end of a frame, least
// recently used first. Texts drawn as kept (Home's) have a budget of their own, so a scene shown again
// after a level draws none of its texts anew however many texts the level drew.
// Texts a scene will show later (a closed panel's, those under the loading curtain) can be asked for
// ahead: they are drawn at the end of frames, a few milliseconds' worth a frame, so the frame that
// first shows them finds them ready.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextRasterizer;

class TextCache {
public:
    // keepPixels: pictures stay in memory as R, G, B, A rows (for a renderer that blits them itself),
    // and become textures only when asked for one.
    TextCache(SDL_Renderer* renderer, TextRasterizer& rasterizer, bool keepPixels)
        : renderer_(renderer), rasterizer_(rasterizer), keepPixels_(keepPixels) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Picture {
        Rect placement;                  // in box units from the box's top left (y down)
        std::vector<uint32_t> pixels;    // when kept
        int width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }  // nothing to draw

    private:
        friend class TextCache;
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool kept = false;
    };
    // The picture of a text command drawn at `scale` output pixels per box unit.
    const Picture& get(const DrawCommand& text, float scale);
    // The picture if it is drawn already, else null (nothing is drawn here).
    const Picture* find(const DrawCommand& text, float scale) const;
    // Its texture, made now if the picture has none yet; null when there is nothing to draw.
    SDL_Texture* texture(const Picture& picture);
    // Asks for a text's picture ahead of the frame that shows it; `soon`: before those asked for so far.
    void prepare(const DrawCommand& text, float scale, bool soon = false);
    // Draws asked-for texts until this frame has spent its slice on texts, then keeps the budgets.
    void endFrame();

    int drawnThisFrame() const { return drawnThisFrame_; }
    size_t size() const { return entries_.size(); }
    size_t waiting() const { return asked_.size(); }

    static constexpr size_t kBudgetBytes = 8u << 20;
    static constexpr size_t kKeptBudgetBytes = 4u << 20;
    // What a frame may spend drawing asked-for texts (on top of those it showed for the first time).
    static constexpr std::chrono::microseconds kAheadSlice{2000};

private:
    using Key = std::tuple<std::string, float, float, float, uint32_t, uint32_t, int, int, float, float, float>;
    static Key keyOf(const DrawCommand& cmd, float scale);
    Picture& draw(Picture& p, const DrawCommand& cmd, float scale);
    void markKept(Picture& p);
    void release(Picture& p);
    // Lets the least recently used of the kept (or the other) pictures go until they fit `budget`.
    void trim(bool kept, size_t budget);

    struct Asked {
        DrawCommand text;
        float scale;
    };
    SDL_Renderer* renderer_;
    TextRasterizer& rasterizer_;
    bool keepPixels_;
    std::map<Key, Picture> entries_;
    std::deque<Asked> asked_;
    size_t bytes_[2] = {0, 0};  // held by the other pictures, by the kept ones
    uint64_t frame_ = 0;
    int drawnThisFrame_ = 0;
    std::chrono::steady_clock::duration spentThisFrame_{};
};

}  // namespace engine
