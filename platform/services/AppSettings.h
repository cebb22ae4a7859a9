#pragma once
// The product's facts, read from assets/settings.json at start-up so that no game code carries them:
// name, version, identifier, the store's web host, the feedback address, the maker's page links and
// the installed-package list the desktop reports, the house ad's promotion. Every field is validated; a missing or broken file,
// or a bad field, logs a line and keeps the built-in value (the same values the shipped file holds).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct AppSettings {
    std::string productName = "Tidy Up";
    std::string version = "1.0.0";
    std::string identifier = "com.tidystudio.tidyup";
    std::string storeHost = "play.google.com";
    std::string feedbackAddress = "feedback@example.com";
    std::string makerPageWeb = "https://www.example.com/tidystudio";
    std::string makerPageApp = "https://m.example.com/tidystudio";  // opened when the social app is installed
    std::vector<std::string> installedPackages;
    // The house ad's line about the game.
    std::string promotion =
        "Nineteen cosy rooms to tidy and six mini-games to play. Drag, sort, wipe and turn until everything is "
        "just where it belongs!";

    static AppSettings load(const std::string& file);
    // The game's own "settings.json", read through Assets.
    static AppSettings loadShipped();
    // The settings in a file's text (source names it in log lines).
    static AppSettings fromText(std::string_view text, const std::string& source);
    static AppSettings fromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace engine
