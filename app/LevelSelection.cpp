/*
 * Fills the level grid and the mini-game grid and turns a tap on a cell into a scene load. Each
 * cell carries its own meaning: its name is an index and its tag says which kind it is. Selection
 * remembers the tapped cell, and 0.2 s later function() reads name and tag back and loads the
 * scene, passing a level's index through GlobalValues. Home calls the grow and close methods as
 * its panels open and close; closing one drops a choice still waiting.
 */
#include "app/LevelSelection.h"

#include <charconv>

#include "app/Analytics.h"
#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/ModelsTrackingList.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Node;
using engine::Vec3;

namespace {

void setCaption(Node* cell, const std::string& caption) {
    // A cell's caption is its first child in every grid of the panel (the cells are laid out copies).
    Node* label = cell->child(0);
    if (auto* text = label ? label->get<engine::Text>() : nullptr) text->text = caption;
}

void setFace(Node* cell, engine::Sprite sprite) {
    if (auto* image = cell->get<engine::Image>()) image->sprite = std::move(sprite);
}

void setChildActive(Node* cell, size_t index, bool active) {
    if (Node* c = cell->child(index)) c->setActive(active);
}

// A cell's name is its index in decimal; anything else (damaged scene data) is refused.
bool parseIndex(const std::string& name, int& out) {
    // The whole name must be used up: "12" gives 12, while "12a" stops early and an empty name has
    // no digits, so both are refused. "-1" does parse, so a caller that needs a range checks it.
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The component is looked for on the main camera's node. Null when there is no camera or it has no
// such component, which callers must test.
LevelSelection* LevelSelection::find() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->node().get<LevelSelection>() : nullptr;
}

void LevelSelection::awake() {
    invoke("Initialization", 2, [this] { Initialization(); });
}

// Applies f to the first `count` children of each row and skips places a row does not have.
template <class F>
void LevelSelection::forRowCells(Node* parent, int count, F&& f) {
    if (!parent) return;
    for (auto& row : parent->children())
        for (int c = 0; c < count; ++c)
            if (Node* cell = row->child(c)) f(cell);
}

void LevelSelection::addSelection(Node* cell) {
    auto* button = cell->get<engine::Button>();
    if (!button) {
        engine::Log::warning("LevelSelection: cell \"" + cell->path() + "\" has no button");
        return;
    }
    // The listener holds the cell weakly. If the cell is gone, Selection stores null and
    // function() then does nothing.
    engine::Weak<Node> pressed(cell);
    button->onClick.add([this, pressed] { Selection(pressed.get()); }, "LevelSelection.Selection");
}

void LevelSelection::Initialization() {
    const int N = GlobalValues::PlimsyPuzzleModels;
    // Done before the checks below, so a missing grid does not leave the button disabled.
    if (LvlBtn) LvlBtn->interactable = true;
    Cur_level = engine::Prefs::getInt(SaveKeys::PlimsyLevel, 0);
    if (!Cell || !Content) {
        engine::Log::error("LevelSelection: the level grid needs Cell and Content");
        return;
    }
    const ModelsTrackingList* catalogue = ModelsTrackingList::instance;
    if (!catalogue) engine::Log::error("LevelSelection: no level catalogue; every level shows as open");

    // 19 levels give rows 0 to 6, that is 21 cells, of which the last two are hidden. A level
    // count divisible by three ends with a row whose cells are all hidden.
    for (int r = 0; r <= N / 3; ++r) {
        Node* row = engine::Templates::instantiate(*Cell, Content.get());
        if (!row) return;
        row->setActive(true);
        row->setName("Row" + std::to_string(r));
        for (size_t c = 0; c < row->childCount(); ++c) {
            Node* cell = row->child(c);
            // Relies on the template row having three cells: row 2, cell 1 is index 7, named "7"
            // and captioned "Level 8".
            const int L = 3 * r + int(c);
            if (L >= N) {
                cell->setActive(false);
                continue;
            }
            // Both marks are cleared first because the cell is a copy of the template; the branch
            // below then shows one of them, child 1 for a completed level and child 2 for the
            // others.
            setChildActive(cell, 1, false);
            setChildActive(cell, 2, false);
            addSelection(cell);
            cell->setTag("Empty");
            cell->setName(std::to_string(L));
            setCaption(cell, " Level " + std::to_string(L + 1));
            // Completion is saved under the catalogue's model id, not the grid position. Without a
            // catalogue the id is -1 and the test stops before looking it up.
            const int m = catalogue ? catalogue->modelId(L) : -1;
            if (catalogue && engine::Prefs::getInt(SaveKeys::LevelCompleted(m), 0) == 1) {
                cell->setTag("Full");
                setChildActive(cell, 1, true);
                setFace(cell, engine::Resources::sprite("Level Images/" + std::to_string(m)));
            } else {
                CellUnlock(cell);
            }
        }
    }
}

// Despite its different face, the cell gets the same "Full" tag as a completed one, so function()
// opens it too.
void LevelSelection::CellUnlock(Node* obj) {
    if (!obj) return;
    obj->setTag("Full");
    setChildActive(obj, 2, true);
    setFace(obj, CurLevelIcon);
}

// Gives out the mini-game marks that are due, then fills the mini-game grid. Initialization does
// not call it; it runs as a registered operation.
void LevelSelection::CheckMiniGames() {
    const int N = GlobalValues::PlimsyPuzzleModels;
    miniGame_Offset = N / int(MiniScene.size());
    int completed = 0;
    // Counts by level position under LevelCount, a different key from the LevelCompleted that the
    // level grid reads.
    for (int j = 0; j < N; ++j)
        if (engine::Prefs::getInt(SaveKeys::LevelCount(j), 0) == 1) ++completed;
    for (int m = 0; m < int(MiniScene.size()); ++m) {
        if (engine::Prefs::getInt(SaveKeys::MiniGame(m), 0) != 0) continue;
        // The first mark needs miniGame_Offset levels and each later one miniGame_Offset - 1 more.
        // With 19 levels and, say, six mini-games the offset is 3, so the marks fall at 3, 5, 7,
        // 9, 11 and 13 completed levels.
        if (completed >= miniGame_Offset * (m + 1) - m) {
            // The saved mark makes the skip above work on later calls, so each unlocking is
            // announced once.
            engine::Prefs::setInt(SaveKeys::MiniGame(m), 1);
            // Several marks given at once are told one after another, each readable.
            Toast::Queue(MiniTitle[size_t(m)] + " Unlocked. Get ready for more fun!", 2);
        }
    }

    if (!MiniContent) return;
    for (size_t k = 0; k < 3; ++k) {
        Node* row = MiniContent->child(k);
        if (!row) break;
        for (size_t c = 0; c < row->childCount(); ++c) {
            Node* cell = row->child(c);
            // Two cells to a row: row 1, cell 1 is mini-game 3. MiniTitle and MiniScene share this
            // index, so they must stay in the same order.
            const size_t i = 2 * k + c;
            if (i >= MiniScene.size()) break;
            cell->setTag("MiniGame");
            cell->setName(std::to_string(i));
            setCaption(cell, MiniTitle[i]);
            // The grid is built once per visit of the home scene, but the control that runs this may
            // be pressed again: one listener per cell is enough.
            if (auto* button = cell->get<engine::Button>(); button && button->onClick.listenerCount() == 0)
                addSelection(cell);
            if (auto* image = cell->get<engine::Image>()) {
                image->sprite = engine::Resources::sprite("Minigame/" + std::to_string(i));
                image->color = engine::Color::white();
            }
        }
    }
}

void LevelSelection::Selection(Node* pressed) {
    SoundsManager::play(Sound::Click);
    CurLvl_Selected = pressed;
    if (pressed) engine::Tween::punchScale(pressed, Vec3{0.2f, 0.2f, 0.2f}, 1);
    // The delay leaves time for the punch to show. The name given here must match the one
    // dropChoice cancels.
    invoke("function", 0.2f, [this] { function(); });
}

void LevelSelection::function() {
    Node* cell = CurLvl_Selected.get();
    if (!cell) return;
    int index = 0;
    if (!parseIndex(cell->name(), index)) {
        engine::Log::error("LevelSelection: cell \"" + cell->path() + "\" is not named by an index");
        return;
    }
    if (cell->compareTag("MiniGame")) {
        // The name may parse to a number outside the list, so the range is checked before
        // indexing.
        if (index < 0 || index >= int(MiniScene.size())) {
            engine::Log::error("LevelSelection: no mini-game " + cell->name());
            return;
        }
        engine::scenes().load(MiniScene[index]);
        Analytics::design(":Open Mini Game:" + cell->name());
    } else if (cell->compareTag("Full")) {
        // Saved before the scene is left, so that CellAnim can bring the grid back to the same
        // place at the next opening.
        if (LevelScroll) GlobalValues::scrollPos(LevelScroll->verticalNormalizedPosition());
        // The flag and index are set before the load is requested, so the play scene finds them in
        // place when it starts.
        GlobalValues::isLevelSelected = true;
        GlobalValues::CurLevelSelected = index;
        engine::scenes().load("Plimsy");
        Analytics::design(":Open Level:" + std::to_string(GlobalValues::CurLevelSelected));
    }
}

// The scroll position is restored first, so the cells grow with the grid already at its saved
// place; with none saved it is the top.
void LevelSelection::CellAnim() {
    if (LevelScroll) LevelScroll->setVerticalNormalizedPosition(GlobalValues::scrollPos());
    forRowCells(Content.get(), 3, [](Node* cell) {
        engine::Tween::scale(cell, Vec3::one(), 1).ease(engine::Ease::Spring);
    });
}

// A choice still waiting out its press (the 0.2 s after the tap) goes with the panel that showed it.
void LevelSelection::dropChoice() {
    cancelInvoke("function");
    CurLvl_Selected.reset();
}

void LevelSelection::OnClosePnl() {
    dropChoice();
    // Set at once, without a tween. CellAnim grows cells towards full size, so they must be back
    // at zero to grow again.
    forRowCells(Content.get(), 3, [](Node* cell) { cell->setLocalScale(Vec3{0, 0, 0}); });
}

void LevelSelection::MiniCellAnim() {
    forRowCells(MiniContent.get(), 2, [](Node* cell) {
        engine::Tween::scale(cell, Vec3::one(), 1).ease(engine::Ease::Spring);
    });
}

void LevelSelection::OnCloseMiniPnl() {
    dropChoice();
    // Two cells per row here, matching MiniCellAnim; a smaller count would leave cells at full
    // size.
    forRowCells(MiniContent.get(), 2, [](Node* cell) { cell->setLocalScale(Vec3{0, 0, 0}); });
}

void LevelSelection::describe(engine::TypeBuilder<LevelSelection>& t) {
    t.field("CurLevelIcon", &LevelSelection::CurLevelIcon);
    t.field("Cell", &LevelSelection::Cell);
    t.field("LevelScroll", &LevelSelection::LevelScroll);
    t.field("Content", &LevelSelection::Content);
    t.field("MiniContent", &LevelSelection::MiniContent);
    t.field("LvlBtn", &LevelSelection::LvlBtn);
    // Initialization adds rows each time it runs and awake already schedules it, so calling it
    // again by name would append a second set.
    t.op("Initialization", &LevelSelection::Initialization);
    t.op("CheckMiniGames", &LevelSelection::CheckMiniGames);
    t.op("function", &LevelSelection::function);
    t.op("CellAnim", &LevelSelection::CellAnim);
    t.op("OnClosePnl", &LevelSelection::OnClosePnl);
    t.op("MiniCellAnim", &LevelSelection::MiniCellAnim);
    t.op("OnCloseMiniPnl", &LevelSelection::OnCloseMiniPnl);
}

ENGINE_REGISTER_COMPONENT(LevelSelection)
