#include "minigames/jigsaw/DiagramCreation.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "app/Analytics.h"
#include "app/BackKey.h"
#include "app/IndexWrap.h"
#include "app/LevelTimer.h"
#include "app/MiniGameResult.h"
#include "app/ProcessObjects.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/TransitionEffect.h"
#include "minigames/jigsaw/ColliderCollision.h"
#include "minigames/jigsaw/Compare.h"
#include "minigames/jigsaw/MoveJSON.h"
#include "minigames/jigsaw/PictureCut.h"
#include "platform/audio/AudioClipField.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/files/Files.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;

std::vector<Weak<Node>> DiagramCreation::colorBackgroundObject;

namespace {

const std::string kDatabase = "data.json";
// The shipped file is a few kilobytes; a copy far larger than any layout list is not read.
constexpr size_t kMostDatabaseBytes = size_t(1) << 20;
constexpr float kBadDataToast = 2;  // seconds

// A node and all its descendants, depth-first in child order, the node first.
void nodeList(Node* node, std::vector<Weak<Node>>& out) {
    out.emplace_back(node);
    for (auto& child : node->children()) nodeList(child.get(), out);
}

// Pictures cut at set-up have no resource path, so a copy of a node does not find them again:
// the copy is given the original's pictures.
void keepPictures(const Node& original, Node& copy) {
    auto* from = original.get<Image>();
    auto* to = copy.get<Image>();
    if (from && to && from->sprite && !to->sprite) to->sprite = from->sprite;
    for (size_t i = 0; i < original.childCount() && i < copy.childCount(); ++i) keepPictures(*original.child(i), *copy.child(i));
}

// Takes off the pictures that picture() laid over a cell. The cell's own Image, which gives its
// shape, stays.
void removePictures(Node* cell) {
    for (auto& child : cell->children())
        if (child->get<Image>()) engine::destroy(child.get());
}

}  // namespace

void DiagramCreation::awake() {
    ProcessObjects::ensure();
    if (instance && instance != this) return;
    instance = this;
    Effect = TransitionEffect::instance;
    if (Effect) Effect->EffectType("OnStart");
    else Log::error("DiagramCreation: no transition canvas in this process; the puzzle ends without a result panel");

    Level = Random::range(0, Pictures);
    // The layouts are checked before anything is built or the clock starts: with no good layout
    // nothing is built and the player is sent home (from start, once the scene's toast is there).
    if (!readJSONData()) return;
    chooseLayout();
    built = true;
    if (LevelText) LevelText->text = "Level " + std::to_string(levelNumber + 1);
    Analytics::progression(ProgressionStatus::Start, levelName(), 0);
    Analytics::design(":Hexa Jigsaw:Start:");
    LevelTimer::start(IsTimerActive, TimeCount, RewardTime, Timetxt.get());
}

// valueInitialization must come before diagramCreation, which finds the tray slots in the lists it
// fills. The hint cells gathered by GetHintBlocks are first needed 0.3 seconds later, in
// Set_HintBlocks.
void DiagramCreation::start() {
    if (!built) {
        // After every start of the scene, so that its toast is ready.
        invoke("leaveForBadData", 0, [this] { leaveForBadData(); });
        return;
    }
    if (totalhints) totalhints->node().setActive(false);
    startRoutine(GetHintBlocks());
    valueInitialization();
    diagramCreation();
}

void DiagramCreation::update() {
    if (BackKey::sceneBack()) HomeScene();
}

// A second controller that gave way in awake must not clear the pointer to the first one.
void DiagramCreation::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Quest 0 with picture 12 gives "Hexajisaw012".
std::string DiagramCreation::levelName() const { return "Hexajisaw" + std::to_string(Quest) + std::to_string(Level); }

bool DiagramCreation::readJSONData() {
    MoveJSON::moveJSONData(kDatabase);
    blockObjects.clear();
    nodeList(&node(), blockObjects);

    // A file serves when it parses and holds at least one layout the board can be built from.
    auto use = [this](std::optional<std::string> text) {
        if (!text) return false;
        nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
        const nlohmann::json* levels = data.is_discarded() ? nullptr : JigsawLayout::levels(data, Quest);
        if (!levels) return false;
        std::vector<int> playable = rampOf(*levels);
        if (playable.empty()) return false;
        jsonString = std::move(*text);
        jSONData = std::move(data);
        ramp = std::move(playable);
        return true;
    };
    const std::string copy = MoveJSON::persistentPath(kDatabase);
    auto readCopy = [&] { return copy.empty() ? std::nullopt : Files::readText(copy, kMostDatabaseBytes); };
    if (use(readCopy())) return true;
    Log::warning("DiagramCreation: " + copy + " is missing, damaged or holds no playable layout; copying data.json again");
    if (MoveJSON::copyAgain(kDatabase) && use(readCopy())) return true;
    Log::warning("DiagramCreation: the data folder cannot hold a good data.json; reading the game's own copy");
    if (use(Assets::readText(kDatabase, kMostDatabaseBytes))) return true;
    Log::error("DiagramCreation: data.json holds no layout the board can be built from; no puzzle to build");
    return false;
}

std::vector<int> DiagramCreation::rampOf(const nlohmann::json& levels) {
    struct Step { size_t pieces, area; int index; };
    std::vector<Step> steps;
    JigsawLayout read;
    for (size_t l = 0; l < levels.size(); ++l) {
        std::string why;
        if (JigsawLayout::read(levels[l], read, why)) steps.push_back({read.pieces.size(), read.area.size(), int(l)});
        else Log::warning("DiagramCreation: layout " + std::to_string(l) + " of data.json is skipped: " + why);
    }
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return std::tie(a.pieces, a.area, a.index) < std::tie(b.pieces, b.area, b.index);
    });
    std::vector<int> out;
    for (const Step& step : steps) out.push_back(step.index);
    return out;
}

void DiagramCreation::chooseLayout() {
    // The level shown and saved next is this count of wins plus one.
    levelNumber = Prefs::getInt(SaveKeys::JigsawLevel, 0, 0, std::numeric_limits<int>::max() - 1);
    block = ramp[size_t(wrapIndex(levelNumber, int(ramp.size())))];
    std::string why;
    JigsawLayout::read((*JigsawLayout::levels(jSONData, Quest))[size_t(block)], layout, why);
}

void DiagramCreation::leaveForBadData() {
    // The toast belongs to this scene: the player reads it here, then goes home.
    Toast::Show("The jigsaw puzzles could not be loaded", kBadDataToast);
    invoke("GoHome", kBadDataToast, [this] {
        if (Effect) Effect->GoHome();
        else scenes().load("Home");
    });
}

Node* DiagramCreation::board(int cell) const {
    return cell >= 0 && size_t(cell) < blockObjects.size() ? blockObjects[size_t(cell)].get() : nullptr;
}

Routine DiagramCreation::GetHintBlocks() {
    Hint_objects.clear();
    if (hintblocksParent)
        for (auto& child : hintblocksParent->children()) Hint_objects.emplace_back(child.get());
    co_await nextFrame();
}

void DiagramCreation::valueInitialization() {
    // next is raised by 2 before each piece, so the first piece uses list entries 1 (slot) and 2
    // (holder).
    next = -1;
    // Row 0's own node (list entry 1) and row 1's (entry 10) are left out: slots and holders remain.
    auto layerList = [](Node* layer, std::vector<Weak<Node>>& out) {
        out.clear();
        if (!layer) return;
        std::vector<Weak<Node>> list;
        nodeList(layer, list);
        for (size_t i = 0; i < list.size(); ++i)
            if (i != 1 && i != 10) out.push_back(list[i]);
    };
    // This needs four slots per row, each with one childless holder. Row 0 is then entry 1 with
    // its slots and holders at 2 to 9, and row 1 is entry 10 with 11 to 18. Without the two row
    // nodes, piece p has its slot at 2p + 1 and its holder at 2p + 2. It has to run before cells
    // are added to the holders.
    layerList(blankBase.get(), optionBlankbases);
    layerList(colorBase.get(), optionColorObjects);
}

Node* DiagramCreation::picture(Node* parent) {
    if (!textureholder || !parent) return nullptr;
    Node* copy = Templates::instantiate(*textureholder, &node(), false);
    if (!copy) return nullptr;
    copy->setActive(true);
    // The copy keeps its place over the whole board while changing parent, since the cut below
    // compares the world rectangles of the copy and the parent.
    copy->setParent(parent, true);
    // Only the part over the parent is kept, in the parent's shape: the node shrinks to the
    // parent's rectangle and shows that part of the picture, still aligned with the whole board.
    if (auto* image = copy->get<Image>()) {
        auto* shape = parent->get<Image>();
        image->sprite = PictureCut::cut(picture_, copy->worldBounds(), parent->worldBounds(), shape ? shape->sprite : nullptr);
    }
    // Must follow the cut: once stretched, the copy covers only the parent, and the cut would
    // squeeze the whole picture into one cell.
    copy->stretchToParent();
    return copy;
}

void DiagramCreation::diagramCreation() {
    colorBackgroundObject.clear();
    picture_ = Resources::sprite("Diagrams/" + std::to_string(Quest) + "/" + std::to_string(Level));

    for (int n : layout.area) {
        Node* cell = board(n);
        if (!cell) continue;
        cell->setActive(true);
        picture(cell);
    }
    // The rest of the board holds its part of the picture, hidden until the end.
    for (int n = 0; n <= JigsawLayout::BoardCells; ++n) {
        Node* cell = board(n);
        if (!cell || cell->activeSelf()) continue;
        picture(cell);
        cell->setLocalScale({0, 0, 0});
    }
    const Sprite hurdle = Resources::sprite("block");
    for (size_t p = 0; p < layout.hurdles.size(); ++p) {
        Node* cell = board(layout.hurdles[p]);
        if (!cell) continue;
        cell->setActive(true);
        if (auto* image = cell->get<Image>()) image->sprite = hurdle;
        cell->setName("hurdle" + std::to_string(p + 1));
        cell->setTag("Full");
    }
    if (layout.pieces.size() <= 4)
        for (Node* layer : {blankBase.get(), colorBase.get()})
            // Each base's rows are its children in order: a board of four pieces or fewer has no second row.
            if (Node* row = layer ? layer->child(1) : nullptr) row->setActive(false);

    for (const std::vector<int>& piece : layout.pieces) {
        center = {0, 0, 0};
        tempblockObjects.clear();
        next += 2;
        if (size_t(next) + 1 >= optionBlankbases.size() || size_t(next) + 1 >= optionColorObjects.size()) {
            Log::error("DiagramCreation: the tray has no slot for piece " + std::to_string(next / 2));
            break;
        }
        Node* outlineSlot = optionBlankbases[size_t(next)].get();
        Node* outline = optionBlankbases[size_t(next) + 1].get();
        Node* colorSlot = optionColorObjects[size_t(next)].get();
        if (!outlineSlot || !outline || !colorSlot) continue;
        outlineSlot->setActive(true);
        colorSlot->setActive(true);
        colorBackgroundObject.push_back(optionColorObjects[size_t(next) + 1]);

        for (int n : piece) {
            Node* cell = board(n);
            Node* copy = cell ? Templates::instantiate(*cell, outline, false) : nullptr;
            if (!copy) continue;
            keepPictures(*cell, *copy);
            copy->setActive(true);
            copy->setName("Block" + std::to_string(n));
            center = center + copy->localPosition();
            copy->setTag("Full");
            if (auto* collider = copy->get<BoxCollider2D>()) engine::destroy(collider);
            tempblockObjects.emplace_back(copy);
        }
        if (tempblockObjects.empty()) continue;
        ResetPositionandColorBlockGeneration(outline->localPosition() - center / float(tempblockObjects.size()));
        for (auto& cell : tempblockObjects)
            if (cell) removePictures(cell.get());
    }
    for (int n : layout.area)
        if (Node* cell = board(n)) removePictures(cell);

    fitBoard();
    invoke("disableHorizontalLayout", 0.3f, [this] { disableHorizontalLayout(); });
}

void DiagramCreation::fitBoard() {
    boardHome_ = node().anchoredPosition();
    if (hintblocksParent) overlayHome_ = hintblocksParent->anchoredPosition();
    // The cells are placed about the board's middle; what shows in play is the play area and its hurdles.
    float left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (auto& child : node().children()) {
        if (!child->activeSelf() || child->localScale().x <= 0) continue;
        const Vec2 at = child->anchoredPosition(), half = child->sizeDelta() * 0.5f;
        left = any ? std::min(left, at.x - half.x) : at.x - half.x;
        right = any ? std::max(right, at.x + half.x) : at.x + half.x;
        bottom = any ? std::min(bottom, at.y - half.y) : at.y - half.y;
        top = any ? std::max(top, at.y + half.y) : at.y + half.y;
        any = true;
    }
    if (!any) return;
    // Up to 1.6 times (the tray's pieces are drawn at half the cells' size), leaving 40 px of the
    // card about the area.
    const float span = node().sizeDelta().x - 80;
    const float scale = std::clamp(std::min(span / (right - left), span / (top - bottom)), 1.0f, 1.6f);
    const Vec2 shift = Vec2{(left + right) / 2, (bottom + top) / 2} * -scale;
    node().setLocalScale({scale, scale, 1});
    node().setAnchoredPosition(boardHome_ + shift);
    if (hintblocksParent) {
        hintblocksParent->setLocalScale({scale, scale, 1});
        hintblocksParent->setAnchoredPosition(overlayHome_ + shift);
    }
}

void DiagramCreation::showWholeBoard(float seconds) {
    for (int n : layout.area)
        if (Node* cell = board(n)) picture(cell);
    // The pieces fade out of sight but stay: the last one placed runs the pop-in and the result.
    if (colorBase) {
        auto* group = colorBase->get<CanvasGroup>();
        if (!group) group = colorBase->add<CanvasGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
    if (hintblocksParent) hintblocksParent->setActive(false);
    Tween::scale(&node(), {1, 1, 1}, seconds).ease(Ease::OutCubic);
    Tween::moveAnchored(&node(), boardHome_, seconds).ease(Ease::OutCubic);
}

void DiagramCreation::ResetPositionandColorBlockGeneration(Vec3 difference) {
    Node* holder = optionColorObjects[size_t(next) + 1].get();
    const Sprite base = Resources::sprite("7");
    for (auto& weak : tempblockObjects) {
        Node* cell = weak.get();
        if (!cell) continue;
        cell->setLocalPosition(cell->localPosition() + difference);
        if (!holder) continue;
        Node* colour = Templates::instantiate(*cell, holder, false);
        if (!colour) continue;
        keepPictures(*cell, *colour);
        colour->setName("Color" + cell->name());
        if (auto* image = colour->get<Image>()) {
            image->sprite = base;
            // The base catches the finger by its hexagon; its part of the picture covers it whole,
            // so the base itself is not drawn.
            image->raycastTarget = true;
            image->alphaHitTestMinimumThreshold = 0.5f;
            image->color.a = 0;
        }
        // The copy carries the collider its outline cell is still giving up this frame.
        if (auto* collider = colour->get<BoxCollider2D>()) engine::destroy(collider);
        // "Block<n>" was cut from board cell n: its part of the picture lands there only.
        colour->add<ColliderCollision>()->home.reset(board(std::stoi(cell->name().substr(5))));
        if (pieceEdge) {
            Node* edge = colour->addChild("Edge");
            edge->stretchToParent();
            auto* image = edge->add<Image>();
            image->sprite = pieceEdge;
            image->raycastTarget = false;
        }
    }
}

// Runs after a delay, when the layout groups have had time to place the slots; once disabled they
// no longer move them. The second row is skipped when diagramCreation has switched it off.
void DiagramCreation::disableHorizontalLayout() {
    for (Node* layer : {blankBase.get(), colorBase.get()}) {
        if (!layer) continue;
        if (auto* column = layer->get<VerticalLayoutGroup>()) column->setEnabled(false);
        for (size_t r = 0; r < 2; ++r) {
            if (r == 1 && layout.pieces.size() <= 4) continue;
            if (Node* row = layer->child(r))
                if (auto* rowLayout = row->get<HorizontalLayoutGroup>()) rowLayout->setEnabled(false);
        }
    }
    Set_HintBlocks();
}

void DiagramCreation::Set_HintBlocks() {
    Hint_dictionary.clear();
    for (auto& weak : colorBackgroundObject) {
        Node* holder = weak.get();
        if (!holder || !holder->parent()) continue;
        std::vector<Weak<Node>> cells;
        std::vector<ColliderCollision*> coloured;
        holder->getAllInChildren(coloured, true);
        for (ColliderCollision* c : coloured) {
            // "ColorBlock12" is hinted on "Block12", and on no other cell.
            const std::string wanted = c->node().name().substr(std::min<size_t>(5, c->node().name().size()));
            for (auto& hint : Hint_objects) {
                if (!hint || hint->name() != wanted) continue;
                auto* hintImage = hint->get<Image>();
                auto* cellImage = c->node().get<Image>();
                if (hintImage && cellImage) {
                    hintImage->sprite = cellImage->sprite;
                    cells.push_back(hint);
                }
                break;
            }
        }
        // The key is the name of the tray slot, so the slots of the colour layer need different
        // names; two alike would share one entry and the later piece would replace the earlier.
        Hint_dictionary[holder->parent()->name()] = std::move(cells);
    }
    // hint_index is static and outlives the scene, so each new puzzle has to begin again at the
    // first piece.
    hint_index = 0;
}

// Entry 0 is the layer, followed by slot and holder in turn: piece 0 has its holder at entry 2,
// piece 3 at entry 8.
Node* DiagramCreation::outlineHolder(int k) const {
    size_t at = size_t(2 * k + 2);
    return k >= 0 && at < optionBlankbases.size() ? optionBlankbases[at].get() : nullptr;
}

void DiagramCreation::UseHint() {
    if (!built) return;
    // Pieces land only where they were cut from, so a placed piece needs no hint: the next one does.
    const int pieces = int(colorBackgroundObject.size());
    while (hint_index < pieces) {
        const int k = hint_index++;
        Node* colour = colorBackgroundObject[size_t(k)].get();
        Compare* piece = colour ? colour->get<Compare>() : nullptr;
        if (!piece || piece->Replace) continue;
        showHint(k);
        return;
    }
}

void DiagramCreation::showHint(int k) {
    Node* colour = colorBackgroundObject[size_t(k)].get();
    if (!colour || !colour->parent()) return;
    for (auto& weak : Hint_dictionary[colour->parent()->name()]) {
        Node* cell = weak.get();
        if (!cell) continue;
        if (Node* faint = picture(cell))
            if (auto* image = faint->get<Image>()) image->color.a = 0.3f;
        // Swapped only after picture() has run, because the cut takes its shape from the sprite
        // the hint cell has at that moment. The scaling comes later still, since the cut also
        // measures the cell's world bounds.
        if (auto* image = cell->get<Image>()) image->sprite = WhiteSprite;
        cell->setActive(true);
        Tween::scaleFrom(cell, {0.6f, 0.6f, 0.6f}, 0.5f).ease(Ease::OutBack);
    }
    SoundsManager::effect(hintClip, 0.9f);
}

void DiagramCreation::HomeScene() {
    // A won puzzle left during its pop-in is not a failure.
    if (!won) {
        Analytics::progression(ProgressionStatus::Fail, levelName(), 0);
        Analytics::design(":Hexa Jigsaw:Faild:");
    }
    if (Effect) Effect->GoHome();
    else scenes().load("Home");
}

void DiagramCreation::LevelWon() {
    if (won) return;
    won = true;
    TransitionEffect::IsGameStart = false;
    Prefs::setInt(SaveKeys::JigsawLevel, levelNumber + 1);
    Analytics::progression(ProgressionStatus::Complete, levelName(), 1);
    Analytics::design(":Hexa Jigsaw:Completed:");
}

void DiagramCreation::ImageComplete() {
    SoundsManager::play(Sound::Completion);
    if (!Effect) return;
    // The finished picture; "Next" plays the next layout, saved as this one was won.
    MiniGameResult result;
    result.picture = picture_;
    result.playOn = MiniGameResult::PlayOn::Next;
    Effect->showMiniGameResult(result);
}

void DiagramCreation::describe(TypeBuilder<DiagramCreation>& t) {
    t.field("blankBase", &DiagramCreation::blankBase);
    t.field("colorBase", &DiagramCreation::colorBase);
    t.field("hintblocksParent", &DiagramCreation::hintblocksParent);
    t.field("textureholder", &DiagramCreation::textureholder);
    t.field("totalhints", &DiagramCreation::totalhints);
    t.field("LevelText", &DiagramCreation::LevelText);
    t.field("WhiteSprite", &DiagramCreation::WhiteSprite);
    t.field("pieceEdge", &DiagramCreation::pieceEdge);
    t.field("IsTimerActive", &DiagramCreation::IsTimerActive);
    t.field("TimeCount", &DiagramCreation::TimeCount);
    t.field("Timetxt", &DiagramCreation::Timetxt);
    t.field("RewardTime", &DiagramCreation::RewardTime);
    t.field("hintClip", &DiagramCreation::hintClip);
    t.op("UseHint", &DiagramCreation::UseHint);
    t.op("HomeScene", &DiagramCreation::HomeScene);
}

ENGINE_REGISTER_COMPONENT(DiagramCreation)
