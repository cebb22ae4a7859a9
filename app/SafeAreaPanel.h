#pragma once
// A full-screen panel fitted to the safe area: its anchors become the safe area's corners as
// fractions of the screen, so the top and bottom bars laid out inside it stay clear of a notch or a
// rounded corner. Fitted when created, and again on SafeAreaDetection::OnSafeAreaChanged while it is
// enabled. Its offsets stay as scene data sets them (zero for a panel that fills the safe area).
#include "app/SafeAreaChanged.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

class SafeAreaPanel : public engine::Component {
    ENGINE_COMPONENT(SafeAreaPanel)
public:
    // safeArea: reference pixels, origin bottom left.
    void RefreshPanel(engine::Rect safeArea);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(engine::TypeBuilder<SafeAreaPanel>&) {}

private:
    SafeAreaChanged::ListenerId listening = 0;
};
