#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

/// Outlives its object, to tell whether the object still exists.
struct Life {
    bool alive = true;
};

/// Something a Handle can point to. Derive virtually, so that a class and its interfaces share one life.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { EndLife(); }

    const std::shared_ptr<Life>& GetLife() const { return _life; }

protected:
    void EndLife() { _life->alive = false; }

private:
    std::shared_ptr<Life> _life = std::make_shared<Life>();
};

/// A pointer that owns nothing and reads as null once its object is gone. Use it for whatever is kept across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* object) : _object(object), _life(object ? object->GetLife() : nullptr) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life && _life->alive ? _object : nullptr; }
    operator T*() const { return Get(); }
    /// These throw when there is no object; the engine logs that and goes on with the frame.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* object = Get()) return *object;
        throw std::logic_error("use of an object that does not exist");
    }

private:
    T* _object = nullptr;
    std::shared_ptr<Life> _life;
};
