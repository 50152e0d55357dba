#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

/// The machine and its screen. With no window open, the calls that need one do nothing.
namespace vantor::device {

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait };

/// The user's language as a lower-case ISO 639 code ("de"), or "" when unknown.
std::string language();
std::string applicationVersion();

/// The sizes that the screen offers, smallest first.
std::vector<PixelSize> resolutions();
void setResolution(PixelSize size, bool isWindowed);
/// Whether this is a phone or a tablet.
bool isHandheld();
Orientation orientation();
void keepScreenAwake();
void showSystemCursor(bool isShown);
void vibrate();
bool isNetworkReachable();

/// Opens an http or https address in the user's browser; refuses anything else.
bool openWebAddress(const std::string& address);

} // namespace vantor::device
