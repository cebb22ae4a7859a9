#pragma once
// Application facts and services: the product settings, the persistent data folder (saves, analytics,
// screenshots), quitting and internet reachability. The files the game ships are read through Assets.
#include <string>

#include "platform/services/AppSettings.h"
#include "platform/services/Journal.h"

namespace engine {

class Engine;

class AppInfo {
public:
    // The data folder is created if it is missing (an error line if it cannot be).
    AppInfo(Engine& engine, AppSettings settings, std::string dataFolder);

    const AppSettings& settings() const { return settings_; }
    const std::string& productName() const { return settings_.productName; }
    const std::string& version() const { return settings_.version; }
    const std::string& identifier() const { return settings_.identifier; }
    const std::string& storeHost() const { return settings_.storeHost; }
    const std::string& feedbackAddress() const { return settings_.feedbackAddress; }
    const std::string& makerPageWeb() const { return settings_.makerPageWeb; }
    const std::string& makerPageApp() const { return settings_.makerPageApp; }

    // The store's own link ("market://details?id=...") and its web page for this app.
    std::string storeAppLink() const;
    std::string storeWebPage() const;

    const std::string& persistentDataPath() const { return dataFolder_; }

    // The engine stops after the current frame.
    void quit();
    bool internetReachable() const { return internetReachable_; }
    void setInternetReachable(bool reachable) { internetReachable_ = reachable; }

    // $XDG_DATA_HOME/<product>, else ~/.local/share/<product>.
    static std::string defaultDataFolder(const std::string& productName);

    // {"call":"quit"}
    const nlohmann::json& journal() const { return journal_.entries(); }

private:
    Engine& engine_;
    AppSettings settings_;
    std::string dataFolder_;
    bool internetReachable_ = true;
    Journal journal_;
};

}  // namespace engine
