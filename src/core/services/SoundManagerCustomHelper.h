#pragma once

#include <string>

/// Picks the tape recordings for the player's language. They are streamed, so nothing is loaded ahead.
namespace vantor::SoundManagerCustomHelper {

/// "ru" or "en"; also the field of a `dictaphone` record that holds the recording's length.
std::string tapeLanguage();
/// The audio event that plays a tape, such as "play_ROOF_ENDING_NOTE_1_en".
std::string tapeEvent(std::string_view tapeName);

} // namespace vantor::SoundManagerCustomHelper
