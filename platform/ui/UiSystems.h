#pragma once
// Adds the UI's subsystems to an engine: the event system (input stage), handed the UI's raycaster,
// and the layout system (layout stage). Hosts and tests call this once after creating the engine.
namespace engine {

class Engine;
void addUiSystems(Engine& engine);

}  // namespace engine
