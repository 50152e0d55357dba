/*
 * Draws a set of rewards each time the window is enabled and writes them into the button slots. A
 * click applies the reward with the same index in shownRewards, then posts the request to hide the
 * window.
 */
#include "ui/rewards/ClaimRewardWindow.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace vantor {
namespace {

void fillSlot(GameObject& slot, const ResolvedReward& reward)
{
    using enum RewardEffectType;
    // These effects have a fixed picture in "ui"; the others name their own in "items".
    static const std::map<RewardEffectType, std::string_view> preparedIcons{
        {Hunger, "apple"}, {Health, "heart"}, {Experience, "experience"}, {MysteryBox, "mystery_box"}};

    slot.child<Label>("label").text = reward.label;
    auto& icon = slot.child<Sprite>("icon");
    if (const auto prepared = preparedIcons.find(reward.effectType); prepared != preparedIcons.end())
        icon.setSprite("ui", prepared->second);
    else
        icon.setSprite("items", reward.iconSpriteName);
}

} // namespace

void ClaimRewardWindow::onCreated()
{
    for (size_t slot = 0; slot < rewardButtons.size(); ++slot)
        rewardButtons[slot]->onClick.add(this, [this, slot] { claim(slot); });
}

void ClaimRewardWindow::onEnabled()
{
    shownRewards = drawRewards(ClaimRewardConfigManager::getI(), rnd);
    // With fewer rewards than buttons, the spare slots are filled from an empty reward, which
    // clears what they showed before, and claim() ignores clicks on them.
    for (size_t slot = 0; slot < rewardButtons.size(); ++slot)
        fillSlot(rewardButtons[slot]->object(), slot < shownRewards.size() ? shownRewards[slot] : ResolvedReward{});
}

void ClaimRewardWindow::claim(size_t slot)
{
    if (slot >= shownRewards.size())
        return;
    applyReward(shownRewards[slot], ClaimRewardConfigManager::getI(), rnd);
    post(Notifications::UI_HIDE_CLAIM_REGULAR_REWARD, this);
}

} // namespace vantor
