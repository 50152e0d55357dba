#include "ui/common/AchievementNotice.h"

#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/scene/SceneTree.h"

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
            object().destroy();
            return;
        }
    }
    object().keepAcrossScenes();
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
    animator->play("show");
}

} // namespace vantor
