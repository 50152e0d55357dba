#include "ui/quests/SpecialQuest_DeadMan.h"

#include "core/services/AchievementsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/View.h"
#include "hotel/quests/QuestsManager.h"

namespace vantor {

void SpecialQuest_DeadMan::onStart()
{
    object().moveTo(View::get().visible().center());
    upMan->onClick.add(this, &SpecialQuest_DeadMan::pushOver);
    downMan->onClick.add(this, &SpecialQuest_DeadMan::search);
}

void SpecialQuest_DeadMan::pushOver()
{
    Audio::get().send("dead_man_falls");
    upMan->object().setActive(false);
    closeBtn->object().setActive(false);
    downMan->object().setActive(true);
    unlockAchievement(Achievement::DeadManPushed);
}

void SpecialQuest_DeadMan::search()
{
    complete();
    // At once: he can be searched only once, so a quit before a later call would leave the quest open for ever.
    QuestsManager::getI().deadManUsed();
}

void SpecialQuest_DeadMan::describe(Fields& fields)
{
    Quest::describe(fields);
    fields("upMan", upMan);
    fields("downMan", downMan);
}

} // namespace vantor
