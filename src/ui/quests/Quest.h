#pragma once

#include "hotel/quests/QuestBeginer.h"
#include "hotel/quests/QuestResult.h"

namespace vantor {

/// The window that a quest object opens. The hub makes it from "quests/<the object's name>".
class Quest : public QuestResult {
public:
    void setQuestBeginer(QuestBeginer& beginer) { questBeginer = beginer; }

protected:
    /// Has the quest object pay its reward, and closes.
    void complete();
    void close();

    Ref<QuestBeginer> questBeginer;
};

} // namespace vantor
