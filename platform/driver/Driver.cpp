/*
 * Turns command lines into Work objects and runs them against the engine one at a time. submit
 * parses a line, finds its handler in commands_ and calls it; the handler returns either a ready
 * reply through now() or a list of input frames through frames(). Work that needs no frames is
 * answered inside submit. Otherwise working_ stays set while beforeFrame pushes the front frame's
 * events and afterFrame removes that frame, until finish builds the answer. Handlers report wrong
 * arguments by throwing CommandError, which submit turns into an error reply. beforeFrame and
 * afterFrame must be called as a pair around each engine frame.
 */
#include "platform/driver/Driver.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/driver/DriverSpace.h"
#include "platform/driver/NodeInspector.h"
#include "platform/services/AdsService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PlatformServices.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

namespace {

// A command's arguments were wrong; the message becomes its error answer.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bounds the count a step may ask for, and also the frames a wait may use before afterFrame ends
// it.
constexpr int kMaxFrames = 1'000'000;
constexpr double kMaxSeconds = 3600;

// A command's field, or null when it is not given.
const nlohmann::json& field(const nlohmann::json& c, const char* key) {
    // Static because the function returns a reference, which must stay valid when the key is
    // absent. A key given as null looks the same to callers as one left out.
    static const nlohmann::json none;
    auto it = c.find(key);
    return it == c.end() ? none : *it;
}

// Both limits are inclusive. The value is checked as a double before callers narrow it to int or
// float, so the bounds passed in also keep those casts in range.
double number(const nlohmann::json& c, const char* key, double low, double high) {
    const auto& v = field(c, key);
    if (v.is_null()) throw CommandError(std::string("\"") + key + "\" is missing");
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        throw CommandError(std::string("\"") + key + "\" must be a number");
    double d = v.get<double>();
    if (d < low || d > high)
        throw CommandError(std::string("\"") + key + "\" must be from " + std::to_string(low) + " to " + std::to_string(high));
    return d;
}

// A true or false the command may leave out.
std::optional<bool> optionalFlag(const nlohmann::json& c, const char* key) {
    const auto& v = field(c, key);
    if (v.is_null()) return std::nullopt;
    if (!v.is_boolean()) throw CommandError(std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
}

// Points may lie off screen (a drag that leaves the canvas), but not absurdly far.
constexpr double kFarthest = 1e5;

// The size test comes before the element tests, so v[0] and v[1] exist when coordinate reads them.
Vec2 point(const nlohmann::json& c, const char* key) {
    const auto& v = field(c, key);
    auto coordinate = [](const nlohmann::json& n) {
        return n.is_number() && std::isfinite(n.get<double>()) && std::abs(n.get<double>()) <= kFarthest;
    };
    if (!v.is_array() || v.size() != 2 || !coordinate(v[0]) || !coordinate(v[1]))
        throw CommandError(std::string("\"") + key + "\" must be [x, y], each from -100000 to 100000");
    return {v[0].get<float>(), v[1].get<float>()};
}

Vec2 xy(const nlohmann::json& c) {
    return {float(number(c, "x", -kFarthest, kFarthest)), float(number(c, "y", -kFarthest, kFarthest))};
}

// An absent key fails here too, since field gives null and null is not a string. Callers that want
// a separate message for absence test contains first.
std::string text(const nlohmann::json& c, const char* key) {
    const auto& v = field(c, key);
    if (!v.is_string()) throw CommandError(std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

// Text from the command, as an answer repeats it: never more than a short line of it.
std::string echo(const std::string& said) {
    constexpr size_t kMost = 64;
    if (said.size() <= kMost) return said;
    // said[cut] is the first byte left out; if it continues a character, the cut moves back to
    // that character's first byte. With a two-byte letter at bytes 63 and 64, cut goes from 64 to
    // 63 and the letter is dropped whole.
    size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(said[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    return said.substr(0, cut) + "...";
}

// Nodes of the loaded scene and of the objects that survive loads, depth first.
template <class F>
void eachNode(Node& n, const F& visit) {
    // A node that is no longer alive is skipped together with its whole subtree.
    if (!n.alive()) return;
    visit(n);
    for (size_t i = 0; i < n.childCount(); ++i) eachNode(*n.child(i), visit);
}

}  // namespace

Driver::Driver(Engine& engine, Writer write) : engine_(engine), write_(std::move(write)) {
    // submit accepts exactly the names in this table, so a new handler needs an entry here before
    // a command line can reach it.
    commands_ = {{"step", &Driver::step}, {"wait", &Driver::wait}, {"scene", &Driver::scene},
                 {"find", &Driver::find}, {"tree", &Driver::tree}, {"down", &Driver::down},
                 {"move", &Driver::move}, {"up", &Driver::up},     {"tap", &Driver::tap},
                 {"drag", &Driver::drag}, {"key", &Driver::key},   {"quit", &Driver::quit},
                 {"events", &Driver::events}, {"services", &Driver::services}, {"ads", &Driver::ads},
                 {"store", &Driver::store}, {"screenshot", &Driver::screenshot}, {"sounds", &Driver::sounds},
                 {"window", &Driver::window}};
}

// The dump has no indentation and JSON escapes line breaks inside strings, so a reply always stays
// on one line.
void Driver::answer(Json reply) {
    // Node names and texts come from data: never let bad UTF-8 break the answer line.
    write_(reply.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Driver::submit(std::string_view line) {
    // Tested before parsing. LineReader cuts a long line at one byte over this limit, so it fails
    // here and is not parsed as a truncated command.
    if (line.size() > maxLineBytes) {
        answer({{"ok", false}, {"error", "a command line may be at most " + std::to_string(maxLineBytes) + " bytes"}});
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches along with valid JSON that is not an object, such as [1].
    Args c = Args::parse(line, nullptr, false);
    if (c.is_discarded() || !c.is_object()) {
        answer({{"ok", false}, {"error", "expected one JSON object per line"}});
        return;
    }
    if (!c.contains("cmd") || !c["cmd"].is_string()) {
        answer({{"ok", false}, {"error", "\"cmd\" is missing"}});
        return;
    }
    const std::string name = c["cmd"].get<std::string>();
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        answer({{"ok", false}, {"error", "unknown command \"" + echo(name) + "\""}});
        return;
    }
    try {
        // When a handler throws CommandError, work_ keeps its old value and working_ stays false,
        // so the driver is free for the next line.
        work_ = (this->*(it->second))(c);
    } catch (const CommandError& e) {
        answer({{"ok", false}, {"error", name + ": " + e.what()}});
        return;
    }
    framesRun_ = 0;
    working_ = true;
    // more has to be asked here as well, because a wait lists no frames: a wait of 0 seconds is
    // already over and is answered at once, while a longer one stays busy.
    if (work_.frames.empty() && !(work_.more && work_.more())) {
        working_ = false;
        answer(work_.finish());
    }
}

void Driver::poll(LineReader& lines) {
    std::string line;
    // Commands that answer at once are taken together, so a burst of queries costs no frames.
    while (!working_ && !quit_ && lines.poll(line)) submit(line);
    // finished() also requires an empty queue, so the end of the input quits only after the
    // running command and the queued ones have had their turn.
    if (!working_ && lines.finished()) quit_ = true;
}

void Driver::beforeFrame() {
    if (!working_ || work_.frames.empty()) return;
    // The events stay at the front of the deque until afterFrame pops them, so a second call for
    // the same frame would deliver them twice.
    for (const InputEvent& e : work_.frames.front()) engine_.input().push(e);
}

void Driver::afterFrame() {
    if (!working_) return;
    ++framesRun_;
    // Popping before the empty test lets the last listed frame be answered in this same call. more
    // is asked only once the list is empty, and the frame cap ends a wait whose clock never
    // reaches its target.
    if (!work_.frames.empty()) work_.frames.pop_front();
    if (!work_.frames.empty()) return;
    if (work_.more && work_.more() && framesRun_ < kMaxFrames) return;
    working_ = false;
    answer(work_.finish());
}

void Driver::gameQuit() {
    if (working_) {
        // The remaining frames are dropped and finish runs early, so the pending command still
        // gets its one answer, marked with quit.
        working_ = false;
        Json reply = work_.finish();
        reply["quit"] = true;
        answer(reply);
    }
    quit_ = true;
}

Driver::Json Driver::clock() const {
    return {{"ok", true}, {"frame", engine_.time().frameCount}, {"time", engine_.time().time}};
}

Driver::Work Driver::now(Json reply) const {
    Work w;
    // The reply is already built when the handler returns. With no frames and no more, submit
    // calls finish straight away.
    w.finish = [reply = std::move(reply)] { return reply; };
    return w;
}

Driver::Work Driver::frames(std::deque<std::vector<InputEvent>> list) const {
    Work w;
    w.frames = std::move(list);
    // The clock is read when finish runs, so the answer carries the frame and time at the end of
    // the command, not at its start.
    w.finish = [this] { return clock(); };
    return w;
}

// Handlers pass driver coordinates and the flip to canvas space happens here: on the 1920 high
// canvas, (100, 200) becomes (100, 1720).
InputEvent Driver::pointer(InputEvent::Type type, Vec2 driverPoint) {
    InputEvent e{type, canvasFromDriver(driverPoint)};
    return e;
}

// --- the clock

Driver::Work Driver::step(const Args& c) {
    // A fraction is cut off, so 2.7 runs 2 frames. Each deque element is an empty event list,
    // meaning a frame without input; 0 gives an empty deque and an immediate answer.
    int n = c.contains("frames") ? int(number(c, "frames", 0, kMaxFrames)) : 1;
    return frames(std::deque<std::vector<InputEvent>>(size_t(n)));
}

Driver::Work Driver::wait(const Args& c) {
    // Real (unscaled) seconds, so a paused game can still be waited on.
    double seconds = number(c, "seconds", 0, kMaxSeconds);
    // Ending half a step early absorbs rounding in the summed time. With frames of 0.02 s, a wait
    // of 0.1 s aims at 0.09: four frames reach 0.08 and go on, the fifth ends it even if the sum
    // falls just short of 0.1.
    double until = engine_.time().unscaledTime + seconds - engine_.time().fixedDeltaTime * 0.5;
    Work w = frames({});
    w.more = [this, until] { return engine_.time().unscaledTime < until; };
    return w;
}

// --- looking at the game

Driver::Work Driver::scene(const Args&) { return now({{"ok", true}, {"scene", engine_.scenes().activeName()}}); }

Driver::Work Driver::find(const Args& c) {
    static const char* keys[] = {"path", "name", "tag", "text", "component", "onClick"};
    std::vector<std::pair<std::string, std::string>> wanted;
    for (const char* k : keys)
        if (c.contains(k)) wanted.emplace_back(k, text(c, k));
    if (wanted.empty()) throw CommandError("give at least one of path, name, tag, text, component, onClick");
    // Anything but a literal true, including a value of another type, counts as false here and
    // raises no error.
    bool all = c.contains("all") && c["all"].is_boolean() && c["all"].get<bool>();

    Json found = Json::array();
    // Every given key must match. Strings are compared exactly, and for the two list keys one
    // matching entry is enough.
    auto matches = [&](const Json& d) {
        for (auto& [key, value] : wanted) {
            if (key == "component" || key == "onClick") {
                bool any = false;
                if (d.contains(key == "component" ? "components" : "onClick"))
                    for (auto& entry : d[key == "component" ? "components" : "onClick"]) {
                        if (!entry.is_string()) continue;
                        // For "Home.OpenSettingPnl" (19 characters) and the value "OpenSettingPnl"
                        // (14), the tails agree and the character at 19 - 14 - 1 = 4 is the dot.
                        // The strict size test keeps that index from wrapping below zero.
                        const std::string s = entry.get<std::string>();
                        // onClick matches "Home.OpenSettingPnl" by its full name or by the operation alone.
                        any |= s == value || (key == "onClick" && s.size() > value.size() &&
                                              s.compare(s.size() - value.size(), value.size(), value) == 0 &&
                                              s[s.size() - value.size() - 1] == '.');
                    }
                if (!any) return false;
            } else if (!d.contains(key) || d[key] != value) {
                // contains has to be tested first, because operator[] on a const Json requires the
                // key to exist.
                return false;
            }
        }
        return true;
    };
    for (Node* root : engine_.scenes().roots())
        eachNode(*root, [&](Node& n) {
            // The cheap activity test comes before describe, which builds a JSON description for
            // each node that gets past it.
            if (!all && !n.activeInHierarchy()) return;
            Json d = NodeInspector::describe(n);
            if (matches(d)) found.push_back(std::move(d));
        });
    return now({{"ok", true}, {"nodes", std::move(found)}});
}

Driver::Work Driver::tree(const Args&) {
    Json nodes = Json::array();
    for (Node* root : engine_.scenes().roots()) nodes.push_back(NodeInspector::describeTree(*root));
    return now({{"ok", true}, {"nodes", std::move(nodes)}});
}

// --- input: each event rides on a frame of its own

Driver::Work Driver::down(const Args& c) { return frames({{pointer(InputEvent::Type::PointerDown, xy(c))}}); }
Driver::Work Driver::move(const Args& c) { return frames({{pointer(InputEvent::Type::PointerMove, xy(c))}}); }
Driver::Work Driver::up(const Args& c) { return frames({{pointer(InputEvent::Type::PointerUp, xy(c))}}); }

Driver::Work Driver::tap(const Args& c) {
    Vec2 p = xy(c);
    // Press and release ride on consecutive frames, so the game runs one frame with the pointer
    // down before it comes up.
    return frames({{pointer(InputEvent::Type::PointerDown, p)}, {pointer(InputEvent::Type::PointerUp, p)}});
}

Driver::Work Driver::drag(const Args& c) {
    Vec2 from = point(c, "from"), to = point(c, "to");
    double seconds = c.contains("seconds") ? number(c, "seconds", 0, 60) : 0.5;
    // At least one move is sent, even for 0 seconds. With a fixed step of 0.02 s, the default 0.5
    // s gives 25 moves, and with the press and the release the drag takes 27 frames.
    int steps = std::max(1, int(std::lround(seconds / engine_.time().fixedDeltaTime)));
    std::deque<std::vector<InputEvent>> list;
    list.push_back({pointer(InputEvent::Type::PointerDown, from)});
    for (int i = 1; i <= steps; ++i) {
        // t runs from 1/steps to exactly 1, so the last move is already at the end point when the
        // release follows there.
        float t = float(i) / float(steps);
        list.push_back({pointer(InputEvent::Type::PointerMove, from + (to - from) * t)});
    }
    list.push_back({pointer(InputEvent::Type::PointerUp, to)});
    return frames(std::move(list));
}

Driver::Work Driver::key(const Args& c) {
    // "back" is an alias of "escape": both send the same key.
    static const std::map<std::string, Key, std::less<>> names{
        {"escape", Key::Escape}, {"back", Key::Escape}, {"enter", Key::Enter}, {"space", Key::Space},
        {"backspace", Key::Backspace}, {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}};
    if (!c.contains("key")) throw CommandError("\"key\" is missing");
    auto it = names.find(text(c, "key"));
    if (it == names.end()) throw CommandError("unknown key \"" + echo(text(c, "key")) + "\" (escape, enter, space, backspace, left, right, up, down)");
    // The two events go on separate frames, as in tap, and must carry the same key so that the
    // release belongs to the press.
    InputEvent pressed{InputEvent::Type::KeyDown, {}}, released{InputEvent::Type::KeyUp, {}};
    pressed.key = released.key = it->second;
    return frames({{pressed}, {released}});
}

Driver::Work Driver::store(const Args&) {
    auto* kv = engine_.find<KeyValueStore>();
    // A run may be set up without this service, so its absence becomes an error answer; the other
    // handlers that look up a service do the same.
    if (!kv) throw CommandError("this run has no save store");
    // "unsaved": keys whose value is only in memory (a failed write, a read-only save), sorted.
    return now({{"ok", true}, {"store", kv->all()}, {"unsaved", kv->unsaved()}});
}

// The frame at the reference size: a window's letterboxed canvas is cut out and scaled.
Driver::Work Driver::screenshot(const Args& c) {
    auto* capture = engine_.find<ScreenCapture>();
    if (!capture) throw CommandError("this run has no renderer");
    if (!c.contains("path")) throw CommandError("\"path\" is missing");
    const std::string path = text(c, "path");
    // File functions that take C strings stop at a zero byte, so such a path would name a
    // different file from the one the answer repeats.
    if (path.empty() || path.find('\0') != std::string::npos) throw CommandError("\"path\" must name a file");
    // Captures by value because it may run a frame later, after this handler has returned. A
    // failure is returned as a reply and not thrown, since afterFrame, which may call it, does not
    // catch CommandError.
    auto shoot = [capture, path]() -> Json {
        Sprite frame = capture->readCanvasArea({0, 0, Camera::kScreenWidth, Camera::kScreenHeight}, int(Camera::kScreenHeight));
        if (!frame || !capture->writePng(frame, path))
            return {{"ok", false}, {"error", "screenshot: could not write " + echo(path)}};
        return {{"ok", true}, {"path", path}, {"width", frame->width}, {"height", frame->height}};
    };
    // Before the first frame there is nothing on screen yet: draw one.
    if (engine_.time().frameCount > 0) return now(shoot());
    Work w = frames({{}});
    // Replaces the clock answer that frames() set, so the picture is taken after the empty frame
    // has run.
    w.finish = shoot;
    return w;
}

// --- what the game sent to the platform

Driver::Work Driver::events(const Args&) {
    auto* analytics = engine_.find<AnalyticsService>();
    if (!analytics) throw CommandError("this run has no analytics service");
    return now({{"ok", true}, {"events", analytics->events()}});
}

Driver::Work Driver::sounds(const Args&) {
    auto* audio = engine_.find<Audio>();
    if (!audio) throw CommandError("this run has no audio");
    return now({{"ok", true}, {"sounds", audio->playedJson()}});
}

Driver::Work Driver::services(const Args&) {
    return now({{"ok", true}, {"services", PlatformServices::journal(engine_)}});
}

Driver::Work Driver::ads(const Args& c) {
    auto* ads = engine_.find<AdsService>();
    if (!ads) throw CommandError("this run has no ads service");
    AdAvailability availability = ads->availability();
    // All three flags are read before anything is changed, so a wrong type in one of them leaves
    // the ads service as it was.
    auto video = optionalFlag(c, "video"), interstitial = optionalFlag(c, "interstitial"), reward = optionalFlag(c, "reward");
    // Flags left out keep the current availability, so a command with no flags simply reports the
    // state.
    if (video) availability.video = *video;
    if (interstitial) availability.interstitial = *interstitial;
    ads->setAvailability(availability);
    if (reward) ads->setScriptedReward(*reward);
    Json reply{{"ok", true}, {"video", availability.video}, {"interstitial", availability.interstitial}};
    // null in the answer means that no scripted reward is set, which differs from false.
    reply["reward"] = ads->scriptedReward() ? Json(*ads->scriptedReward()) : Json();
    return now(std::move(reply));
}

// What a window host tells the game when the player switches away or minimises it, then a frame.
Driver::Work Driver::window(const Args& c) {
    const auto focused = optionalFlag(c, "focused"), minimised = optionalFlag(c, "minimised");
    // Both flags have been checked by now, so the game is told nothing when the command is wrong.
    // When both are given, focus is reported before pause.
    if (!focused && !minimised) throw CommandError("give \"focused\" or \"minimised\"");
    if (focused) engine_.notifyApplicationFocus(*focused);
    if (minimised) engine_.notifyApplicationPause(*minimised);
    return frames({{}});
}

Driver::Work Driver::quit(const Args&) {
    // poll stops taking lines once this is set, so commands queued behind quit are not run; submit
    // still writes the answer to this one.
    quit_ = true;
    return now({{"ok", true}});
}

}  // namespace engine
