#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Random.h"

#include <deque>

namespace vantor {

class BaseEnemy;

struct Sms {
    std::string from;
    std::string body;
    bool isAgain = false; ///< Shown once already, before the game was left.
};

/// Runs the quests: chains of steps in the `quests` table, each of which waits for something that the hero does.
class QuestsManager final : public Object {
public:
    static QuestsManager& getI();

    /// Starts a random quest that has not started, if there is one.
    void startNextQuest(int floorNum);

    /// The room is "left", "right" or "center".
    void heroComesToRoom(int floorNum, std::string_view room);
    void enemyKilled(const BaseEnemy& enemy);
    void deadManUsed();
    /// What the dead man's pockets hold: an item, or the next note of the story.
    std::string deadMansPocket();
    void interactiveObjectUsed(std::string_view objectName);

    /// Shows again the messages that the player has not read, and owes him what a finished quest pays when he reads
    /// it; for a stored game, once its tower stands.
    static void tellNews();

    /// The last message; "showQuestPhone" is posted with the manager when there is a new one.
    Sms tempSms;
    Random rnd; ///< Which quest comes and where it leads; a test loads them.
    FreshDice pocketDice; ///< What the dead man's pockets hold.

private:
    std::optional<DbObject> getRandomQuest();
    void advanceQuestsAt(std::string_view code);
    void nextStepForQuest(DbObject quest);
    void analizeQuest(DbObject& quest);
    void addSms(DbObject& quest, const std::string& code);
    void finishQuest(DbObject& quest);
    void markNew(DbObject& quest);
    void readNews();
    void showNextUntold();

    std::deque<Sms> untold; ///< Messages shown again, waiting for the phone to be closed on the one before.
};

} // namespace vantor
