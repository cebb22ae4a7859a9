/*
 * Holds the product settings and folders, builds the store links from them and passes a quit
 * request on to the engine. The static helpers choose the data and asset folders from the
 * environment, with fallbacks.
 */
#include "platform/services/AppInfo.h"

#include "platform/core/BuildPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace engine {

namespace fs = std::filesystem;

AppInfo::AppInfo(Engine& engine, AppSettings settings, std::string dataFolder, std::string streamingAssetsFolder)
    : engine_(engine),
      settings_(std::move(settings)),
      dataFolder_(std::move(dataFolder)),
      streamingAssets_(std::move(streamingAssetsFolder)) {
    // A failure is only logged: construction goes on and persistentDataPath() still returns this
    // folder.
    if (!Files::createFolder(dataFolder_)) Log::error("AppInfo: the data folder " + dataFolder_ + " is not usable");
}

std::string AppInfo::storeAppLink() const { return "market://details?id=" + settings_.identifier; }

std::string AppInfo::storeWebPage() const {
    return "https://" + settings_.storeHost + "/store/apps/details?id=" + settings_.identifier;
}

void AppInfo::quit() {
    journal_.record({{"call", "quit"}});
    engine_.requestQuit();
}

std::string AppInfo::defaultDataFolder(const std::string& productName) {
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / productName).string();
    std::string home;
    // An empty HOME counts as unset; the password database is asked next, and /tmp is the last
    // resort.
    if (const char* env = std::getenv("HOME"); env && *env) home = env;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    else home = "/tmp";
    return (fs::path(home) / ".local" / "share" / productName).string();
}

std::string AppInfo::defaultStreamingAssetsFolder() {
    if (const char* env = std::getenv("TIDY_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path source = fs::path(TIDY_SOURCE_DIR) / "assets";
    if (fs::is_directory(source, ec)) return source.string();
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // read_symlink clears ec when it succeeds, so an error left by the is_directory check does not
    // force the relative "assets" path.
    return ec ? std::string("assets") : (exe.parent_path() / "assets").string();
}

}  // namespace engine
