/*
 * Sells a random item for a coin in two steps. A click takes nothing: it makes the hero speak if
 * he has no coin, or else posts a request for the confirmation menu. Pay is the step that draws
 * the goods, takes the coin and hands over the item.
 */
#include "hotel/objects/TradingMachine.h"

#include "core/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/time/Random.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {

namespace {

struct Stock {
    std::string_view kind;
    std::vector<std::string_view> goods;
};

const Stock stocks[] = {
    {"tech", {"glue", "scotch", "rag", "mechanism"}},
    {"food", {"water", "chocolate", "cola", "nut", "milk", "overdue_milk"}},
    {"medic", {"small_med", "bandage", "anesthetic", "antibiotics"}},
};

const Stock& stockOf(const std::string& spriteName)
{
    // Looks for the kind anywhere in the picture's name, and the first match in table order wins:
    // "machine_food_1" contains "food" and sells the six goods of that row.
    for (const Stock& stock : stocks) {
        if (spriteName.find(stock.kind) != std::string::npos)
            return stock;
    }
    throw GameError(fmt::format("The machine \"{}\" has nothing to sell", spriteName));
}

} // namespace

void TradingMachine::onCreated()
{
    BaseInteractiveComponent::onCreated();
    needItemName = "coin";
}

void TradingMachine::action()
{
    BaseInteractiveComponent::action();
    if (!isUsable())
        return;

    clickZone->cursorState = "hand";
    if (!hero().model().holds(needItemName))
        hero().talker->talk("COINS_PHRASE", phraseSeconds);
    else
        post(Notifications::UI_SHOW_TRADING_MACHINE_SURE_MENU, this);
}

void TradingMachine::Pay()
{
    // Drawn before the coin is taken, because stockOf throws for a picture that matches no stock,
    // and the hero then keeps his coin.
    const std::string_view bought = dice.take().pick(stockOf(object().require<Sprite>().spriteName()).goods);
    takeFromHero(needItemName);
    giveLoot(bought);
}

void TradingMachine::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsLoot(needs);
    needs.component("Sprite");
}

} // namespace vantor
