#pragma once

#include "hotel/enemies/BaseEnemy.h"
#include "hotel/hero/Character.h"
#include "pilot/Pilot.h"

#include <gtest/gtest.h>

namespace vantor {

/// One blow of the hero's at the monster, in the last of its zones, as soon as he is free to strike; returns once the
/// exchange has begun.
inline void strikeOnce(Pilot& pilot, BaseEnemy& enemy)
{
    ASSERT_TRUE(pilot.stepUntil(
        [] { return !hero().isInExchange() && !hero().isLockedForMoving() && hero().isReadyForAttack; }));
    pilot.click(enemy.object());
    const auto layouts = pilot.object("Modal/attack_zones/zones_container").children();
    const auto shown = std::ranges::find_if(layouts, &GameObject::isActive);
    ASSERT_NE(shown, layouts.end());
    pilot.click(*(*shown)->child("zones").children().back());
    ASSERT_TRUE(pilot.stepUntil([] { return hero().isInExchange(); }, 2));
}

} // namespace vantor
