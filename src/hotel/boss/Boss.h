#pragma once

#include "engine/audio/EventSounds.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/UiItem.h"
#include "hotel/boss/BossTrigger.h"
#include "hotel/building/LevelViewer.h"
#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// The Management, on its floor's own object. It is not fought but outstepped: centre, left, centre, right, centre,
/// right. A wrong step kills the hero for a moment, and the dance begins again. Nothing of it is stored.
class Boss final : public Component {
public:
    enum class BossState {
        wrongStep = -1,
        start,
        revealed,
        toCenter,
        firstChoice,
        dodged,
        secondChoice,
        wounded,
        thirdChoice,
        death,
    };

    BossState state() const { return currentState; }

    void describe(Fields& fields) override;

private:
    enum class Spot { left, center, right };

    void onCreated() override;
    void setState(BossState state);
    void offer(bool center, bool sides);
    void stepTo(Spot spot);

    void heroAtLeft();
    void heroAtCenter();
    void heroAtRight();

    void meet();
    void setUp();
    Routine panToBoss();
    void reveal();
    void perform(SkeletonAnimation& part, std::string_view animation, std::string_view sound);
    void rest(SkeletonAnimation& part);
    void headStrikes() { perform(*head, "hit", "boss_attack_right"); }
    void armStrikes() { perform(*leftPart, "hit", "boss_attack_left"); }
    Routine heroStrikes();
    Routine heroDies(float delaySeconds);

    Ref<SkeletonAnimation> head;
    Ref<SkeletonAnimation> leftPart;
    Ref<SkeletonAnimation> centerPart;
    Ref<SkeletonAnimation> centerTwoPart;
    Ref<UiItem> leftClickArea;
    Ref<UiItem> centerClickArea;
    Ref<UiItem> rightClickArea;
    Ref<BossTrigger> leftTrigger;
    Ref<BossTrigger> centerTrigger;
    Ref<BossTrigger> rightTrigger;
    Ref<EventSounds> evntSounds;
    Ref<BaseInteractiveComponent> dourFromBoss;
    Ref<LevelViewer> levelViewer;
    BossState currentState = BossState::start;
};

} // namespace vantor
