/*
 * Shows and hides a panel together with its parent dimmer by running one alpha tween on the
 * dimmer's image. open() and close() both go through fade(), which keeps the running tween and its
 * direction in a map keyed by the dimmer node. showing() reads that map to tell a panel that is
 * fading out from one that is open. TransitionEffect::IsGameStart drops as soon as open() is
 * called, but comes back only in the completion of the closing fade.
 */
#include "app/ModalPanel.h"

#include <unordered_map>

#include "app/TransitionEffect.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kDimmed = 0.75f;

struct Fade {
    engine::TweenHandle tween;
    bool closing = false;
};

// The fade running on each dimmer. A handle of a finished tween does nothing, so an entry left by a
// destroyed dimmer is harmless.
std::unordered_map<const engine::Node*, Fade>& fades() {
    static std::unordered_map<const engine::Node*, Fade> running;
    return running;
}

// With no dimmer, or no Image on it, there is nothing to animate, so done runs at once inside this
// call; close() then hides the panel without any delay.
void fade(engine::Node* dimmer, float from, float to, float seconds, std::function<void()> done) {
    auto* image = dimmer ? dimmer->get<engine::Image>() : nullptr;
    if (!image) {
        if (done) done();
        return;
    }
    // The old tween is cancelled before a new one starts, or both would write the same colour and
    // an outdated close could hide a panel just reopened.
    fades()[dimmer].tween.cancel();
    engine::Weak<engine::Image> target(image);
    // The direction gives the flag: open() fades 0 to 0.75, so it is false; close() fades 0.75 to
    // 0, so it is true.
    fades()[dimmer].closing = to < from;
    fades()[dimmer].tween = engine::Tween::value(from, to, seconds,
                                           [target](float a) {
                                               if (target) target->color = engine::Color{0, 0, 0, a};
                                           })
                          .ease(engine::Ease::Linear)
                          .onComplete([dimmer, done = std::move(done)] {
                              // The entry is erased before done runs, so a callback that starts
                              // another fade on this dimmer keeps its new entry.
                              fades().erase(dimmer);
                              if (done) done();
                          })
                          .owner(image);
}

}  // namespace

void ModalPanel::open(engine::Node* panel, float fadeSeconds) {
    TransitionEffect::IsGameStart = false;
    if (!panel) {
        engine::Log::error("ModalPanel: no panel to open");
        return;
    }
    panel->setActive(true);
    engine::Node* dimmer = panel->parent();
    if (dimmer) dimmer->setActive(true);
    fade(dimmer, 0, kDimmed, fadeSeconds, {});
}

void ModalPanel::close(engine::Node* panel, float fadeSeconds, std::function<void()> afterClose) {
    if (!panel) {
        engine::Log::error("ModalPanel: no panel to close");
        return;
    }
    // The panel may be destroyed while the dimmer still fades. The weak reference then skips the
    // hiding, yet play is released and afterClose still runs.
    engine::Weak<engine::Node> closing(panel);
    fade(panel->parent(), kDimmed, 0, fadeSeconds, [closing, afterClose = std::move(afterClose)] {
        if (engine::Node* p = closing.get()) {
            p->setActive(false);
            if (engine::Node* dimmer = p->parent()) dimmer->setActive(false);
        }
        TransitionEffect::IsGameStart = true;
        if (afterClose) afterClose();
    });
}

// During a closing fade the panel is still active, so activity alone is not enough. No entry for
// the dimmer means no fade is running, and an active panel then counts as open.
bool ModalPanel::showing(const engine::Node* panel) {
    if (!panel || !panel->activeInHierarchy()) return false;
    auto running = fades().find(panel->parent());
    return running == fades().end() || !running->second.closing;
}
