#pragma once
// Weak handles: tell whether a node or component is still alive, and reach it while it is.
#include <memory>

namespace engine {

// Every engine object owns one token; it flips to dead when the object is destroyed.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    ~LifeToken() { *alive_ = false; }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    void kill() { *alive_ = false; }
    bool alive() const { return *alive_; }
    const std::shared_ptr<bool>& flag() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) { reset(object); }
    template <class U>
    Weak(const Weak<U>& other) : ptr_(other.rawUnchecked()), alive_(other.aliveFlag()) {}

    void reset(T* object = nullptr) {
        ptr_ = object;
        alive_ = object ? object->lifeToken().flag() : nullptr;
    }
    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    T* rawUnchecked() const { return ptr_; }
    const std::shared_ptr<bool>& aliveFlag() const { return alive_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
