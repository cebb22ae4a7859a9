#pragma once
// A throw-away asset folder for tests: files written under it are what Resources finds while it lives;
// with `overGame`, in front of the game's own assets, which stay reachable behind it.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources/Assets.h"

namespace testsupport {

class TempAssets {
public:
    enum Overlay { Alone, OverGame };
    explicit TempAssets(Overlay overlay = Alone);
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes assets/<relative> ("scenes/Demo.json", "resources/Box.json").
    void write(const std::string& relative, const std::string& text) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::vector<engine::Assets::Source> previous_;
};

}  // namespace testsupport
