/*
 * Prints messages into a label on a console object, which is found by name in the scene or made on
 * first use.
 */
#include "engine/debug/ScreenConsole.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"

namespace vantor {

ScreenConsole& ScreenConsole::instance()
{
    constexpr std::string_view consoleName = "CONSOLE";

    GameObject* console = Scenes::find(consoleName);
    if (!console) {
        console = &Scenes::instantiate(consoleName, nullptr, consoleName);
        console->localPosition = {0, 78, -53};
    }
    return console->require<ScreenConsole>();
}

void ScreenConsole::log(std::string_view message)
{
    auto& label = object().require<Label>();
    // The message that finds the label full is not added. A limit of 0 counts as no limit.
    if (label.maxCharacters > 0 && label.characterCount() >= label.maxCharacters)
        label.text.clear();
    else
        label.text.append(message).push_back('\n');
}

} // namespace vantor
