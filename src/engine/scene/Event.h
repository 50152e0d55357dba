#pragma once

#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace vantor {

/// A target and what to call on it. A method or function may take all of the arguments or none.
/// Handlers made of the same target and method are equal; one made of a function equals no other.
template <typename... Args>
class Handler {
public:
    template <typename Target, typename Callable>
    Handler(Target* target, Callable callable)
        : owner(target)
    {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            static_assert(sizeof callable == sizeof method);
            std::memcpy(method.data(), &callable, sizeof callable);
            call = adapt(std::bind_front(callable, target));
        } else {
            call = adapt(std::move(callable));
        }
    }

    bool isAlive() const { return owner; }
    /// Made of a target and a method, and so able to equal another handler.
    bool isMethod() const { return method != Method{}; }
    bool belongsTo(const Object* target) const { return owner.get() == target; }
    bool operator==(const Handler& other) const
    {
        return method != Method{} && method == other.method && owner.get() == other.owner.get();
    }

    /// Does nothing once the target is gone.
    void operator()(Args... args) const
    {
        if (isAlive())
            call(args...);
    }

private:
    using Method = std::array<char, sizeof(void (Object::*)())>;

    template <typename Callable>
    static std::function<void(Args...)> adapt(Callable callable)
    {
        if constexpr (std::is_invocable_v<Callable&, Args...>)
            return callable;
        else
            return [callable](Args...) mutable { callable(); };
    }

    Ref<Object> owner;
    Method method{};
    std::function<void(Args...)> call;
};

/// Something that an object announces. A raise calls a snapshot of the handlers, in the order they were added.
template <typename... Args>
class Event {
public:
    /// Adds the handler, even if an equal one is there.
    template <typename Target, typename Callable>
    void add(Target* target, Callable callable)
    {
        handlers.emplace_back(target, std::move(callable));
    }

    /// Adds the handler in place of an equal one, so that it is held once.
    template <typename Target, typename Method>
    void addUnique(Target* target, Method method)
    {
        remove(target, method);
        add(target, method);
    }

    /// Removes the first equal handler.
    template <typename Target, typename Method>
    void remove(Target* target, Method method)
    {
        const auto found = std::find(handlers.begin(), handlers.end(), Handler<Args...>(target, method));
        if (found != handlers.end())
            handlers.erase(found);
    }

    void removeAll(const Object* target)
    {
        std::erase_if(handlers, [target](const auto& handler) { return handler.belongsTo(target); });
    }

    void clear() { handlers.clear(); }
    bool hasHandlers() const { return std::ranges::any_of(handlers, &Handler<Args...>::isAlive); }

    void raise(Args... args)
    {
        std::erase_if(handlers, [](const auto& handler) { return !handler.isAlive(); });
        for (const auto& handler : std::vector(handlers))
            handler(args...);
    }

private:
    std::vector<Handler<Args...>> handlers;
};

} // namespace vantor
