#pragma once
// Text pictures as textures: a text is drawn once per change of its content, style, box or drawing
// scale and kept; only beyond the memory budget are pictures let go at the end of a frame, least
// recently used first. Texts drawn as kept (Home's) have a budget of their own, so a scene shown again
// after a level draws none of its texts anew however many texts the level drew.
#include <cstdint>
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
    // keepPixels: pictures also stay in memory as R, G, B, A rows (for a renderer that blits them itself).
    TextCache(SDL_Renderer* renderer, TextRasterizer& rasterizer, bool keepPixels)
        : renderer_(renderer), rasterizer_(rasterizer), keepPixels_(keepPixels) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        Rect placement;                  // in box units from the box's top left (y down)
        std::vector<uint32_t> pixels;    // when kept
        int width = 0, height = 0;
    };
    // The picture of a text command drawn at `scale` output pixels per box unit.
    const Picture& get(const DrawCommand& text, float scale);
    void endFrame();

    int drawnThisFrame() const { return drawnThisFrame_; }
    size_t size() const { return entries_.size(); }

    static constexpr size_t kBudgetBytes = 8u << 20;
    static constexpr size_t kKeptBudgetBytes = 4u << 20;

private:
    using Key = std::tuple<std::string, float, float, float, uint32_t, uint32_t, int, int, float, float, float>;
    struct Entry {
        Picture picture;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool kept = false;
    };
    void release(Entry& e);
    // Lets the least recently used of the kept (or the other) pictures go until they fit `budget`.
    void trim(bool kept, size_t budget);

    SDL_Renderer* renderer_;
    TextRasterizer& rasterizer_;
    bool keepPixels_;
    std::map<Key, Entry> entries_;
    size_t bytes_[2] = {0, 0};  // held by the other pictures, by the kept ones
    uint64_t frame_ = 0;
    int drawnThisFrame_ = 0;
};

}  // namespace engine
