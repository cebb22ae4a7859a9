#pragma once
// A full-screen play area under a top bar, fitted to the safe area: laid out for a full screen with
// its content below the top `topBar` pixels, it shrinks (never grows) and moves so that content lies
// between the bar, which keeps below a notch, and the safe area's bottom and sides. Fitted when
// created, and again on SafeAreaDetection::OnSafeAreaChanged while it is enabled.
#include "app/SafeAreaChanged.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

class SafeAreaFit : public engine::Component {
    ENGINE_COMPONENT(SafeAreaFit)
public:
    float topBar = 0;  // canvas pixels the top bar takes at the top of a full screen

    // safeArea: reference pixels, origin bottom left.
    void fit(engine::Rect safeArea);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(engine::TypeBuilder<SafeAreaFit>& t);

private:
    SafeAreaChanged::ListenerId listening = 0;
};
