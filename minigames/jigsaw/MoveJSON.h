#pragma once
// Keeps the jigsaw's layout file in the data folder: "data.json" ships with the game and is copied
// there once, before the jigsaw first reads it. Copies are written beside the target and renamed
// over it, so an interrupted copy never leaves half a file behind.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class MoveJSON : public engine::Component {
    ENGINE_COMPONENT(MoveJSON)
public:
    std::string database = "data.json";

    // Makes the copy when the data folder has none; an existing copy is kept.
    static void moveJSONData(const std::string& database);
    // Copies the shipped file over the data folder's copy (one that does not parse).
    static bool copyAgain(const std::string& database);
    static std::string persistentPath(const std::string& database);

    void awake() override { moveJSONData(database); }
    static void describe(engine::TypeBuilder<MoveJSON>& t);
};
