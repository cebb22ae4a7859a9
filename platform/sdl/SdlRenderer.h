#pragma once
// Draws the frame with SDL_Renderer, in the render stage: the draw list collected from the scene
// (RenderWalker) over the main camera's background colour. Sprites become textures when SDL first
// draws them (uploaded again when their pixels change); consecutive triangles of one texture go out as one
// SDL_RenderGeometry call; clip rectangles and masks (children clipped to the mask picture's alpha)
// nest; texts are drawn by the TextRasterizer once per change and kept in the TextCache.
//
// The 1080 x 1920 canvas (y up) is letterboxed into the output (y down) at the output's resolution.
// Headless, the software renderer draws into a 1080 x 1920 surface, so screenshots need no display;
// the surface keeps the sprites' byte order, so most pictures are blitted from their own pixels and
// never become textures (one copy of each picture in memory); a picture drawn with one tint frame
// after frame is tinted once into a copy, and what an opaque picture over the whole screen covers
// is not drawn;
// it draws a frame only when a capture reads it (unless told to draw every frame, or
// TIDY_DRAW_EVERY_FRAME=1 is set), which keeps long headless runs fast.
// A window without a GPU is drawn the same way, into a surface of the window's size, and presented
// by copying what changed into the window (or, in a page, onto its canvas).
// Such a surface keeps its pixels, so a frame redraws only where its draw list differs from the last
// one drawn (DamageTracker), clipped there, and presents only that; a frame that changed nothing
// draws and presents nothing. A GPU's renderer draws every frame whole.
// A lost render device (or lost render targets) drops every texture the renderer made; they are made
// again from the pictures as they are next drawn, and that frame is drawn whole.
// In the end-of-frame stage the requested screen captures are written, then the frame is presented.
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlScreenCapture.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextRasterizer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

class SdlRenderer : public Subsystem {
public:
    static constexpr int kCanvasWidth = 1080;
    static constexpr int kCanvasHeight = 1920;

    // The software renderer drawing into a 1080 x 1920 surface; null (with a log line) on failure.
    static std::unique_ptr<SdlRenderer> createHeadless();
    // A renderer for the window: accelerated when the system has one, else our own drawing into a
    // surface presented to the window.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync);
    // Adds the renderer to the engine's frame and provides its ScreenCapture and TextMeasurer.
    static SdlRenderer* install(Engine& engine, std::unique_ptr<SdlRenderer> renderer);
    ~SdlRenderer() override;

    void render(Engine& engine) override;
    void endOfFrame(Engine& engine) override;
    void sceneLoaded(Engine& engine) override;

    // Draws a draw list over the background (the frame's own, or one made by a tool or a benchmark).
    void draw(const DrawList& list, Color background);
    void present();
    void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
    // The next draw draws the whole output, and the next present presents all of it (the window
    // system lost what it showed, a benchmark times whole frames).
    void redrawWhole();
    // The last drawn frame (drawn again first if it was already presented), as RGBA rows top to bottom.
    Sprite readPixels();

    // Where the canvas sits in the output: its top left corner and output pixels per canvas pixel.
    struct Letterbox {
        float x = 0, y = 0, scale = 1;
    };
    Letterbox letterbox() const;
    // Output pixels (y down) to canvas pixels (y up) and back.
    Vec2 outputToCanvas(Vec2 output) const;
    Vec2 canvasToOutput(Vec2 canvas) const;
    int outputWidth() const;
    int outputHeight() const;

    SDL_Renderer* sdl() const { return renderer_; }
    // A window drawn by our own blitter into a surface (no GPU), presented by copying what changed.
    bool presentsSurface() const { return window_ != nullptr; }
    const DrawList& lastFrame() const { return frame_; }
    TextRasterizer& text() { return rasterizer_; }
    SdlScreenCapture& capture() { return capture_; }

    // What the last draw did, for tests and benchmarks.
    struct Stats {
        int geometryCalls = 0;
        int textsDrawn = 0;       // texts rasterised (not served from the cache)
        int texturesUploaded = 0;
        int picturesTinted = 0;   // pictures tinted once into a copy drawn untinted from then on
        int picturesScaled = 0;   // large pictures scaled once into a copy drawn at its own size from then on
        int mipsMade = 0;         // halved copies made of pictures drawn at half their size or less
        int commandsCovered = 0;  // commands not drawn, under an opaque picture over the whole screen
        int masks = 0;
        int areasDrawn = 0;   // parts of the output redrawn: none when nothing changed
        bool whole = false;   // the whole output was redrawn
        int devicesLost = 0;  // textures dropped since the last draw, as the device was lost
    };
    const Stats& stats() const { return stats_; }

    // Decoded pictures are kept within this many bytes, least recently drawn let go first; those drawn
    // in the last second always stay, but not those only the scene before showed (a level's start
    // held the home menu's seven level pictures, 27 MB, beside its own).
    static constexpr size_t kPictureBudgetBytes = 32u << 20;
    static constexpr uint64_t kPictureRecentFrames = 60;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window = nullptr);
    static int watchEvents(void* self, SDL_Event* event);
    struct Pass;
    struct Pixels;
    struct Source;
    friend struct Pass;
    // The sprite as a draw's source; false when it has no pixels to show.
    bool sourceOf(const Sprite& sprite, Source& src);
    // The source's texture, made or brought up to date from its sprite; null for one colour or on failure.
    SDL_Texture* textureFor(const Source& src);
    SDL_Texture* poolTexture(int w, int h, bool target);
    // Drops every texture with the SDL renderer and makes a new one (over a new surface of w x h when
    // given): after a lost device or a resized window.
    void remake(int w = 0, int h = 0);
    // The window's size in pixels, where this renderer presents its surface into one.
    bool windowPixels(int& w, int& h) const;
    void presentToWindow();
    // Output pixels per box unit a text command's picture is drawn at.
    float textScale(const DrawCommand& cmd) const;
    // The picture a text command shows and the canvas corners it is drawn over (bottom left, top left,
    // top right, bottom right); null when it shows nothing.
    const TextCache::Picture* textPicture(const DrawCommand& cmd, Vec2 corners[4]);
    static bool showsText(const DrawCommand& cmd);
    void textCorners(const DrawCommand& cmd, const TextCache::Picture& picture, Vec2 corners[4]);
    // The output pixels a command can touch, as one area or a few (see DamageTracker::Bounds).
    void boundsOf(const DrawCommand& cmd, bool pixelsAsDrawn, std::vector<DamageTracker::Area>& out);
    // A picture's drawn pixels, in bands of rows without its clear parts; false for any other command.
    bool pictureBounds(const DrawCommand& cmd, std::vector<DamageTracker::Area>& out);
    void drawArea(const DrawList& list, const SDL_Rect& canvas, const SDL_Rect& area, Color background);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;                         // headless output, or what a window without a GPU shows
    SDL_Window* window_ = nullptr;                           // the window the surface is presented into
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // textures cached in sprites check it
    FontLibrary fonts_;
    TextRasterizer rasterizer_{fonts_};
    std::unique_ptr<TextCache> texts_;
    SdlScreenCapture capture_{*this};
    DrawList frame_;
    Color background_ = Color::black();
    bool presented_ = true;  // nothing drawn since the last present
    bool drawEveryFrame_ = true;
    bool textsAhead_ = true;  // a scene arrived whose texts are not asked for ahead yet
    // While a list is drawn: its commands under its topmost cover.
    std::span<const DrawCommand> covered_;
    uint64_t sceneStart_ = 0;    // the picture clock when the scene arrived
    bool leavingScene_ = false;  // another scene is built after this frame
    bool software_ = false;
    bool frameDrawn_ = true;  // the engine's last frame is on the output
    std::atomic<bool> lost_{false};
    int devicesLost_ = 0;
    DamageTracker damage_;
    std::vector<DamageTracker::Area> unpresented_;  // drawn since the last present
    bool unpresentedWhole_ = true;
    Stats stats_;
    struct Pooled {
        SDL_Texture* texture;
        int w, h;
        bool target;
        bool used;
    };
    std::vector<Pooled> pool_;  // mask layers, reused from frame to frame
};

}  // namespace engine
