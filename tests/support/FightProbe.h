#pragma once

#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"

namespace vantor {

/// Holds an exchange of blows open with no blow, for tests of what an exchange forbids.
struct FightProbe {
    static void beginExchange() { hero().fightingManager->beginExchange(); }
    static void endExchange() { hero().fightingManager->attackIterationIsOver(); }
};

} // namespace vantor
