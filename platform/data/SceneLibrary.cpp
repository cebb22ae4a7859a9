/*
 * Finds scenes by name and builds them under a given root. A builder registered in code wins over
 * a file of the same name; otherwise the checked name becomes a path that SceneLoader reads.
 * Through install, a SceneManager calls back into build.
 */
#include "platform/data/SceneLibrary.h"

#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/resources/Assets.h"

namespace engine {

// Scene names are file names ("Goods sort", "2048 Merge"): no folders, nothing hidden.
static bool validSceneName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

static std::string sceneFile(const std::string& name) { return "scenes/" + name + ".json"; }

bool SceneLibrary::has(const std::string& name) const {
    return code_.count(name) || (validSceneName(name) && Assets::exists(sceneFile(name)));
}

bool SceneLibrary::build(const std::string& name, Node& root) const {
    if (auto it = code_.find(name); it != code_.end()) {
        it->second(root);
        return true;
    }
    if (!validSceneName(name)) {
        Log::error("scene name \"" + name + "\" is not valid");
        return false;
    }
    SceneData data = SceneLoader::loadFile(sceneFile(name));
    if (!data.ok()) return false;
    // Roots are handed over only after the whole file has loaded, so a bad file leaves root
    // untouched.
    for (auto& r : data.roots) root.adopt(std::move(r));
    return true;
}

void SceneLibrary::install(SceneManager& scenes) const {
    // The callback keeps a plain pointer to this library, which must outlive its use by the
    // manager.
    scenes.setBuilder([this](const std::string& name, Node& root) { return build(name, root); });
}

}  // namespace engine
