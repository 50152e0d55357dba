/*
 * Loads the credits from a text resource and moves them up frame by frame until they have passed,
 * or until any key is pressed.
 */
#include "menus/story/Credits.h"

#include "core/boot/SceneNames.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

namespace vantor {

void Credits::describe(Fields& fields)
{
    fields("creditsInside", creditsInside);
    fields("textLabel", textLabel);
    fields("text", text);
}

void Credits::onStart()
{
    // The text must be in place before its height is measured for the roll; a missing resource
    // leaves it empty.
    textLabel->text = Resources::text(text).value_or("");
    startRoutine(
        roll(textLabel->bounds().size().y + std::abs(textLabel->object().localPosition.y) + object().position().y));
}

void Credits::update()
{
    if (Input::get().wasAnyPressed())
        Scenes::load(SceneNames::mainMenuLoader);
}

Routine Credits::roll(float dy)
{
    constexpr float unitsPerSecond = 100;

    co_await waitSeconds(1);
    while (creditsInside->localPosition.y <= dy) {
        // Scaled by the frame's time, so the speed does not depend on the frame rate: 3000 units
        // take about 30 seconds.
        creditsInside->localPosition.y += unitsPerSecond * Time::delta;
        co_await nextFrame();
    }
    co_await waitSeconds(1);
    Scenes::load(SceneNames::mainMenuLoader);
}

} // namespace vantor
