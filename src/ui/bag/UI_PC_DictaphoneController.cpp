/*
 * Keeps a small player on the screen in step with the tape state it inherits. The icon, the two
 * arrows and the play-last event change that state through the base class, and showState redraws
 * everything from it. The player hides itself altogether while no tape is known.
 */
#include "ui/bag/UI_PC_DictaphoneController.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void UI_PC_DictaphoneController::onStart()
{
    listen(Notifications::UI_DICTAPHONE_PLAY_LAST, this, &UI_PC_DictaphoneController::playLast);
    icon->onClick.add(this, &UI_PC_DictaphoneController::playOrStop);
    counterRightButton->onClick.add(this, &UI_PC_DictaphoneController::next);
    counterLeftButton->onClick.add(this, &UI_PC_DictaphoneController::previous);
    refresh();
}

void UI_PC_DictaphoneController::playLast()
{
    // The list is read again first, so that a tape just found is counted; with five known,
    // currentRecord becomes 5.
    refresh();
    currentRecord = static_cast<int>(knownRecordsData.size());
    play();
}

void UI_PC_DictaphoneController::showState()
{
    object().setActive(!knownRecordsData.empty());
    counterText->text = counter();
    counterRightButton->object().setActive(hasNext());
    counterLeftButton->object().setActive(hasPrevious());
    iconStatePlay->setActive(!isPlaying);
    iconStatePause->setActive(isPlaying);
    subs->text = transcript();
    // Switching the parent takes the plate away together with the words when nothing plays.
    subs->object().parent()->setActive(isPlaying);
}

void UI_PC_DictaphoneController::describe(Fields& fields)
{
    fields("icon", icon);
    fields("iconStatePlay", iconStatePlay);
    fields("iconStatePause", iconStatePause);
    fields("subs", subs);
    fields("counterRightButton", counterRightButton);
    fields("counterLeftButton", counterLeftButton);
    fields("counterText", counterText);
}

} // namespace vantor
