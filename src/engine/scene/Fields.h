#pragma once

#include "engine/scene/Object.h"
#include "platform/Geometry.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantor {

class GameObject;

/// The members of a component that scenes set and copies keep. A component lists them in `describe`:
///
///     void Lift::describe(Fields& fields)
///     {
///         fields("isVip", isVip);
///         fields("graphix", graphix);
///     }
class Fields {
public:
    Fields()
    {
        constexpr size_t usualFields = 16; // Growing the list costs more than a little room to spare.
        list.reserve(usualFields);
    }

    /// An enumeration whose values count up from 0, written by name.
    struct Choice {
        std::vector<std::string_view> names;
        std::function<int()> get;
        std::function<void(int)> set;
    };

    /// One Ref or a list of them, written as paths.
    struct References {
        bool isList = false;
        std::function<std::vector<Object*>()> get;
        std::function<void(std::span<Object* const>)> set;
        /// Whether an object or component is of the kind that the field holds.
        bool (*accepts)(Object&) = nullptr;
    };

    using Value = std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Color*, std::vector<std::string>*,
        Choice, References>;

    struct Field {
        std::string_view name;
        Value value;
    };

    template <typename T>
    void operator()(std::string_view name, T& member)
    {
        list.push_back({name, &member});
    }

    template <typename Enum>
    void operator()(std::string_view name, Enum& member, std::initializer_list<std::string_view> names)
    {
        list.push_back({name,
            Choice{names, [&member] { return static_cast<int>(member); },
                [&member](int index) { member = static_cast<Enum>(index); }}});
    }

    template <typename T>
    void operator()(std::string_view name, Ref<T>& member)
    {
        list.push_back({name,
            References{false, [&member] { return std::vector<Object*>{member.get()}; },
                [&member](std::span<Object* const> targets) { member = static_cast<T*>(targets[0]); }, &isA<T>}});
    }

    template <typename T>
    void operator()(std::string_view name, std::vector<Ref<T>>& members)
    {
        const auto get = [&members] { return std::vector<Object*>(members.begin(), members.end()); };
        const auto set = [&members](std::span<Object* const> targets) {
            members.clear();
            for (Object* target : targets)
                members.emplace_back(static_cast<T*>(target));
        };
        list.push_back({name, References{true, get, set, &isA<T>}});
    }

    std::vector<Field> list;

private:
    template <typename T>
    static bool isA(Object& object)
    {
        return dynamic_cast<T*>(&object) != nullptr;
    }
};

} // namespace vantor
