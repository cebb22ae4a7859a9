#include "platform/driver/LineReader.h"

#include <thread>

namespace engine {

LineReader::LineReader(std::istream& in) {
    std::thread([shared = shared_, &in] {
        std::string line;
        while (std::getline(in, line)) {
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(std::move(line));
        }
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
    }).detach();
}

bool LineReader::poll(std::string& line) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return false;
    line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return true;
}

bool LineReader::finished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->lines.empty();
}

}  // namespace engine
