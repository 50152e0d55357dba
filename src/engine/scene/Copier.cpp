/*
 * Copies a subtree in two passes. The first builds the objects and components and records which
 * copy belongs to which original; the second copies the fields that describe lists. A reference
 * may point at a component further on in the tree, so every copy must exist before the first
 * reference is translated.
 */
#include "engine/scene/Copier.h"

namespace vantor {

std::unique_ptr<GameObject> Copier::copy(const GameObject& source)
{
    Copier copier;
    auto result = copier.copyShape(source);
    for (const auto& [original, copy] : copier.components)
        copier.copyFields(*original, *copy);
    return result;
}

std::unique_ptr<GameObject> Copier::copyShape(const GameObject& source)
{
    auto object = std::make_unique<GameObject>(source.name());
    object->tag = source.tag;
    object->localPosition = source.localPosition;
    object->localScale = source.localScale;
    object->rotation = source.rotation;
    object->opacity = source.opacity;
    object->activeSelf = source.activeSelf;
    copies[&source] = object.get();

    object->ownedComponents.reserve(source.components().size());
    object->componentList.reserve(source.components().size());
    object->ownedChildren.reserve(source.ownedChildren.size());
    for (Component* original : source.components()) {
        // attach runs no hooks, unlike add, and the fields still hold their defaults at this
        // point.
        Component& copy = object->attach(original->factory);
        copy.enabled = original->enabled;
        copies[original] = &copy;
        components.emplace_back(original, &copy);
    }
    for (const auto& child : source.ownedChildren) {
        // A doomed child gets no copy, so references to it keep pointing at the original.
        if (!child->isDoomed())
            object->adopt(copyShape(*child));
    }
    return object;
}

void Copier::copyFields(Component& source, Component& target)
{
    // Cleared rather than made anew, so that the lists keep their room from one component to the next.
    from.list.clear();
    to.list.clear();
    source.describe(from);
    target.describe(to);
    // Both components come from one factory, so their describe must list the same fields in the
    // same order: entry i of one is matched with entry i of the other, and std::get throws if
    // their types differ.
    for (size_t i = 0; i < from.list.size(); ++i) {
        std::visit(
            [&]<typename T>(const T& value) { copyValue(value, std::get<T>(to.list[i].value)); }, from.list[i].value);
    }
    target.validate();
}

void Copier::copyValue(const Fields::Choice& source, const Fields::Choice& target)
{
    target.set(source.get());
}

void Copier::copyValue(const Fields::References& source, const Fields::References& target)
{
    std::vector<Object*> targets = source.get();
    for (Object*& object : targets) {
        // A target outside the subtree, or null, has no entry and is passed on as it is.
        if (const auto inside = copies.find(object); inside != copies.end())
            object = inside->second;
    }
    target.set(targets);
}

} // namespace vantor
