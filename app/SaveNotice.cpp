#include "app/SaveNotice.h"

#include <algorithm>

#include "app/BackKey.h"
#include "app/TransitionEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace {

constexpr float kFadeSeconds = 0.4f;
// Over a result: between the card (its lowest edge 1603 px down) and a message (its top 164 px up).
constexpr float kOverResultBottom = 172;

}  // namespace

void SaveNotice::awake() {
    group.reset(notice ? notice->get<engine::CanvasGroup>() : nullptr);
    if (!group) engine::Log::warning("SaveNotice: its notice needs a canvas group");
    if (notice) {
        designedAt = notice->anchoredPosition();
        notice->setActive(false);
    }
}

bool SaveNotice::showsHere() {
    if (TransitionEffect::instance && TransitionEffect::instance->resultShown()) return true;
    // A panel open over the home menu (settings, levels, mini-games) has the screen to itself: its
    // heading stays in sight whatever the screen's safe area.
    return engine::scenes().activeName() == "Home" && !BackKey::panelOpen();
}

// At the top of the home menu; over a result, below its card, clear of the dimmed top bar's
// controls (the result's heading leaves no room between them).
void SaveNotice::place(bool overResult) {
    if (placedOverResult == overResult) return;
    placedOverResult = overResult;
    const float edge = overResult ? 0.0f : 1.0f;
    notice->setAnchors({0.5f, edge}, {0.5f, edge});
    notice->setPivot({0.5f, edge});
    notice->setAnchoredPosition({designedAt.x, overResult ? kOverResultBottom : designedAt.y});
}

void SaveNotice::update() {
    if (!group || !notice) return;
    const bool overResult = TransitionEffect::instance && TransitionEffect::instance->resultShown();
    const float target = engine::Prefs::savingFails() && showsHere() ? 1.0f : 0.0f;
    place(overResult);
    // Real time: a paused game still says it.
    const float step = engine::gameTime().unscaledDeltaTime / kFadeSeconds;
    if (target > 0 && !notice->activeSelf()) {
        group->alpha = 0;
        notice->setActive(true);
    }
    group->alpha = target > group->alpha ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    if (group->alpha == 0 && notice->activeSelf()) notice->setActive(false);
}

void SaveNotice::describe(engine::TypeBuilder<SaveNotice>& t) { t.field("notice", &SaveNotice::notice); }

ENGINE_REGISTER_COMPONENT(SaveNotice)
