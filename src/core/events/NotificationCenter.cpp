/*
 * Keeps a list of listeners under each name and calls them in turn when that name is posted. A
 * listener may add, remove, post or flush while it is being called, so a post shares ownership of
 * the list and of the listener it calls, and clears out dead listeners only at the end. Dropping
 * the bus empties the one service object and marks it; the next `getI` takes the mark off.
 */
#include "core/events/NotificationCenter.h"

#include "engine/Runtime.h"
#include "platform/Log.h"

namespace vantor {

NotificationCenter::Callbacks::iterator NotificationCenter::findHeard(Callbacks& callbacks, const Callback& callback)
{
    // A dropped listener does not count, so its handler can be added again before the list is
    // cleaned.
    return std::ranges::find_if(callbacks,
        [&callback](const auto& listener) { return !listener->isDropped && listener->callback == callback; });
}

NotificationCenter& NotificationCenter::getI()
{
    auto& bus = service<NotificationCenter>();
    bus.isDropped = false;
    return bus;
}

bool NotificationCenter::exists()
{
    // The runtime is asked first, so that no service is fetched without one.
    return Runtime::exists() && !service<NotificationCenter>().isDropped;
}

void NotificationCenter::postNotification(std::string_view name, Object* sender)
{
    const auto found = callback_storage.find(name);
    if (found == callback_storage.end())
        return;

    const std::shared_ptr<Callbacks> callbacks = found->second;
    bool hasDeadListener = false;
    // By index, with the size read each round: a listener that adds another may move the vector's
    // storage, which would break an iterator.
    for (size_t i = 0; i < callbacks->size(); ++i) {
        const std::shared_ptr<Listener> listener = (*callbacks)[i];
        if (!listener->isHeard()) {
            hasDeadListener = true;
            continue;
        }
        try {
            listener->callback(sender);
        } catch (const ObjectGone& gone) {
            logWarning("A listener of \"{}\" is dropped: {}", name, gone.what());
            listener->isDropped = true;
            hasDeadListener = true;
        }
    }
    // Not while another walk is under way: that one would skip living listeners.
    constexpr long holdersOfAnIdleList = 2;
    // The two holders are the map and this call. A nested post of the same name makes three and
    // leaves the list as it is; after a flush only this call is left, and the list goes with it.
    if (hasDeadListener && callbacks.use_count() == holdersOfAnIdleList)
        std::erase_if(*callbacks, [](const auto& listener) { return !listener->isHeard(); });
}

void NotificationCenter::flush()
{
    callback_storage.clear();
    isDropped = true;
}

void NotificationCenter::clearCallbacks()
{
    // The lists are emptied in place, so a post under way reaches none of the old listeners after
    // the current one. After `flush` it would still call the rest.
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
    if (!callback.isMethod() || findHeard(*callbacks, callback) == callbacks->end())
        callbacks->push_back(std::make_shared<Listener>(Listener{std::move(callback)}));
}

void NotificationCenter::remove(std::string_view name, const Callback& callback)
{
    const auto found = callback_storage.find(name);
    if (found == callback_storage.end())
        return;
    Callbacks& callbacks = *found->second;
    if (const auto equal = findHeard(callbacks, callback); equal != callbacks.end())
        callbacks.erase(equal);
}

} // namespace vantor
