#pragma once

#include <array>
#include <string_view>

/// What a monster's record may say of it.
namespace vantor::EnemyState {

constexpr std::string_view live = "live";
constexpr std::string_view unknown = "unknown"; ///< Has yet to appear.
/// Killed, and still falling: what its death brings (experience, a quest's kill, a birth) is yet to come, and comes
/// when the game is next played if it was left meanwhile.
constexpr std::string_view dying = "dying";
constexpr std::string_view corpse = "dead_not_used";
constexpr std::string_view searchedCorpse = "dead";
// The same three for a kind's second way to die.
constexpr std::string_view secondDying = "dying_2";
constexpr std::string_view secondCorpse = "dead_not_used_2";
constexpr std::string_view searchedSecondCorpse = "dead_2";

inline constexpr std::array all{
    live, unknown, dying, corpse, searchedCorpse, secondDying, secondCorpse, searchedSecondCorpse};

} // namespace vantor::EnemyState
