#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Sprite;
class UiItem;

constexpr std::string_view monsterStopperPhrase = "MONSTER_STOPPER_PHRASE";

/// A room's click area: a click sends the hero there, unless a locked door or a monster in a hall is in his way.
class AreaClick final : public Component {
public:
    bool isLocked = false;
    bool isLockedByEnemy = false;
    int enemyFloorNum = -1;
    std::string problem; ///< The phrase that the hero says when he is refused.
    std::string talkingTextOnLocked;
    /// The hero tries the locked door. A handler may unlock it.
    Event<AreaClick&> onRoomClicked_evnt;

    void changeLocked(bool isDoorLocked, std::string_view talkingText);
    /// The walking hero is about to come in.
    void checkByPathfinder();
    /// Ends the walk that took the hero from a refused door back to the hall.
    void OnMovingEnded();

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onClick();
    /// False when a lock has dealt with the click.
    bool admitsClick();
    void showHover(bool isHovered);

    bool isBarredByMonster() const;
    bool isHeroOnThisLanding() const;
    bool isHeroAtDoor() const;
    /// True when somebody has opened it.
    bool tryDoor();
    void sendHeroToHall();
    GameObject& hall() const;

    Ref<UiItem> hoverDetector;
    Ref<Sprite> inactiveLayer;
    Ref<Sprite> unknownLayer;
    int refusedWalk = 0;
};

} // namespace vantor
