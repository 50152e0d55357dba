#pragma once

#include "ui/quests/Quest.h"

namespace vantor {

/// A dead guest in an armchair: one click pushes him over, and the next goes through his pockets.
class SpecialQuest_DeadMan final : public Quest {
public:
    std::string randomLoot() const;
    std::string reward() const override { return randomLoot(); }

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void pushOver();
    void search();

    Ref<UiItem> upMan;
    Ref<UiItem> downMan;
};

} // namespace vantor
