#pragma once

#include "engine/time/Random.h"
#include "hotel/progression/ClaimRewardConfigManager.h"

namespace vantor {

/// A reward as it is shown and given: any item pool has been drawn from, a mystery box not yet.
struct ResolvedReward {
    RewardEffectType effectType = RewardEffectType::Unknown;
    int amount = 0;
    std::string itemIdentity;
    std::string mysteryPoolName;
    std::string label;
    std::string iconSpriteName;
};

/// Up to three different offers; three fixed ones when the configuration yields none.
std::vector<ResolvedReward> drawRewards(const ClaimRewardConfigManager& config, Random& rnd);
/// Gives it to the hero.
void applyReward(const ResolvedReward& reward, const ClaimRewardConfigManager& config, Random& rnd);

} // namespace vantor
