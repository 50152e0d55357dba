/*
 * Ends a quest window by posting events: dismissing it only asks for it to close, while completing
 * it reports the success first.
 */
#include "ui/quests/Quest.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor {

void Quest::describe(Fields& fields)
{
    fields("closeBtn", closeBtn);
}

void Quest::onCreated()
{
    closeBtn->onClick.add(this, &Quest::dismiss);
}

void Quest::update()
{
    // The button is tested first, because asking takeEscape uses up the press.
    if (closeBtn->object().isActive() && GameUI_PC::takeEscape(*this))
        dismiss();
}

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
