/*
 * Answers questions about the generated hotel from tables of the store. The floor categories and
 * the weight tables are copied out once, at construction, while the variables are fetched anew at
 * each call. A category's name doubles as the field that holds each record's weight in that
 * category.
 */
#include "core/catalogs/RandomGenerationAssistant.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/ObjectStorageDataManager.h"
#include "core/db/DbManager.h"
#include "core/services/HeroQueries.h"
#include "engine/Runtime.h"

namespace vantor {
namespace {

// After this many redraws the last draw stands, so a category that offers nothing else cannot loop
// forever.
constexpr int mostRepicks = 100;

bool isOfNoMoreUse(const DbObject& record)
{
    const HeroQueries& hero = HeroQueries::get();
    const std::string name = record.getDataValue("name");
    if (name == "vip_card")
        return hero.exists() && hero.holds(name);
    // Holding "maniac_photo" rules out every piece at once; without a hero nothing is ruled out.
    if (name.find("piece_of_photo") != std::string::npos)
        return hero.exists() && (hero.holds(name) || hero.holds("maniac_photo"));
    return false;
}

} // namespace

RandomGenerationAssistant::RandomGenerationAssistant()
    : categories(db().fetch("categories"))
{
    for (const std::string key : {"items", "enemies", "weapon", "food", "medical", "material", "others"})
        weightTables[key] = db().fetch(key + "_in_categories");
}

RandomGenerationAssistant& RandomGenerationAssistant::getI()
{
    return service<RandomGenerationAssistant>();
}

std::string RandomGenerationAssistant::getRandomGenerationVar(std::string_view name) const
{
    const auto variable = db().getDataFromTable("random_generation_vars", "name", name);
    return variable ? variable->getDataValue("value") : "";
}

float RandomGenerationAssistant::number(std::string_view name) const
{
    return db().require("random_generation_vars", "name", name).getFloat("value");
}

std::string RandomGenerationAssistant::categoryNameByFloorID(int floor) const
{
    for (const DbObject& category : categories) {
        // "from" is the upper end and "to" the lower, both included: from 10 to 5 takes in floor
        // 7. The first match wins.
        if (category.getInt("from") >= floor && floor >= category.getInt("to"))
            return category.getDataValue("name_of_category");
    }
    return "";
}

const DbObject& RandomGenerationAssistant::getRandomItemFromCategory(std::string_view key, std::string_view category)
{
    const auto table = weightTables.find(key);
    if (table == weightTables.end() || table->second.empty())
        throw GameError(fmt::format("There are no weights for \"{}\"", key));

    // The pointer leads into weightTables, which is filled only by the constructor, so the
    // returned reference lasts as long as this object.
    const DbObject* picked = &draw(table->second, category);
    for (int repicks = 0; repicks < mostRepicks && isOfNoMoreUse(*picked); ++repicks)
        picked = &draw(table->second, category);
    return *picked;
}

const DbObject& RandomGenerationAssistant::draw(const std::vector<DbObject>& records, std::string_view category)
{
    // The draw goes in tenths of a percent and starts at 0.1, so a leading record of weight 0 is
    // passed over.
    const float percent = static_cast<float>(rnd.next(1, 1001)) / 10;
    float sum = 0;
    for (const DbObject& record : records) {
        // With weights 30, 20 and 50, a draw of 45 passes the first sum, 30, and stops at the
        // second, 50.
        sum += record.getFloat(category);
        if (percent <= sum)
            return record;
    }
    // Reached when the weights add up to less than the draw, as with a total of 90 and a draw of
    // 95; the last record then wins whatever its own weight.
    return records.back();
}

bool RandomGenerationAssistant::checkItemSizeForContainer(std::string_view identity, std::string_view container) const
{
    const std::string size = GameItemsDataManager::getI().require(identity).getDataValue("size");
    const std::string room = ObjectStorageDataManager::getI().require(container).getDataValue("loot");
    // An "m" item is refused only by an "s" container and a "b" item needs a "b" one; an item of
    // any other size fits everywhere.
    if (size == "m")
        return room != "s";
    return size != "b" || room == "b";
}

} // namespace vantor
