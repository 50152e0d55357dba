#pragma once

#include "engine/scene/GameObject.h"

#include <map>

namespace vantor {

/// A class's name as written in the source, without its namespace.
std::string classNameOf(const std::type_info& type);

/// The component classes that scenes, templates and records can name.
class ComponentTable {
public:
    template <typename T>
    void add()
    {
        factories[classNameOf(typeid(T))] = &makeComponent<T>;
    }

    /// Null for an unknown name.
    ComponentFactory find(std::string_view className) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, ComponentFactory, std::less<>> factories;
};

} // namespace vantor
