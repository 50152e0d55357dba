#pragma once

#include "engine/widgets/UiItem.h"
#include "hotel/quests/QuestBeginer.h"
#include "hotel/quests/QuestResult.h"

namespace vantor {

/// The window that a quest object opens. The hub makes it from "quests/<the object's name>".
class Quest : public QuestResult {
public:
    void setQuestBeginer(QuestBeginer& beginer) { questBeginer = beginer; }

    void describe(Fields& fields) override;

protected:
    void onCreated() override;
    void update() override;
    /// The close button, or Escape while that button is shown.
    virtual void dismiss() { close(); }

    /// Has the quest object pay its reward, and closes.
    void complete();
    void close();

    Ref<QuestBeginer> questBeginer;
    Ref<UiItem> closeBtn;
};

} // namespace vantor
