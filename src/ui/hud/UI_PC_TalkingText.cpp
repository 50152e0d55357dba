/*
 * Shows what the hero says in a bubble that types itself out and hides after the talker's
 * showTime. `talk` sets the text, size and place, and `lateUpdate` then places the bubble anew
 * each frame while it is shown.
 */
#include "ui/hud/UI_PC_TalkingText.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/View.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {

void UI_PC_TalkingText::describe(Fields& fields)
{
    fields("graphix", graphix);
    fields("bubble", bubble);
    fields("text", text);
}

void UI_PC_TalkingText::onCreated()
{
    listen(Notifications::UI_TALKING_TEXT_SHOW, this, &UI_PC_TalkingText::talk);
    listen(Notifications::UI_TALKING_TEXT_HIDE, this, &UI_PC_TalkingText::hide);
}

void UI_PC_TalkingText::lateUpdate()
{
    if (graphix->isActive())
        place();
}

void UI_PC_TalkingText::talk(Object* sender)
{
    const auto& talker = senderAs<Talker>(sender);
    specialPosition = talker.specialPosition;
    dy = hero().object().localPosition.y;
    text->text = talker.currentText;
    // The size comes before the place, since `place` uses it to keep the bubble in view, and both
    // come before the bubble is shown, so that it never appears where the last one stood.
    fitBubble();
    place();
    graphix->setActive(true);
    if (talker.isSoundOn)
        object().require<EventSounds>().send("talking");

    // A new line may cut off an old one, whose pending hide would close this one too early and
    // whose typing would reveal letters alongside the new routine.
    cancelCalls(&UI_PC_TalkingText::hide);
    callAfter(talker.showTime, &UI_PC_TalkingText::hide);
    stopAllRoutines();
    startRoutine(type());
}

void UI_PC_TalkingText::fitBubble()
{
    constexpr Vec2 padding{30, 20};
    constexpr float tailHeight = 16;

    bubble->size = text->bounds().size() + padding;
    // Keeps the lower edge at the tail's height whatever the size: a bubble 60 high is centred at
    // 16 + 30 = 46, so it starts at 16 and grows upwards.
    bubble->object().localPosition.y = tailHeight + bubble->size.y / 2;
}

void UI_PC_TalkingText::place()
{
    constexpr Vec2 overHead{0, 120};

    const GameObject& speaker = hero().object();
    // A special position shifts against the hero's climb: if he spoke at 100 and is now at 130,
    // the bubble is 30 lower.
    const Vec2 place = specialPosition == Talker::atHero ? speaker.position().xy() + overHead
                                                         : specialPosition + Vec2{0, dy - speaker.localPosition.y};
    object().moveTo(place);

    // Near a wall the bubble slides along its tail to stay in the window.
    const Rect view = View::get().visible();
    // Capped at half the view, so that a bubble wider than the window gets equal limits and is
    // centred, as clamp needs its lower limit not to exceed the upper.
    const float half = std::min(bubble->size.x, view.size().x) / 2;
    bubble->object().localPosition.x = std::clamp(place.x, view.min.x + half, view.max.x - half) - place.x;
}

Routine UI_PC_TalkingText::type()
{
    for (text->visibleCharacters = 1; text->visibleCharacters < text->characterCount(); ++text->visibleCharacters)
        co_await nextFrame();
}

} // namespace vantor
