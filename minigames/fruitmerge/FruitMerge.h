#pragma once
// The controller of the scene "2048 Merge", on its main camera. A fruit hangs at the spawn point;
// while the finger is held it follows the finger sideways between the walls, and when the finger
// lifts it falls. Two fruits of one type that touch become one fruit of the next type halfway
// between them and score its points. A landed fruit that stays in the top band for 1.5 s ends the
// round: the fruits pop one by one and the continue panel offers a rewarded ad (which clears the
// top of the container) or the end of the round. Three removal tools (one fruit, every fruit of a
// type, an area) help out of tight spots. The best score is saved as "HighScore".
//
// Beyond the hanging fruit, the next one is drawn in advance and shown small in the top bar, so
// what falls next is what was shown. Two largest fruits that touch burst with a bonus. An armed tool
// is put down with the toolbox button (shown as a cross meanwhile) or its own button.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "minigames/fruitmerge/FruitTypes.h"
#include "platform/audio/AudioClipField.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/Sprite.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/Text.h"

class Fruit;
class TransitionEffect;

class FruitMerge : public engine::Component {
    ENGINE_COMPONENT(FruitMerge)
public:
    GameState gameState = GameState::Ready;
    int score = 0;
    engine::Weak<engine::Node> TopBar;
    engine::Weak<engine::SpriteRenderer> rawImage;  // the backdrop behind the fruits; grey while a tool is armed
    engine::Weak<engine::BoxCollider2D> topCollider;
    engine::Weak<engine::Node> watchAdPanel;
    int CurTheme = 1;
    engine::Weak<engine::Text> scoreText;
    engine::Weak<engine::Text> highScoreText;
    engine::Weak<engine::Node> fruitsParent;
    engine::Weak<engine::Node> BornPos;
    engine::Weak<engine::Node> ballRemover;
    engine::Weak<engine::Node> toturial;
    float leftWallPos = -5.4f;
    float rightWallPos = 5.4f;
    engine::Weak<engine::Node> App_Emoji;       // celebrations for Seven .. Eleven as children 0 .. 4
    engine::Weak<engine::Node> destroyButton;   // the tool menu; its children are the tool buttons
    engine::Weak<engine::Node> BG_destroyButton;
    engine::Weak<engine::Node> desCollider;     // the area remover
    std::vector<engine::Weak<engine::Text>> DesCountTxt;
    std::vector<engine::Weak<engine::ParticleBurst>> Particle;  // [0] merge burst, [1] pop
    std::vector<std::string> DesHintTxt{"Remove Item", "Remove the Same Type of Items", "Remove's Multiple Item"};
    engine::Weak<engine::Node> curFruit;
    engine::Weak<Fruit> currFruitScript;
    float Fruit_offSet = 0;
    engine::Vec3 mousePos;
    engine::Vec3 defaultScale{0.6f, 0.6f, 0.6f};
    bool isGameOver = false;
    bool isPause = false;
    bool isDestoryer = false;
    int DestoryerEffect = 3;  // 0 one fruit, 1 every fruit of a type, 2 an area, 3 none
    std::array<bool, 3> isDestoryUse{false, false, false};
    TransitionEffect* Effects = nullptr;
    engine::Weak<engine::AudioSource> combineSource;
    engine::Weak<engine::AudioSource> DropFruit;
    engine::Weak<engine::AudioSource> EmojiEffect;
    engine::Weak<engine::AudioSource> popSource;
    // The merge sound by the size of the fruit made, smallest first (combineSource plays it).
    std::vector<engine::AudioClip> combineClips;

    // The next fruit's type, drawn in advance, and where it is shown.
    FruitType nextFruitType = FruitType::One;
    engine::Weak<engine::Image> nextFruitImage;
    // A dotted line under the hanging fruit while it can be aimed.
    engine::Weak<engine::Node> aimGuide;

    // Points for two largest fruits bursting, and the celebration it shows (a child of App_Emoji).
    int burstBonus = 1000;
    engine::Weak<engine::Node> burstCheer;
    engine::Weak<engine::Text> burstBonusText;
    // The toolbox button, and its two faces: the toolbox, and the cross that puts an armed tool down.
    engine::Weak<engine::Node> toolsButton;
    engine::Weak<engine::Node> toolsIcon;
    engine::Weak<engine::Node> putDownIcon;

    // Canvas pixels: the bottom edge of this game's messages.
    static constexpr float kToastBottom = 1500;
    // How long a landed fruit may rest over the line before the round ends.
    static constexpr float kLineSeconds = 1.5f;
    // Seconds left before the soonest fruit over the line ends the round; negative while none is.
    float lineSecondsLeft() const;
    // That fruit (null while none is over the line).
    const Fruit* soonestOverLine() const;
    // The world height of the top of the highest landed fruit (the floor's when none has landed).
    float pileTop() const;

    int HighScore() const;
    void setHighScore(int value);

    // --- bound to the scene's buttons
    void DropDownDestoryIcons();
    void destroyFruitButton(int Effect);
    void watchAdToResume();
    void gameOverDeeds();
    void Back();
    void plaDropSound();

    // --- called by the fruits and the top band
    void addScore(int scoreToAdd);
    void CombineFruit(engine::Vec3 currentPos, engine::Vec3 collisionPos, FruitType currentType);
    // Two largest fruits touching: both go with the bonus and the celebration.
    void burstLargest(Fruit& one, Fruit& other);
    void destroyFruits(Fruit* fruit);
    void gameOver(Fruit* fruit);
    void rewardedEvent(bool isdone);

    // "MergeItems/1/3": the resource of a fruit type in the current theme.
    std::string fruitResource(int type) const;

    void awake() override;
    void start() override;
    void update() override;
    static void describe(engine::TypeBuilder<FruitMerge>& t);

private:
    void StartGame();
    void CreateFruit();
    void drawNextFruit();
    void delayTiming();
    void putDownTool();
    engine::Routine GameOver(engine::Weak<Fruit> fruit);
    void playCombineSound(int madeType);
    void plaEmojiSound();
    void playPopSound();
    // The pop of a removed fruit at a world position, splashed in its juice colour.
    void pop(const Fruit* fruit, engine::Vec3 position);
    // A copy of a particle prototype at a world position, tinted if given, played and gone once its
    // particles are.
    void burst(size_t index, engine::Vec3 position, const engine::Color* tint = nullptr);
    void showArmed(bool armed);
    // The hanging fruit, when it may be aimed and dropped now (selection aside).
    Fruit* aimableFruit();
    float dropSpin();
    void placeAimGuide(Fruit* fruit);
    static bool soundOn();
    static void play(engine::AudioSource* source);

    // The jar as the round left it, across the screen from the counter's edge to above the hanging fruit.
    engine::Rect jarArea() const;

    bool roundEnded_ = false;  // the end button was pressed: the result is on its way
    int bestBefore_ = 0;       // the best before this round: beating it is a new best
    engine::Sprite lastJar_;   // the jar the moment the round ended, for the result
    // The fruits' own draws, seeded once from the game's generator when the round starts, so the
    // same seed and the same drops give the same fruits whatever else draws meanwhile.
    std::mt19937 fruitDraws_;
    std::mt19937 spinDraws_;  // the slight turn of each dropped fruit, apart from the fruits' types
};
