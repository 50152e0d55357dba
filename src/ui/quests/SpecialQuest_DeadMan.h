#pragma once

#include "hotel/quests/QuestsManager.h"
#include "ui/quests/Quest.h"

namespace vantor {

/// A dead guest in an armchair: one click pushes him over, and the next goes through his pockets.
class SpecialQuest_DeadMan final : public Quest {
public:
    std::string reward() const override { return QuestsManager::getI().deadMansPocket(); }

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void pushOver();
    void search();

    Ref<UiItem> upMan;
    Ref<UiItem> downMan;
};

} // namespace vantor
