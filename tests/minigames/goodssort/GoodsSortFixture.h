#pragma once
// The real goods-sort scene ("scenes/Goods sort.json") and its level files on the game fixture,
// opened as the first scene of the process (it makes the persistent objects itself). arrange()
// stands the level's goods on chosen places, so a test starts from a known position; drags go
// through the event system as the player's finger does.
#include <algorithm>
#include <string>
#include <vector>

#include "app/SaveKeys.h"
#include "app/TransitionEffect.h"
#include "minigames/goodssort/DragObject.h"
#include "minigames/goodssort/DropObject.h"
#include "minigames/goodssort/GoodsSort.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/core/Input.h"
#include "platform/store/Prefs.h"
#include "support/GameFixture.h"

class GoodsSortFixture : public testsupport::GameFixture {
protected:
    // What stands on one shelf, place by place: a kind ("7") or "" for a free place.
    using Shelf = std::vector<std::string>;

    GoodsSortFixture() {
        engine::Random::seed(11);
        engine.emplace<engine::Physics2D>();  // the shelves fall away at the win
        addSceneFile("Goods sort");
    }

    // Opens the scene on saved level `level` and lets the shelves fly in.
    void open(int level = 0, bool settle = true) {
        engine::Prefs::setInt(SaveKeys::GoodSort, level);
        loadScene("Goods sort");
        frames(1);
        game = GoodsSort::current();
        ASSERT_NE(game, nullptr);
        if (settle) seconds(3);
        takeSounds();
    }

    // The name of the level's i-th kind of goods.
    std::string kind(int i) const { return std::to_string(game->randomNumbers[size_t(i)]); }
    DropObject& shelf(int i) { return *game->shelves()[size_t(i)].get(); }
    engine::Node* itemAt(int s, int place) {
        for (auto& item : shelf(s).node().children())
            if (engine::Vec2::distance(item->localPosition().xy(), shelf(s).childs[size_t(place)].xy()) < 0.5f)
                return item.get();
        return nullptr;
    }
    // The kinds on a shelf, place by place ("" where no item stands).
    Shelf kindsOn(int s) {
        Shelf out;
        for (int p = 0; p < DropObject::kPlaces; ++p) {
            engine::Node* item = itemAt(s, p);
            out.push_back(item ? item->name() : "");
        }
        return out;
    }

    // Moves the level's goods so that shelf i holds layout[i]; every item of the level must be used.
    void arrange(const std::vector<Shelf>& layout) {
        std::vector<engine::Node*> loose;
        for (auto& s : game->shelves())
            for (auto& item : s->node().children()) loose.push_back(item.get());
        for (size_t s = 0; s < layout.size(); ++s) {
            DropObject& target = shelf(int(s));
            for (size_t p = 0; p < layout[s].size(); ++p) {
                target.checkSlots[p] = !layout[s][p].empty();
                if (layout[s][p].empty()) continue;
                auto it = std::find_if(loose.begin(), loose.end(), [&](engine::Node* n) { return n->name() == layout[s][p]; });
                ASSERT_NE(it, loose.end()) << "no more items of kind " << layout[s][p];
                engine::Node* item = *it;
                loose.erase(it);
                item->setParent(&target.node(), false);
                item->setLocalPosition(target.childs[p]);
                item->get<DragObject>()->ParentAfterDrag.reset(&target.node());
            }
        }
        ASSERT_TRUE(loose.empty()) << loose.size() << " items left over";
    }

    // Where a point at local x (and the height of the goods) of shelf s is on the screen.
    engine::Vec2 onShelf(int s, float localX) { return shelf(s).node().transformPoint({localX, shelf(s).childs[0].y}); }
    engine::Vec2 placeSpot(int s, int place) { return shelf(s).node().transformPoint(shelf(s).childs[size_t(place)].xy()); }

    void down(engine::Vec2 p) { push(engine::InputEvent::Type::PointerDown, p); }
    void move(engine::Vec2 p) { push(engine::InputEvent::Type::PointerMove, p); }
    void up(engine::Vec2 p) { push(engine::InputEvent::Type::PointerUp, p); }
    // Picks up what lies at `from`, carries it over a few frames and lets go at `to`, then lets it settle.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        down(from);
        engine::Vec2 via = from + engine::Vec2{0, 60};
        move(via);
        for (int i = 1; i <= 5; ++i) move(via + (to - via) * (float(i) / 5.0f));
        up(to);
        seconds(0.5f);
    }
    void dragItem(int fromShelf, int place, engine::Vec2 to) { drag(placeSpot(fromShelf, place), to); }

    GoodsSort* game = nullptr;

private:
    void push(engine::InputEvent::Type type, engine::Vec2 p) {
        engine.input().push({type, p});
        frames(1);
    }
};
