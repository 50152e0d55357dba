#include "ui/hub/CharacterAllInfoUI.h"

#include "engine/text/Label.h"
#include "hotel/hero/Character.h"

namespace vantor {

void CharacterAllInfoUI::updateStats()
{
    const CharacterData& model = hero().model();
    object().child<Label>("health_num_txt").text = floatText(model.health());
    object().child<Label>("damage_num_txt").text = floatText(model.damage());
    object().child<Label>("food_num_txt").text = floatText(model.food());
}

} // namespace vantor
