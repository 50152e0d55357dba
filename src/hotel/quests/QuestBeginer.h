#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// A room object that opens the quest window of its own name, and pays the reward when that is completed.
class QuestBeginer final : public BaseInteractiveComponent {
public:
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
    void checkState() override;

    /// The window, if there is one, decides the reward: see QuestResult.
    void questCompleted(Object* window);

private:
    void checkIsThisQuest(Object* window);
    void showState();

    bool looksUsed = false;
};

} // namespace vantor
