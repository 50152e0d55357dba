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
        if (retired)
            return {};
        return life;
    }
    /// Its scene has ended: every Ref to it reads empty, though it is freed only later.
    bool isRetired() const { return retired; }

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void expire() { life.reset(); }
    /// The same, for a scene's end, which retires ten thousand objects at once: it frees nothing.
    void retire() { retired = true; }

private:
    std::shared_ptr<void> life = std::make_shared<char>();
    bool retired = false;
};

/// Content or code asked for something that is not there. The engine logs it and goes on with the frame.
struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object was used after its end: a listener that meets it is dropped, as one whose own object ended is.
struct ObjectGone : GameError {
    using GameError::GameError;
};

/// An ObjectGone when the Ref had a target, else a GameError: it was never set.
[[noreturn]] void throwEmptyRef(bool wasSet);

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

    /// Its life lasts until it is freed, so while that holds it can be asked whether it is retired.
    T* get() const { return life.expired() || target->isRetired() ? nullptr : target; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = get();
        if (!object)
            throwEmptyRef(target != nullptr);
        return *object;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

} // namespace vantor
