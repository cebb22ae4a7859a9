#pragma once
// The persistent objects of a play session, made from their templates as the home menu makes them:
// the transition canvas, the sound object and a toast. `node("HomeBtn")` finds a node on the canvas.
#include "app/TransitionEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

class TransitionFixture : public testsupport::GameFixture {
protected:
    TransitionFixture() {
        canvas = keep("Templates/TransCanvas");
        keep("Templates/Sound");
        keep("Templates/Toast");
        frames(1);  // the sound object and the toast register when they first run
        takeSounds();
        te = TransitionEffect::instance;
    }

    engine::Node* node(const std::string& name) const {
        engine::Node* n = canvas ? canvas->findDeep(name) : nullptr;
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    std::string text(const std::string& name) const {
        auto* t = node(name)->get<engine::Text>();
        return t ? t->text : "<no text>";
    }
    engine::Sprite sprite(engine::Node* n) const {
        auto* i = n->get<engine::Image>();
        return i ? i->sprite : nullptr;
    }
    float scale(const std::string& name) const { return node(name)->localScale().x; }
    float dimmerAlpha(engine::Node* dimmer) const { return dimmer->get<engine::Image>()->color.a; }

    engine::Node* canvas = nullptr;
    TransitionEffect* te = nullptr;
};
