#pragma once
// Where scenes come from: a scene registered in C++ (tests, tools) or assets/scenes/<Name>.json.
// install() makes it the builder of a SceneManager.
#include <functional>
#include <map>
#include <string>

#include "platform/core/SceneManager.h"

namespace engine {

class SceneLibrary {
public:
    // Builds a scene's roots under the (inactive) scene root.
    using CodeScene = std::function<void(Node& root)>;

    void add(std::string name, CodeScene build) { code_[std::move(name)] = std::move(build); }
    bool has(const std::string& name) const;
    // Builds the named scene under root; false (and a log line) when it is unknown or its file is bad.
    bool build(const std::string& name, Node& root) const;
    void install(SceneManager& scenes) const;

private:
    std::map<std::string, CodeScene> code_;
};

}  // namespace engine
