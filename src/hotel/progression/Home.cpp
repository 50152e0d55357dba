/*
 * Shows the upgrade levels kept in "home_progress" as furniture sprites and unlocks the
 * achievements that go with them. Whoever changes a level posts REFRESH_HOME, and refresh() then
 * reads the record anew, so no level is stored here.
 */
#include "hotel/progression/Home.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/services/AchievementsManager.h"
#include "hotel/hero/Perks.h"

namespace vantor {
namespace {

void grantComforts()
{
    constexpr int comfortableLevel = 3;
    DbObject levels = db().first("home_progress");
    // Raises but never lowers: a door at 2 becomes 3, one already higher keeps its level.
    for (const std::string_view upgrade : {"bed", "door"})
        levels.saveValue(upgrade, std::max(levels.getInt(upgrade), comfortableLevel));
    db().save(SaveMoment::homeComforts);
}

} // namespace

void Home::describe(Fields& fields)
{
    fields("door", door);
    fields("table", table);
    fields("bed", bed);
    fields("kitchen", kitchen);
    fields("vase", vase);
}

void Home::onCreated()
{
    if (Perks::has(Perks::comfortableHome))
        grantComforts();
    listen(Notifications::REFRESH_HOME, this, &Home::refresh);
}

void Home::refresh()
{
    const DbObject levels = db().first("home_progress");
    bed->setSprite("bed_" + levels.getDataValue("bed"));
    table->setSprite("table_" + levels.getDataValue("table"));
    door->setSprite("door_opened_" + levels.getDataValue("door"));
    kitchen->setSprite("kitchen_" + levels.getDataValue("kitchen"));
    // The vase takes its level from the field "rose"; the other pieces share their name with their
    // field.
    vase->setSprite("vase_" + levels.getDataValue("rose"));

    if (levels.getInt("table") == 4)
        unlockAchievement(Achievement::BestWorkbench);
    // Levels granted by the comfortable home perk count here too, on the next refresh.
    if (levels.getInt("bed") == 3)
        unlockAchievement(Achievement::BestBed);
    if (levels.getInt("door") == 3)
        unlockAchievement(Achievement::BestDoor);
}

} // namespace vantor
