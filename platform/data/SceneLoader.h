#pragma once
// Reads scenes and templates from JSON into detached node trees.
//
// A file holds {"nodes": [node, ...]} (a template holds exactly one root node). A node:
//   {"name": "LvlBtn", "tag": "Untagged", "active": true, "id": "lvlBtn", "layer": 5,
//    "transform": {"position": [x, y, z], "euler": [x, y, z], "scale": [x, y, z]},
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "sizeDelta": [w, h],
//             "anchoredPosition": [x, y]},
//    "components": [{"type": "Button", "enabled": true, "fields": {"interactable": true, ...}}],
//    "children": [node, ...]}
// or a node that instantiates a template file and overrides it:
//   {"template": "Plimsy/3", "name": ..., "transform": ..., "components": [...], "children": [...]}
// where the given keys replace the template root's, a component of a type the root already has
// gets its fields set, any other component and every child is added.
//
// Node references in fields are "#id" (an id given in the same file) or a path of names from one of
// the file's roots ("Canvas/LevelPnl"). Every error names the file, the JSON pointer and the reason;
// a bad file gives an empty result and one log line, never a crash. Nothing is awake until the caller
// puts the trees into the world.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Node.h"

namespace engine {

struct SceneLimits {
    size_t maxFileBytes = 16u << 20;
    int maxDepth = 64;          // node nesting, across templates
    int maxJsonDepth = 256;     // nesting of any JSON value in the file
    size_t maxNodes = 50000;    // across templates
    int maxTemplateNesting = 8; // templates inside templates
};

struct SceneData {
    std::vector<std::unique_ptr<Node>> roots;
    std::string error;  // "file:/json/pointer: reason"; empty when the load succeeded
    bool ok() const { return error.empty(); }
};

class SceneLoader {
public:
    // A file below the asset roots ("scenes/Home.json", "resources/Plimsy/3.json").
    static SceneData loadFile(const std::string& relative, const SceneLimits& limits = {});
    // Text or an already parsed document; `file` names it in messages.
    static SceneData loadText(std::string_view text, const std::string& file, const SceneLimits& limits = {});
    static SceneData loadJson(const nlohmann::json& doc, const std::string& file, const SceneLimits& limits = {});
};

}  // namespace engine
