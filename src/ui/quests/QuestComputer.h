#pragma once

#include "engine/graphics/Sprite.h"
#include "ui/quests/Quest.h"

namespace vantor {

/// An old computer, which starts up anew whenever it is looked at.
class QuestComputer : public Quest {
public:
    void describe(Fields& fields) override;

protected:
    /// Hides whatever lies on the screen.
    virtual void clearScreen() = 0;
    virtual void showDesktop() = 0;

    Ref<Sprite> screen;
    Ref<UiItem> documentIcon;

private:
    void onEnabled() override;
    Routine startUp();
};

} // namespace vantor
