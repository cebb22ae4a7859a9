/*
 * Builds the two shared objects when the flag in GlobalValues is still clear, then sets it so that
 * later awakes return at once.
 */
#include "levels/DirectLaunch.h"

#include "app/GlobalValues.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"

void DirectLaunch::awake() {
    if (GlobalValues::isTemplatesActice) return;
    engine::Log::info("level scene opened first: creating the transition canvas and the sound object");
    for (const char* path : {"Templates/TransCanvas", "Templates/Sound"})
        if (engine::Node* copy = engine::Templates::instantiate(path, nullptr)) engine::scenes().keepAcrossLoads(*copy);
    // Set even if a template gave no copy, so it is not tried again.
    GlobalValues::isTemplatesActice = true;
}

ENGINE_REGISTER_COMPONENT(DirectLaunch)
