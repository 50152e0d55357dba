/*
 * Moves quests through their steps, which are kept in the "quests" table: "state" is the number of
 * the current step, and the field "a" plus that number holds its code. Game events look up the
 * running quests that wait at a matching code and pass them to nextStepForQuest, which shows
 * messages, places monsters or finishes the quest. A step is often followed by a second one at
 * once, so that the quest rests where it needs an event. News stays marked in the records until
 * the phone is closed, when readNews clears it and pays for finished quests.
 */
#include "hotel/quests/QuestsManager.h"

#include "core/catalogs/EnemiesManager.h"
#include "core/catalogs/ObjectStorageDataManager.h"
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/Blanks.h"
#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/Runtime.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/loot/JournalManager.h"
#include "hotel/objects/RoomFurnishing.h"
#include "hotel/progression/ExperienceManager.h"

#include <set>

namespace vantor {
namespace {

constexpr std::string_view notStarted = "0";
constexpr std::string_view finished = "finished";
constexpr std::string_view finishCode = "finish";
constexpr std::string_view deadManCode = "dead_man";
constexpr std::string_view gotoPrefix = "goto_";
constexpr std::string_view specialPrefix = "special_";
/// "True" from the moment the quest's message is shown, or it finishes, until the phone is closed: the player has yet
/// to read it, or to be paid for the quest.
constexpr std::string_view newsField = "is_new";
constexpr int questExperience = 100;

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// A room that a quest sends the hero to, written as "l_45".
struct QuestRoom {
    std::string word;
    int floor = 0;

    /// Whatever follows a further "_" is left unread.
    static QuestRoom read(std::string_view text)
    {
        for (const char* word : {"left", "right", "center"}) {
            // The first letter stands for the word, so "l_45" gives "left" and 45. In
            // "l_45_special_" and so on, the number ends at the second "_", which lets a special
            // quest's name be read as a room.
            if (text.starts_with(fmt::format("{}_", word[0])))
                return {word, Converter::ParseInt(text.substr(2, text.find('_', 2) - 2))};
        }
        throw GameError(fmt::format("\"{}\" names no room", text));
    }
    static QuestRoom ofGoto(std::string_view code) { return read(code.substr(code.find('_') + 1)); }

    std::string text() const { return fmt::format("{}_{}", word.substr(0, 1), floor); }
    std::string gotoCode() const { return fmt::format("{}{}", gotoPrefix, text()); }
};

std::string stepField(const DbObject& quest, int stepsAhead)
{
    // In state 2, 0 steps ahead names "a2", 1 names "a3" and -1 names "a1". The state must be a
    // number here.
    return fmt::format("a{}", quest.getInt("state") + stepsAhead);
}

std::string codeOf(const DbObject& quest, int stepsAhead = 0)
{
    const std::string code = quest.getDataValue(stepField(quest, stepsAhead));
    // An empty field counts as the finish, so a quest's last step needs no code of its own after
    // it.
    return code.empty() ? std::string(finishCode) : code;
}

void stepOn(DbObject& quest)
{
    // Only the record in memory changes; the caller has to save it.
    quest.setDataValue("state", quest.getInt("state") + 1);
}

bool isRunning(const DbObject& quest)
{
    const std::string state = quest.getDataValue("state");
    return state != notStarted && state != finished;
}

std::vector<DbObject> questsWaitingAt(std::string_view code)
{
    auto quests = db().fetch("quests");
    // isRunning comes first, so that codeOf is not asked for the step of a quest whose state is
    // the word "finished".
    std::erase_if(quests, [code](const DbObject& quest) { return !isRunning(quest) || codeOf(quest) != code; });
    return quests;
}

/// A special quest needs its object still unused, and takes that object's room into its name.
bool checkSpecialQuest(DbObject& quest)
{
    const std::string name = quest.getDataValue("name");
    db().addEqualCriteria("state", notUsedState);
    // The object's name is what follows the prefix. When the object is in the left room of floor
    // 45, the quest's name gains "l_45_" in front, which addSms later reads back.
    const auto object = db().getDataFromTable("room_objects", "name", name.substr(specialPrefix.size()));
    if (!object)
        return false;
    const QuestRoom room{object->getDataValue("room"), object->getInt("floor_index")};
    quest.saveValue("name", fmt::format("{}_{}", room.text(), name));
    return true;
}

/// The rooms that the other running quests send the hero to, or keep their monster in, as "goto_" codes.
std::set<std::string> roomsHeldBesides(const DbObject& quest)
{
    std::set<std::string> held;
    for (const DbObject& other : db().fetch("quests")) {
        if (!isRunning(other) || other.getDataValue("name") == quest.getDataValue("name"))
            continue;
        // A quest waiting for the hero stands on its "goto_" step, while one waiting for a kill
        // stands one step past it. Both steps are looked at to find the room.
        for (const int step : {0, -1}) {
            if (std::string code = codeOf(other, step); code.starts_with(gotoPrefix))
                held.insert(std::move(code));
        }
    }
    return held;
}

/// A side room 4 to 8 floors down, or up when the hero is too near the ground for that. A room that another quest
/// holds would lose that quest its monster, so the next free one is taken instead; the draws stay as they were.
QuestRoom gotoRandomRoom(Random& rnd, const std::set<std::string>& held)
{
    constexpr int nearest = 4;
    constexpr int distances = 5;
    constexpr int sides = 2;

    const int heroFloor = floorNumberOf(db().first("character").getDataValue("floor_name"));
    const int from = std::clamp(heroFloor, groundFloorNumber, topFloorNumber);
    const int drawnDistance = rnd.next(nearest, nearest + distances) - nearest;
    const bool isDrawnLeft = rnd.next(101) < 50;
    const auto roomAt = [from](int distance, bool isLeft) {
        const int floors = nearest + distance % distances;
        // From floor 45, a distance of 7 leads down to 38. When the floor below would not lie
        // above the one next to the ground floor, the same distance is counted upwards.
        const bool isRoomBelow = from - floors > groundFloorNumber + 1;
        return QuestRoom{isLeft ? "left" : "right", isRoomBelow ? from - floors : from + floors};
    };
    for (int next = 0; next < distances * sides; ++next) {
        // Each distance is tried on the drawn side and then on the other before moving to the next
        // distance, and after 8 floors comes 4. Ten tries cover the five distances on both sides.
        const QuestRoom room = roomAt(drawnDistance + next / sides, isDrawnLeft != (next % sides == 1));
        if (!held.contains(room.gotoCode()))
            return room;
    }
    // When all ten rooms are held, the drawn one is used all the same.
    return roomAt(drawnDistance, isDrawnLeft);
}

void removeEnemies(const GameObject& floor, const QuestRoom& room)
{
    for (GameObject* enemy : floor.child(roomNameOf(room.word)).child("enemies").children()) {
        db().addEqualCriteria("floor_index", std::to_string(room.floor));
        db().addEqualCriteria("room", room.word);
        // The record goes along with the object, so that the saved room no longer lists the enemy.
        // One without a record is only destroyed.
        if (auto record = db().getDataFromTable("room_objects", "name", enemy->name()))
            db().remove(*record);
        enemy->destroy();
    }
}

/// Puts the next step's monster into the room of the current one, in place of any that were there.
void addEnemy(DbObject& quest)
{
    // The room has to be read before stepping on, while the current code is still the "goto_" one.
    // After the step, the code is the monster's name.
    const QuestRoom room = QuestRoom::ofGoto(codeOf(quest));
    stepOn(quest);
    const std::string kind = codeOf(quest);
    GameObject& floor = Scenes::require("Level").child(floorNameOf(room.floor));
    removeEnemies(floor, room);

    DbObject record("room_objects");
    // The step's code becomes the record's name, and enemyKilled looks for quests by the name of
    // the enemy that died.
    record.setDataValue("name", kind);
    record.setDataValue("floor_index", room.floor);
    record.setDataValue("room", room.word);
    record.setDataValue("x", EnemiesManager::getI().require(kind).getFloat(room.word + "_x"));
    record.setDataValue("y", 0);
    record.setDataValue("state", ObjectStorageDataManager::getI().require(kind).getDataValue("base_state"));
    db().insert(record);

    floor.setActive(true);
    placeRoomObject(floor, record, room.floor);
}

Sms messageFor(const std::string& code)
{
    return {localize("Quest SMS from: " + code), localize("Quest SMS body: " + code)};
}

/// The last message that the quest has shown, with the floor that it named, if it has shown any.
std::optional<Sms> lastMessageOf(const DbObject& quest)
{
    int step = 1;
    const auto fieldOf = [](int number) { return fmt::format("a{}", number); };
    if (quest.getDataValue("state") != finished)
        step = quest.getInt("state");
    else
        while (findAttribute(quest.data(), fieldOf(step + 1)))
            ++step;
    for (; step > 0; --step) {
        const std::string code = quest.getDataValue(fieldOf(step));
        if (!contains(code, "sms"))
            continue;
        Sms sms = messageFor(code);
        // The floor is not stored with the message but in the step after it. With a message in
        // "a1" and "goto_l_45" in "a2", the blank becomes 45.
        if (const std::string next = quest.getDataValue(fieldOf(step + 1)); next.starts_with(gotoPrefix))
            fillBlank(sms.body, std::to_string(QuestRoom::ofGoto(next).floor));
        return sms;
    }
    return std::nullopt;
}

} // namespace

QuestsManager& QuestsManager::getI()
{
    return service<QuestsManager>();
}

void QuestsManager::startNextQuest(int)
{
    if (const auto quest = getRandomQuest()) {
        logInfo("Quest started: {}", quest->getDataValue("name"));
        nextStepForQuest(*quest);
    }
}

std::optional<DbObject> QuestsManager::getRandomQuest()
{
    auto candidates = db().fetch("quests", "state", notStarted);
    while (!candidates.empty()) {
        const auto quest = candidates.begin() + rnd.next(static_cast<int>(candidates.size()));
        if (!contains(quest->getDataValue("name"), specialPrefix) || checkSpecialQuest(*quest))
            return *quest;
        // A special quest whose object is gone or used is struck out and another is drawn, so the
        // loop ends with a quest or with no candidates.
        candidates.erase(quest);
    }
    return std::nullopt;
}

void QuestsManager::heroComesToRoom(int floorNum, std::string_view room)
{
    advanceQuestsAt(QuestRoom{std::string(room), floorNum}.gotoCode());
}

void QuestsManager::enemyKilled(const BaseEnemy& enemy)
{
    for (const DbObject& quest : questsWaitingAt(enemy.name())) {
        // The step before the monster's must be a "goto_" code, which is where addEnemy placed it.
        // Killing the same kind on another floor or in another room does not advance the quest.
        const QuestRoom room = QuestRoom::ofGoto(codeOf(quest, -1));
        if (room.floor == enemy.floorNum && contains(enemy.object().child("../..").name(), room.word))
            nextStepForQuest(quest);
    }
}

std::string QuestsManager::deadMansPocket()
{
    constexpr std::string_view anyNote = "any_storyline";
    constexpr std::string_view pockets[] = {"chocolate", "door_locker_2_item", anyNote, "knuckles", "coin"};
    const std::string_view found = pocketDice.take().pick(pockets);
    return found == anyNote ? JournalManager::getI().getNextJournalItem() : std::string(found);
}

void QuestsManager::deadManUsed()
{
    advanceQuestsAt(deadManCode);
}

void QuestsManager::interactiveObjectUsed(std::string_view objectName)
{
    advanceQuestsAt(fmt::format("{}{}", specialPrefix, objectName));
}

void QuestsManager::advanceQuestsAt(std::string_view code)
{
    // The list is complete before the first quest moves, so a quest that reaches the same code
    // again during the loop is not advanced twice.
    for (const DbObject& quest : questsWaitingAt(code))
        nextStepForQuest(quest);
}

// The record comes by value, and the steps made on this copy last only through the saves below.
void QuestsManager::nextStepForQuest(DbObject quest)
{
    // Example: from state 0 the quest enters "a1", a message with a blank. addSms writes the room
    // into "a2" and moves there, and if "a3" is a monster, analizeQuest places it and leaves the
    // quest waiting in state 3.
    stepOn(quest);
    const std::string code = codeOf(quest);
    if (code == finishCode)
        finishQuest(quest);
    else if (contains(code, "sms"))
        addSms(quest, code);
    quest.save();

    // A quest that has just finished must not go on, because its state is no longer a step number.
    if (code != finishCode) {
        analizeQuest(quest);
        quest.save();
    }
}

void QuestsManager::analizeQuest(DbObject& quest)
{
    // Looks one step ahead. A finish needs no event and is taken at once, and a monster, the dead
    // man or a special object becomes the current step, so that its event can find the quest.
    // Before any other code the quest stays where it is, for example on a "goto_" step until the
    // hero arrives.
    const std::string next = codeOf(quest, 1);
    if (next == finishCode)
        finishQuest(quest);
    else if (contains(next, "enemy"))
        addEnemy(quest);
    else if (next == deadManCode || contains(next, specialPrefix))
        stepOn(quest);
}

void QuestsManager::addSms(DbObject& quest, const std::string& code)
{
    tempSms = messageFor(code);
    if (contains(tempSms.body, textBlank)) {
        const std::string name = quest.getDataValue("name");
        // The step after the "goto_" one names the object. If the quest's own name contains it,
        // the hero must be sent to that object's room, and no random room is drawn.
        const bool leadsToItsObject = contains(name, specialPrefix) && contains(name, codeOf(quest, 2));
        const QuestRoom room = leadsToItsObject ? QuestRoom::read(name) : gotoRandomRoom(rnd, roomsHeldBesides(quest));
        fillBlank(tempSms.body, std::to_string(room.floor));
        // The field is written before stepping on, since stepField counts from the current state.
        // In state 1 this fills "a2", and the quest then stands in state 2. The code stored here
        // also lets lastMessageOf fill the blank again.
        quest.setDataValue(stepField(quest, 1), room.gotoCode());
        stepOn(quest);
    }
    markNew(quest);
    post(Notifications::SHOW_QUEST_PHONE, this);
}

void QuestsManager::finishQuest(DbObject& quest)
{
    if (contains(quest.getDataValue("name"), "quest_7"))
        unlockAchievement(Achievement::DancingTeacherSatisfied);
    quest.setDataValue("state", finished);
    // The experience is not paid here but in readNews, and saving is left to nextStepForQuest.
    markNew(quest);
}

void QuestsManager::markNew(DbObject& quest)
{
    quest.setDataValue(newsField, true);
    listen(Notifications::CLOSE_QUEST_PHONE, this, &QuestsManager::readNews);
}

void QuestsManager::readNews()
{
    // While messages wait, closing the phone only brings up the next one. The listener stays, and
    // no quest is marked as read yet.
    if (!untold.empty()) {
        showNextUntold();
        return;
    }
    stopListening(Notifications::CLOSE_QUEST_PHONE, this, &QuestsManager::readNews);
    for (DbObject& quest : db().fetch("quests", newsField, boolText(true))) {
        // The mark is cleared before the payment, so a later closing does not find the quest
        // again. Two finished quests bring 200 experience together.
        quest.saveValue(newsField, false);
        if (quest.getDataValue("state") == finished)
            ExperienceManager::getI().addExperience(questExperience);
    }
}

void QuestsManager::tellNews()
{
    // Only news asks for the manager: making it earlier than before would change the draws of all that comes after.
    const std::vector<DbObject> news = db().fetch("quests", newsField, boolText(true));
    if (news.empty())
        return;
    QuestsManager& manager = getI();
    listen(Notifications::CLOSE_QUEST_PHONE, &manager, &QuestsManager::readNews);
    // One phone shows one message: each waits for the one before it to be closed, and all are read with the last.
    for (const DbObject& quest : news) {
        // A quest that has shown no message adds nothing to the queue but keeps its mark. If the
        // queue stays empty, the listener waits for the next time the phone is closed.
        if (auto message = lastMessageOf(quest)) {
            message->isAgain = true;
            manager.untold.push_back(std::move(*message));
        }
    }
    if (!manager.untold.empty())
        manager.showNextUntold();
}

void QuestsManager::showNextUntold()
{
    // The queue must not be empty, which both callers check. The message is in place before the
    // post, so that listeners find it there.
    tempSms = std::move(untold.front());
    untold.pop_front();
    post(Notifications::SHOW_QUEST_PHONE, this);
}

} // namespace vantor
