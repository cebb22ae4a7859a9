/*
 * Tracks progress as a list of names and a separate count. place() sets the count to the list's
 * length, countOne() steps it without touching the list, and both pass through setCount(), the one
 * spot that refuses an overshoot and calls onDone_.
 */
#include "levels/LevelProgress.h"

#include <algorithm>

#include "platform/core/Log.h"

void LevelProgress::start(int total, std::function<void()> onDone) {
    placed_.clear();
    count_ = 0;
    total_ = total;
    next_ = 0;
    onDone_ = std::move(onDone);
}

void LevelProgress::place(const std::string& name) {
    placed_.push_back(name);
    setCount(int(placed_.size()));
}

void LevelProgress::unplace(const std::string& name) {
    // count_ stays: after three placements it still reads 3 with two names left.
    if (auto it = std::find(placed_.begin(), placed_.end(), name); it != placed_.end()) placed_.erase(it);
}

bool LevelProgress::isPlaced(const std::string& name) const {
    return std::find(placed_.begin(), placed_.end(), name) != placed_.end();
}

void LevelProgress::setCount(int value) {
    if (value > total_) {
        engine::Log::warning("LevelProgress: count " + std::to_string(value) + " would pass the level's total of " +
                             std::to_string(total_) + "; kept at " + std::to_string(count_));
        return;
    }
    count_ = value;
    // A total of 0 does not complete by itself in start(); some call must set the count.
    if (count_ == total_ && onDone_) onDone_();
}
