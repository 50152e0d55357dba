#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// Counts the rooms that the hero enters, and slides into view with a reward for enough of them.
class ClaimRewardGameplayBar final : public Component {
public:
    void SetValue(int value);
    void AddValue(int amount) { SetValue(claimRewardValue + amount); }
    bool CanClaimReward() const { return claimRewardValue >= safeMaximum(); }
    /// Spends the progress and opens the offer.
    bool TryClaimReward();

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void update() override;
    int safeMaximum() const { return std::max(1, claimRewardMaxValue); }
    void refresh();
    void updatePanel();
    Routine slideTo(float x);
    Routine pulse();

    Ref<ProgressBar> claimRewardProgressBar;
    Ref<Label> claimRewardProgressText;
    Ref<UiItem> claimRewardButton;
    Ref<GameObject> modalRoot;
    Ref<GameObject> claimRewardPanelRoot;
    int claimRewardValue = 0;
    int claimRewardMaxValue = 35;
    int claimRewardShowThresholdValue = 30;
    float claimRewardButtonPulseScale = 1.08f;
    float claimRewardButtonPulseDuration = 0.55f;
    float claimRewardPanelHiddenOffsetX = -900;
    float claimRewardPanelSlideDuration = 0.35f;
    float shownX = 0;
    bool isPanelShown = false;
    RoutineHandle sliding;
    RoutineHandle pulsing;
};

} // namespace vantor
