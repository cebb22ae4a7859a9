#pragma once
// Where a desktop build finds its files, in this order:
//   1. $TIDY_ASSETS, a folder laid over the game's own (a developer's or a test's files);
//   2. <the binary's folder>/../share/tidyup, where an install puts them (prefix/bin/tidyup);
//   3. the build tree: this build's generated assets, then the source tree's assets/.
// Of 2 and 3 only the first that holds the game is searched, so an installed game never mixes in a
// checkout's files that happen to lie where it was built.
#include <string>
#include <vector>

#include "platform/resources/Assets.h"

namespace engine {

class DesktopAssets {
public:
    // The file whose presence tells that a folder holds the game.
    static constexpr const char* marker = "scenes/Home.json";

    struct Places {
        std::string overlay;                 // $TIDY_ASSETS, empty when unset
        std::string installed;               // beside the binary, empty when it cannot be told
        std::vector<std::string> buildTree;  // generated assets, then the sources'
    };
    // The places of this process.
    static Places here();
    // The folders to search, in order.
    static std::vector<std::string> folders(const Places& places);
    static std::vector<Assets::Source> sources();
    // One line for a player when no place holds the game: every place looked in, and what to do.
    static std::string notFoundMessage(const Places& places);
};

}  // namespace engine
