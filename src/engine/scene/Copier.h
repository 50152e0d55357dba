#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace vantor {

/// Copies a subtree by its components' fields, pointing references inside it at the copies.
class Copier {
public:
    /// The copy is in no scene yet, so none of its hooks has run.
    static std::unique_ptr<GameObject> copy(const GameObject& source);

private:
    std::unique_ptr<GameObject> copyShape(const GameObject& source);
    void copyFields(Component& source, Component& target);
    void copyValue(const Fields::Choice& source, const Fields::Choice& target);
    void copyValue(const Fields::References& source, const Fields::References& target);

    template <typename T>
    void copyValue(T* source, T* target)
    {
        *target = *source;
    }

    std::unordered_map<const Object*, Object*> copies;
    Fields from;
    Fields to;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace vantor
