#pragma once
// How long each frame took, for the frame benchmark (bench/run.sh): one line a frame,
// "<frame> <milliseconds> <scene>". The time covers the whole frame as the host runs it: input,
// update, layout, drawing and present, but not the host's sleep between frames.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace engine {

class FrameLog {
public:
    // Null (with a log line) when the file cannot be written.
    static std::unique_ptr<FrameLog> open(const std::string& file);
    void record(uint64_t frame, double milliseconds, const std::string& scene);

private:
    explicit FrameLog(std::ofstream out) : out_(std::move(out)) {}
    std::ofstream out_;
};

}  // namespace engine
