#pragma once
// The ordering rule of a tidy level: in a Sequence level the items are named 0, 1, 2, ... and must be
// placed in that order; in a Placing level any order goes.
#include "platform/core/Reflect.h"

enum class LevelType : int { Sequence = 0, Placing = 1 };
