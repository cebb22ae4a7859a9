#pragma once
// How far the running tidy level is: the items placed (by name, in the order they were placed), the
// count of things done, the level's total, and in a Sequence level the number of the item to place
// next. Reaching the total completes the level; a count that would pass the total is a mechanic
// counting twice, so it is refused with a log line instead of leaving a level that can never end.
#include <functional>
#include <string>
#include <vector>

class LevelProgress {
public:
    // A fresh level of `total` things to do; `onDone` runs each time the count reaches it.
    void start(int total, std::function<void()> onDone);

    // Items that count by name (places, bins, the sides): the count follows the placed list.
    void place(const std::string& name);
    // Takes one occurrence of `name` out of the list; the count waits for the next placement.
    void unplace(const std::string& name);
    bool isPlaced(const std::string& name) const;
    const std::vector<std::string>& placed() const { return placed_; }

    // Things that count without a name (a full bin or container, a row, a stain, a button).
    void countOne() { setCount(count_ + 1); }
    void uncountOne() { setCount(count_ - 1); }
    // Sets the count directly (the tests and tools jump to the end of a level with it).
    void setCount(int value);
    int count() const { return count_; }
    int total() const { return total_; }

    // A Sequence level: the number of the item that may be placed next.
    int nextInSequence() const { return next_; }
    void setNextInSequence(int number) { next_ = number; }

private:
    std::vector<std::string> placed_;
    int count_ = 0;
    int total_ = 0;
    int next_ = 0;
    std::function<void()> onDone_;
};
