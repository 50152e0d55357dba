/*
 * Shows unlocked achievements one at a time on a plate that is kept across scenes. Unlocks arrive
 * in queue(), which starts the plate only when it is idle; after that, each end of the animation
 * calls showNext() until nothing waits and the plate is hidden. The plate's active state thus
 * doubles as the busy flag.
 */
#include "ui/common/AchievementNotice.h"

#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"

namespace vantor {

void AchievementNotice::describe(Fields& fields)
{
    fields("plate", plate);
    fields("animator", animator);
    fields("name", name);
}

void AchievementNotice::onCreated()
{
    for (const GameObject* kept : SceneTree::get().root().children()) {
        if (const auto* other = kept->get<AchievementNotice>(); other && other != this) {
            // The notice kept from an earlier scene stays, with its queue, and this newcomer goes.
            object().destroy();
            return;
        }
    }
    object().keepAcrossScenes();
    platePlace = plate->localPosition;
    animator->onEnded.add(this, [this] { showNext(); });
}

void AchievementNotice::onEnabled()
{
    AchievementsManager::getI().onUnlockNotice.addUnique(this, &AchievementNotice::queue);
}

void AchievementNotice::queue(std::string key)
{
    waiting.push_back(std::move(key));
    if (!plate->isActive())
        showNext();
}

void AchievementNotice::showNext()
{
    plate->setActive(!waiting.empty());
    if (waiting.empty())
        return;
    name->text = localize("achievement_name: " + waiting.front());
    waiting.pop_front();
    placePlate();
    animator->play("show");
}

// A scene whose top edge is taken, as the main menu's is by the title, marks a free place for the plate.
void AchievementNotice::placePlate()
{
    constexpr std::string_view spotName = "notice_spot";
    const GameObject* spot = Scenes::at(spotName);
    // The subtraction turns the spot's position into one relative to this object.
    const Vec3 wanted = spot ? spot->position() - object().position() : platePlace;
    plate->localPosition = {wanted.x, wanted.y, platePlace.z};
}

} // namespace vantor
