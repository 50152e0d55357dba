/*
 * Shows the hero's health and food as a number and a bar each, drawn at the start and again at
 * each UPDATE_CHARACTER_STATS.
 */
#include "ui/touch/CharacterInfoUI.h"

#include "core/events/NotificationCenter.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "hotel/hero/Character.h"

namespace vantor {

void CharacterInfoUI::onCreated()
{
    listen(Notifications::UPDATE_CHARACTER_STATS, this, &CharacterInfoUI::updateStats);
}

void CharacterInfoUI::updateStats()
{
    // Without a hero the rows keep what they last showed.
    if (!Character::getInstance())
        return;
    const CharacterData& body = hero().model();
    showStat("health_info", body.health(), body.maxHealth());
    // The "energy_info" row is fed from food.
    showStat("energy_info", body.food(), body.maxFood());
}

void CharacterInfoUI::showStat(std::string_view row, float value, float maximum)
{
    const GameObject& stat = object().child(row);
    stat.child<Label>("text_info").text = fmt::format("{:g}", value);
    // The bar takes a fraction: 30 of 120 gives 0.25.
    stat.child<ProgressBar>("bar").setValue(value / maximum);
}

} // namespace vantor
