/*
 * Derives plain class names from type information and looks up component factories by them.
 */
#include "engine/scene/ComponentTable.h"

#include <cstdlib>
#include <cxxabi.h>

namespace vantor {

std::string classNameOf(const std::type_info& type)
{
    // The demangler allocates with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "vantor::Trigger" becomes "Trigger". Without a colon, npos + 1 wraps to 0 and the whole name
    // is kept.
    return name.substr(name.find_last_of(':') + 1);
}

ComponentFactory ComponentTable::find(std::string_view className) const
{
    const auto found = factories.find(className);
    return found == factories.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentTable::names() const
{
    std::vector<std::string> list;
    for (const auto& entry : factories)
        list.push_back(entry.first);
    return list;
}

} // namespace vantor
