#pragma once
// A control's event (a button's click, a slider's value change): operations bound in scene data
// plus listeners added from code. Scene data gives it as an array of bindings:
//   "onClick": [{"target": "#home", "op": "Home.OpenSettingPnl"}, ...]
// A binding without an "arg" on an event that carries a value receives that value.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Reflect.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    std::vector<Binding> bindings;

    // `name` is what the automation driver lists for this listener ("LevelSelection.function").
    ListenerId add(Listener fn, std::string name = {}) {
        listeners_.push_back({++lastId_, std::move(fn), std::move(name)});
        return lastId_;
    }
    void remove(ListenerId id) { std::erase_if(listeners_, [&](auto& l) { return l.id == id; }); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Runs the bindings, then the listeners. A listener may add or remove listeners meanwhile.
    void invoke(Args... args) const {
        for (const Binding& b : bindings) {
            if constexpr (sizeof...(Args) == 1) {
                if (b.argument.is_null()) {
                    Binding withValue = b;
                    withValue.argument = Json(args...);
                    withValue.invoke();
                    continue;
                }
            }
            b.invoke();
        }
        auto copy = listeners_;
        for (auto& l : copy) l.fn(args...);
    }

    // "Home.OpenSettingPnl" for every binding and every named listener.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& b : bindings) out.push_back(b.qualifiedName());
        for (auto& l : listeners_)
            if (!l.name.empty()) out.push_back(l.name);
        return out;
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        std::string name;
    };
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static bool read(const Json& j, UiEvent<Args...>& v, LoadContext& ctx, std::string& e) {
        return FieldCodec<std::vector<Binding>>::read(j, v.bindings, ctx, e);
    }
    static Json write(const UiEvent<Args...>& v, SaveContext& ctx) {
        return FieldCodec<std::vector<Binding>>::write(v.bindings, ctx);
    }
};

}  // namespace engine
