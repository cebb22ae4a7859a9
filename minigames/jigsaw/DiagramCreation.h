#pragma once
// The controller of the scene "JigsawGame": a picture jigsaw on a board of 42 hexagon cells. It sits
// on the board node. Each visit draws one picture (of 32) and one layout (of the data file) at
// random; the layout says which cells form the play area, which are hurdles and how the area is cut
// into up to eight pieces. Each piece waits in its tray slot (an outline layer and, over it, a colour
// layer of two rows of four slots); the player drags the coloured pieces onto free cells, a hint shows
// where the next piece belongs, and when every piece is accepted the rest of the picture pops in and
// the shared result panel follows.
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
    static constexpr int Layouts = 36;

    // --- scene data
    engine::Weak<engine::Node> blankBase;         // outline layer
    engine::Weak<engine::Node> colorBase;         // colour layer
    engine::Weak<engine::Node> hintblocksParent;  // hint overlay, one cell "Block<n>" per board cell
    engine::Weak<engine::Node> textureholder;     // picture template covering the whole board
    engine::Weak<engine::Text> totalhints;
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
    int block = 0;   // layout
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

    // Reads "data.json" from the data folder into jsonString / jSONData; a copy that does not parse is
    // copied again once, and a data folder that cannot hold it is read around (the shipped file).
    bool readJSONData();
    void valueInitialization();
    void diagramCreation();
    void disableHorizontalLayout();
    void Set_HintBlocks();
    void UseHint();
    void HomeScene();
    void ImageComplete();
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
    // Draws layouts until one passes the checks; false when the file holds none.
    bool chooseLayout();
    void leaveForBadData();
    // A copy of the picture template under `parent`, aligned with the whole board.
    engine::Node* picture(engine::Node* parent);
    void ResetPositionandColorBlockGeneration(engine::Vec3 difference);
    void showHint(int k);
    engine::Node* board(int cell) const;

    engine::Sprite picture_;
};
