#pragma once
// Plays animation clips through a small state machine. Enabling the animator starts its default
// state from the beginning; each frame the current state's clip is sampled and its transitions are
// checked in order: one fires when all its bool conditions hold and, if it names an exit time, the
// state has played that far (in normalised time).
//   "Animator": {"clips": [<AnimationClip>...],
//                "states": [{"name": "Open", "clip": "Open", "speed": 1,
//                            "transitions": [{"to": "Close", "when": {"ClosePanel": true}},
//                                            {"to": "Idle", "exitTime": 1}]}],
//                "defaultState": "Open", "parameters": {"ClosePanel": false}}
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/AnimationClip.h"

namespace engine {

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    struct Transition {
        std::string to;
        std::map<std::string, bool> when;
        float exitTime = -1;  // normalised; negative: none
    };
    struct State {
        std::string name;
        std::string clip;
        float speed = 1;
        std::vector<Transition> transitions;
    };

    std::vector<AnimationClip> clips;
    std::vector<State> states;
    std::string defaultState;  // the first state when empty
    std::map<std::string, bool> parameters;

    void setBool(const std::string& name, bool value) { parameters[name] = value; }
    bool getBool(const std::string& name) const;
    // Jumps to a state from its start.
    void play(const std::string& state);
    const std::string& currentState() const { return current_ ? current_->name : noState_; }
    // Time in the current state over its clip's length: 1.0 once it has played to its end once.
    float currentStateNormalizedTime() const;

    void onEnable() override;
    void lateUpdate() override;
    static void describe(TypeBuilder<Animator>& t);

private:
    const State* findState(const std::string& name) const;
    const AnimationClip* clipOf(const State& s) const;
    void enter(const State* s);
    const State* current_ = nullptr;
    float time_ = 0;
    static inline const std::string noState_;
};

template <>
struct FieldCodec<Animator::State> {
    static bool read(const Json& j, Animator::State& v, LoadContext&, std::string& e);
    static Json write(const Animator::State& v, SaveContext&);
};

template <>
struct FieldCodec<std::map<std::string, bool>> {
    static bool read(const Json& j, std::map<std::string, bool>& v, LoadContext&, std::string& e);
    static Json write(const std::map<std::string, bool>& v, SaveContext&) { return Json(v); }
};

}  // namespace engine
