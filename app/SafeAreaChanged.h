#pragma once
// The notification that the screen's safe area changed, carrying the new rectangle (reference
// pixels, origin bottom left). Listeners subscribe with add() and leave with remove(id).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

class SafeAreaChanged {
public:
    using Listener = std::function<void(engine::Rect)>;
    using ListenerId = uint64_t;

    ListenerId add(Listener listener);
    void remove(ListenerId id);
    size_t listenerCount() const { return listeners_.size(); }
    // A listener may subscribe or leave meanwhile.
    void invoke(engine::Rect safeArea) const;

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};
