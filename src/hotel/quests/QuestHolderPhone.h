#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// A phone that rings while the hero is in its room. Picking it up starts a quest.
class QuestHolderPhone final : public BaseInteractiveComponent {
public:
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void sleep(bool isSleep) override;
    void action() override;
    void listNeeds(ContentNeeds& needs) const override;

private:
    void createHoverHighlights() override;
    void update() override;
    void setRinging(bool isRinging);
};

} // namespace vantor
