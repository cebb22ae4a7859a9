#pragma once
// Every key of the saved state. Keys that end in a number are the text followed directly by the
// number in decimal ("LevelCount7", "MiniGame0"). Defaults are passed by every reader:
//   PlimsyLevel 0, LevelCompleted<model id> 0, LevelCount<level index> 0, NolvlCompleted 0,
//   PlimsyTutorial 0, MiniGame<i> 0, ScrollPosition 1.0, IsMusicOn 1, IsSoundOn 1, IsRated 0,
//   GoodSort 0, HexaTutorial 0, RotationLevel 0, RotationTutorial 0, HighScore 0,
//   _HighScoreOddOne 0, hintOddoneCount 5, OddOneTutorial 0, JigsawLevel 0.
#include <string>

namespace SaveKeys {

inline constexpr const char* PlimsyLevel = "PlimsyLevel";
inline constexpr const char* NolvlCompleted = "NolvlCompleted";
inline constexpr const char* PlimsyTutorial = "PlimsyTutorial";
inline constexpr const char* ScrollPosition = "ScrollPosition";
inline constexpr const char* IsMusicOn = "IsMusicOn";
inline constexpr const char* IsSoundOn = "IsSoundOn";
inline constexpr const char* IsRated = "IsRated";
inline constexpr const char* GoodSort = "GoodSort";
inline constexpr const char* HexaTutorial = "HexaTutorial";
inline constexpr const char* RotationLevel = "RotationLevel";
inline constexpr const char* RotationTutorial = "RotationTutorial";
inline constexpr const char* HighScore = "HighScore";
inline constexpr const char* HighScoreOddOne = "_HighScoreOddOne";
inline constexpr const char* HintOddoneCount = "hintOddoneCount";
inline constexpr const char* OddOneTutorial = "OddOneTutorial";
// Jigsaw levels won so far: the next visit plays the layout of that step of the ramp.
inline constexpr const char* JigsawLevel = "JigsawLevel";

// "LevelCompleted" + model id: the level object of that model id was completed.
inline std::string LevelCompleted(int modelId) { return "LevelCompleted" + std::to_string(modelId); }
// "LevelCount" + level index: the level at that index was completed.
inline std::string LevelCount(int levelIndex) { return "LevelCount" + std::to_string(levelIndex); }
// "MiniGame" + mini-game index: its unlock mark was given.
inline std::string MiniGame(int index) { return "MiniGame" + std::to_string(index); }

}  // namespace SaveKeys
