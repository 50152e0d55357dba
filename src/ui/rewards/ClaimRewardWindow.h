#pragma once

#include "engine/widgets/UiItem.h"
#include "hotel/progression/ResolvedReward.h"

namespace vantor {

/// Offers three rewards, of which the player takes one.
class ClaimRewardWindow final : public Component {
public:
    void describe(Fields& fields) override { fields("rewardButtons", rewardButtons); }

private:
    void onCreated() override;
    void onEnabled() override;
    void claim(size_t slot);

    std::vector<Ref<UiItem>> rewardButtons; ///< Each with a "label" and an "icon".
    std::vector<ResolvedReward> shownRewards;
    Random rnd;
};

} // namespace vantor
