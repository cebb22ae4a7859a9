/*
 * Works out which folders a desktop run reads the game's files from. here() gathers the candidates
 * from the environment, the running binary's path and the build's settings; folders() narrows them
 * to the ones to search, and sources() wraps each in a FolderAssetSource, keeping the order.
 * Nothing is cached, so a later call looks at the environment and the disk afresh.
 */
#include "platform/resources/DesktopAssets.h"

#include "platform/core/BuildPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/resources/FolderAssetSource.h"

namespace engine {

namespace {

bool holdsGame(const std::string& folder) {
    struct stat st {};
    return !folder.empty() && ::stat((folder + "/" + DesktopAssets::marker).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string binaryFolder() {
    char buf[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string exe(buf, size_t(n));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

}  // namespace

DesktopAssets::Places DesktopAssets::here() {
    Places p;
    if (const char* env = std::getenv("TIDY_ASSETS"); env && *env) p.overlay = env;
    if (std::string bin = binaryFolder(); !bin.empty()) p.installed = bin + "/../share/tidyup";
    p.buildTree = {TIDY_BUILD_ASSETS_DIR, std::string(TIDY_SOURCE_DIR) + "/assets"};
    return p;
}

std::vector<std::string> DesktopAssets::folders(const Places& places) {
    std::vector<std::string> out;
    if (!places.overlay.empty()) out.push_back(places.overlay);
    // The overlay goes in unchecked, as it may hold only a few replaced files. The build tree is
    // the fallback and is not checked for the marker either.
    if (holdsGame(places.installed)) out.push_back(places.installed);
    else out.insert(out.end(), places.buildTree.begin(), places.buildTree.end());
    return out;
}

std::vector<Assets::Source> DesktopAssets::sources() {
    std::vector<Assets::Source> out;
    for (auto& f : folders(here())) out.push_back(std::make_shared<FolderAssetSource>(f));
    return out;
}

std::string DesktopAssets::notFoundMessage(const Places& places) {
    std::string looked = places.overlay.empty() ? "TIDY_ASSETS (not set)" : "TIDY_ASSETS=" + places.overlay;
    if (!places.installed.empty()) looked += ", " + places.installed;
    for (auto& f : places.buildTree) looked += ", " + f;
    return std::string("the game's files (") + marker + ") are in none of: " + looked +
           ". Install the game again, or set TIDY_ASSETS to the folder that holds them.";
}

}  // namespace engine
