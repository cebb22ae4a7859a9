#pragma once
// The automation driver: one JSON command per line in, exactly one JSON answer per line out
// ({"ok":true, ...} or {"ok":false,"error":"..."}). Commands that need frames (step, wait, pointer and
// key input) run over the host's next frames and answer once those frames ran; the others answer at
// once, between frames. The README lists every command.
//
// A host drives it like this:
//   headless:  if (!driver.busy()) driver.submit(blockingReadLine()); else run a frame:
//   windowed:  driver.poll(lineReader); then every frame:
//              driver.beforeFrame(); engine.frame(dt); driver.afterFrame();
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/driver/LineReader.h"

namespace engine {

class Driver {
public:
    using Json = nlohmann::ordered_json;  // answers keep "ok" first
    using Args = nlohmann::json;          // a command as parsed: a plain object, fast for any number of keys
    // A longer command line is answered with an error, unread (readers keep at most one byte more).
    static constexpr size_t maxLineBytes = 64 * 1024;
    using Writer = std::function<void(const std::string& line)>;

    Driver(Engine& engine, Writer write);

    // Takes one command line. Must not be called while busy().
    void submit(std::string_view line);
    // Windowed hosts, before each frame: takes the next command that came in, if the driver is free.
    // The end of the input quits, as it does headless.
    void poll(LineReader& lines);
    // A command is waiting for frames.
    bool busy() const { return working_; }
    // Delivers the input events of the frame about to run.
    void beforeFrame();
    // Counts the frame that ran; answers the command once its frames are done.
    void afterFrame();
    // The game asked to quit: answer what is pending and stop.
    void gameQuit();
    bool quitRequested() const { return quit_; }

private:
    // What a command does: frames to run (each with the input events it carries), then, while `more`
    // says so, further frames; then `finish` makes the answer.
    struct Work {
        std::deque<std::vector<InputEvent>> frames;
        std::function<bool()> more;
        std::function<Json()> finish;
    };
    using Command = Work (Driver::*)(const Args&);

    void answer(Json reply);
    Json clock() const;
    Work now(Json reply) const;
    Work frames(std::deque<std::vector<InputEvent>> frames) const;
    static InputEvent pointer(InputEvent::Type type, Vec2 driverPoint);

    Work step(const Args& c);
    Work wait(const Args& c);
    Work scene(const Args& c);
    Work find(const Args& c);
    Work tree(const Args& c);
    Work down(const Args& c);
    Work move(const Args& c);
    Work up(const Args& c);
    Work tap(const Args& c);
    Work drag(const Args& c);
    Work key(const Args& c);
    Work store(const Args& c);
    Work screenshot(const Args& c);
    Work events(const Args& c);
    Work sounds(const Args& c);
    Work services(const Args& c);
    Work ads(const Args& c);
    Work window(const Args& c);
    Work quit(const Args& c);

    Engine& engine_;
    Writer write_;
    std::map<std::string, Command, std::less<>> commands_;
    Work work_;
    bool working_ = false;
    bool quit_ = false;
    int framesRun_ = 0;
};

}  // namespace engine
