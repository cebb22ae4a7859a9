#pragma once
// Whether the files a scene reads are all there yet. Everywhere but a browser page they are from the
// start. A page starts the game with the files Home needs and fetches the play scenes' pictures while
// the player is on Home (its script sets Module.tidyAssetsArrived when they are in); until then a load
// of any other scene is held, the transition's curtain staying up.
#include <string_view>

namespace engine {

class AssetArrival {
public:
    static bool sceneReady(std::string_view scene);
};

}  // namespace engine
