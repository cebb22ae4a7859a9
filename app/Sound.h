#pragma once
// The short effects any component can play with `SoundsManager::play(Sound::Pick)`.
enum class Sound { Click, Panel, Completion, Failed, Star, Pick, Drop, Wipe, Throw, Tap, Cue };
