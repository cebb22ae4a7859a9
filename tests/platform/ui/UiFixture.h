#pragma once
// A headless engine with the UI systems and one canvas, plus helpers to lay out boxes in canvas
// pixels and to feed pointer events one frame at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handlers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystems.h"

namespace engine::test {

// Records every pointer event its node hears as "name:event".
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
    ENGINE_COMPONENT(EventLog)
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(const std::string& event, PointerEventData&)> onEvent;

    void onPointerDown(PointerEventData& d) override { record("down", d); }
    void onPointerUp(PointerEventData& d) override { record("up", d); }
    void onPointerClick(PointerEventData& d) override { record("click", d); }
    void onPointerEnter(PointerEventData& d) override { record("enter", d); }
    void onPointerExit(PointerEventData& d) override { record("exit", d); }
    void onBeginDrag(PointerEventData& d) override { record("beginDrag", d); }
    void onDrag(PointerEventData& d) override { record("drag", d); }
    void onEndDrag(PointerEventData& d) override { record("endDrag", d); }
    void onDrop(PointerEventData& d) override { record("drop", d); }

private:
    void record(const std::string& event, PointerEventData& d) {
        if (log) log->push_back(node().name() + ":" + event);
        if (onEvent) onEvent(event, d);
    }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        addUiSystems(engine);
        canvasNode = engine.scenes().sceneRoot().addChild("Canvas");
        canvas = canvasNode->add<Canvas>();
    }

    // A child whose rectangle is {x, y, w, h} in its parent's rectangle, from the parent's bottom left.
    static Node* box(Node* parent, const std::string& name, Rect r) {
        Node* n = parent->addChild(name);
        n->setAnchors({0, 0}, {0, 0});
        n->setPivot({0, 0});
        n->setSizeDelta({r.w, r.h});
        n->setAnchoredPosition({r.x, r.y});
        return n;
    }
    Node* imageBox(Node* parent, const std::string& name, Rect r) {
        Node* n = box(parent, name, r);
        n->add<Image>();
        return n;
    }
    EventLog* logOn(Node* n) {
        auto* l = n->add<EventLog>();
        l->log = &log;
        return l;
    }

    void send(InputEvent::Type type, Vec2 p, int pointerId = 0) {
        InputEvent e{type, p, pointerId};
        engine.input().push(e);
        engine.step(1);
    }
    void down(Vec2 p) { send(InputEvent::Type::PointerDown, p); }
    void move(Vec2 p) { send(InputEvent::Type::PointerMove, p); }
    void up(Vec2 p) { send(InputEvent::Type::PointerUp, p); }
    void tap(Vec2 p) { down(p); up(p); }
    // Press at `from`, move there in a few steps, release at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 4) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / float(steps)));
        up(to);
    }
    // The log without the repeated drag steps and hover noise, for order checks.
    std::vector<std::string> without(std::initializer_list<const char*> events) const {
        std::vector<std::string> out;
        for (auto& l : log) {
            bool skip = false;
            for (const char* e : events) skip |= l.ends_with(std::string(":") + e);
            if (!skip) out.push_back(l);
        }
        return out;
    }

    Engine engine;
    Node* canvasNode;
    Canvas* canvas;
    std::vector<std::string> log;
};

}  // namespace engine::test
