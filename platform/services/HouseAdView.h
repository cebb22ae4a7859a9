#pragma once
// What the player sees of the house ad: a canvas above everything else, a dimmed screen that takes
// every pointer press, and a cream panel with the game's own promotion, the countdown and a close
// control. It lives among the objects that survive scene loads while the ad is up.
#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/services/HouseAd.h"

namespace engine {

class Engine;
class Node;
class Text;
class Image;

class HouseAdView {
public:
    static constexpr int kSortOrder = 32000;  // above every canvas of the game

    struct Content {
        std::string title;
        std::string promotion;
    };

    // Builds the view; onClose runs when the close control is pressed.
    void open(Engine& engine, const Content& content, std::function<void()> onClose);
    // Shows the countdown, or the collect line once the reward is ready.
    void refresh(const HouseAd& ad);
    void close(Engine& engine);
    Node* root() const { return root_.get(); }

private:
    Weak<Node> root_;
    Weak<Text> countdown_;
    Weak<Image> closeFace_;
    int shownSeconds_ = -1;
};

}  // namespace engine
