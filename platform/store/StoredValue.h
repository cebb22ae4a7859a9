#pragma once
// One saved value (the store keeps each value's own type) and a set of them under their keys.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace engine
