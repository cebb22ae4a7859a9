/*
 * Passes a link to SDL_OpenURL, where 0 means success, and logs SDL's error text otherwise.
 */
#include "platform/services/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {

bool SdlUrlOpener::launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::error(std::string("UrlOpener: ") + SDL_GetError());
    return false;
}

}  // namespace engine
