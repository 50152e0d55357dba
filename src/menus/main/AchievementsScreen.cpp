/*
 * Rebuilds the achievements list each time the window is enabled, so it shows the progress of that
 * moment: the old rows are destroyed, a row is made for each entry, and the unlocked ones are
 * counted for the total.
 */
#include "menus/main/AchievementsScreen.h"

#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"

namespace vantor {

void AchievementsScreen::onEnabled()
{
    constexpr Vec2 cell{420, 76};
    constexpr int columns = 2;

    for (GameObject* row : list->content->children())
        row->destroy();

    int count = 0;
    int unlocked = 0;
    for (const auto& [key, isUnlocked] : AchievementsManager::getI().progress()) {
        GameObject& row = Scenes::instantiate("Menu/achievement", list->content, key);
        const auto [line, column] = std::div(count++, columns);
        row.localPosition = {cell.x * static_cast<float>(column), -cell.y * (static_cast<float>(line) + 0.5f), 0};
        row.child<Label>("name").text = localize("achievement_name: " + key);
        row.child<Label>("description").text = localize("achievement_desc: " + key);
        row.child("medal").opacity = isUnlocked ? 1 : 0.15f;
        row.opacity = isUnlocked ? 1 : 0.7f;
        unlocked += isUnlocked ? 1 : 0;
    }
    // Rounded up so that a half-filled last line still has room: 5 entries take 3 lines, 228
    // units.
    list->setContentLength(cell.y * std::ceil(static_cast<float>(count) / columns));
    object().child<Label>("count").text = fmt::format("{} / {}", unlocked, count);
}

} // namespace vantor
