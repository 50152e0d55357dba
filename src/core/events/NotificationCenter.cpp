#include "core/events/NotificationCenter.h"

#include "engine/Runtime.h"

namespace vantor {

NotificationCenter& NotificationCenter::getI()
{
    auto& bus = service<NotificationCenter>();
    bus.isDropped = false;
    return bus;
}

bool NotificationCenter::exists()
{
    return Runtime::exists() && !service<NotificationCenter>().isDropped;
}

void NotificationCenter::postNotification(std::string_view name, Object* sender)
{
    const auto found = callback_storage.find(name);
    if (found == callback_storage.end())
        return;

    const std::shared_ptr<Callbacks> callbacks = found->second;
    bool hasDeadListener = false;
    for (size_t i = 0; i < callbacks->size(); ++i) {
        // A copy, since the listener may change the list while it runs.
        const Callback callback = (*callbacks)[i];
        hasDeadListener |= !callback.isAlive();
        callback(sender);
    }
    // Not while another walk is under way: that one would skip living listeners.
    constexpr long holdersOfAnIdleList = 2;
    if (hasDeadListener && callbacks.use_count() == holdersOfAnIdleList)
        std::erase_if(*callbacks, [](const Callback& callback) { return !callback.isAlive(); });
}

void NotificationCenter::flush()
{
    callback_storage.clear();
    isDropped = true;
}

void NotificationCenter::clearCallbacks()
{
    for (const auto& [name, callbacks] : callback_storage)
        callbacks->clear();
}

void NotificationCenter::add(std::string_view name, Callback callback)
{
    auto found = callback_storage.find(name);
    if (found == callback_storage.end())
        found = callback_storage.emplace(std::string(name), nullptr).first;
    auto& callbacks = found->second;
    if (!callbacks)
        callbacks = std::make_shared<Callbacks>();
    // Hundreds of click zones listen with functions, which equal no other handler: no need to look for a twin.
    if (!callback.isMethod() || std::ranges::find(*callbacks, callback) == callbacks->end())
        callbacks->push_back(std::move(callback));
}

void NotificationCenter::remove(std::string_view name, const Callback& callback)
{
    const auto found = callback_storage.find(name);
    if (found == callback_storage.end())
        return;
    Callbacks& callbacks = *found->second;
    if (const auto equal = std::ranges::find(callbacks, callback); equal != callbacks.end())
        callbacks.erase(equal);
}

} // namespace vantor
