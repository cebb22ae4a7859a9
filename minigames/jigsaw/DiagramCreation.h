#pragma once
// The controller of the scene "JigsawGame": a picture jigsaw on a board of 42 hexagon cells. It sits
// on the board node. Each visit draws one picture (of 32) at random and plays the saved level: the
// layouts of the data file are climbed in order of difficulty (fewest pieces and smallest play area
// first), one level a win, round again after the hardest. The layout says which cells form the play area, which are hurdles and how the area is cut
// into up to eight pieces. Each piece waits in its tray slot (an outline layer and, over it, a colour
// layer of two rows of four slots); the player drags the coloured pieces onto free cells, a hint shows
// where the next piece belongs. A piece is accepted only on the cells it was cut from, so the picture
// comes out whole; the last one to land wins the level (saved at once), the rest of the picture pops
// in and the shared result panel follows.
#include <map>
#include <string>
#include <vector>

#include "minigames/jigsaw/JigsawLayout.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"
#include "platform/ui/Text.h"

class TransitionEffect;

class DiagramCreation : public engine::Component {
    ENGINE_COMPONENT(DiagramCreation)
public:
    static inline DiagramCreation* instance = nullptr;
    // Colour holders of all pieces, in tray order.
    static std::vector<engine::Weak<engine::Node>> colorBackgroundObject;
    // The next piece to hint, from 0.
    static inline int hint_index = 0;
    static constexpr int Pictures = 32;

    // --- scene data
    engine::Weak<engine::Node> blankBase;         // outline layer
    engine::Weak<engine::Node> colorBase;         // colour layer
    engine::Weak<engine::Node> hintblocksParent;  // hint overlay, one cell "Block<n>" per board cell
    engine::Weak<engine::Node> textureholder;     // picture template covering the whole board
    engine::Weak<engine::Text> totalhints;
    engine::Weak<engine::Text> LevelText;         // "Level 4" under the clock
    engine::Sprite WhiteSprite;
    engine::Sprite pieceEdge;                     // the bevel drawn over each coloured cell
    bool IsTimerActive = false;
    float TimeCount = 0;
    engine::Weak<engine::Text> Timetxt;
    int RewardTime = 0;
    engine::AudioClip hintClip;

    // --- visit state
    TransitionEffect* Effect = nullptr;
    int Quest = 0;
    int Level = 0;   // picture
    int block = 0;   // layout: its index in the data file
    int levelNumber = 0;  // saved progress: levels won so far, so the one shown is levelNumber + 1
    // The data file's playable layouts (by index) in the order they are climbed.
    std::vector<int> ramp;
    std::string jsonString;
    nlohmann::json jSONData;
    JigsawLayout layout;
    std::vector<engine::Weak<engine::Node>> blockObjects;        // the board and its 42 cells
    std::vector<engine::Weak<engine::Node>> optionBlankbases;    // [0] layer, then slot, holder, ...
    std::vector<engine::Weak<engine::Node>> optionColorObjects;
    int next = -1;
    engine::Vec3 center;                                       // of the piece being built
    std::vector<engine::Weak<engine::Node>> tempblockObjects;  // its outline cells
    std::vector<engine::Weak<engine::Node>> Hint_objects;
    std::map<std::string, std::vector<engine::Weak<engine::Node>>> Hint_dictionary;
    bool built = false;  // a good layout was found and the board is being built
    bool won = false;    // the last piece has landed

    // Reads "data.json" from the data folder into jsonString / jSONData and its playable layouts into
    // the ramp; a copy that does not parse or holds no playable layout is copied again once, and a
    // data folder that cannot hold it is read around (the shipped file).
    bool readJSONData();
    // Called by the piece whose landing completes the picture: the level is won here, before the
    // pop-in, so leaving during it loses nothing.
    void LevelWon();
    void valueInitialization();
    void diagramCreation();
    void disableHorizontalLayout();
    void Set_HintBlocks();
    void UseHint();
    void HomeScene();
    // The pop-in is over: the completion sound and the result panel.
    void ImageComplete();
    // The size of the board's cells: a piece is held and laid at it (a small play area is shown larger).
    float boardScale() const { return node().localScale().x; }
    // The puzzle is done: the board shows the whole picture in its own cells in place of the pieces,
    // and goes back to its full size in the card over `seconds`, before the rest pops in.
    void showWholeBoard(float seconds);
    // The layouts of a data file in the order they are climbed: each one that reads, fewest pieces
    // first, then smallest play area, then file order. Logs each one left out.
    static std::vector<int> rampOf(const nlohmann::json& levels);
    // The name of piece k's progression events: "Hexajisaw" + Quest + Level.
    std::string levelName() const;
    // The outline holder of piece k (the tray place its colour holder rests on).
    engine::Node* outlineHolder(int k) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<DiagramCreation>& t);

private:
    engine::Routine GetHintBlocks();
    // The saved level's layout of the ramp.
    void chooseLayout();
    void leaveForBadData();
    // A copy of the picture template under `parent`, aligned with the whole board.
    engine::Node* picture(engine::Node* parent);
    void ResetPositionandColorBlockGeneration(engine::Vec3 difference);
    void showHint(int k);
    engine::Node* board(int cell) const;
    // A small play area fills the card: the board (and the hint overlay over it) grows about the play
    // area's middle, which moves to the card's middle.
    void fitBoard();

    engine::Sprite picture_;
    engine::Vec2 boardHome_, overlayHome_;  // where the board and its overlay are laid out at full size
};
