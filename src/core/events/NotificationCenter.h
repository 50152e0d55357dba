#pragma once

#include "core/events/Notifications.h"
#include "engine/scene/Event.h"

#include <map>
#include <string>

namespace vantor {

/// The event bus. A post calls the name's listeners at once, in the order they came, with the sender; the data are
/// the sender's public fields. A listener takes an `Object*` or nothing, and is dropped once its target is gone.
class NotificationCenter {
public:
    using Callback = Handler<Object*>;

    /// The current bus; a new, empty one after `flush`.
    static NotificationCenter& getI();
    static bool exists();

    /// Does nothing when the same target and method already listen to this name.
    template <typename Target, typename Callable>
    void addCallback(std::string_view name, Target* target, Callable callable)
    {
        add(name, Callback(target, std::move(callable)));
    }

    template <typename Target, typename Method>
    void removeCallback(std::string_view name, Target* target, Method method)
    {
        remove(name, Callback(target, method));
    }

    /// Never creates a bus.
    template <typename Target, typename Method>
    static void safeRemoveCallback(std::string_view name, Target* target, Method method)
    {
        if (exists())
            getI().removeCallback(name, target, method);
    }

    /// Walks the live list: a listener added meanwhile is called too, and one that removes itself makes the walk
    /// skip the next. A listener that uses an object that is gone is dropped, with a warning, and the walk goes on;
    /// any other failure ends the post and reaches the poster. Allocates nothing.
    void postNotification(std::string_view name, Object* sender = nullptr);

    /// Drops the bus with all of its listeners.
    void flush();
    void clearCallbacks();

private:
    struct Listener {
        Callback callback;
        bool isDropped = false;

        bool isHeard() const { return !isDropped && callback.isAlive(); }
    };
    /// Each held apart, so that one being called outlives a change of the list without being copied.
    using Callbacks = std::vector<std::shared_ptr<Listener>>;

    /// The first equal listener that was not dropped.
    static Callbacks::iterator findHeard(Callbacks& callbacks, const Callback& callback);
    void add(std::string_view name, Callback callback);
    void remove(std::string_view name, const Callback& callback);

    /// A post in progress shares its list, and so outlives a flush.
    std::map<std::string, std::shared_ptr<Callbacks>, std::less<>> callback_storage;
    bool isDropped = false;
};

// Short forms.

inline void post(std::string_view name, Object* sender = nullptr)
{
    NotificationCenter::getI().postNotification(name, sender);
}

template <typename Target, typename Callable>
void listen(std::string_view name, Target* target, Callable callable)
{
    NotificationCenter::getI().addCallback(name, target, std::move(callable));
}

template <typename Target, typename Method>
void stopListening(std::string_view name, Target* target, Method method)
{
    NotificationCenter::safeRemoveCallback(name, target, method);
}

/// The sender of an event that only a T posts; a GameError for any other.
template <typename T>
T& senderAs(Object* sender)
{
    if (auto* typed = dynamic_cast<T*>(sender))
        return *typed;
    throw GameError("An event came from an unexpected sender");
}

} // namespace vantor
