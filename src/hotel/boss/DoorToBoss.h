#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// The door into the boss's room, or the one out of it. Its child "hint" points at it while it can be used.
class DoorToBoss final : public BaseInteractiveComponent {
public:
    void action() override;
    void listNeeds(ContentNeeds& needs) const override
    {
        BaseInteractiveComponent::listNeeds(needs);
        needs.object(std::string(hintPath));
    }
    void describe(Fields& fields) override;

private:
    static constexpr std::string_view hintPath = "hint";

    void update() override;
    bool isOffered() const;
    Routine moveCameraFromBoss();

    bool isDoorFromBoss = false;
};

} // namespace vantor
