// Every tidy level of the game, played by its own rules: each level file of the catalogue is loaded
// into the level scene and solved with the gestures its mechanics take (drags onto places and bins,
// throws, drops into containers and rows, pushes against the sides, cloth passes, taps). The level
// must still be playing before the last gesture and complete with it: a level whose total is larger
// than its mechanics can give never completes, one whose total is smaller completes early.
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "levels/ButtonScript.h"
#include "levels/ClickRotate.h"
#include "levels/ContainerDrop.h"
#include "levels/DragManager.h"
#include "levels/DragSorting.h"
#include "levels/DropSorting.h"
#include "levels/FootPrintCleaning/CleaningStains.h"
#include "levels/FootPrintCleaning/ClothDrag.h"
#include "levels/FootPrintCleaning/ItemDrag.h"
#include "levels/GarbageDrag.h"
#include "levels/GarbageDrop.h"
#include "levels/ItemDrag.h"
#include "levels/SameItemSort/ItemDrag.h"
#include "levels/SameItemSort/ItemDrop.h"
#include "levels/SequenceNumber.h"
#include "levels/Testingtrigger.h"
#include "platform/ui/Image.h"
#include "support/LevelFixture.h"

using namespace engine;
using namespace leveltest;
using nlohmann::json;

namespace {

template <class T>
std::vector<Node*> all(Node& root) {
    std::vector<T*> found;
    root.getAllInChildren<T>(found, true);
    std::vector<Node*> out;
    for (T* c : found) out.push_back(&c->node());
    return out;
}

bool inside(Node* n, Node* ancestor) {
    for (Node* p = n; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

class LevelFilesTest : public LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    // One gesture of the solution; the level must be playing before each.
    using Gesture = std::function<void()>;

    static std::vector<int> catalogue() {
        auto doc = gameFile("resources/Templates/LevelCatalogue.json");
        if (!doc) return {};
        return (*doc)["nodes"][0]["components"][0]["fields"]["TotalCategories"][0]["TotalModels"].get<std::vector<int>>();
    }

    // The catalogue's level of the test's index, played as the fixture's level of index 0 (with the
    // game's own pictures behind the test's scene when `pictures`).
    void startCatalogueLevel(bool pictures) {
        std::vector<int> ids = catalogue();
        ASSERT_LT(size_t(GetParam()), ids.size());
        const int id = ids[size_t(GetParam())];
        auto doc = gameFile("resources/Plimsy/" + std::to_string(id) + ".json");
        ASSERT_TRUE(doc) << "Plimsy/" << id;
        assets.write("resources/Plimsy/50.json", doc->dump());
        if (pictures) useGamePictures();
        startLevel();
        ASSERT_NE(gc().CurrentLevel.get(), nullptr) << "Plimsy/" << id << " did not load";
    }

    void play(Gesture g) {
        ASSERT_TRUE(gc().islvlPlaying) << "the level completed before its last gesture (after " << done << ")";
        g();
        ++done;
    }
    Node& level() { return *gc().CurrentLevel; }
    Vec2 at(Node* n) { return centre(n); }
    // An open spot of the floor band, away from everything that counts.
    static Vec2 aside() { return {540, 130}; }

    void turnPieces() {
        for (Node* piece : all<ClickRotate>(level())) {
            int k = SequenceNumber(piece->name()).value_or(0);
            int now = ClickRotate::uprightDegrees(piece->localEulerAngles().z);
            int taps = ((ClickRotate::kTargets[size_t(k)] - now) / 30 % 12 + 12) % 12;
            for (int t = 0; t < taps; ++t) play([&] { tap(at(piece)); });
        }
        seconds(1.1f);  // the pieces report 1 s after the last one comes right
    }

    void moveFreeObjects() {
        for (Node* thing : all<FootPrintCleaning::ItemDrag>(level())) {
            dragTo(at(thing), aside());
        }
    }

    void wipeStains() {
        auto stains = all<FootPrintCleaning::CleaningStains>(level());
        auto cloths = all<FootPrintCleaning::ClothDrag>(level());
        if (stains.empty()) return;
        ASSERT_EQ(cloths.size(), 1u) << "a level of stains has one cloth";
        Vec2 rest = at(cloths[0]);
        down(rest);
        move(rest + Vec2{0, 40});
        for (Node* stain : stains) {
            Vec2 c = at(stain);
            for (int pass = 0; pass < 12 && stain->get<Image>()->color.a > 0; ++pass) {
                play([&] { move(c); });
                move(aside());
            }
            EXPECT_LE(stain->get<Image>()->color.a, 0) << stain->path();
        }
        up(rest + Vec2{0, 40});
    }

    void wipeButtons() {
        auto buttons = all<ButtonScript>(level());
        if (buttons.empty()) return;
        Node* items = gc().ChildReference.get();
        Node* cloth = nullptr;
        for (Node* n : all<DragSorting>(level()))
            if (!inside(n, items)) cloth = n;
        ASSERT_NE(cloth, nullptr) << "buttons are wiped with a DragSorting cloth outside the item root";
        Vec2 rest = at(cloth);
        down(rest);
        move(rest + Vec2{0, 40});
        for (Node* b : buttons) {
            Vec2 c = at(b);
            for (int pass = 0; pass < 8 && !b->get<ButtonScript>()->completed(); ++pass) {
                play([&] { move(c); });
                move(aside());
            }
            EXPECT_TRUE(b->get<ButtonScript>()->completed()) << b->path();
        }
        up(aside());
    }

    void pushToTheSides() {
        for (Node* item : all<Testingtrigger>(level())) {
            play([&] { dragTo(at(item), {20, at(item).y}); });
            seconds(0.1f);
        }
    }

    void sortIntoBins() {
        Node* items = gc().ChildReference.get();
        for (Node* item : all<DragSorting>(level())) {
            if (!inside(item, items)) continue;  // a cloth
            Node* bin = nullptr;
            for (Node* b : all<DropSorting>(level()))
                if (b->name() == item->name()) bin = b;
            ASSERT_NE(bin, nullptr) << "no bin for " << item->path();
            play([&] { dragTo(at(item), at(bin)); });
            seconds(0.6f);
        }
    }

    void throwIntoBins() {
        for (Node* item : all<GarbageDrag>(level())) {
            Node* bin = nullptr;
            for (Node* b : all<GarbageDrop>(level()))
                if (b->name() == item->name()) bin = b;
            ASSERT_NE(bin, nullptr) << "no bin for " << item->path();
            play([&] { dragTo(at(item), at(bin)); });
            seconds(0.6f);
        }
    }

    void fillContainers() {
        for (Node* item : all<ItemDrag>(level())) {
            Node* target = nullptr;
            for (Node* box : all<ContainerDrop>(level()))
                if (box->name() == item->name() && int(box->childCount()) < box->get<ContainerDrop>()->ChildCount) target = box;
            for (Node* box : all<ContainerDrop>(level()))
                if (!target && box->name() == "Empty") target = box;
            ASSERT_NE(target, nullptr) << "no container for " << item->path();
            play([&] { dragTo(at(item), at(target) + Vec2{0, -30}); });
            EXPECT_EQ(item->parent(), target) << item->path();
        }
    }

    void fillRows() {
        std::map<std::string, Node*> rowOf;
        std::vector<Node*> rows;
        for (Node* slot : all<SameItemSort::ItemDrop>(level()))
            if (std::find(rows.begin(), rows.end(), slot->parent()) == rows.end()) rows.push_back(slot->parent());
        size_t nextRow = 0;
        for (Node* item : all<SameItemSort::ItemDrag>(level())) {
            std::string kind = item->name();
            if (!rowOf.count(kind)) {
                ASSERT_LT(nextRow, rows.size()) << "more kinds than rows";
                rowOf[kind] = rows[nextRow++];
            }
            Node* row = rowOf[kind];
            Node* slot = nullptr;
            for (auto& s : row->children())
                if (auto* drop = s->get<SameItemSort::ItemDrop>(); drop && !drop->isDrop && !slot) slot = s.get();
            ASSERT_NE(slot, nullptr) << "a row holds more of " << kind << " than it has slots";
            play([&] { dragTo(at(item), at(slot)); });
            seconds(0.6f);
        }
    }

    void placeItems() {
        Node* reference = gc().LevelReference.get();
        auto items = all<DragManager>(level());
        // Sequence levels take their items in the order of their numbers.
        std::stable_sort(items.begin(), items.end(), [](Node* a, Node* b) {
            return SequenceNumber(a->name()).value_or(0) < SequenceNumber(b->name()).value_or(0);
        });
        for (Node* item : items) {
            Node* group = item->parent();
            Node* markers = reference ? reference->child(size_t(group->siblingIndex())) : nullptr;
            ASSERT_NE(markers, nullptr) << "no place markers for " << item->path();
            Node* place = markers->find(item->name());
            ASSERT_NE(place, nullptr) << "no place for " << item->path();
            play([&] { dragTo(at(item), at(place)); });
            seconds(0.6f);
        }
    }

    int done = 0;
};

}  // namespace

TEST_F(LevelFilesTest, TheCatalogueNamesNineteenLevelsThatAllExist) {
    std::vector<int> ids = catalogue();
    ASSERT_EQ(ids.size(), 19u);
    for (int id : ids) EXPECT_TRUE(gameFile("resources/Plimsy/" + std::to_string(id) + ".json")) << id;
}

TEST_P(LevelFilesTest, PlayedByItsOwnRulesTheLevelCompletesWithItsLastGesture) {
    ASSERT_NO_FATAL_FAILURE(startCatalogueLevel(true));
    SCOPED_TRACE(gc().CurrentLevel->name());

    moveFreeObjects();
    turnPieces();
    wipeStains();
    wipeButtons();
    pushToTheSides();
    sortIntoBins();
    throwIntoBins();
    fillContainers();
    fillRows();
    placeItems();
    seconds(0.5f);
    ASSERT_GT(done, 0) << "nothing to do in this level";
    // A closing animation runs after the last placement; the level is over from that gesture on.
    EXPECT_FALSE(gc().islvlPlaying) << "the level did not complete with its last gesture (" << done << " gestures, count " << gc().progress().count() << " of " << gc().modelInfo->TotalObjs << ", taken " << json(gc().progress().placed()).dump() << ")";
}

// However far the finger carries a loose item of any kind, the item stays wholly inside the play
// area (clear of the top bar and of the screen's cut-outs), so it can always be picked up again; and
// while held it is drawn above everything of its level.
TEST_P(LevelFilesTest, EveryLooseItemStaysInsideThePlayAreaAndOnTopWhereverItIsCarried) {
    ASSERT_NO_FATAL_FAILURE(startCatalogueLevel(false));
    SCOPED_TRACE(gc().CurrentLevel->name());

    std::vector<Node*> items;
    for (auto kind : {all<DragManager>, all<DragSorting>, all<GarbageDrag>, all<ItemDrag>,
                      all<SameItemSort::ItemDrag>, all<FootPrintCleaning::ItemDrag>, all<Testingtrigger>})
        for (Node* item : kind(level())) items.push_back(item);
    const Rect area = gc().playArea();
    // Drawn last of the level: the last active node of a walk through it in drawing order.
    auto drawnLast = [&](Node* item) {
        Node* n = &level();
        while (true) {
            Node* last = nullptr;
            for (auto& c : n->children())
                if (c->activeInHierarchy()) last = c.get();
            if (!last || last == item) return last == item;
            n = last;
        }
    };
    for (Node* item : items) {
        if (!item->activeInHierarchy()) continue;
        const Vec2 half = item->size() * 0.5f;
        if (half.x * 2 > area.w || half.y * 2 > area.h) continue;  // wider than the screen: centred instead
        // Pushed against a side, a drag-to-edge item is solved: it is carried up and down only.
        const bool toEdge = item->get<Testingtrigger>() != nullptr;
        const Vec2 start = at(item);
        const std::vector<Vec2> far = toEdge ? std::vector<Vec2>{{start.x, 5000}, {start.x, -300}}
                                             : std::vector<Vec2>{{-400, 5000}, {3000, -300}};
        for (Vec2 to : far) {
            const Vec2 from = at(item);
            down(from);
            move(from + Vec2{20, 20});
            move(to);
            const Vec2 c = at(item);
            EXPECT_TRUE(c.x - half.x >= area.x - 1 && c.x + half.x <= area.x + area.w + 1 && c.y - half.y >= area.y - 1 &&
                        c.y + half.y <= area.y + area.h + 1)
                << item->path() << " carried towards (" << to.x << ", " << to.y << ") lies at (" << c.x << ", " << c.y << ")";
            // (A see-through item pressed where it is clear is not taken.)
            if (c != from) EXPECT_TRUE(drawnLast(item)) << item->path() << " is drawn under something of its level while held";
            up(to);
            seconds(0.6f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelFilesTest, ::testing::Range(0, 19));
