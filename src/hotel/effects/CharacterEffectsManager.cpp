/*
 * Shows one named child at a time and hides it after half a second.
 */
#include "hotel/effects/CharacterEffectsManager.h"

namespace vantor {

void CharacterEffectsManager::playEffect(std::string_view effect)
{
    constexpr float effectSeconds = 0.5f;
    // A hide still due from the last effect would cut this one short.
    cancelCalls(&CharacterEffectsManager::hideEffect);
    hideEffect();
    currentEffect = object().child(effect);
    currentEffect->setActive(true);
    callAfter(effectSeconds, &CharacterEffectsManager::hideEffect);
}

void CharacterEffectsManager::hideEffect()
{
    if (currentEffect)
        currentEffect->setActive(false);
}

} // namespace vantor
