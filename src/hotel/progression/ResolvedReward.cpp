/*
 * Turns configured reward options into concrete rewards and gives the chosen one to the hero.
 * drawRewards picks options by weight and passes each through resolve, which settles item pools at
 * once but leaves a mystery box closed, with only its pool's name. applyReward changes the hero's
 * model or, for a box, draws the content through openMysteryBox, which resolves it and calls
 * applyReward again. The caller's Random makes all the draws, so their order affects the results.
 */
#include "hotel/progression/ResolvedReward.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/WeightedRandomPicker.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "hotel/hero/Character.h"
#include "hotel/loot/LootItem.h"
#include "hotel/progression/ExperienceManager.h"

namespace vantor {
namespace {

using enum RewardEffectType;

constexpr int offerCount = 3;

ResolvedReward statReward(RewardEffectType type, int amount)
{
    const std::string_view stat = type == Hunger ? "Hunger" : type == Health ? "Health" : "Experience";
    // The sign is printed for gains too: an amount of 10 gives "+10" before the stat's name.
    return {.effectType = type, .amount = amount, .label = fmt::format("{:+} {}", amount, localize(stat))};
}

std::optional<ResolvedReward> itemReward(const std::string& identity)
{
    const DbObject* item = GameItemsDataManager::getI().getDataForItemWithName(identity);
    // An identity that the catalogue lacks yields no reward, and drawRewards then leaves that
    // offer out.
    if (!item)
        return std::nullopt;
    const std::string sprite = item->getDataValue("sprite");
    return ResolvedReward{.effectType = Item,
        .itemIdentity = identity,
        .label = LootItem::nameOf(*item),
        .iconSpriteName = sprite.empty() ? identity : sprite};
}

std::optional<ResolvedReward> resolve(const RewardOption& option, const ClaimRewardConfigManager& config, Random& rnd)
{
    switch (option.type) {
    case Hunger:
    case Health:
    case Experience:
        return statReward(option.type, option.amount);
    case Item:
        return itemReward(option.itemIdentity);
    case ItemPool: {
        const auto pool = config.GetItemPool(option.pool);
        const int index = WeightedRandomPicker::PickIndexByWeight(pool, &WeightedItem::weight, rnd);
        // A negative index means that nothing could be picked, so it must be tested before it is
        // used on the pool.
        return index < 0 ? std::nullopt : itemReward(pool[index].identity);
    }
    case MysteryBox:
        return ResolvedReward{.effectType = MysteryBox,
            .mysteryPoolName = option.pool,
            .label = option.label.empty() ? localize("Mystery box") : option.label};
    case Unknown:
        break;
    }
    return std::nullopt;
}

void giveItem(const std::string& identity)
{
    if (GameItemsDataManager::getI().require(identity).getDataValue("storage") == "journal")
        hero().model().addJournalItem(identity);
    else
        hero().model().addInventoryItem(identity);
    LootItem::create(identity, hero().object().position().xy()).take();
}

void openMysteryBox(const std::string& poolName, const ClaimRewardConfigManager& config, Random& rnd)
{
    const auto pool = config.GetMysteryPool(poolName);
    const int index = WeightedRandomPicker::PickIndexByWeight(pool, &RewardOption::weight, rnd);
    // A box found inside a box is dropped. This keeps applyReward and openMysteryBox from calling
    // each other without end.
    if (index < 0 || pool[index].type == MysteryBox)
        return;
    if (const auto content = resolve(pool[index], config, rnd))
        applyReward(*content, config, rnd);
}

} // namespace

std::vector<ResolvedReward> drawRewards(const ClaimRewardConfigManager& config, Random& rnd)
{
    std::vector<ResolvedReward> rewards;
    for (const auto& option :
        WeightedRandomPicker::PickUniqueByWeight(config.GetOfferPool(), offerCount, &RewardOption::weight, rnd)) {
        // An option that resolves to nothing is not replaced by another draw, so one or two offers
        // are possible. The fixed three appear only when none is left.
        if (auto reward = resolve(option, config, rnd))
            rewards.push_back(std::move(*reward));
    }
    if (rewards.empty())
        return {statReward(Hunger, 10), statReward(Health, 5), statReward(Experience, 50)};
    return rewards;
}

void applyReward(const ResolvedReward& reward, const ClaimRewardConfigManager& config, Random& rnd)
{
    if (Character::IsNull())
        return;
    CharacterData& model = hero().model();
    const auto amount = static_cast<float>(reward.amount);

    // A negative amount stops at zero: food of 3 with an amount of -5 becomes 0. No upper limit is
    // applied here.
    if (reward.effectType == Hunger)
        model.setFood(std::max(0.f, model.food() + amount));
    else if (reward.effectType == Health)
        model.setHealth(std::max(0.f, model.health() + amount));
    else if (reward.effectType == Experience && reward.amount > 0)
        ExperienceManager::getI().addExperience(reward.amount);
    else if (reward.effectType == Item)
        giveItem(reward.itemIdentity);
    else if (reward.effectType == MysteryBox)
        openMysteryBox(reward.mysteryPoolName, config, rnd);
    // A mystery box whose content is applied posts this twice, first for the content and then for
    // the box.
    post(Notifications::UPDATE_CHARACTER_STATS);
}

} // namespace vantor
