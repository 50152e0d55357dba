#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

/// The picture of a found item: it pops up, flies into the bag and leaves its name there.
class LootItem final : public Component {
public:
    static constexpr float defaultDelay = 0.7f;

    /// A picture of that item at a place in the world, in front of the interface, waiting for `take`.
    static LootItem& create(std::string_view identity, Vec2 place);
    /// An item's name in the player's language: a note's title, or a thing's name.
    static std::string nameOf(const DbObject& item);
    /// The icon that loot flies to, active or not; null in a scene without one.
    static GameObject* bagIcon();

    void describe(Fields& fields) override;
    void take(float delay = defaultDelay);

    std::string itemName; ///< In the player's language; `create` gives it the item's own.
    float popupTime = 0.5f;
    float gotoBagTime = 0.5f;
    bool isTape = false;

private:
    Routine fly(float delay);
    void arrive();
};

} // namespace vantor
