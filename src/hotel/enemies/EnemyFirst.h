#pragma once

#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

/// The plain monster.
class EnemyFirst final : public BaseEnemy {};

} // namespace vantor
