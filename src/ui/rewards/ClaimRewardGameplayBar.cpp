/*
 * Keeps a progress count that grows by one at each HUNGER_ITERATION and is stored in the
 * "character_specs" record. Changes go through SetValue(), which clamps, saves and redraws;
 * onCreated() only loads the stored count. A full count shows the claim button and starts its
 * pulse, while update() slides the panel in or out as the count, a fight or a modal window
 * requires. Claiming sets the count to zero and posts the request for the offer.
 */
#include "ui/rewards/ClaimRewardGameplayBar.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"

#include <numbers>

namespace vantor {
namespace {

constexpr std::string_view ClaimRewardProgressFieldName = "claim_reward_progress";

DbObject specs()
{
    return db().first("character_specs");
}

} // namespace

void ClaimRewardGameplayBar::describe(Fields& fields)
{
    fields("claimRewardProgressBar", claimRewardProgressBar);
    fields("claimRewardProgressText", claimRewardProgressText);
    fields("claimRewardButton", claimRewardButton);
    fields("modalRoot", modalRoot);
    fields("claimRewardPanelRoot", claimRewardPanelRoot);
    fields("claimRewardMaxValue", claimRewardMaxValue);
    fields("claimRewardShowThresholdValue", claimRewardShowThresholdValue);
    fields("claimRewardButtonPulseScale", claimRewardButtonPulseScale);
    fields("claimRewardButtonPulseDuration", claimRewardButtonPulseDuration);
    fields("claimRewardPanelHiddenOffsetX", claimRewardPanelHiddenOffsetX);
    fields("claimRewardPanelSlideDuration", claimRewardPanelSlideDuration);
}

void ClaimRewardGameplayBar::onCreated()
{
    // The laid-out place is the shown one, so it must be read before the offset is added. With
    // -900, a panel laid out at 20 starts at -880.
    shownX = claimRewardPanelRoot->localPosition.x;
    claimRewardPanelRoot->localPosition.x += claimRewardPanelHiddenOffsetX;
    listen(Notifications::HUNGER_ITERATION, this, [this] { AddValue(1); });
    claimRewardButton->onClick.add(this, &ClaimRewardGameplayBar::TryClaimReward);

    const float stored = Converter::tryParseFloat(specs().getDataValue(ClaimRewardProgressFieldName)).value_or(0);
    // Clamped before the cast, because converting a float too large for int is undefined. A stored
    // 50 with a maximum of 35 loads as 35.
    claimRewardValue = static_cast<int>(std::clamp(stored, 0.f, static_cast<float>(safeMaximum())));
    refresh();
}

void ClaimRewardGameplayBar::update()
{
    updatePanel();
}

void ClaimRewardGameplayBar::SetValue(int value)
{
    // Progress past the maximum is dropped: at 35 of 35, AddValue(1) leaves 35.
    claimRewardValue = std::clamp(value, 0, safeMaximum());
    specs().saveValue(ClaimRewardProgressFieldName, claimRewardValue);
    refresh();
}

bool ClaimRewardGameplayBar::TryClaimReward()
{
    if (!CanClaimReward())
        return false;
    // Spent before the post, so a second call finds CanClaimReward() false and cannot claim the
    // same progress twice.
    SetValue(0);
    post(Notifications::UI_SHOW_CLAIM_REGULAR_REWARD, this);
    return true;
}

void ClaimRewardGameplayBar::refresh()
{
    claimRewardProgressBar->setValue(static_cast<float>(claimRewardValue) / static_cast<float>(safeMaximum()));
    claimRewardProgressText->text = fmt::format("{}/{}", claimRewardValue, safeMaximum());
    claimRewardButton->object().setActive(CanClaimReward());
    // A second pulse would take the swollen scale of the first as its base, so one is started only
    // when none runs.
    if (CanClaimReward() && !pulsing.isRunning())
        pulsing = startRoutine(pulse());
}

void ClaimRewardGameplayBar::updatePanel()
{
    // IsNull() is tested first, so hero() is not used while there is no character.
    const bool isFighting = !Character::IsNull() && hero().fightingManager->fightingIsBegin();
    // The threshold is capped at the maximum; set to 50 with a maximum of 35, it still shows the
    // panel at 35.
    const bool isWanted = !modalRoot->isActive() && !isFighting
        && claimRewardValue >= std::min(claimRewardShowThresholdValue, safeMaximum());
    // Stores the new state and compares it with the old, so a slide starts only on a change and
    // not at each update.
    if (std::exchange(isPanelShown, isWanted) == isWanted)
        return;
    // Two slides would write the same position. The new one starts from wherever the panel has got
    // to.
    sliding.stop();
    sliding = startRoutine(slideTo(isWanted ? shownX : shownX + claimRewardPanelHiddenOffsetX));
}

Routine ClaimRewardGameplayBar::slideTo(float x)
{
    const float start = claimRewardPanelRoot->localPosition.x;
    for (float elapsed = Time::delta; elapsed < claimRewardPanelSlideDuration; elapsed += Time::delta) {
        const float t = elapsed / claimRewardPanelSlideDuration;
        // Eases in and out: t of 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 gives about 0.84.
        claimRewardPanelRoot->localPosition.x = std::lerp(start, x, t * t * (3 - 2 * t));
        co_await nextFrame();
    }
    // Lands exactly on the target, and is the only move when the duration is zero.
    claimRewardPanelRoot->localPosition.x = x;
}

Routine ClaimRewardGameplayBar::pulse()
{
    const float cycle = std::max(0.05f, claimRewardButtonPulseDuration);
    const Vec2 baseScale = claimRewardButton->object().localScale;
    for (float elapsed = Time::delta; claimRewardButton->object().isActive(); elapsed += Time::delta) {
        // Brings the sine from -1..1 to 0..1. With a pulse scale of 1.08 the button is at 1.08 a
        // quarter into the cycle and at 1 after three quarters.
        const float swell = (std::sin(elapsed / cycle * 2 * std::numbers::pi_v<float>) + 1) / 2;
        claimRewardButton->object().localScale
            = baseScale * std::lerp(1.f, std::max(1.f, claimRewardButtonPulseScale), swell);
        co_await nextFrame();
    }
    // Put back so that the next pulse() reads the true base scale.
    claimRewardButton->object().localScale = baseScale;
}

} // namespace vantor
