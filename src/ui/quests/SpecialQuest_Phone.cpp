/*
 * Presents a text message in two steps, first a banner with the sender's name and then the message
 * itself. showSms() fills in both, shows the banner, plays the sound and starts the vibration,
 * which update() keeps up until vibroOff() runs. Closing only posts CLOSE_QUEST_PHONE; the object
 * is not deactivated here.
 */
#include "ui/quests/SpecialQuest_Phone.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/View.h"
#include "hotel/quests/QuestsManager.h"
#include "platform/Device.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor {

void SpecialQuest_Phone::describe(Fields& fields)
{
    fields("message", message);
    fields("newMessage", newMessage);
    fields("newMessageOpenBtn", newMessageOpenBtn);
    fields("messageCloseBtn", messageCloseBtn);
    fields("newMessageNameTxt", newMessageNameTxt);
    fields("messageFromTxt", messageFromTxt);
    fields("messageBodyTxt", messageBodyTxt);
}

void SpecialQuest_Phone::onCreated()
{
    messageCloseBtn->onClick.add(this, &SpecialQuest_Phone::close);
    newMessageOpenBtn->onClick.add(this, [this] { showMessage(true); });
}

// On a wide handset the picture lies on its side, for the player to turn the real phone. Nobody turns a monitor.
void SpecialQuest_Phone::onEnabled()
{
    // At this limit a 16:9 view, about 1.78, is turned, while a 4:3 one, about 1.33, keeps
    // rotation 0.
    constexpr float handsetAspect = 1.5f;

    if (!device::isHandheld() || View::get().aspect() < handsetAspect)
        object().rotation = 0;
    else
        object().rotation = device::orientation() == device::Orientation::LandscapeRight ? 270 : 90;
}

void SpecialQuest_Phone::showSms(const Sms& sms)
{
    // The && below skips countUp() for a repeated message, so it does not add to the count.
    constexpr int messagesForAchievement = 3;

    // Goes back to the banner, even if an earlier message was left open.
    showMessage(false);
    newMessageNameTxt->text = sms.from;
    messageFromTxt->text = localize("sms_from") + sms.from;
    messageBodyTxt->text = sms.body;
    // A message shown again on coming back to the game is not a new one.
    if (!sms.isAgain && AchievementsManager::getI().countUp("sms_count") >= messagesForAchievement)
        unlockAchievement(Achievement::ThreeMessages);
    Audio::get().send("sms");
    vibroIsOn = true;
    callAfter(1, &SpecialQuest_Phone::vibroOff);
}

void SpecialQuest_Phone::update()
{
    // Asked for again at each update, so clearing the flag is enough to stop the requests.
    if (vibroIsOn)
        device::vibrate();
    if (GameUI_PC::takeEscape(*this))
        close();
}

void SpecialQuest_Phone::showMessage(bool isOpen)
{
    // The two are switched together, so one is active exactly when the other is not.
    message->setActive(isOpen);
    newMessage->setActive(!isOpen);
}

void SpecialQuest_Phone::close()
{
    post(Notifications::CLOSE_QUEST_PHONE, this);
}

} // namespace vantor
