/*
 * Copies a shared file into a pictures folder and reports what came of it. The folder is fixed at
 * construction: the caller's own, or one worked out from the environment, the user-dirs.dirs text
 * or the home folder. Each share checks the source, makes the folder, picks a name nothing holds
 * and copies, in that order; the first step to fail logs a line and ends the share as NotShared.
 */
#include "platform/services/PicturesFolderShare.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace engine {

namespace fs = std::filesystem;

// An empty HOME counts as unset; the password database is asked next, and /tmp is the last resort.
static std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

static std::string userDirsPictures(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path file = (config && *config ? fs::path(config) : fs::path(home) / ".config") / "user-dirs.dirs";
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    // The file is a few lines; a far larger one (or a pipe in its place) is not read.
    constexpr size_t kMostUserDirsBytes = size_t(64) << 10;
    auto text = Files::readText(file.string(), kMostUserDirsBytes);
    return text ? PicturesFolderShare::picturesFolderFromUserDirs(*text, home) : std::string();
}

std::string PicturesFolderShare::picturesFolderFromUserDirs(std::string_view text, const std::string& home) {
    const std::string_view key = "XDG_PICTURES_DIR=\"";
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no newline, so line.size() + 1 can be one past the end; the min
        // keeps remove_prefix within the text.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (!line.starts_with(key)) continue;
        std::string value(line.substr(key.size()));
        // The first line with the key decides: without a closing quote it ends the search with an
        // empty result, and later lines are not tried.
        if (value.empty() || value.back() != '"') return {};
        value.pop_back();
        // With home /home/player, $HOME/Pictures loses its first five characters and becomes
        // /home/player/Pictures.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return {};
}

std::string PicturesFolderShare::defaultPicturesFolder() {
    // A relative path here is passed over and the next source is tried.
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/') return env;
    std::string home = homeFolder();
    if (std::string fromConfig = userDirsPictures(home); !fromConfig.empty()) return fromConfig;
    return (fs::path(home) / "Pictures").string();
}

std::string PicturesFolderShare::freeName(const std::string& folder, const std::string& name) {
    fs::path base = fs::path(name).filename();
    fs::path candidate = fs::path(folder) / base;
    // Anything at a name takes it, a link to nowhere too: the copy is never written through a link.
    auto taken = [](const fs::path& p) {
        std::error_code ec;
        return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
    };
    // shot.png becomes "shot (2).png", then "shot (3).png"; only the last extension is split off,
    // so a.tar.gz gives "a.tar (2).gz".
    for (int n = 2; taken(candidate); ++n)
        candidate = fs::path(folder) / (base.stem().string() + " (" + std::to_string(n) + ")" + base.extension().string());
    return candidate.string();
}

PicturesFolderShare::PicturesFolderShare(Engine& engine, PackageQuery& packages, std::string picturesFolder)
    : ShareService(engine, packages), folder_(std::move(picturesFolder)) {}

ShareService::Outcome PicturesFolderShare::deliver(const ShareRequest& request) {
    std::error_code ec;
    if (request.file.empty() || !fs::is_regular_file(request.file, ec)) {
        Log::error("Share: no file to share at '" + request.file + "'");
        return {ShareResult::NotShared, request.targetPackage, {}};
    }
    if (!Files::createFolder(folder_)) {
        Log::error("Share: the pictures folder " + folder_ + " cannot be made");
        return {ShareResult::NotShared, request.targetPackage, {}};
    }
    std::string target = freeName(folder_, request.file);
    if (!Files::copy(request.file, target)) {
        Log::error("Share: copying " + request.file + " to " + target + " failed");
        return {ShareResult::NotShared, request.targetPackage, {}};
    }
    Log::info("Share: saved " + target);
    // copiedTo ends up in the share's journal entry; the chosen target is simply the requested
    // one, as nobody is asked here.
    return {ShareResult::Shared, request.targetPackage, {{"copiedTo", target}}};
}

}  // namespace engine
