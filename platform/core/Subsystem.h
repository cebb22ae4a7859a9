#pragma once
// A part of the engine that takes part in the frame (event system, physics, tweens, layout, renderer,
// screen capture, ...). The engine calls each stage on every subsystem in the order they were added.
namespace engine {

class Engine;
class Node;
class Component;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void processInput(Engine&) {}            // after the frame's input events are taken
    virtual void fixedStep(Engine&, float dt) {}     // each fixed physics step, after components' fixedUpdate
    virtual void afterDeferred(Engine&) {}           // tweens: after delayed calls and routines
    virtual void layout(Engine&) {}                  // after lateUpdate
    virtual void render(Engine&) {}
    virtual void endOfFrame(Engine&) {}              // screen captures, after end-of-frame waits
    virtual void nodeDestroyed(Node&) {}             // a node is about to be freed
    virtual void componentDestroyed(Component&) {}   // a component is about to be freed
    virtual void sceneLoaded(Engine&) {}             // a new scene was built and activated
};

}  // namespace engine
