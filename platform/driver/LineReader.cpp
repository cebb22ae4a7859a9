/*
 * Queues lines for the host behind one mutex, filled by a detached reading thread or by push. The
 * thread calls the wake callback after each change, while poll and finished let the host look
 * without waiting for input.
 */
#include "platform/driver/LineReader.h"

#include <algorithm>
#include <thread>

#include "platform/driver/Driver.h"

namespace engine {

LineReader::LineReader(std::istream& in) {
    // The thread holds its own reference to the shared state, so it can finish a blocked read
    // after the reader is destroyed.
    std::thread([shared = shared_, &in] {
        std::string line;
        auto arrived = [&shared](auto&& change) {
            std::function<void()> wake;
            {
                std::lock_guard lock(shared->mutex);
                change();
                // wake is copied under the lock and called after it is released, so the callback
                // may itself call poll or finished without deadlocking.
                wake = shared->wake;
            }
            if (wake) wake();
        };
        while (readLine(in, line, Driver::maxLineBytes)) arrived([&] { shared->lines.push_back(std::move(line)); });
        arrived([&] { shared->ended = true; });
    }).detach();
}

void LineReader::push(std::string line) {
    // Unlike the reading thread, push does not call wake.
    std::lock_guard lock(shared_->mutex);
    shared_->lines.push_back(std::move(line));
}

bool LineReader::poll(std::string& line) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return false;
    line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return true;
}

void LineReader::onArrival(std::function<void()> wake) {
    std::lock_guard lock(shared_->mutex);
    shared_->wake = std::move(wake);
}

bool LineReader::finished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->lines.empty();
}

bool LineReader::readLine(std::istream& in, std::string& line, size_t maxBytes) {
    line.clear();
    bool any = false;
    char chunk[4096];
    for (;;) {
        in.getline(chunk, sizeof chunk);
        const auto got = size_t(in.gcount());
        if (in.bad()) return false;
        const bool full = in.fail() && !in.eof();  // the chunk filled up before the newline
        const bool ended = in.fail() && in.eof();  // nothing more to read
        if (ended && got == 0) return any;
        any = true;
        // With the newline read, gcount counts it too.
        const size_t stored = full || in.eof() ? got : got - 1;
        // With a limit of 65536, sixteen chunks of 4095 bytes give 65520 and the next adds at most
        // 17, so a longer line ends at 65537 bytes.
        if (line.size() <= maxBytes) line.append(chunk, std::min(stored, maxBytes + 1 - line.size()));
        if (!full) return true;
        // A full chunk sets failbit; unless it is cleared, getline would extract nothing and the
        // loop would never end.
        in.clear();
    }
}

}  // namespace engine
