#pragma once
// On each coloured piece's holder: judges a drop. Every cell of the piece must land on the free
// board cell it was cut from, so the picture can only come out whole; then the piece takes those
// cells, settles on them and the end of the puzzle is checked. A refused drop keeps nothing and
// sends the piece back to its tray slot. While the piece is held over its place, that place glows.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ColliderCollision;

class Compare : public engine::Component {
    ENGINE_COMPONENT(Compare)
public:
    // --- scene data
    engine::Weak<engine::Node> BlocksParent;   // the board
    engine::Weak<engine::Node> PlaceParticle;  // burst played on each cell a piece takes
    engine::AudioClip placeClip;
    engine::AudioClip refuseClip;

    std::vector<ColliderCollision*> children;
    std::vector<engine::Weak<engine::Node>> collideObjects;  // board cells the piece holds
    bool Replace = false;                                    // the last drop was accepted
    engine::Vec3 center;

    void compare();
    // While held: lights the cells a drop here would take (none when it would be refused) and lets
    // them show through the piece.
    void preview();
    void clearPreview();
    // The board cells lit now.
    std::vector<engine::Node*> previewed() const;
    // Gives up the cells the piece holds and puts it back into its tray slot at tray size.
    void sendBack(engine::Vec3 traySize);
    void moveNextLevel();
    static void describe(engine::TypeBuilder<Compare>& t);

private:
    engine::Routine ImageComplete();
    void WaitForCompleteImage();
    void releaseCells();
    // The board cells a drop here would take, or false when it would be refused.
    bool landing(std::vector<engine::Weak<engine::Node>>& cells);

    std::vector<engine::Weak<engine::Node>> lit_;
};
