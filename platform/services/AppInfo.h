#pragma once
// Application facts and services: the product settings, the persistent data folder (saves, analytics,
// screenshots), the streaming assets folder, quitting and internet reachability.
#include <string>

#include "platform/services/AppSettings.h"
#include "platform/services/Journal.h"

namespace engine {

class Engine;

class AppInfo {
public:
    // The data folder is created if it is missing (an error line if it cannot be).
    AppInfo(Engine& engine, AppSettings settings, std::string dataFolder, std::string streamingAssetsFolder);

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
    const std::string& streamingAssetsPath() const { return streamingAssets_; }

    // The engine stops after the current frame.
    void quit();
    bool internetReachable() const { return internetReachable_; }
    void setInternetReachable(bool reachable) { internetReachable_ = reachable; }

    // $XDG_DATA_HOME/<product>, else ~/.local/share/<product>.
    static std::string defaultDataFolder(const std::string& productName);
    // $TIDY_ASSETS, else assets/ of the source tree, else assets/ beside the executable.
    static std::string defaultStreamingAssetsFolder();

    // {"call":"quit"}
    const nlohmann::json& journal() const { return journal_.entries(); }

private:
    Engine& engine_;
    AppSettings settings_;
    std::string dataFolder_;
    std::string streamingAssets_;
    bool internetReachable_ = true;
    Journal journal_;
};

}  // namespace engine
