#pragma once
// The wobble of an item a target turns away (a wrong bin, a cloth passing over a button): its
// rotation shaken for 0.25 s by the x and y of its rotation quaternion and that quaternion's z plus
// 10, taken as degrees (about 10 degrees about z for an upright item).
namespace engine {
class Node;
}

void ShakeItem(engine::Node& item);
