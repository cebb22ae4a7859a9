#pragma once
// The staged result of a level or a round, on the transition canvas: the dimmer fades in, the banner
// ("Level Complete" or "Level Failed") pops and moves up, the card grows, the stars pop one by one
// (grey for a loss, or beyond what a score earned), the picture and the greeting fade in, then the
// home button, and in a mini-game beside it the way to play on ("Play again" or "Next").
#include <string>
#include <vector>

#include "app/MiniGameResult.h"
#include "platform/core/Handle.h"
#include "platform/resources/SpriteField.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Component;
class Node;
}

class ResultSequence {
public:
    // Bound from the transition canvas.
    engine::Weak<engine::Node> ResultPnl;  // the whole result, hidden between results
    engine::Weak<engine::Text> Banner;
    std::vector<engine::Sprite> emojiImages;  // faces; [5] for a loss
    engine::Weak<engine::Node> emoji;
    engine::Weak<engine::Node> emojiPos;
    std::vector<std::string> appreciationText;
    engine::Weak<engine::Text> greetingText;
    engine::Weak<engine::Node> Stars;
    engine::Sprite GrayStar;
    engine::Sprite GoldStar;
    engine::Weak<engine::Node> CompletionPnl;
    engine::Weak<engine::Node> LevelPos;
    engine::Weak<engine::Node> LevelObj;
    // The card the result lies on: it pops in with the banner, so it never shows empty.
    engine::Weak<engine::Node> ResultCard;
    engine::Weak<engine::Node> HomeBtn;
    engine::Weak<engine::Node> NextBtn;
    engine::Weak<engine::Node> RewardBtn;
    engine::Weak<engine::CanvasGroup> EmojiCanvas;
    // A mini-game's way to play on beside Home; a tidy level's result has none.
    engine::Weak<engine::Node> PlayOnBtn;
    engine::Weak<engine::Text> PlayOnLabel;
    engine::Weak<engine::Image> PlayOnIcon;

    // Everything at its starting point: scaled to nothing, faded out, gold stars.
    void prepare();
    // Fills in the texts and the picture (level `icon`'s finished picture, or the loss face) and
    // starts the sequence, its tweens and steps owned by `owner`.
    void play(bool lost, int icon, engine::Component& owner);
    // Home alone (a tidy level), or Home and the way to play on beside it (a mini-game).
    void offerPlayOn(bool offered, MiniGameResult::PlayOn kind);
    // A mini-game's own picture, its score and best, its stars and its way on, over what play() filled.
    void showMiniGame(const MiniGameResult& result);
    // Hidden, every tween of it stopped.
    void hide();
    // On screen (from play() until hide()).
    bool shown() const;

private:
    void fill(bool lost, int icon);
    void popBanner(engine::Component& owner);
    void popStars(engine::Component& owner);
    void popButtons();

    int earned_ = 0;  // stars beyond these show grey
};
