#pragma once
// The objects that live for the whole process, made once by whichever scene the process opens
// first (the home menu, or a play scene started directly with --scene): the transition canvas
// (TransitionEffect), the ads object, the sound object (SoundsManager) and the level catalogue,
// kept across scene loads; it also starts analytics and makes a scene that cannot be built say
// "... is coming soon!" on screen. Every scene's controller calls ensure() in awake(), before
// TransitionEffect::instance->EffectType("OnStart"); later calls do nothing.
class ProcessObjects {
public:
    static void ensure();
};
