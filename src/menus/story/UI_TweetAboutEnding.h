#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A card that says which of the four endings was reached. No scene leads to it.
class UI_TweetAboutEnding final : public Component {
private:
    void onStart() override;
};

} // namespace vantor
