#pragma once
// Plays a running tidy level to its end by its own rules, with the gestures a player makes (through
// the engine's pointer input): free objects moved aside, pieces turned, stains and buttons wiped with
// their cloth, things pushed off the sides, sorted into bins, thrown away, packed into containers,
// laid out in rows, and items dragged onto their places (in number order on a Sequence level).
// The level-file tests play every level with it, and the build draws each level's finished picture
// from the level it leaves.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace engine {
class Engine;
}  // namespace engine
class GameController;

// The nodes of every T at or below root, inactive ones too.
template <class T>
std::vector<engine::Node*> nodesWith(engine::Node& root) {
    std::vector<T*> found;
    root.getAllInChildren<T>(found, true);
    std::vector<engine::Node*> out;
    for (T* c : found) out.push_back(&c->node());
    return out;
}

class LevelSolver {
public:
    LevelSolver(engine::Engine& engine, GameController& level) : engine(engine), gc(level) {}

    // Runs before each gesture that counts (the tests check that the level still plays).
    std::function<void()> beforeGesture;

    // Plays the whole level; what could not be done, one line each (empty when every step was).
    std::vector<std::string> solve();

private:
    // The pointer, one frame each; canvas pixels, y up.
    void down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);
    // Down, out and back in (so a drop where the thing lies is still a drag), up at `to`.
    void dragTo(engine::Vec2 from, engine::Vec2 to);
    void tap(engine::Vec2 p);
    void seconds(float s);
    // An open spot of the floor band, away from everything that counts.
    static engine::Vec2 aside() { return {540, 130}; }

    void play(const std::function<void()>& gesture);
    engine::Node& level();
    void moveFreeObjects();
    void turnPieces();
    void wipeStains();
    void wipeButtons();
    void pushToTheSides();
    void sortIntoBins();
    void throwIntoBins();
    // Drags each of `items` onto the bin of its own name among `bins`.
    void dragEachToItsBin(const std::vector<engine::Node*>& items, const std::vector<engine::Node*>& bins);
    void fillContainers();
    void fillRows();
    void placeItems();

    engine::Engine& engine;
    GameController& gc;
    std::vector<std::string> problems;
};
