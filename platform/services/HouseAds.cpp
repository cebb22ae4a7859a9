#include "platform/services/HouseAds.h"

#include "platform/core/Engine.h"

namespace engine {

void HouseAds::present(AdKind kind) { ad_.open(kind); }

void HouseAds::pressClose() {
    if (!ad_.showing()) return;
    finish(ad_.close());
}

void HouseAds::processInput(Engine& engine) { ad_.advance(engine.time().unscaledDeltaTime); }

}  // namespace engine
