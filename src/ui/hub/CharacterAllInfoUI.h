#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The hero's summary: health and food as plain numbers, and the damage range of the weapon in hand.
class CharacterAllInfoUI final : public Component {
public:
    void updateStats();
};

} // namespace vantor
