#pragma once
// Screen capture through the SDL renderer; PNG through SDL_image. Files asked for during a frame
// are written in that frame's end-of-frame stage, after it is drawn and before it is presented.
#include <string>
#include <vector>

#include "platform/render/ScreenCapture.h"

namespace engine {

class SdlRenderer;

class SdlScreenCapture : public ScreenCapture {
public:
    explicit SdlScreenCapture(SdlRenderer& renderer) : renderer_(renderer) {}

    void captureToFile(std::string path, Written written = {}) override {
        pending_.push_back({std::move(path), std::move(written)});
    }
    Sprite readScreen() override;
    Sprite readCanvasArea(Rect area, int maxSide) override;
    int width() const override;
    int height() const override;
    std::vector<uint8_t> encodePng(const Sprite& picture) override;
    bool writePng(const Sprite& picture, const std::string& path) override;

    bool hasPending() const { return !pending_.empty(); }
    // Writes the requested files (the renderer calls this once the frame is drawn).
    void writePending();

private:
    SdlRenderer& renderer_;
    struct Pending {
        std::string path;
        Written written;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
