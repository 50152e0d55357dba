#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The hero's summary: health, damage and food as plain numbers.
class CharacterAllInfoUI final : public Component {
public:
    void updateStats();
};

} // namespace vantor
