/*
 * Plays the current level with pointer gestures pushed into the engine's input, choosing them from
 * the level's own nodes. solve runs one stage per mechanic, and each stage looks for its nodes by
 * component and has nothing to do when there are none. Every pointer event gets an engine step of
 * its own. A stage that cannot deal with a node adds a line to `problems`, which solve returns; an
 * empty list means no stage met trouble, not that the game has declared the level won.
 */
#include "tools/levels/LevelSolver.h"

#include <algorithm>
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
#include "levels/GameController.h"
#include "levels/GarbageDrag.h"
#include "levels/GarbageDrop.h"
#include "levels/ItemDrag.h"
#include "levels/SameItemSort/ItemDrag.h"
#include "levels/SameItemSort/ItemDrop.h"
#include "levels/SequenceNumber.h"
#include "levels/Testingtrigger.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// A node counts as inside itself. With a null ancestor the answer is false, so callers need not
// check for a missing item root.
bool inside(const Node* n, const Node* ancestor) {
    for (const Node* p = n; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

Vec2 at(const Node* n) { return n->worldBounds().center(); }

}  // namespace

void LevelSolver::down(Vec2 p) {
    engine.input().push({InputEvent::Type::PointerDown, p});
    engine.step(1);
}

void LevelSolver::move(Vec2 p) {
    engine.input().push({InputEvent::Type::PointerMove, p});
    engine.step(1);
}

void LevelSolver::up(Vec2 p) {
    engine.input().push({InputEvent::Type::PointerUp, p});
    engine.step(1);
}

// Lifts 60 up first, then covers the rest in six equal moves, so the game sees a path and not a
// jump. From y 300 to y 960 at the same x, the pointer passes 360, 460, 560 and so on up to 960.
void LevelSolver::dragTo(Vec2 from, Vec2 to) {
    down(from);
    Vec2 via = from + Vec2{0, 60};
    move(via);
    for (int i = 1; i <= 6; ++i) move(via + (to - via) * (float(i) / 6.0f));
    up(to);
}

void LevelSolver::tap(Vec2 p) {
    down(p);
    up(p);
}

// Counts 60 steps to the second, rounded to the nearest: 0.6 s is 36 steps, 1.1 s is 66.
void LevelSolver::seconds(float s) { engine.step(int(s * 60.0f + 0.5f)); }

// Gestures that should trigger the beforeGesture hook must go through here. Moving free objects
// and picking up or putting down a cloth do not, so the hook is not called for them.
void LevelSolver::play(const std::function<void()>& gesture) {
    if (beforeGesture) beforeGesture();
    gesture();
}

Node& LevelSolver::level() { return *gc.CurrentLevel; }

std::vector<std::string> LevelSolver::solve() {
    problems.clear();
    // level() dereferences CurrentLevel unchecked, so the stages may run only after this test.
    if (!gc.CurrentLevel) return {"no level is playing"};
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
    return problems;
}

void LevelSolver::moveFreeObjects() {
    for (Node* thing : nodesWith<FootPrintCleaning::ItemDrag>(level())) dragTo(at(thing), aside());
}

void LevelSolver::turnPieces() {
    auto pieces = nodesWith<ClickRotate>(level());
    for (Node* piece : pieces) {
        int k = SequenceNumber(piece->name()).value_or(0);
        int now = ClickRotate::uprightDegrees(piece->localEulerAngles().z);
        // Each tap is taken as a turn of 30 degrees, and the count is wrapped into 0..11. From 300
        // to a target of 90: -210 / 30 = -7, which wraps to 5 taps, and 300 + 150 is 90 again.
        int taps = ((ClickRotate::kTargets[size_t(k)] - now) / 30 % 12 + 12) % 12;
        for (int t = 0; t < taps; ++t) play([&] { tap(at(piece)); });
    }
    if (!pieces.empty()) seconds(1.1f);  // the pieces report 1 s after the last one comes right
}

// The cloth is pressed once and stays held for all the stains. A level without stains returns
// before the cloths are counted, so a cloth alone is no problem.
void LevelSolver::wipeStains() {
    auto stains = nodesWith<FootPrintCleaning::CleaningStains>(level());
    auto cloths = nodesWith<FootPrintCleaning::ClothDrag>(level());
    if (stains.empty()) return;
    if (cloths.size() != 1) {
        problems.push_back("a level of stains has one cloth, this one " + std::to_string(cloths.size()));
        return;
    }
    Vec2 rest = at(cloths[0]);
    down(rest);
    move(rest + Vec2{0, 40});
    for (Node* stain : stains) {
        Vec2 c = at(stain);
        // Moving aside after each pass makes the next one enter the stain anew. The cap of 12 ends
        // the loop on a stain that does not fade.
        for (int pass = 0; pass < 12 && stain->get<Image>()->color.a > 0; ++pass) {
            play([&] { move(c); });
            move(aside());
        }
        if (stain->get<Image>()->color.a > 0) problems.push_back(stain->path() + " is not wiped clean");
    }
    up(rest + Vec2{0, 40});
}

void LevelSolver::wipeButtons() {
    auto buttons = nodesWith<ButtonScript>(level());
    if (buttons.empty()) return;
    Node* items = gc.ChildReference.get();
    Node* cloth = nullptr;
    // Items to sort carry DragSorting too; only lying outside the item root marks the cloth. If
    // several do, the last one is used.
    for (Node* n : nodesWith<DragSorting>(level()))
        if (!inside(n, items)) cloth = n;
    if (!cloth) {
        problems.push_back("buttons are wiped with a DragSorting cloth outside the item root; there is none");
        return;
    }
    Vec2 rest = at(cloth);
    down(rest);
    move(rest + Vec2{0, 40});
    for (Node* b : buttons) {
        Vec2 c = at(b);
        for (int pass = 0; pass < 8 && !b->get<ButtonScript>()->completed(); ++pass) {
            play([&] { move(c); });
            move(aside());
        }
        if (!b->get<ButtonScript>()->completed()) problems.push_back(b->path() + " is not wiped clean");
    }
    up(aside());
    seconds(0.5f);  // the cloth's shakes die down
}

void LevelSolver::pushToTheSides() {
    for (Node* item : nodesWith<Testingtrigger>(level())) {
        // Ends at x 20, near the left edge, at the height the item started from.
        play([&] { dragTo(at(item), {20, at(item).y}); });
        seconds(0.1f);
    }
}

void LevelSolver::sortIntoBins() {
    Node* items = gc.ChildReference.get();
    std::vector<Node*> sortable;
    for (Node* item : nodesWith<DragSorting>(level()))
        if (inside(item, items)) sortable.push_back(item);  // not a cloth
    dragEachToItsBin(sortable, nodesWith<DropSorting>(level()));
}

void LevelSolver::throwIntoBins() {
    dragEachToItsBin(nodesWith<GarbageDrag>(level()), nodesWith<GarbageDrop>(level()));
}

void LevelSolver::dragEachToItsBin(const std::vector<Node*>& items, const std::vector<Node*>& bins) {
    for (Node* item : items) {
        Node* bin = nullptr;
        // Bins are matched by name, and the last match wins. Items that share a name all go to the
        // same bin.
        for (Node* b : bins)
            if (b->name() == item->name()) bin = b;
        if (!bin) {
            problems.push_back("no bin for " + item->path());
            continue;
        }
        play([&] { dragTo(at(item), at(bin)); });
        seconds(0.6f);
    }
}

void LevelSolver::fillContainers() {
    for (Node* item : nodesWith<ItemDrag>(level())) {
        Node* target = nullptr;
        // A box of the item's name is taken only while it has room: with a ChildCount of 3 it is
        // passed over once it holds 3 children. The search is repeated for each item, so it sees
        // the earlier drops.
        for (Node* box : nodesWith<ContainerDrop>(level()))
            if (box->name() == item->name() && int(box->childCount()) < box->get<ContainerDrop>()->ChildCount) target = box;
        // Only when no box of that name has room does the first one named "Empty" serve.
        for (Node* box : nodesWith<ContainerDrop>(level()))
            if (!target && box->name() == "Empty") target = box;
        if (!target) {
            problems.push_back("no container for " + item->path());
            continue;
        }
        play([&] { dragTo(at(item), at(target) + Vec2{0, -30}); });
        // Checked right after the lift, so the drop has to reparent the item within the step that
        // handles it.
        if (item->parent() != target) problems.push_back(item->path() + " did not go into " + target->path());
        seconds(0.3f);
    }
}

// A row is the parent of some slots, and each new kind of item claims the next free row. Items
// cup, plate, cup use row 0, row 1, then row 0 again.
void LevelSolver::fillRows() {
    std::map<std::string, Node*> rowOf;
    std::vector<Node*> rows;
    for (Node* slot : nodesWith<SameItemSort::ItemDrop>(level()))
        if (std::find(rows.begin(), rows.end(), slot->parent()) == rows.end()) rows.push_back(slot->parent());
    size_t nextRow = 0;
    for (Node* item : nodesWith<SameItemSort::ItemDrag>(level())) {
        std::string kind = item->name();
        if (!rowOf.count(kind)) {
            if (nextRow >= rows.size()) {
                problems.push_back("more kinds than rows: " + kind);
                continue;
            }
            rowOf[kind] = rows[nextRow++];
        }
        Node* slot = nullptr;
        // Picks the first slot not yet marked isDrop. The wait after each drag gives the game time
        // to set that mark before the next item looks for a slot.
        for (auto& s : rowOf[kind]->children())
            if (auto* drop = s->get<SameItemSort::ItemDrop>(); drop && !drop->isDrop && !slot) slot = s.get();
        if (!slot) {
            problems.push_back("a row holds more of " + kind + " than it has slots");
            continue;
        }
        play([&] { dragTo(at(item), at(slot)); });
        seconds(0.6f);
    }
}

void LevelSolver::placeItems() {
    Node* reference = gc.LevelReference.get();
    auto items = nodesWith<DragManager>(level());
    // Sequence levels take their items in the order of their numbers.
    std::stable_sort(items.begin(), items.end(), [](Node* a, Node* b) {
        // Items without a number count as 0 and so go before 1, 2 and up; the stable sort keeps
        // equal numbers in the order they were found.
        return SequenceNumber(a->name()).value_or(0) < SequenceNumber(b->name()).value_or(0);
    });
    for (Node* item : items) {
        Node* group = item->parent();
        // Groups pair up by position: the item group at index 2 has its places under child 2 of
        // the reference. Within that child the place is found by the item's name.
        Node* markers = reference ? reference->child(size_t(group->siblingIndex())) : nullptr;
        Node* place = markers ? markers->find(item->name()) : nullptr;
        if (!place) {
            problems.push_back("no place for " + item->path());
            continue;
        }
        play([&] { dragTo(at(item), at(place)); });
        seconds(0.6f);
    }
}
