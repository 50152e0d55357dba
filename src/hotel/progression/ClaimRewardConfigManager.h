#pragma once

#include <map>
#include <string>
#include <vector>

namespace vantor {

enum class RewardEffectType { Unknown, Hunger, Health, Experience, Item, ItemPool, MysteryBox };

struct RewardOption {
    RewardEffectType type = RewardEffectType::Unknown;
    int amount = 0;
    int weight = 0;
    std::string itemIdentity;
    std::string pool;
    std::string label;
};

struct WeightedItem {
    std::string identity;
    int weight = 0;
};

/// The rewards on offer, from the resource "ClaimRewardConfig". A broken one offers nothing, with a warning.
class ClaimRewardConfigManager {
public:
    ClaimRewardConfigManager();
    explicit ClaimRewardConfigManager(std::string_view xml);
    static ClaimRewardConfigManager& getI();

    const std::vector<RewardOption>& GetOfferPool() const { return offerPool; }
    // Empty for an unknown name.
    std::vector<WeightedItem> GetItemPool(const std::string& name) const;
    std::vector<RewardOption> GetMysteryPool(const std::string& name) const;

private:
    std::vector<RewardOption> offerPool;
    std::map<std::string, std::vector<WeightedItem>> itemPools;
    std::map<std::string, std::vector<RewardOption>> mysteryPools;
};

} // namespace vantor
