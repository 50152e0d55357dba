#include "ui/hud/StatGauge.h"

#include "core/Numbers.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Plate.h"

namespace vantor {
namespace {

constexpr float nearestOffset = 20;
constexpr float farthestOffset = 30;
constexpr float driftSpeed = 20;
constexpr float platePadding = 6;

} // namespace

void StatGauge::describe(Fields& fields)
{
    fields("bar", bar);
    fields("text", text);
    fields("actionText", actionText);
    fields("icon", icon);
    fields("direction", direction);
    fields("actionTime", actionTime);
}

void StatGauge::preview(float value, float maximum)
{
    // To a tenth, as the hero's health is kept, so that a preview and the value that it comes to read alike.
    text->text = fmt::format("{:g} / {:g}", roundToTenth(value), maximum);
    bar->setValue(value / maximum);
}

void StatGauge::show(float value, float maximum)
{
    preview(value, maximum);
    const auto before = std::exchange(lastValue, value);
    if (before && *before != value)
        announce(value - *before);
}

void StatGauge::announce(float change)
{
    // Hundredths show every true change of food, and none of the dust that subtracting floats leaves.
    actionText->text = fmt::format("{:+g}", roundToInt(change * 100) / 100.0);
    if (const GameObject* plate = actionText->object().find("plate"))
        fitPlate(plate->require<Sprite>(), *actionText, platePadding);
    actionText->object().localPosition.y = text->object().localPosition.y + direction * nearestOffset;
    actionText->object().setActive(true);
    cancelCalls(&StatGauge::removeActionText);
    callAfter(actionTime, &StatGauge::removeActionText);
    mover.stop();
    mover = startRoutine(drift());
    if (!icon->isPlaying())
        icon->play("changed");
}

Routine StatGauge::drift()
{
    for (float offset = nearestOffset; offset < farthestOffset; offset += driftSpeed * Time::delta) {
        actionText->object().localPosition.y = text->object().localPosition.y + direction * offset;
        co_await nextFrame();
    }
}

} // namespace vantor
