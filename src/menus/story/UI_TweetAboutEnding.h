#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vantor {

/// "Ending 2 of 4", for the ending that `CutscenesManager` last played.
std::string endingHeader();

/// A card that says which of the four endings was reached. No scene leads to it; the main menu shows the same words.
class UI_TweetAboutEnding final : public Component {
private:
    void onStart() override;
};

} // namespace vantor
