/*
 * Grants the achievement on leaving the view, then closes it without complete().
 */
#include "ui/quests/SpecialQuest_GuardRoom.h"

#include "core/services/AchievementsManager.h"

namespace vantor {

void SpecialQuest_GuardRoom::dismiss()
{
    unlockAchievement(Achievement::GuardRoomSeen);
    close();
}

} // namespace vantor
