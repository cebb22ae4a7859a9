#pragma once
// The fruit-merge game's states and the eleven fruit types, smallest to largest.
#include <string>

enum class FruitType { One = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Eleven };

// Hanging at the spawn point; released and still falling untouched; has touched a wall or a fruit
// (or was made by a merge).
enum class FruitState { Ready = 1, Dropping = 2, Collision = 3 };

// A fruit may be aimed and dropped; a drop is under way; the round has ended.
enum class GameState { Ready = 1, InProgress = 2, GameOver = 3 };

inline constexpr int kFirstFruit = int(FruitType::One);
inline constexpr int kLastFruit = int(FruitType::Eleven);
// New fruits at the spawn point are drawn from the five smallest types.
inline constexpr int kLargestSpawned = int(FruitType::Five);

// "One" .. "Eleven": the name a fruit's object takes.
inline std::string fruitTypeName(FruitType type) {
    static const char* const kNames[] = {"One", "Two", "Three", "Four",  "Five",  "Six",
                                         "Seven", "Eight", "Nine", "Ten", "Eleven"};
    int i = int(type) - kFirstFruit;
    return i >= 0 && i < kLastFruit ? kNames[i] : "Fruit";
}
