/*
 * Makes the list of identities that a search of one object yields, in a fixed order of rolls. A
 * container with a record of its own is served first and may end the search; then come the tape,
 * the empty result and finally one to three random draws. State that lasts between searches links
 * the rolls: the multiplier of the empty chance, the category percentages and the last names
 * drawn. Nothing is put in the bag or journal here, so lookups in those tables don't see what the
 * same search has already found.
 */
#include "hotel/loot/RandomLootGenerator.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/saves/SavesManager.h"
#include "engine/Runtime.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Perks.h"
#include "hotel/hero/Talker.h"
#include "hotel/loot/JournalManager.h"

namespace vantor {
namespace {

// The order is shared with the two indexes below and with both arrays of chances, and each name is
// also the prefix of its columns in the chances table.
constexpr std::array<std::string_view, 6> categories{"food", "medical", "weapon", "material", "others", "storyline"};
constexpr size_t weaponCategory = 2;
constexpr size_t storyCategory = 5;

/// The chance that a name is drawn again, by its place in the history, oldest first.
constexpr std::array<int, 5> repeatAwayPercents{10, 25, 50, 75, 100};
// A draw first gives up avoiding repeats, and only much later finding something that fits.
constexpr int mostRedrawsForVariety = 50;
constexpr int mostRedraws = 250;

constexpr std::string_view experimentNote = "EXPERIMENT_NOTE_1";

bool isIn(std::string_view table, std::string_view identity)
{
    return db().getDataFromTable(table, "identity", identity).has_value();
}

bool bagHoldsWeapon()
{
    return std::ranges::any_of(db().fetch("character_inventory"), [](const DbObject& item) {
        const ItemConfig config = InventoryItemsConfigsBase::getI().getConfigForItem(item.getDataValue("identity"));
        return config.getDataValue("type") == "weapon";
    });
}

void sayEmpty()
{
    if (Character* searcher = Character::getInstance())
        searcher->talker->talk("EMPTY_PHRASE", 4);
}

/// What this search has found is not in the bag yet, and may be more than one piece.
void learnPhotoRecipeIfComplete(const std::vector<std::string>& found)
{
    for (const std::string_view piece :
        {"piece_of_photo_1", "piece_of_photo_2", "piece_of_photo_3", "piece_of_photo_4"}) {
        if (std::ranges::count(found, piece) == 0 && !isIn("character_inventory", piece))
            return;
    }
    db().require("craft", "result_identity", "maniac_photo").saveValue("is_known", true);
}

} // namespace

RandomLootGenerator& RandomLootGenerator::getI()
{
    return service<RandomLootGenerator>();
}

std::vector<std::string> RandomLootGenerator::getLootForObject(std::string_view objName, int floorNum)
{
    synchronizeData();
    std::vector<std::string> loot;
    if (const auto container = db().getDataFromTable("unique_containers", "name", objName)) {
        if (const auto special = specialLoot(*container))
            loot.push_back(*special);
        if (!container->getBool("can_more"))
            return loot;
    }
    if (rollTape()) {
        loot.emplace_back(tape);
        return loot;
    }
    // The chance of finding nothing starts over when this roll succeeds and grows with each search
    // that gets past it: from 20 percent, with a compensation of 0.1, three such searches make it
    // 20 * 1.3 = 26.
    if (rollEmpty()) {
        if (loot.empty())
            sayEmpty();
        emptyMultiplier = 1;
        return loot;
    }
    emptyMultiplier += emptyCompensation;

    for (int left = rollCount(); left > 0; --left) {
        int redraws = 0;
        const std::string name = getRandomLootName(drawCategory(), objName, floorNum, redraws);
        if (!name.empty())
            loot.push_back(name);
        if (name.starts_with("piece_of_photo"))
            learnPhotoRecipeIfComplete(loot);
    }
    return loot;
}

void RandomLootGenerator::synchronizeData()
{
    const float factor = SavesManager::getI().currentDifficultyKoeff();
    // `difficulty` is empty at first, so the first search reads the table. A later change of
    // factor reads it again, which also resets the category percentages that had shifted.
    if (difficulty == factor)
        return;
    const DbObject chances = db().first("random_generation_loot");
    emptyPercent = chances.getFloat("empty_percent") * factor;
    emptyCompensation = chances.getFloat("empty_compensation") * factor;
    for (size_t i = 0; i < categoryCount; ++i) {
        categoriesPercents[i] = chances.getFloat(fmt::format("{}_percent", categories[i]));
        categoriesKoeff[i] = chances.getFloat(fmt::format("{}_koeff", categories[i]));
    }
    difficulty = factor;
}

std::optional<std::string> RandomLootGenerator::specialLoot(const DbObject& container)
{
    const bool canBeEmpty = container.getDataValue("can_empty") != boolText(false);
    if (canBeEmpty && rnd.next(1, 10) <= 5 && !Perks::has(Perks::leakyBag)) {
        sayEmpty();
        emptyMultiplier = 1;
        return std::nullopt;
    }

    std::string name = container.getDataValue("loot");
    // This note is handed out as itself, and only while the journal lacks it. Another journal item
    // named here merely asks for some note that is still missing.
    if (name == experimentNote) {
        if (isIn("journal", name))
            return std::nullopt;
    } else if (name == "any_storyline"
        || (!name.empty() && GameItemsDataManager::getI().require(name).getDataValue("storage") == "journal")) {
        name = JournalManager::getI().getNextJournalItem();
    }
    return name.empty() ? std::nullopt : std::optional(name);
}

bool RandomLootGenerator::rollTape()
{
    constexpr int floorsPerTape = 10;
    constexpr int tapePercent = 30;
    const int depth = homeFloorNumber - floorNumberOf(db().first("character").getDataValue("floor_name"));
    // At a depth of 25 floors, 25 / 10 allows notes 1 and 2. The first one still unknown settles
    // the matter with a single roll; at a depth below 10 the loop doesn't run.
    for (int number = 1; number <= depth / floorsPerTape; ++number) {
        const auto record = db().getDataFromTable("dictaphone", "name", fmt::format("ROOF_ENDING_NOTE_{}", number));
        if (record && !record->getBool("isKnown"))
            return rnd.next(101) < tapePercent;
    }
    return false;
}

bool RandomLootGenerator::rollEmpty()
{
    return !Perks::has(Perks::leakyBag) && emptyPercent * emptyMultiplier > static_cast<float>(rnd.next(1, 101));
}

int RandomLootGenerator::rollCount()
{
    // Rolls of 10 and then 1 give three items, 10 and then 40 give two, and a first roll of 15 or
    // more gives one.
    if (rnd.next(101) > 14)
        return 1;
    return rnd.next(101) < 2 ? 3 : 2;
}

size_t RandomLootGenerator::drawCategory()
{
    // The percentages stay untouched on this path. A weapon found earlier in the same search isn't
    // in the bag yet, so the next item is drawn as a weapon too.
    if (!bagHoldsWeapon())
        return weaponCategory;

    const auto roll = static_cast<float>(rnd.next(101));
    size_t taken = 0;
    float sum = 0;
    // With percentages of 30, 20 and 50, a roll of 45 is beyond the sum of 30 but within 50, so
    // the second category is taken. Should the sum never reach the roll, index 0 is kept.
    for (size_t i = 0; i < categoryCount; ++i) {
        sum += categoriesPercents[i];
        if (sum >= roll) {
            taken = i;
            break;
        }
    }

    // The chance of the category taken is shared out among all, so that what has not come up grows likelier.
    const float share = std::exchange(categoriesPercents[taken], 0.f);
    // The category taken gets its part back as well: a share of 20 at a coefficient of 0.1
    // restarts it at 2.
    for (size_t i = 0; i < categoryCount; ++i)
        categoriesPercents[i] += share * categoriesKoeff[i];
    return taken;
}

std::string RandomLootGenerator::getRandomLootName(
    size_t category, std::string_view objName, int floorNum, int& redraws)
{
    if (category == storyCategory)
        return JournalManager::getI().getNextJournalItem();

    RandomGenerationAssistant& assistant = RandomGenerationAssistant::getI();
    const std::string tier = assistant.categoryNameByFloorID(floorNum);
    std::string name = assistant.getRandomItemFromCategory(categories[category], tier).getDataValue("name");
    // An item that fails the size check is drawn again. One counter runs through the whole
    // recursion, which bounds its depth, and "" comes back when the redraws are spent.
    if (!assistant.checkItemSizeForContainer(name, objName))
        name = ++redraws > mostRedraws ? "" : getRandomLootName(category, objName, floorNum, redraws);
    if (name.empty())
        return name;
    if (rollRepeatAway(name) && ++redraws <= mostRedrawsForVariety)
        name = getRandomLootName(category, objName, floorNum, redraws);

    lastAddedLoot.push_back(name);
    // The history never outgrows the percentages, which keeps the index in `rollRepeatAway` within
    // the array.
    if (lastAddedLoot.size() > repeatAwayPercents.size())
        lastAddedLoot.pop_front();
    return name;
}

bool RandomLootGenerator::rollRepeatAway(const std::string& name)
{
    const auto found = std::ranges::find(lastAddedLoot, name);
    return found != lastAddedLoot.end()
        && repeatAwayPercents[static_cast<size_t>(found - lastAddedLoot.begin())] > rnd.next(101);
}

} // namespace vantor
