/*
 * Runs the home menu: grows the intro pieces, opens panels over them and carries out the buttons.
 * Each panel goes through openPanel, which records it in CurPnl, raises isPnlOpen and gives the
 * back key its answer; closepanel shrinks it and lowers the flag once the closing has ended. The
 * buttons that open panels do nothing while the flag is up. LevelSelection owns the cells inside
 * the level and mini-game panels and is told when to grow or hide them. The sound and music
 * switches are read from the preferences on arrival and saved at each toggle.
 */
#include "app/Home.h"

#include <algorithm>

#include "app/AppLinks.h"
#include "app/BackKey.h"
#include "app/KeptReady.h"
#include "app/LevelSelection.h"
#include "app/ModalPanel.h"
#include "app/ProcessObjects.h"
#include "app/SaveKeys.h"
#include "app/Sharing.h"
#include "app/SoundsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/Screen.h"
#include "platform/services/AppInfo.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec3;

namespace {

void click() {
    SoundsManager::play(Sound::Click);
}

void panelSound() {
    SoundsManager::play(Sound::Panel);
}

// An index past the end and a node that is gone both give null, so callers need a single test.
Node* at(const std::vector<engine::Weak<Node>>& nodes, size_t i) { return i < nodes.size() ? nodes[i].get() : nullptr; }

}  // namespace

// --- arrival

void Home::awake() {
    ProcessObjects::ensure();
    // The bottom bar grows from this tween's completion, so without a PlayBtn it is never started.
    if (PlayBtn)
        Tween::scale(PlayBtn.get(), Vec3::one(), 0.5f)
            .delay(0.2f)
            .ease(Ease::Spring)
            .onComplete([this] { LowerBar(); })
            .owner(this);
    if (Title) Tween::scale(Title.get(), Vec3::one(), 0.5f).ease(Ease::Spring);
    // The designed positions are taken here, before any opening can move a panel. fitToSafeArea
    // works from them each time, so its shift does not add up over repeated openings.
    for (auto* panel : {LevelPnl.get(), MiniPnl.get()})
        if (panel) fitted_.push_back({engine::Weak<Node>(panel), panel->anchoredPosition()});
    InitialSetting();
}

void Home::start() {
    // Every level ends here: what Home shows stays ready while the levels play.
    KeptReady::keep(engine::scenes().sceneRoot());
}

// Second half of the intro. Each button starts 0.2 s after the one before it, so the third starts
// at 0.4 s, while the play button and title begin their endless pulse.
void Home::LowerBar() {
    if (lowerBar)
        for (size_t i = 0; i < lowerBar->childCount(); ++i)
            Tween::scale(lowerBar->child(i), Vec3::one(), 0.3f).delay(0.2f * float(i)).ease(Ease::Spring);
    if (PlayBtn)
        Tween::scale(PlayBtn.get(), Vec3::one() * 1.1f, 1).ease(Ease::Spring).loop(engine::LoopType::PingPong);
    if (Title) Tween::scale(Title.get(), Vec3::one() * 1.05f, 2).ease(Ease::Spring).loop(engine::LoopType::PingPong);
}

// With nothing saved yet, both switches count as on. Exactly one icon of each pair is shown.
void Home::InitialSetting() {
    const bool soundOn = engine::Prefs::getInt(SaveKeys::IsSoundOn, 1) != 0;
    const bool musicOn = engine::Prefs::getInt(SaveKeys::IsMusicOn, 1) != 0;
    if (Node* n = at(SoundIcon, 1)) n->setActive(soundOn);
    if (Node* n = at(SoundIcon, 0)) n->setActive(!soundOn);
    if (Node* n = at(MusicIcon, 1)) n->setActive(musicOn);
    if (Node* n = at(MusicIcon, 0)) n->setActive(!musicOn);
}

// --- the back key

void Home::update() {
    // With no panel up, the key asks whether to leave. The next press then answers that question
    // with Exitno, which closes it.
    if (BackKey::sceneBack()) openPanel(ExitPnl.get(), [this] { Exitno(); });
}

// --- panels

void Home::openPanel(Node* panel, std::function<void()> onBack) {
    panelSound();
    if (!panel) {
        engine::Log::error("Home: no panel to open");
        return;
    }
    // The close controls act on CurPnl, not on a panel of their own, so it has to be set on each
    // opening.
    CurPnl = panel;
    isPnlOpen = true;
    const float scale = fitToSafeArea(panel);
    // Growth starts at half the final size, not at half of full size: a panel fitted to 0.9 goes
    // from 0.45 to 0.9.
    panel->setLocalScale(Vec3::one() * 0.5f * scale);
    Tween::scale(panel, Vec3::one() * scale, 0.75f).ease(Ease::Spring);
    ModalPanel::open(panel, 1);
    BackKey::opened(panel, std::move(onBack));
}

// A tall panel keeps inside the safe area the margins it has on a full screen: an inset shrinks it
// about the middle of what is left, so the bottom bar, which moves up with the safe area, lies
// behind it as it does on a full screen (its buttons under the panel, its captions clear below)
// instead of its captions showing half under the panel's edge.
float Home::fitToSafeArea(Node* panel) {
    for (const FittedPanel& fitted : fitted_) {
        if (fitted.panel.get() != panel) continue;
        const engine::Rect safe = engine::Screen::safeArea();
        const float screenH = engine::Screen::height();
        const float canvasH = panel->parent() ? panel->parent()->size().y : screenH;
        // Insets are turned from screen pixels into canvas units. On a screen 2400 high with
        // safe.y 48 and safe.h 2208, a canvas 1200 high has bottom 24 and top 72. The panel moves
        // by (24 - 72) / 2 = -24, and one 960 high is scaled by (960 - 96) / 960 = 0.9.
        const float bottom = safe.y / screenH * canvasH;
        const float top = (screenH - safe.y - safe.h) / screenH * canvasH;
        const float height = panel->sizeDelta().y;
        panel->setAnchoredPosition({fitted.designed.x, fitted.designed.y + (bottom - top) / 2});
        // Large insets never shrink a panel below half its size, and it is never enlarged.
        return std::clamp((height - bottom - top) / height, 0.5f, 1.0f);
    }
    // Panels not recorded in awake keep their place and full scale.
    return 1;
}

void Home::closepanel(Node* panel) {
    panelSound();
    if (!panel) return;
    Tween::scale(panel, Vec3{0, 0, 0}, 0.75f).ease(Ease::Spring);
    // The flag falls in the callback, not here, so a tap on another panel's button during the
    // closing is still refused.
    ModalPanel::close(panel, 1, [this] { isPnlOpen = false; });
}

// --- the controls

void Home::LoadGameScene(std::string Scene) {
    click();
    engine::scenes().load(std::move(Scene));
}

void Home::OpenSettingPnl() {
    if (isPnlOpen) return;
    click();
    openPanel(SettingPnl.get(), [this] { Exitno(); });
}

void Home::OpenLevelPnl() {
    if (isPnlOpen) return;
    click();
    // The back key gets closeLevelPnl, not Exitno, because the cells must be hidden and a waiting
    // choice dropped as well.
    openPanel(LevelPnl.get(), [this] { closeLevelPnl(); });
    // The cells grow with the panel: a grid left empty for its first seconds reads as broken.
    LevelIconAnim();
}

void Home::LevelIconAnim() {
    if (auto* selection = LevelSelection::find()) selection->CellAnim();
}

// Closing also tells LevelSelection, which sets the cells to zero scale so that they can grow
// again at the next opening.
void Home::closeLevelPnl() {
    click();
    closepanel(CurPnl.get());
    if (auto* selection = LevelSelection::find()) selection->OnClosePnl();
}

void Home::OpenMiniGamePnl() {
    if (isPnlOpen) return;
    click();
    // Unlike OpenLevelPnl, this does not grow the cells; that is the separate operation
    // MiniGameIconAnim.
    openPanel(MiniPnl.get(), [this] { closeMiniGamePnl(); });
}

void Home::MiniGameIconAnim() {
    if (auto* selection = LevelSelection::find()) selection->MiniCellAnim();
}

void Home::closeMiniGamePnl() {
    click();
    closepanel(CurPnl.get());
    if (auto* selection = LevelSelection::find()) selection->OnCloseMiniPnl();
}

void Home::musicController() {
    Node* on = at(MusicIcon, 1);
    Node* off = at(MusicIcon, 0);
    if (!on) return;
    // The "on" icon is itself the state. It is flipped first, and the other icon, the controller
    // and the saved value all follow its new setting. The controller is passed the opposite, true
    // when music is now off. With no "on" icon nothing changes, not even the saved value.
    on->setActive(!on->activeSelf());
    if (off) off->setActive(!on->activeSelf());
    if (SoundsManager::controller) SoundsManager::controller->music(!on->activeSelf());
    engine::Prefs::setInt(SaveKeys::IsMusicOn, on->activeSelf() ? 1 : 0);
}

// Works as musicController does, on the sound icons and the IsSoundOn key.
void Home::soundController() {
    Node* on = at(SoundIcon, 1);
    Node* off = at(SoundIcon, 0);
    if (!on) return;
    on->setActive(!on->activeSelf());
    if (off) off->setActive(!on->activeSelf());
    if (SoundsManager::controller) SoundsManager::controller->sound(!on->activeSelf());
    engine::Prefs::setInt(SaveKeys::IsSoundOn, on->activeSelf() ? 1 : 0);
}

void Home::rateGame() {
    click();
    AppLinks::open(AppLinks::storeLink("Error Message : "));
}

void Home::likeGame() {
    click();
    const auto* app = engine::Engine::get().find<engine::AppInfo>();
    if (!app) return;
    // The app form of the maker page needs the Facebook app to open it, so the web form is used
    // when that package is not found.
    AppLinks::open(checkPackageAppIsPresent("com.facebook.katana") ? app->makerPageApp() : app->makerPageWeb());
}

bool Home::checkPackageAppIsPresent(const std::string& package) { return AppLinks::isInstalled(package, "Error Message : "); }

void Home::shareUs() {
    click();
    if (Sharing::sharing) Sharing::sharing->ShareScreenshotWithText(icon, false);
    else engine::Log::error("Home: no Sharing in the scene");
}

void Home::Exityes() {
    click();
    // The platform's own way of quitting comes first; the engine's request is the fallback when no
    // AppInfo exists.
    if (auto* app = engine::Engine::get().find<engine::AppInfo>()) app->quit();
    else engine::Engine::get().requestQuit();
}

// Serves the settings panel as well as the exit question, since it closes whichever panel CurPnl
// holds.
void Home::Exitno() {
    click();
    closepanel(CurPnl.get());
}

// The strings are separate from the C++ names: renaming a member leaves its registered name as it
// was.
void Home::describe(engine::TypeBuilder<Home>& t) {
    t.field("icon", &Home::icon);
    t.field("PlayBtn", &Home::PlayBtn);
    t.field("lowerBar", &Home::lowerBar);
    t.field("SettingPnl", &Home::SettingPnl);
    t.field("ExitPnl", &Home::ExitPnl);
    t.field("LevelPnl", &Home::LevelPnl);
    t.field("MiniPnl", &Home::MiniPnl);
    t.field("CurPnl", &Home::CurPnl);
    t.field("Title", &Home::Title);
    t.field("MusicIcon", &Home::MusicIcon);
    t.field("SoundIcon", &Home::SoundIcon);
    t.op("LoadGameScene", &Home::LoadGameScene);
    t.op("OpenSettingPnl", &Home::OpenSettingPnl);
    t.op("OpenLevelPnl", &Home::OpenLevelPnl);
    t.op("closeLevelPnl", &Home::closeLevelPnl);
    t.op("OpenMiniGamePnl", &Home::OpenMiniGamePnl);
    t.op("MiniGameIconAnim", &Home::MiniGameIconAnim);
    t.op("closeMiniGamePnl", &Home::closeMiniGamePnl);
    t.op("musicController", &Home::musicController);
    t.op("soundController", &Home::soundController);
    t.op("rateGame", &Home::rateGame);
    t.op("likeGame", &Home::likeGame);
    t.op("shareUs", &Home::shareUs);
    t.op("Exityes", &Home::Exityes);
    t.op("Exitno", &Home::Exitno);
}

ENGINE_REGISTER_COMPONENT(Home)
