#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace vantor {

/// Anything that others may hold by a Ref or that handles events: scene objects, components and services.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Empty once the object has been retired.
    std::weak_ptr<void> lifetime() const
    {
        if (isRetired)
            return {};
        isWatched = true;
        return life;
    }

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void expire() { life.reset(); }
    /// The same, where there can be a Ref to empty: a scene's end retires ten thousand objects at once.
    void retire()
    {
        isRetired = true;
        if (isWatched)
            expire();
    }

private:
    std::shared_ptr<void> life = std::make_shared<char>();
    mutable bool isWatched = false;
    bool isRetired = false;
};

/// Content or code asked for something that is not there. The engine logs it and goes on with the frame.
struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwEmptyRef();

/// Holds an Object without owning it, and reads as null once it is gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object)
        : target(&object)
        , life(object.lifetime())
    {
    }
    Ref(T* object)
        : target(object)
        , life(object ? object->lifetime() : std::weak_ptr<void>())
    {
    }

    T* get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (life.expired())
            throwEmptyRef();
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

} // namespace vantor
