#pragma once
// What a tween preset animates; scene data gives it by name or number.
#include "platform/ui/EnumField.h"

enum class TweenType : int { position = 0, rotation = 1, scale = 2 };

ENGINE_ENUM_FIELD(TweenType, "position", "rotation", "scale")
