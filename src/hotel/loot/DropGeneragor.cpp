/*
 * Turns a request for a drop into records in the hero's data and pictures on the screen. `getDrop`
 * takes its list either from RandomLootGenerator or from the single identity it was passed, and
 * hands the items one by one to `give`. That step stores the item and starts its picture, or
 * refuses it. The number of items accepted spaces out the pictures and decides what the hero says
 * at the end.
 */
#include "hotel/loot/DropGeneragor.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/db/DbManager.h"
#include "engine/graphics/Sprite.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "hotel/loot/LootItem.h"
#include "hotel/loot/RandomLootGenerator.h"

namespace vantor {
namespace {

constexpr float secondsBetweenItems = 0.5f;
constexpr float speechSeconds = 4;

bool learnNextTape()
{
    auto next = db().getDataFromTable("dictaphone", "isKnown", boolText(false));
    if (next)
        next->saveValue("isKnown", true);
    return next.has_value();
}

void remarkOn(int itemsFound, Random& rnd)
{
    constexpr int remarkCount = 5;
    if (itemsFound == 0)
        hero().talker->talk("EMPTY_PHRASE", speechSeconds);
    else if (rnd.next(101) <= 4)
        hero().talker->talk(fmt::format("LOOT_PHRASE_{}", 1 + rnd.next(remarkCount)), speechSeconds);
}

} // namespace

void DropGeneragor::describe(Fields& fields)
{
    fields("dropListName", dropListName);
    fields("floorNum", floorNum);
}

void DropGeneragor::getDrop(std::string_view specialDropName)
{
    if (specialDropName.empty() || dropListName == "empty")
        return;
    const auto loot = specialDropName == randomLoot ? RandomLootGenerator::getI().getLootForObject(name(), floorNum)
                                                    : std::vector{std::string(specialDropName)};
    int shown = 0;
    for (const std::string& identity : loot) {
        // Only accepted items take a time slot: if the first of three is refused, the others start
        // at 0 and 0.5 seconds.
        if (!identity.empty() && give(identity, secondsBetweenItems * static_cast<float>(shown)))
            ++shown;
    }
    remarkOn(shown, remarkDice.take());
}

bool DropGeneragor::give(const std::string& identity, float delay)
{
    CharacterData& model = hero().model();
    const DbObject& item = GameItemsDataManager::getI().require(identity);
    const bool isTape = identity == RandomLootGenerator::tape;
    if (isTape) {
        // A tape only has its flag flipped in the dictaphone table; it enters neither the journal
        // nor the bag.
        if (!learnNextTape())
            return false;
    } else if (item.getDataValue("storage") == "journal") {
        if (model.checkJournalContainsItem(identity) >= 0)
            return false;
        model.addJournalItem(identity);
    } else {
        model.addInventoryItem(identity);
    }

    LootItem& picture = LootItem::create(identity, launchPoint());
    picture.isTape = isTape;
    picture.take(delay);
    return true;
}

Vec2 DropGeneragor::launchPoint() const
{
    // Without a sprite there are no bounds to centre on, so the object's own position serves.
    const auto* sprite = object().get<Sprite>();
    return sprite ? object().worldTransform().apply(sprite->bounds().center()) : object().position().xy();
}

} // namespace vantor
