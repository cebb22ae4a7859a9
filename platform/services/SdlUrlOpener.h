#pragma once
// The desktop's URL opener: SDL_OpenURL hands the link to the system's browser or mail program
// (no shell is involved).
#include "platform/services/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
protected:
    bool launch(const std::string& url) override;
};

}  // namespace engine
