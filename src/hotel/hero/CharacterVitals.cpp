// The hero's body: hunger, poison, food, medicine and death.

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/HouseNews.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Perks.h"

namespace vantor {
namespace {

constexpr float slowHungerFactor = 0.5f;
constexpr float ironStomachStarvingFactor = 5;
constexpr float poisonPerStep = 1;
constexpr float badFoodDamage = 8;
constexpr int indigestionChance = 25;

/// The perk's first steps, while it recharges, cost nothing.
bool isStepFree()
{
    constexpr float firstPaidCharge = 90;
    // A charge of "95" makes the step free and "90" does not; a word such as "ready" is no number,
    // counts as 0, and the step is paid for.
    return Perks::has(Perks::freeSteps)
        && Converter::tryParseFloat(HouseNews::get().getStateOfCurrentActivePerk()).value_or(0) > firstPaidCharge;
}

} // namespace

using namespace Notifications;

// One step of hunger. The post comes last, so that its listeners read the values after the step.
void Character::hungeIteration()
{
    hunge();
    post(UPDATE_CHARACTER_STATS, this);
}

void Character::hunge()
{
    // Comes before the check for a free step, so free steps are counted here too.
    HouseNews::get().characterPathIteration();
    if (isStepFree())
        return;

    CharacterData& body = model();
    const float appetite = Perks::has(Perks::slowHunger) ? slowHungerFactor : 1;
    // Comparing with exactly 0 works because the other branch stops there. With food 0.3 and 1 to
    // burn, this step only empties him; starving costs health from the next one.
    if (body.food() == 0) {
        // The iron stomach's factor replaces the appetite: where a starving step costs 2 health
        // without perks, it costs 10 with it and 1 with slow hunger.
        const float pain = Perks::has(Perks::ironStomach) ? ironStomachStarvingFactor : appetite;
        loseHealth(pain * body.hungeFactor() * body.hungeToHealthFactor());
    } else {
        const float burnt = IsLockHP() ? 0 : appetite * body.hungeFactor();
        body.setFood(std::max(0.f, body.food() - burnt));
    }
    if (body.isPoison()) {
        post(POISON_ITERATION, this);
        loseHealth(poisonPerStep);
    }
}

// Stops at 0 and does not end the game: that is left to checkStats().
void Character::loseHealth(float amount)
{
    model().setHealth(std::max(0.f, model().health() - amount));
}

void Character::checkStats()
{
    if (model().health() > 0)
        return;
    model().setHealth(0);
    death();
}

void Character::death()
{
    logInfo("DEATH: {}", model().health());
    db().save(SaveMoment::death);
    Scenes::load("Death");
}

// From now on each step that is not free costs poisonPerStep more health in hunge(), until the
// flag is cleared.
void Character::poisoned()
{
    model().setIsPoison(true);
    addInfoText(localize("Poisoned!"), true);
    post(UPDATE_CHARACTER_STATS, this);
}

void Character::eat(std::string_view identity, bool isPoison)
{
    const auto suffer = [this](float healthLeft) {
        model().setHealth(healthLeft);
        post(UPDATE_CHARACTER_STATS, this);
        eventSounds->send("hero_hurt");
    };

    const float energy = InventoryItemsConfigsBase::getI().getConfigForItem(identity).getFloat("energy");
    model().setFood(model().food() + energy);
    model().removeInventoryItem(identity);
    eventSounds->send("eat");

    // The price of slow hunger: a meal may take as much health as it gives food, but leaves at
    // least 1. Health 10 and energy 12 would give -2, so he keeps 1.
    if (Perks::has(Perks::slowHunger) && rnd.next(101) < indigestionChance) {
        const float healthLeft = roundToTenth(model().health() - energy);
        suffer(healthLeft > 0 ? healthLeft : 1);
    }
    // Reads the health anew, so both can strike in one meal: from 50, with energy 20, he drops to
    // 30 and then to 22.
    if (isPoison)
        suffer(model().health() - badFoodDamage);
}

// Leaves the poison flag alone; Meals::takeMedicine() clears it for an antidote.
void Character::useMedical(std::string_view identity)
{
    const int cure = InventoryItemsConfigsBase::getI().getConfigForItem(identity).getInt("health");
    model().setHealth(model().health() + static_cast<float>(cure));
    model().removeInventoryItem(identity);
    eventSounds->send("healthy");
}

void Character::newLevelText()
{
    callAfter(1, [this] { addInfoText(localize("New level!")); });
}

} // namespace vantor
