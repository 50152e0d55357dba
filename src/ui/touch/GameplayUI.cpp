#include "ui/touch/GameplayUI.h"

#include "engine/scene/Scenes.h"
#include "ui/touch/GameUI.h"

namespace vantor {
namespace {

constexpr std::string_view hubName = "UI";
constexpr Vec3 hubPlace{0, 0, -50};

} // namespace

GameplayUI& GameplayUI::getInstance()
{
    return Scenes::require("THE_GAME").require<GameplayUI>();
}

void GameplayUI::describe(Fields& fields)
{
    fields("gameUI", gameUI);
}

void GameplayUI::configuratePC()
{
    gameUI->object().setActive(false);
    if (!Scenes::find(hubName))
        Scenes::instantiate("UI/GameUI_PC", &object(), hubName).localPosition = hubPlace;
}

void GameplayUI::configurateMobile()
{
    logInfo("Configurate mobile UI");
    GameObject& hub = gameUI->object();
    if (GameObject* other = Scenes::find(hubName); other && other != &hub) {
        other->setActive(false);
        other->destroy();
    }
    // Loot and floating texts look for the hub by this name, at the top of the scene.
    hub.setName(std::string(hubName));
    hub.setParent(nullptr);
    hub.localPosition = hubPlace;
    hub.setActive(true);
}

} // namespace vantor
