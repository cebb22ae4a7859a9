#pragma once
// The home menu of the scene "Home", the first scene of the process and the one every play scene
// returns to. On arrival it makes sure the objects that live for the whole process exist
// (ProcessObjects::ensure); on every arrival it plays the intro and shows the saved music and sound settings, and keeps what it
// shows ready for its next arrival (KeptReady). It drives the home panels
// (settings, exit, levels, mini-games), the rate / like / share actions and the back key.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"

class Home : public engine::Component {
    ENGINE_COMPONENT(Home)
public:
    engine::Sprite icon;                  // the picture handed to the share action
    engine::Weak<engine::Node> PlayBtn;
    engine::Weak<engine::Node> lowerBar;  // its children are the bottom-bar buttons, grown in order
    engine::Weak<engine::Node> SettingPnl;
    engine::Weak<engine::Node> ExitPnl;
    engine::Weak<engine::Node> LevelPnl;
    engine::Weak<engine::Node> MiniPnl;
    engine::Weak<engine::Node> CurPnl;    // the panel opened last
    engine::Weak<engine::Node> Title;
    std::vector<engine::Weak<engine::Node>> MusicIcon;  // [1] on, [0] off
    std::vector<engine::Weak<engine::Node>> SoundIcon;  // [1] on, [0] off

    void LoadGameScene(std::string Scene);
    void OpenSettingPnl();
    void OpenLevelPnl();
    void closeLevelPnl();
    void OpenMiniGamePnl();
    void MiniGameIconAnim();
    void closeMiniGamePnl();
    void musicController();
    void soundController();
    void rateGame();
    void likeGame();
    void shareUs();
    void Exityes();
    void Exitno();

    // `onBack` is the panel's own close or "no" control, which the back key presses while it is on top.
    void openPanel(engine::Node* panel, std::function<void()> onBack);
    void closepanel(engine::Node* panel);
    bool checkPackageAppIsPresent(const std::string& package);
    bool panelOpen() const { return isPnlOpen; }

    void awake() override;
    void start() override;
    void update() override;
    static void describe(engine::TypeBuilder<Home>& t);

private:
    void LowerBar();
    void InitialSetting();
    void LevelIconAnim();
    float fitToSafeArea(engine::Node* panel);

    // The tall panels (levels, mini-games) and where the scene places them on a full screen.
    struct FittedPanel {
        engine::Weak<engine::Node> panel;
        engine::Vec2 designed;
    };
    std::vector<FittedPanel> fitted_;
    bool isPnlOpen = false;
};
