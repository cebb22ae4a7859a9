#pragma once
// Questions the end-to-end tests of the game's flows ask through the driver: nodes, taps on them,
// the design events without their product and version prefix, the sounds played.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DriverClient.h"

namespace e2e {

// The active nodes matching a find query ({"name": ...}, {"path": ...}, {"onClick": ...}).
nlohmann::json nodes(DriverClient& game, const nlohmann::json& query);
// The one active node matching the query; fails the test and gives an empty object otherwise.
nlohmann::json one(DriverClient& game, const nlohmann::json& query);
bool shown(DriverClient& game, const nlohmann::json& query);
// The one node at that path, active or not; fails the test and gives an empty object otherwise.
nlohmann::json node(DriverClient& game, const std::string& path);
// The middle of a node's on-screen rectangle, {x, y}.
std::vector<double> centreOf(const nlohmann::json& node);
// The items of the tidy level at `level` ("Canvas/Background/Level12") with their places
// ("<level>/Items/Group0/laptop" goes onto "<level>/Reference/Group0/laptop"), in the order they may be
// placed: items named "0", "1", ... (a level played in sequence) by their number.
std::vector<std::pair<std::string, std::string>> levelItems(DriverClient& game, const std::string& level);
// The text of the one active node with that name.
std::string textOf(DriverClient& game, const std::string& name);
// Taps the middle of the one active node matching the query.
void tap(DriverClient& game, const nlohmann::json& query);
void wait(DriverClient& game, double seconds);

nlohmann::json store(DriverClient& game);
// A new player's first level starts with the tutorial: waits for its hand, places its three items
// left open and waits for the hand-over to the level.
void playLevelTutorial(DriverClient& game);
// Design event texts after "<product>:<version>", in order, e.g. ":GameSceneLoaded:TimedPlay".
std::vector<std::string> designTails(DriverClient& game);
// Progression events as "status name score", in order, e.g. "start PlimsyLevel12 0".
std::vector<std::string> progressions(DriverClient& game);
// The sound clips played so far, in order ("Sounds/failure").
std::vector<std::string> clipsPlayed(DriverClient& game);
// The result panel as it shows: its picture (the sprite's name: "screen area" for a board pictured
// as the player left it), headline, greeting line, and the label of its way to play on ("" when it
// offers none).
struct ResultShown {
    std::string picture, headline, greeting, playOn;
};
ResultShown resultShown(DriverClient& game);
// Taps the result's "Play again" / "Next" once it has grown in (call it once the result shows) and lets
// the scene come back; its name.
std::string playOn(DriverClient& game);
// The ads shown and their outcomes, in order ("initialise", "show video", "result video rewarded").
std::vector<std::string> adCalls(DriverClient& game);

}  // namespace e2e
