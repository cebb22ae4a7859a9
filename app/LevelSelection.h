#pragma once
// The two pickers of the home scene: the level grid (every tidy level of the catalogue, three to a
// row, each showing its number, whether it is completed and, once completed, the level's picture) and the mini-game
// grid (six games, two to a row). Pressing a cell punches it and 0.2 s later starts what it shows,
// unless its panel was closed meanwhile (the back key).
// It also turns the count of completed tidy levels into mini-game unlock marks, each with a toast.
// It sits on the home scene's main camera, where the home menu finds it.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

class LevelSelection : public engine::Component {
    ENGINE_COMPONENT(LevelSelection)
public:
    // The selection screen of the home scene: the one on the main camera, or null.
    static LevelSelection* find();

    engine::Sprite CurLevelIcon;         // face of an open level cell that is not completed
    engine::Weak<engine::Node> Cell;     // template of one row of three level cells
    engine::Weak<engine::ScrollRect> LevelScroll;
    engine::Weak<engine::Node> Content;      // parent of the level rows
    engine::Weak<engine::Node> MiniContent;  // three rows of two mini-game cells, built in the scene
    engine::Weak<engine::Button> LvlBtn;     // the home menu's level button, usable once the grid exists

    void Initialization();
    void CellUnlock(engine::Node* obj);
    void CheckMiniGames();
    // Click listener of every cell: `pressed` is the cell the player just pressed.
    void Selection(engine::Node* pressed);
    void function();
    void CellAnim();
    void OnClosePnl();
    void MiniCellAnim();
    void OnCloseMiniPnl();

    // Mini-game scene names, and the names players know them by, by mini-game index.
    const std::array<std::string, 6>& miniScenes() const { return MiniScene; }
    const std::array<std::string, 6>& miniTitles() const { return MiniTitle; }

    void awake() override;
    static void describe(engine::TypeBuilder<LevelSelection>& t);

private:
    void addSelection(engine::Node* cell);
    void dropChoice();
    // Children 0..count-1 of every row under parent.
    template <class F>
    static void forRowCells(engine::Node* parent, int count, F&& f);

    engine::Weak<engine::Node> CurLvl_Selected;
    int Cur_level = 0;
    int miniGame_Offset = 0;
    std::array<std::string, 6> MiniScene{"Goods sort", "Hexagon Puzzle", "JigsawGame",
                                         "RotationLevel", "2048 Merge", "OddOneOut"};
    // Shown on the cells and in the unlock toasts.
    std::array<std::string, 6> MiniTitle{"Goods Sort", "Hexagon Puzzle", "Hexa Jigsaw",
                                         "Rotation Puzzle", "Fruit Merge", "Odd One Out"};
};
