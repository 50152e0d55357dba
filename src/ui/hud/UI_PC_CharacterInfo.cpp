#include "ui/hud/UI_PC_CharacterInfo.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "hotel/hero/Character.h"
#include "ui/dialogs/UI_PC_SleepingManager.h"

namespace vantor {

using namespace Notifications;

namespace {

constexpr std::string_view hurtFace = "avatar_hero_1_hurt";

int distressOf(float value)
{
    return value < 10 ? 2 : value < 30 ? 1 : 0;
}

} // namespace

void UI_PC_CharacterInfo::describe(Fields& fields)
{
    fields("health", health);
    fields("food", food);
    fields("avatar", avatar);
    fields("levelUpIcon", levelUpIcon);
    fields("poisonIcon", poisonIcon);
    fields("plus", plus);
}

void UI_PC_CharacterInfo::onCreated()
{
    listen(UPDATE_CHARACTER_STATS, this, &UI_PC_CharacterInfo::updateStats);
    listen(UI_SlEEPING_HOURS_CHANGED, this, &UI_PC_CharacterInfo::previewSleep);
    listen(UI_HIDE_SLEEPING_MANAGER, this, [this] { isSleepingMenuMod = false; });
    listen(ENEMY_ATTACK_MOMENT, this, &UI_PC_CharacterInfo::showHurtFace);
    listen(POISON_ITERATION, this, [this] { poisonIcon->child<Animator>("icon").play("poison_get"); });
    // It stays while the player picks where to strike, so that he can weigh the blow against his own health.
    listen(SHOW_SYSTEM_MENU, this, [this] { object().setActive(false); });
    listen(HIDE_SYSTEM_MENU, this, [this] { object().setActive(true); });
    listen(SHOW_EAT_PLUS, this, [this] { showEatButton(true); });
    listen(HIDE_EAT_PLUS, this, [this] { showEatButton(false); });
    plus->onClick.add(this, [this] { post(EAT, this); });
}

void UI_PC_CharacterInfo::updateStats()
{
    if (isSleepingMenuMod || Character::IsNull())
        return;
    const CharacterData& model = hero().model();
    health->show(std::max(0.f, model.health()), model.maxHealth());
    food->show(model.food(), model.maxFood());
    levelUpIcon->setActive(model.getSpecs().getInt("free_skill_points") > 0);
    poisonIcon->setActive(model.isPoison());
    if (avatar->spriteName() != hurtFace)
        checkAvatar();
}

void UI_PC_CharacterInfo::previewSleep(Object* sender)
{
    const auto& menu = senderAs<UI_PC_SleepingManager>(sender);
    isSleepingMenuMod = true;
    // In the gauges' own figures, so that the hours chosen show what he wakes with, and none shows a change.
    health->preview(menu.numOfHealth, hero().model().maxHealth());
    food->preview(menu.numOfFood, hero().model().maxFood());
}

void UI_PC_CharacterInfo::showHurtFace()
{
    avatar->setSprite(hurtFace);
    cancelCalls(&UI_PC_CharacterInfo::checkAvatar);
    callAfter(0.5f, &UI_PC_CharacterInfo::checkAvatar);
}

void UI_PC_CharacterInfo::checkAvatar()
{
    const int hunger = distressOf(hero().model().food());
    const int wounds = distressOf(hero().model().health());
    avatar->setSprite(
        hunger == 0 && wounds == 0 ? "avatar_hero_1" : fmt::format("avatar_hero_1_{}_{}", hunger, wounds));
}

/// The button stands on a wing of the panel, so that it does not float beside it.
void UI_PC_CharacterInfo::showEatButton(bool isShown)
{
    plus->object().setActive(isShown);
    if (GameObject* wing = object().find("eat_wing"))
        wing->setActive(isShown);
}

} // namespace vantor
