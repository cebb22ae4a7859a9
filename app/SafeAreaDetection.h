#pragma once
// Notices a change of the screen's safe area (the part no notch or rounded corner covers): it takes
// the safe area when created and compares it once more on its first frame; if any of the four values
// differ it keeps the new one and tells every listener of OnSafeAreaChanged. It checks at no other
// time. The event is static: a listener stays subscribed across scenes until it leaves.
#include "app/SafeAreaChanged.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

class SafeAreaDetection : public engine::Component {
    ENGINE_COMPONENT(SafeAreaDetection)
public:
    static inline SafeAreaChanged OnSafeAreaChanged;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<SafeAreaDetection>&) {}

private:
    engine::Rect _safeArea;
};
