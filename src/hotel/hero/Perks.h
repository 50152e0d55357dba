#pragma once

#include <string_view>

/// The perks by what they do. A run has one of each kind.
namespace vantor::Perks {

constexpr std::string_view freeSteps = "ACTIVE_PERK_1";
constexpr std::string_view meal = "ACTIVE_PERK_2";
constexpr std::string_view firstAid = "ACTIVE_PERK_3";
constexpr std::string_view homeUpgrade = "ACTIVE_PERK_4";
constexpr std::string_view lockpick = "ACTIVE_PERK_5";
constexpr std::string_view revealFloors = "ACTIVE_PERK_6";
constexpr std::string_view teleport = "ACTIVE_PERK_7";
constexpr std::string_view sureKill = "ACTIVE_PERK_8";
constexpr std::string_view skillReset = "ACTIVE_PERK_9";
constexpr std::string_view magicBox = "ACTIVE_PERK_10";

constexpr std::string_view noRetreat = "PASSIVE_PERK_1";
constexpr std::string_view slowHunger = "PASSIVE_PERK_2";
constexpr std::string_view sideRoomFighter = "PASSIVE_PERK_3";
constexpr std::string_view comfortableHome = "PASSIVE_PERK_4";
constexpr std::string_view ironStomach = "PASSIVE_PERK_5";
constexpr std::string_view leakyBag = "PASSIVE_PERK_6";
constexpr std::string_view randomSkills = "PASSIVE_PERK_7";
constexpr std::string_view depthHealth = "PASSIVE_PERK_8";
constexpr std::string_view randomDamage = "PASSIVE_PERK_9";
constexpr std::string_view oldFilm = "PASSIVE_PERK_10";

// The charge of an active perk is one of these, or the number of hunger steps until it is ready.
constexpr std::string_view ready = "ready";
constexpr std::string_view prepared = "prepared";
constexpr std::string_view used = "used";

/// Whether this is one of the run's two perks.
bool has(std::string_view perk);

} // namespace vantor::Perks
