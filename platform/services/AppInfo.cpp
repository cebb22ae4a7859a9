/*
 * Holds the product settings and the data folder, builds store links from the identifier, and
 * turns a quit into a journal entry plus a request to the engine. The default folder is worked out
 * by a static function, so it can be had before an AppInfo exists and handed to the constructor,
 * which creates it.
 */
#include "platform/services/AppInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace engine {

namespace fs = std::filesystem;

AppInfo::AppInfo(Engine& engine, AppSettings settings, std::string dataFolder)
    : engine_(engine), settings_(std::move(settings)), dataFolder_(std::move(dataFolder)) {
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
    // An empty or relative XDG_DATA_HOME is passed over, as the XDG convention asks; /data with
    // product Foo gives /data/Foo.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / productName).string();
    std::string home;
    if (const char* env = std::getenv("HOME"); env && *env) home = env;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    else home = "/tmp";
    return (fs::path(home) / ".local" / "share" / productName).string();
}

}  // namespace engine
