#include "ui/quests/Quest.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"

namespace vantor {

void Quest::complete()
{
    post(Notifications::QUEST_COMPLETED, this);
    close();
}

void Quest::close()
{
    post(Notifications::CLOSE_QUEST, this);
}

} // namespace vantor
