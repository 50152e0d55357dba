/*
 * Keeps two speeds: the one in force and the one the player chose. A choice sets both, while a
 * monster's arrival changes only the first, so that the choice can come back when the room is
 * clear. Changes pass through apply, which informs EnemiesManager and the bus, and refresh then
 * marks the button and stores both values.
 */
#include "ui/dialogs/UI_PC_SpeedSwitcher.h"

#include "core/catalogs/EnemiesManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/Runtime.h"
#include "engine/widgets/UiItem.h"

namespace vantor {
namespace {

constexpr std::array scales{1, 2, 4};
constexpr std::string_view scaleKey = "currentGameplaySpeedScale";
constexpr std::string_view chosenScaleKey = "currentGameplaySpeedScaleByUI";

int storedScale(std::string_view key)
{
    // Keeps a stored value within 1 to 4: a 0 becomes 1, and an 8 becomes 4.
    return std::clamp(preferences().getInt(key), scales.front(), scales.back());
}

std::string buttonName(int scale)
{
    return fmt::format("{}x", scale);
}

} // namespace

void UI_PC_SpeedSwitcher::Initialize()
{
    currentGameplaySpeedScale = storedScale(scaleKey);
    currentGameplaySpeedScaleByUI = storedScale(chosenScaleKey);
    refresh();
    listen(Notifications::ENEMY_IN_ROOM, this, &UI_PC_SpeedSwitcher::enemyInRoom);
    listen(Notifications::NO_ENEMY_IN_ROOM, this, &UI_PC_SpeedSwitcher::noEnemyInRoom);
}

void UI_PC_SpeedSwitcher::onStart()
{
    Initialize();
    for (const int scale : scales)
        object().child<UiItem>(buttonName(scale)).onClick.add(this, [this, scale] { choose(scale); });
}

void UI_PC_SpeedSwitcher::choose(int scale)
{
    currentGameplaySpeedScaleByUI = scale;
    apply(scale);
    refresh();
}

void UI_PC_SpeedSwitcher::enemyInRoom()
{
    // The chosen scale is left alone here, because noEnemyInRoom restores the speed from it.
    apply(1);
    object().setActive(false);
}

void UI_PC_SpeedSwitcher::noEnemyInRoom()
{
    apply(currentGameplaySpeedScaleByUI);
    object().setActive(true);
    refresh();
}

void UI_PC_SpeedSwitcher::apply(int scale)
{
    currentGameplaySpeedScale = scale;
    EnemiesManager::getI().currentGameplaySpeed = static_cast<float>(scale);
    post(Notifications::GAMEPLAY_SPEED_CHANGED, this);
}

void UI_PC_SpeedSwitcher::refresh()
{
    // The mark follows the speed in force; exactly one button carries it when that speed is one of
    // the scales.
    for (const int scale : scales)
        object().child(buttonName(scale)).child("selected").setActive(scale == currentGameplaySpeedScale);
    preferences().setInt(scaleKey, currentGameplaySpeedScale);
    preferences().setInt(chosenScaleKey, currentGameplaySpeedScaleByUI);
}

} // namespace vantor
