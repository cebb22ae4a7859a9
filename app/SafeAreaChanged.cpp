/*
 * Keeps listeners in the order they subscribed and calls them from a copy of the list, so one
 * removed during a round is still called in that round.
 */
#include "app/SafeAreaChanged.h"

SafeAreaChanged::ListenerId SafeAreaChanged::add(Listener listener) {
    // The counter is raised before use, so the first id is 1 and 0 is free to mean "not
    // subscribed".
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
}

void SafeAreaChanged::remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void SafeAreaChanged::invoke(engine::Rect safeArea) const {
    const auto listeners = listeners_;
    for (const Entry& e : listeners) e.fn(safeArea);
}
