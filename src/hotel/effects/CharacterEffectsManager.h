#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Shows one of its object's children for a moment.
class CharacterEffectsManager final : public Component {
public:
    static constexpr std::string_view blood = "blood_in_fight_1";

    void playEffect(std::string_view effect);

private:
    void hideEffect();

    Ref<GameObject> currentEffect;
};

} // namespace vantor
