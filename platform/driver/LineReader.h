#pragma once
// Reads driver commands on a thread of its own, so a windowed game keeps running while it waits
// (or is handed them by the page, in a browser): the host takes whole lines between frames with poll().
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class LineReader {
public:
    // Starts reading `in` (std::cin for the game) until it ends. The stream must outlive the reader
    // or the process.
    explicit LineReader(std::istream& in);
    // Reads nothing itself: the lines come through push() (a browser page hands them over).
    LineReader() = default;
    void push(std::string line);
    // The next complete line, if one came in.
    bool poll(std::string& line);
    // The input ended and every line was taken.
    bool finished() const;
    // Called (on the reading thread) after each line that comes in and at the end of the input, so a
    // host sleeping between frames can wake for it.
    void onArrival(std::function<void()> wake);

    // Reads the next line of `in` (without its newline), keeping at most maxBytes + 1 bytes of it:
    // a longer line comes back cut there, the rest read and dropped, so it never fills the memory.
    // False at the end of the input.
    static bool readLine(std::istream& in, std::string& line, size_t maxBytes);

private:
    struct Shared {
        std::mutex mutex;
        std::deque<std::string> lines;
        bool ended = false;
        std::function<void()> wake;
    };
    // Shared with the reading thread, which may still be blocked in a read when the reader goes.
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine
