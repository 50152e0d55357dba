#pragma once

#include "core/services/IAnalyticsProvider.h"

/// Hands the game's few events to the analytics providers.
namespace vantor::AnaliticsManager {

/// Sends "app_launch". Later calls do nothing.
void Initialize();
void sendCustomEvent(std::string_view name, const AnalyticsParameters& parameters = {}, bool flushImmediately = false);

/// The monster that the next death is put down to.
void SetLastEnemyId(std::string_view id);
void TrackPlayerDeath(int floor);
void TrackNewGameStarted(std::string_view mode);

} // namespace vantor::AnaliticsManager
