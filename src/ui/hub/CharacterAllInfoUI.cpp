#include "ui/hub/CharacterAllInfoUI.h"

#include "engine/text/Label.h"
#include "hotel/fight/FightRules.h"
#include "hotel/hero/Character.h"
#include "ui/bag/Items.h"

namespace vantor {

void CharacterAllInfoUI::updateStats()
{
    const CharacterData& model = hero().model();
    // The record's own damage field is a leftover that no blow uses: show what the weapon in hand does, as the hand
    // slots and the zone window do.
    const FightRules::DamageRange damage = FightRules::blowRange(model.currentWeapon());
    object().child<Label>("health_num_txt").text = floatText(model.health());
    object().child<Label>("damage_num_txt").text = Items::damageRange(damage.lowest, damage.highest);
    object().child<Label>("food_num_txt").text = floatText(model.food());
}

} // namespace vantor
