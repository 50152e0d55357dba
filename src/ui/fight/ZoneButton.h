#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// One body zone in the attack window: the lit body part on this object, and its card, joined by a line.
/// A press on either is a press on the zone.
class ZoneButton final : public Component {
public:
    Event<ZoneButton&> onPressed;

    /// The digit in its name: 2 for "zone_2".
    int number() const { return name().at(std::string_view("zone_").size()) - '0'; }

private:
    void onCreated() override;
    void onEnabled() override { highlight(false); }
    void drawLeader(Vec2 target);
    void highlight(bool isLit);
};

} // namespace vantor
