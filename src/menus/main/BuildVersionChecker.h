#pragma once

#include "engine/text/Label.h"
#include "platform/Device.h"

namespace vantor {

/// Shows the game's version in the Label on its object.
class BuildVersionChecker final : public Component {
private:
    void onStart() override { object().require<Label>().text = device::applicationVersion(); }
};

} // namespace vantor
