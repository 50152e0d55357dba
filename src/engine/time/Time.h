#pragma once

#include <cstdint>

/// The engine's clock. Logic steps at a fixed rate whatever the display does.
namespace vantor::Time {

constexpr int framesPerSecond = 60;
/// The length of a frame in seconds.
constexpr float delta = 1.f / framesPerSecond;

/// Frames stepped since the runtime began.
std::int64_t frame();
/// Seconds stepped since the runtime began.
double now();
/// Seconds since 1970: the moment that the runtime was told it began, plus `now`.
double calendar();
/// How many frames a wait of this length takes; at least one.
int framesIn(float seconds);

} // namespace vantor::Time
