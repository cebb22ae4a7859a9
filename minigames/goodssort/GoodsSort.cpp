/*
 * Runs a goods-sort round from dealing to result. ModeLevelStart opens a playable level,
 * InstantiateLevel deals goods onto its shelves, and DelayForItemBouncing flies the shelves to
 * their markers, where waiting ones get their covers. During play the drag code calls showTarget
 * and hideTarget, and a shelf that becomes sorted calls celebrateSorted and then SetSlotinfo,
 * which opens covers and finally leads to WIN. shelfList, covers and the level's markers share one
 * index per shelf, so their order must stay the same throughout a round.
 */
#include "minigames/goodssort/GoodsSort.h"

#include <algorithm>

#include "app/BackKey.h"
#include "app/IndexWrap.h"
#include "app/LevelTimer.h"
#include "app/MiniGameResult.h"
#include "app/ProcessObjects.h"
#include "app/ResultPicture.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/TransitionEffect.h"
#include "minigames/goodssort/DragObject.h"
#include "minigames/goodssort/DropObject.h"
#include "minigames/goodssort/GoodsLevel.h"
#include "minigames/goodssort/PlaceHighlight.h"
#include "minigames/goodssort/ShelfDeal.h"
#include "minigames/goodssort/ShelfSolver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

std::string levelPath(int level) { return "GoodSort/Levels/" + std::to_string(level); }
std::string itemPath(const std::string& itemNo) { return "GoodSort/Items/" + itemNo; }

// A deal with covered shelves is checked by a search of at most kDealCheck positions (one that can
// be played is found within a few dozen); deals are tried until one passes or kDealBudget positions
// have been looked at in all (a few milliseconds each try, never more than ~0.5 s).
constexpr long kDealCheck = 600;
constexpr long kDealBudget = 4000;
constexpr float kCoverOpenSeconds = 0.35f;

// Canvas pixels per world unit: the canvas is laid over the camera's view, so a shelf falls and is
// pushed as a world object of the same size would be.
float pixelsPerUnit() {
    // Without a main camera the scale falls back to 100 pixels per unit.
    Camera* camera = Camera::main();
    return camera ? camera->pixelsPerUnit() : 100;
}

}  // namespace

// The controller is looked up on the main camera's object, so callers must expect null when there
// is no camera or it carries no GoodsSort.
GoodsSort* GoodsSort::current() {
    Camera* camera = Camera::main();
    return camera ? camera->node().get<GoodsSort>() : nullptr;
}

void GoodsSort::awake() {
    ProcessObjects::ensure();
    engine::input().multiTouchEnabled = false;
}

void GoodsSort::start() {
    Effects = TransitionEffect::instance;
    if (Effects) Effects->EffectType("OnStart");
    else Log::error("GoodsSort: no transition canvas in this process; play goes on without it");
    levelCount = wrapIndex(Prefs::getInt(SaveKeys::GoodSort, 0), totalLevel);
    ModeLevelStart();
}

void GoodsSort::update() {
    if (BackKey::sceneBack()) Back();
}

// The physics scale and gravity belong to the shared physics world, not to this object, so the
// values saved by dropAwayPhysics are put back here. If the shelves never fell, nothing was saved
// and nothing may be written.
void GoodsSort::onDestroy() {
    if (!physicsChanged) return;
    if (Physics2D* physics = Physics2D::current()) {
        physics->setUnitsPerMetre(savedUnitsPerMetre);
        physics->setGravity(savedGravity);
    }
}

// --- opening a level

std::string GoodsSort::levelProblem(const Node& level) const {
    const GoodsLevel* parts = level.get<GoodsLevel>();
    const Node* shelves = parts ? parts->Shelves.get() : nullptr;
    const Node* markers = parts ? parts->Markers.get() : nullptr;
    if (!shelves || !markers || !shelves->isChildOf(&level) || !markers->isChildOf(&level))
        return "its GoodsLevel names no shelf container (Shelves) or marker container (Markers)";
    const int n = int(shelves->childCount());
    // n shelves hold item number n and n - 2 others: there must be a picture for each.
    if (n < 3) return "it has " + std::to_string(n) + " shelves; a level needs at least 3";
    // With n shelves, n numbers are drawn and n - 1 kinds are dealt. The limit keeps n below
    // totalitems: if that were 20, a level could have 19 shelves at most.
    if (n > totalitems - 1)
        return "it has " + std::to_string(n) + " shelves; there are goods for at most " + std::to_string(totalitems - 1);
    if (int(markers->childCount()) != n)
        return "it has " + std::to_string(n) + " shelves but " + std::to_string(markers->childCount()) + " markers";
    for (auto& shelf : shelves->children()) {
        if (!shelf->get<DropObject>() || !shelf->get<HorizontalLayoutGroup>())
            return "shelf \"" + shelf->name() + "\" needs a DropObject and a HorizontalLayoutGroup";
        // Shelves must start empty, since the deal fills them and a shelf's child count is taken
        // as its number of goods.
        if (shelf->childCount() != 0) return "shelf \"" + shelf->name() + "\" already holds something";
    }
    return "";
}

// The loaded tree is owned here until it has passed levelProblem; a refused one is freed on return
// and never enters the scene. Null tells ModeLevelStart to try the next level.
Node* GoodsSort::openLevel(int level) {
    std::unique_ptr<Node> tree = Templates::load(levelPath(level));
    if (!tree) {
        Log::error("GoodsSort: there is no level object " + levelPath(level));
        return nullptr;
    }
    if (std::string problem = levelProblem(*tree); !problem.empty()) {
        Log::error("GoodsSort: level object " + levelPath(level) + " cannot be played: " + problem);
        return nullptr;
    }
    return parentItems->adopt(std::move(tree), false);
}

void GoodsSort::ModeLevelStart() {
    if (!parentItems || !ItemTemplate) {
        Log::error("GoodsSort: the scene gives no parentItems or item template");
        return;
    }
    // A level that cannot be played is passed over for the next one in the loop, so one damaged
    // file never locks the player out of the game.
    Node* level = nullptr;
    // levelCount moves along with the search, so the label and the progress saved by WIN follow
    // the level really opened. The bound of totalLevel tries ends the loop when no level at all
    // can be played.
    for (int tried = 0; tried < totalLevel && !level; ++tried) {
        level = openLevel(levelCount);
        if (!level) levelCount = (levelCount + 1) % totalLevel;
    }
    if (!level) {
        Toast::Show("This level is not ready yet", 2);
        invoke("Back", 2.5f, [this] { Back(); });
        return;
    }
    Cur_Lvl.reset(level);
    // levelProblem has already made sure that the GoodsLevel and its Shelves exist, so neither is
    // checked again.
    parentChild = level->get<GoodsLevel>()->Shelves;
    // Levels count from 0 in paths and saves but from 1 on screen: levelCount 4 loads
    // "GoodSort/Levels/4" and shows "Level 5".
    if (LevelText) LevelText->text = "Level " + std::to_string(levelCount + 1);
    // Must run before DelayForItemBouncing, which reads the shelfList and slotsCount filled here.
    InstantiateLevel();
    DelayForItemBouncing();
    const auto* own = level->get<GoodsLevel>();
    LevelTimer::start(IsTimerActive, own && own->TimeCount > 0 ? own->TimeCount : TimeCount, RewardTime, Timetxt.get());
}

// Five shelves, for example, get 4 kinds of 3 goods: 12 goods on 15 places, which leaves 3 places
// free to move goods through. The shelf list is gathered before the highlight joins the same
// container, so it holds shelves only.
void GoodsSort::InstantiateLevel() {
    shelfList.clear();
    for (auto& shelf : parentChild->children()) shelfList.emplace_back(shelf->get<DropObject>());
    slotsCount = int(shelfList.size());
    slotsCompleted = 0;
    randomNumbers = ShelfDeal::drawNumbers(slotsCount, totalitems);
    // The last number drawn is not used: n shelves hold n - 1 kinds.
    const std::vector<int> kinds(randomNumbers.begin(), randomNumbers.end() - 1);
    deal(kinds);
    // Reset before the first kind, because InstantiateItems advances it through the whole deal.
    nextDealt = 0;
    for (int kind : kinds) InstantiateItems(kind);

    if (HighlightTemplate) {
        std::unique_ptr<Node> glow = Templates::clone(*HighlightTemplate);
        glow->setActive(false);
        highlight.reset(parentChild->adopt(std::move(glow))->get<PlaceHighlight>());
    }
    // The layout groups stay on for this short time to put the goods on their places. After that
    // they must be off, or they would pull the remaining goods together whenever one is taken
    // away.
    invoke("disableComponent", 0.2f, [this] { disableComponent(); });
}

// Fills dealtShelves with one shelf index per item, three in a row for each kind, in the order of
// kinds. A level without covers takes the first deal unchecked; with covers, a deal is kept only
// if the solver finds a way through it.
void GoodsSort::deal(const std::vector<int>& kinds) {
    std::vector<int> opensAfter;
    for (auto& shelf : shelfList) opensAfter.push_back(shelf ? shelf->opensAfter : 0);
    const bool anyCover = std::any_of(opensAfter.begin(), opensAfter.end(), [](int n) { return n > 0; });
    for (long looked = 0; looked < kDealBudget;) {
        dealtShelves = ShelfDeal::dealShelves(slotsCount, kinds);
        if (!anyCover) return;
        auto check = ShelfSolver::anySolution(ShelfSolver::fromDeal(kinds, dealtShelves, opensAfter), kDealCheck);
        if (check.moves >= 0) return;
        // Counting at least 1 per try makes the loop end even if a search reports no positions.
        // When each try uses its full 600, the seventh still starts at 3600 and brings the total
        // to 4200, past the budget.
        looked += std::max(check.explored, 1L);
    }
    Log::warning("GoodsSort: no deal of level " + std::to_string(levelCount) + " found that its covered shelves let be played; the covers are left off");
    // With opensAfter at 0, covered() is false for every shelf, so no board is laid and no drop is
    // refused for a cover.
    for (auto& shelf : shelfList)
        if (shelf) shelf->opensAfter = 0;
}

void GoodsSort::InstantiateItems(int itemNo) {
    const std::string name = std::to_string(itemNo);
    Sprite sprite = Resources::sprite(itemPath(name));
    for (int copy = 0; copy < 3 && nextDealt < dealtShelves.size(); ++copy) {
        // nextDealt runs on from one kind to the next: the first kind uses entries 0 to 2, the
        // second 3 to 5. The kinds must therefore be placed in the order they were dealt, and a
        // missing shelf still uses up its entry.
        DropObject* shelf = shelfList[size_t(dealtShelves[nextDealt++])].get();
        if (!shelf) continue;
        std::unique_ptr<Node> item = Templates::clone(*ItemTemplate);
        item->setName(name);
        item->setActive(true);
        if (auto* image = item->get<Image>()) image->sprite = sprite;
        if (!sprite)
            // Without its picture a kind still has to be told apart: its number on a plain tile.
            if (Node* label = item->find("Label")) {
                label->setActive(true);
                if (auto* text = label->get<Text>()) text->text = name;
            }
        shelf->node().adopt(std::move(item));
    }
}

void GoodsSort::disableComponent() {
    for (auto& shelf : shelfList) {
        if (!shelf) continue;
        // Marks the places while the goods still stand as the layout packed them, from place 0 up.
        LocationCheck(&shelf->node());
        if (auto* layout = shelf->get<HorizontalLayoutGroup>()) layout->setEnabled(false);
    }
}

// Relies on the goods filling places from the left: a shelf with two goods gets true, true, false.
// The second bound keeps extra children from writing past the three places.
void GoodsSort::LocationCheck(Node* obj) {
    DropObject* shelf = obj ? obj->get<DropObject>() : nullptr;
    if (!shelf) return;
    for (size_t i = 0; i < obj->childCount() && i < shelf->checkSlots.size(); ++i) shelf->checkSlots[i] = true;
}

// Shelf i sets off after i * 0.1 s and flies for 0.5 s, so with five shelves the last one lands at
// 0.9 s. The callback holds the shelf weakly, and ChildAnim ignores one that is gone by then.
void GoodsSort::DelayForItemBouncing() {
    const GoodsLevel* parts = Cur_Lvl ? Cur_Lvl->get<GoodsLevel>() : nullptr;
    Node* markers = parts ? parts->Markers.get() : nullptr;
    if (!markers) return;
    for (int i = slotsCount - 1; i >= 0; --i) {
        DropObject* shelf = shelfList[size_t(i)].get();
        Node* marker = markers->child(size_t(i));
        if (!shelf || !marker) continue;
        Weak<Node> box(&shelf->node());
        Tween::moveLocal(&shelf->node(), marker->localPosition(), 0.5f)
            .delay(float(i) * 0.1f)
            .ease(Ease::InOutCirc)
            .onComplete([this, box] { ChildAnim(box.get()); })
            .owner(this);
    }
}

void GoodsSort::ChildAnim(Node* Box) {
    if (!Box) return;
    // The cover waits for the landing because cover() copies the shelf's position at that moment;
    // laid earlier, it would stay behind at the starting point.
    for (size_t i = 0; i < shelfList.size(); ++i)
        if (shelfList[i] && &shelfList[i]->node() == Box) cover(i);
    for (size_t j = 0; j < Box->childCount(); ++j)
        Tween::punchScale(Box->child(j), Vec3::one() * 0.5f, 1).delay(float(j) * 0.2f);
}

// Lays a board at most once per shelf. covers is sized on first use, so it stays empty in a level
// where nothing is covered.
void GoodsSort::cover(size_t i) {
    DropObject* shelf = shelfList[i].get();
    if (!shelf || !shelf->covered() || !CoverTemplate || !parentChild) return;
    if (covers.size() < shelfList.size()) covers.resize(shelfList.size());
    if (covers[i]) return;
    // Laid exactly over the shelf, in the shelf container: it catches the finger, so nothing on the
    // shelf can be picked up or dropped on it, and a carried item still passes over it.
    std::unique_ptr<Node> board = Templates::clone(*CoverTemplate);
    Node& at = shelf->node();
    board->rectData() = at.rectData();
    board->setLocalScale(at.localScale());
    board->setLocalPosition(at.localPosition());
    board->setActive(true);
    Node* made = parentChild->adopt(std::move(board));
    covers[i].reset(made);
    Tween::scaleFrom(made, Vec3{0.8f, 0.8f, 1}, 0.3f).ease(Ease::OutBack);
    // Writes the count on the new board at once instead of at the next sorted shelf.
    updateCovers();
}

// Null both for a shelf that never had a board and for one whose board has begun to open.
Node* GoodsSort::coverOf(size_t i) const { return i < covers.size() ? covers[i].get() : nullptr; }

// The label shows the shelves still to sort: with opensAfter 3 and one sorted, it reads 2. Once
// covered() turns false the board shrinks away and is destroyed when the shrinking ends.
void GoodsSort::updateCovers() {
    for (size_t i = 0; i < covers.size(); ++i) {
        Node* board = covers[i].get();
        DropObject* shelf = i < shelfList.size() ? shelfList[i].get() : nullptr;
        if (!board || !shelf) continue;
        if (shelf->covered()) {
            if (Node* count = board->find("Count"))
                if (auto* label = count->get<Text>()) label->text = std::to_string(shelf->opensAfter - slotsCompleted);
            continue;
        }
        // Forgotten before the animation, so another shelf sorted meanwhile does not start the
        // sound and the shrinking again.
        covers[i].reset();
        SoundsManager::effect(SortedSound, 0.7f);
        Tween::scale(board, Vec3{0, 0, 1}, kCoverOpenSeconds).ease(Ease::InBack);
        engine::destroy(board, kCoverOpenSeconds);
    }
}

// --- play

void GoodsSort::showTarget(DragObject& item, Vec2 worldPoint) {
    PlaceHighlight* glow = highlight.get();
    EventSystem* events = EventSystem::current();
    if (!glow || !events) return;
    // What a drop here would reach: the nearest shelf up from what lies under the finger.
    DropObject* shelf = nullptr;
    // The carried item has its raycastTarget off during a drag, so the ray reaches what lies
    // beneath it. A hit on one of a shelf's goods climbs to the shelf; a cover board is no child
    // of its shelf, so it leads to none and the glow is hidden.
    for (Node* n = events->raycast(worldPoint); n && !shelf; n = n->parent()) shelf = n->get<DropObject>();
    const int place = shelf ? shelf->placeForDropAt(worldPoint) : -1;
    if (place < 0) {
        glow->hide();
        return;
    }
    glow->show(*shelf, place, Resources::sprite(itemPath(item.node().name() + "_shadow")));
    // Under the carried item, over every shelf.
    glow->node().setAsLastSibling();
    // Glow and carried item are siblings in the shelf container, so the later call decides which
    // is drawn on top.
    item.node().setAsLastSibling();
}

void GoodsSort::hideTarget() {
    if (PlaceHighlight* glow = highlight.get()) glow->hide();
}

void GoodsSort::celebrateSorted(DropObject& shelf) {
    // A shelf picture P has its sorted face beside it, P + "_sorted".
    if (auto* face = shelf.get<Image>(); face && face->sprite)
        if (const std::string sorted = face->sprite->path + "_sorted"; Resources::exists(sorted))
            face->sprite = Resources::sprite(sorted);
    SoundsManager::effect(SortedSound);
    if (ParticleBurst* burst = Sparkle.get()) {
        // Over the middle place.
        burst->node().setPosition(Vec3(shelf.node().transformPoint(shelf.childs[1].xy())));
        burst->play();
    }
}

// The count is stored before updateCovers, whose labels subtract it. Since n shelves hold only n -
// 1 kinds, the round is won one short of the shelf count: with five shelves, at the fourth sorted
// one.
void GoodsSort::SetSlotinfo(int value) {
    slotsCompleted = value;
    updateCovers();
    if (slotsCount == value + 1) WIN();
}

// Clearing IsGameStart first stops further picks and drops. Progress is saved right away, so
// leaving while the shelves fall does not lose the win.
void GoodsSort::WIN() {
    TransitionEffect::IsGameStart = false;
    hideTarget();
    levelCount += 1;
    Set_Level(levelCount);
    startRoutine(DelayForSoltDrop());
}

// The remainder wraps the level after the last to 0; levelCount itself may equal totalLevel after
// a win.
void GoodsSort::Set_Level(int level) { Prefs::setInt(SaveKeys::GoodSort, level % totalLevel); }

void GoodsSort::dropAwayPhysics() {
    Physics2D* physics = Physics2D::current();
    // A second call must not get through, or it would save the changed values as the ones to
    // restore.
    if (!physics || physicsChanged) return;
    physicsChanged = true;
    savedUnitsPerMetre = physics->unitsPerMetre();
    savedGravity = physics->gravity();
    const float ppu = pixelsPerUnit();
    physics->setUnitsPerMetre(ppu);
    // Gravity is scaled to canvas pixels: at 100 pixels per unit it becomes -981.
    physics->setGravity({0, -9.81f * ppu});
}

Routine GoodsSort::DelayForSoltDrop() {
    // A beat to see the last shelf sorted; the result pictures the sorted shelves before they fall.
    co_await wait(kSortedBeat);
    co_await endOfFrame();  // the frame is whole
    std::vector<const Node*> parts;
    for (auto& shelf : shelfList)
        if (shelf) parts.push_back(&shelf->node());
    Sprite picture = ResultPicture::ofArea(ResultPicture::squared(ResultPicture::around(parts, kPictureMargin)));
    dropAwayPhysics();
    const float ppu = pixelsPerUnit();
    for (int i = slotsCount - 1; i >= 0; --i) {
        DropObject* shelf = shelfList[size_t(i)].get();
        if (!shelf) continue;
        // Adding the body is what lets a shelf fall. They go one at a time from the last to the
        // first, each falling 0.2 s before its push; the weak reference covers a body destroyed
        // during that wait.
        Weak<Rigidbody2D> body(shelf->node().add<Rigidbody2D>());
        co_await wait(0.2f);
        // The upward push with a random sideways part is multiplied by the same pixel scale as
        // gravity, so both stay in proportion on any canvas size.
        if (body) body->addForce(Vec2{float(Random::range(-20, 20)), 300} * ppu);
    }
    co_await wait(1);
    SoundsManager::play(Sound::Completion);
    // The result is shown by the transition canvas, so without one the round ends after the sound.
    if (!Effects) co_return;
    // The next visit deals the next level (saved by WIN).
    MiniGameResult result;
    result.picture = picture;
    result.playOn = MiniGameResult::PlayOn::Next;
    Effects->showMiniGameResult(result);
}

void GoodsSort::Back() {
    SoundsManager::play(Sound::Click);
    if (Effects) Effects->GoHome();
    else engine::scenes().load("Home");
}

// The strings are the names these members are registered under, so changing one breaks any data
// that refers to it.
void GoodsSort::describe(TypeBuilder<GoodsSort>& t) {
    t.field("parentItems", &GoodsSort::parentItems);
    t.field("ItemTemplate", &GoodsSort::ItemTemplate);
    t.field("HighlightTemplate", &GoodsSort::HighlightTemplate);
    t.field("CoverTemplate", &GoodsSort::CoverTemplate);
    t.field("IsTimerActive", &GoodsSort::IsTimerActive);
    t.field("Timetxt", &GoodsSort::Timetxt);
    t.field("TimeCount", &GoodsSort::TimeCount);
    t.field("RewardTime", &GoodsSort::RewardTime);
    t.field("LevelText", &GoodsSort::LevelText);
    t.field("SortedSound", &GoodsSort::SortedSound);
    t.field("Sparkle", &GoodsSort::Sparkle);
    t.op("Back", &GoodsSort::Back);
}

ENGINE_REGISTER_COMPONENT(GoodsSort)
