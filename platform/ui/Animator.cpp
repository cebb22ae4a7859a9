/*
 * Plays one state at a time on the component's node and moves between states on bool parameters
 * and elapsed time. onEnable and play pick a state, enter restarts the clock and poses the node at
 * time 0, and lateUpdate advances the clock, samples the clip and then looks for a transition.
 * current_ points into states, so that vector must keep its elements in place while a state is
 * playing. The codecs at the end read and write states and parameter maps as JSON.
 */
#include "platform/ui/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

// An unset parameter counts as false, so a condition wanting false holds even before the parameter
// exists.
bool Animator::getBool(const std::string& name) const {
    auto it = parameters.find(name);
    return it != parameters.end() && it->second;
}

const Animator::State* Animator::findState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationClip* Animator::clipOf(const State& s) const {
    for (const AnimationClip& c : clips)
        if (c.name == s.clip) return &c;
    return nullptr;
}

// A null state stops playback, as lateUpdate then returns early. Otherwise sampling at once means
// the new state's first pose is not a frame late.
void Animator::enter(const State* s) {
    current_ = s;
    time_ = 0;
    if (s)
        if (const AnimationClip* clip = clipOf(*s)) clip->sample(node(), 0);
}

void Animator::play(const std::string& state) {
    const State* s = findState(state);
    if (!s) {
        Log::warning("Animator on " + node().path() + ": no state \"" + state + "\"");
        return;
    }
    enter(s);
}

float Animator::currentStateNormalizedTime() const {
    if (!current_) return 0;
    const AnimationClip* clip = clipOf(*current_);
    // A state without a clip counts as one second long, so exitTime 1 fires after a second at
    // speed 1. time_ is never wrapped, so a looping clip on its third pass gives values above 2.
    float length = clip ? clip->length : 1;
    return length > 0 ? time_ / length : 1;
}

void Animator::onEnable() {
    // The first state stands in only for an empty name; an unknown name leaves the animator with
    // no state.
    const State* s = defaultState.empty() ? (states.empty() ? nullptr : &states.front()) : findState(defaultState);
    if (!s && !defaultState.empty()) Log::warning("Animator on " + node().path() + ": no default state \"" + defaultState + "\"");
    enter(s);
}

void Animator::lateUpdate() {
    if (!current_) return;
    time_ += gameTime().deltaTime * current_->speed;
    // The pose of this frame first, so a state that ends shows its last pose before the next starts.
    if (const AnimationClip* clip = clipOf(*current_)) clip->sample(node(), time_);
    for (const Transition& t : current_->transitions) {
        // A negative exit time skips the time test, so with no conditions either the transition
        // fires on the state's first update.
        bool fires = t.exitTime < 0 || currentStateNormalizedTime() >= t.exitTime;
        for (auto& [name, wanted] : t.when) fires = fires && getBool(name) == wanted;
        if (!fires) continue;
        if (const State* next = findState(t.to)) {
            // Returning here allows one transition a frame; the parameters stay as they are, so a
            // flag still set can fire another transition from the new state next frame.
            enter(next);
            return;
        }
        Log::warning("Animator on " + node().path() + ": transition to unknown state \"" + t.to + "\"");
    }
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("clips", &Animator::clips);
    t.field("states", &Animator::states);
    t.field("defaultState", &Animator::defaultState);
    t.field("parameters", &Animator::parameters);
    t.op("Play", &Animator::play);
    // {"arg": ["ClosePanel", true]}
    t.op("SetBool", [](Animator& a, const Json& arg) {
        if (arg.is_array() && arg.size() == 2 && arg[0].is_string() && arg[1].is_boolean()) a.setBool(arg[0].get<std::string>(), arg[1].get<bool>());
        else Log::error("Animator.SetBool: expected [\"name\", true|false]");
    });
}

bool FieldCodec<Animator::State>::read(const Json& j, Animator::State& v, LoadContext& ctx, std::string& e) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) { e = "expected a state {\"name\", \"clip\", ...}"; return false; }
    v = {};
    v.name = j["name"].get<std::string>();
    if (j.contains("clip")) {
        if (!j["clip"].is_string()) { e = "state clip: expected a clip name"; return false; }
        v.clip = j["clip"].get<std::string>();
    }
    if (j.contains("speed")) {
        if (!j["speed"].is_number()) { e = "state speed: expected a number"; return false; }
        v.speed = j["speed"].get<float>();
    }
    if (!j.contains("transitions")) return true;
    if (!j["transitions"].is_array()) { e = "state transitions: expected an array"; return false; }
    for (const Json& tj : j["transitions"]) {
        if (!tj.is_object() || !tj.contains("to") || !tj["to"].is_string()) { e = "transition: expected {\"to\": state, ...}"; return false; }
        Animator::Transition t;
        t.to = tj["to"].get<std::string>();
        if (tj.contains("exitTime")) {
            if (!tj["exitTime"].is_number()) { e = "transition exitTime: expected a number"; return false; }
            t.exitTime = tj["exitTime"].get<float>();
        }
        if (tj.contains("when")) {
            if (!FieldCodec<std::map<std::string, bool>>::read(tj["when"], t.when, ctx, e)) { e = "transition when: " + e; return false; }
        }
        v.transitions.push_back(std::move(t));
    }
    return true;
}

Json FieldCodec<Animator::State>::write(const Animator::State& v, SaveContext&) {
    Json transitions = Json::array();
    for (auto& t : v.transitions) {
        Json tj{{"to", t.to}, {"when", Json(t.when)}};
        // Left out when negative, as the reader's default already means no exit time.
        if (t.exitTime >= 0) tj["exitTime"] = t.exitTime;
        transitions.push_back(tj);
    }
    return {{"name", v.name}, {"clip", v.clip}, {"speed", v.speed}, {"transitions", transitions}};
}

bool FieldCodec<std::map<std::string, bool>>::read(const Json& j, std::map<std::string, bool>& v, LoadContext&, std::string& e) {
    if (!j.is_object()) { e = "expected an object of booleans"; return false; }
    // Entries read before a bad one stay in v when this fails, so callers must go by the return
    // value.
    v.clear();
    for (auto& [key, value] : j.items()) {
        if (!value.is_boolean()) { e = "\"" + key + "\": expected a boolean"; return false; }
        v[key] = value.get<bool>();
    }
    return true;
}

ENGINE_REGISTER_COMPONENT(Animator)

}  // namespace engine
