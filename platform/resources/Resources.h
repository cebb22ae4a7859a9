#pragma once
// Resources by path, as the game names them: "Level Images/7", "Plimsy/3", "MergeItems/2".
// A path maps onto the asset "resources/<path>.<ext>", read through Assets: pictures are .pix (the form the build writes them in; a .png or
// .jpg is read too, for pictures a TIDY_ASSETS folder brings), templates and data .json, clips .ogg/.wav.
// Missing resources log a warning and give an empty result; nothing here throws.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources/Sprite.h"

namespace engine {

class Resources {
public:
    // The asset behind a resource path with one of the given extensions ("Plimsy/3" ->
    // "resources/Plimsy/3.json"), or empty. The first asset source that holds the path in any of them
    // wins (so an overlay's PNG beats the build's baked picture); within a source, the first extension listed.
    static std::string locate(const std::string& path, std::initializer_list<const char*> extensions);

    static Sprite sprite(const std::string& path);            // cached; null when missing
    static std::optional<std::string> text(const std::string& path);
    static std::optional<nlohmann::json> json(const std::string& path);  // logs parse errors
    static bool exists(const std::string& path);
    // Forgets the pictures read so far (done by itself when the asset sources change).
    static void clearCache();

    // From now on pictures start decoding on worker threads as soon as scene data names them (and
    // those already named but not decoded start now), so frames that show them need not wait.
    static void setDecodeAhead(bool on);
    // Lets the least recently used pictures' pixels go until those held fit in `bytes` (pictures used
    // at or after tick `keepFrom` of the picture clock stay). They are decoded again when next drawn.
    static void keepPicturesWithin(size_t bytes, uint64_t keepFrom);
    // Bytes the cache's pictures hold: decoded pixels and the renderer's copies.
    static size_t heldPictureBytes();

    // Applies a picture's settings file (beside it, "name.pix.json": {"border": [l, b, r, t], "pixelsPerUnit": n})
    // to it. Values out of range are ignored with a log line naming the file.
    static void applyPictureSettings(SpriteAsset& picture, std::string_view text, const std::string& file);
    // A picture from its asset ("resources/UI/star.pix"; baked, PNG or anything SDL_image reads): its
    // size now, its pixels when first needed; null and a log line when it is not a picture.
    static Sprite loadPicture(const std::string& asset, const std::string& name);
};

}  // namespace engine
