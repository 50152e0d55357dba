/*
 * Plays the hotel's quests the way a player does. A test writes things, monsters and quest rows
 * into the store, loads the house, drives it with clicks and keys, and then checks the store, the
 * screen or the sound. The base fixture starts from an emptied tower with the hero in the left
 * room of floor 60, so what a test wants in the house goes into the store before loadHouse. Many
 * tests also quit and continue in the middle of a quest, because unread messages and unpaid
 * rewards have to outlive a restart. Two parameterised fixtures build on the base one: one leaves
 * a hunt while its monster falls, the other plays whole quests from the ringing phone to the last
 * message.
 */
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/quests/QuestsManager.h"
#include "support/Dice.h"
#include "support/HouseTest.h"
#include "ui/quests/SpecialQuest_ChangeMan.h"
#include "ui/quests/SpecialQuest_PCDialog.h"

namespace vantor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The whole-quest test also counts from here: it puts a special quest's thing three floors lower,
// on 57.
constexpr int startFloor = 60;

// The helpers that read progress ask the store anew on each call, so their answers stay right
// across a restart; the others act through the pilot and let game time pass.
class QuestsTest : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        // The tests load the house without passing through the main menu, which does this in the
        // game; travel does it again after its own restart.
        AchievementsManager::getI().authenticate();
        emptyTower();
        placeHero(startFloor, "left");
    }

    // Takes the bare number: 15 looks up the row whose id is "achievement_15".
    static bool isUnlocked(int achievement)
    {
        return db().require("achievements", "id", fmt::format("achievement_{}", achievement)).getBool("is_unlocked");
    }

    // Level first, then points within it, so that two results compare in that order: (2, 50)
    // counts as more than (1, 90), although a new level starts its points over.
    static std::pair<int, int> experience()
    {
        const DbObject specs = db().first("character_specs");
        return {specs.getInt("level_num"), specs.getInt("experience_points")};
    }

    // Looks the thing up by name alone, not by floor or room, so it tells something only while the
    // tower holds one thing of that name.
    static bool isUsed(const std::string& thing)
    {
        return db().require("room_objects", "name", thing).getDataValue("state") == "used";
    }

    /// Clicks a thing in the hero's room, and gives a computer the time to start.
    void open(const std::string& thing)
    {
        // The path starts from where the hero stands, as in "floor_60/room_left/items/qh_phone",
        // so the thing must be in his room.
        pilot.click(fmt::format("{}/items/{}", heroPlace(), thing));
        // A computer shows its loading screen for a second; after 1.2 s its desktop can be
        // clicked.
        pilot.wait(1.2f);
    }

    // The thing is stored before the house is loaded, and the hero already stands in its room, so
    // it can be clicked at once.
    void startAt(const std::string& thing)
    {
        putObject(startFloor, "left", thing);
        loadHouse();
        open(thing);
    }

    /// Gives whatever has dropped the time to reach the bag.
    void collect() { pilot.wait(3); }

    // The input line is there only once the question is typed out, so a line sent earlier would be
    // lost. A wait that fails ends this helper, not the test that called it.
    void enter(const std::string& line)
    {
        ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("console/input"); }));
        pilot.type(line);
        pilot.key(Key::Enter);
    }

    // This is the label's whole text, not just the letters typed out so far: the closing line is
    // found here while its last character is still hidden.
    std::string console() const { return pilot.text("console/page/text"); }

    /// Returns the message's text.
    std::string readMessage()
    {
        // The phone may come up some time after whatever brings it. If it never does, the failure
        // is recorded but the test goes on with an empty text.
        if (!pilot.stepUntil([this] { return pilot.isShown("Modal/phone"); }, 10)) {
            ADD_FAILURE() << "No message";
            return "";
        }
        pilot.click("new_message/open");
        std::string body = pilot.text("message/body");
        EXPECT_THAT(body, testing::Not(testing::AnyOf(HasSubstr("XXX"), HasSubstr("Quest SMS"))));
        // Closing the message is what pays for a finished quest, so a test that measures the pay
        // must read the experience before calling this.
        pilot.click("message/close");
        return body;
    }

    /// Quits, continues in the hall of the floor that a code such as "goto_l_54" names, and walks into its room.
    void travel(const std::string& code)
    {
        // In "goto_l_54" the side is the character at index 5 and the floor starts at index 7,
        // which gives 54 and the left room. A code without a number there, such as "enemy_1",
        // makes stoi throw, so callers pass only a "goto" code.
        const int floor = std::stoi(code.substr(7));
        pilot.restart();
        AchievementsManager::getI().authenticate(); // As the main menu does.
        placeHero(floor);
        loadHouse();
        walkTo(floor, code[5] == 'l' ? "left" : "right");
    }

    // A button that is missing or out of reach is passed over without a failure, because the fight
    // loops call this again and again until the button can be clicked.
    void clickIfShown(const GameObject* button)
    {
        if (button && pilot.reach(*button))
            pilot.click(*button);
    }

    /// The phone in the hero's room starts the wake-up call, whose first message names the floor to go to.
    void leaveTheWakeUpCallUnread()
    {
        // With the other quests gone, this is the only one that the phone can start.
        keepOnlyQuest("quest_8");
        putObject(startFloor, "left", "qh_phone", 60, 60);
        loadHouse();
        open("qh_phone");
        // The message is on the screen but neither opened nor closed, and that is what leaves it
        // unread.
        ASSERT_TRUE(pilot.isShown("Modal/phone"));
    }

    // Afterwards the first row of the table is the quest under test, which is how the tests find
    // it even when it has been renamed. A name that is not in the table would leave it empty.
    static void keepOnlyQuest(const std::string& name)
    {
        for (DbObject& other : db().fetch("quests")) {
            if (other.getDataValue("name") != name)
                db().remove(other);
        }
    }
};

TEST_F(QuestsTest, APhoneRingsInItsRoomUntilItIsPickedUp)
{
    keepOnlyQuest("quest_8");
    putObject(startFloor, "left", "qh_phone", 60, 60);
    loadHouse();
    const GameObject& phone = pilot.object(heroPlace() + "/items/qh_phone");
    EXPECT_TRUE(phone.child("anim").isActive());
    // A loudness is there only while the sound plays, so its absence below means that the ringing
    // has stopped.
    EXPECT_TRUE(Audio::get().loudnessOf("phone_vibro_on").has_value());
    open("qh_phone");
    EXPECT_TRUE(pilot.isShown("Modal/phone"));
    EXPECT_FALSE(Audio::get().loudnessOf("phone_vibro_on").has_value());
}

TEST_F(QuestsTest, TheTraderSwapsOnlyWithAHeroWhoCanPay)
{
    startAt("change_man");
    const auto& trader = pilot.object("Modal/change_man").require<SpecialQuest_ChangeMan>();
    // Price and ware are read from the open window, so the test holds for whatever pair the trader
    // has.
    const std::string price = trader.needItem.getDataValue("identity");
    const std::string ware = trader.haveItem.getDataValue("identity");
    // Were both the same item, the counts in the bag at the end could not tell the payment from
    // the purchase.
    ASSERT_NE(price, ware);
    pilot.click("change_man/ask");
    EXPECT_FALSE(pilot.isShown("change_man/ask")) << "the offer stands in its place";
    EXPECT_FALSE(pilot.isShown("offer/yes"));
    // With nothing in the bag, the offer can only be answered by admitting it.
    pilot.click("offer/have_not");

    // Two are given so that the trade can be seen to take just one: 2 - 1 leaves the one expected
    // below.
    giveItem(price, 2);
    open("change_man");
    pilot.click("change_man/ask");
    pilot.click("offer/no");
    // A refusal must not use the trader up, or he could not be opened again for the real trade.
    EXPECT_FALSE(isUsed("change_man"));

    open("change_man");
    pilot.click("change_man/ask");
    pilot.click("offer/yes");
    collect();
    EXPECT_EQ(countInBag(price), 1);
    EXPECT_EQ(countInBag(ware), 1);
    EXPECT_TRUE(isUsed("change_man"));
    EXPECT_TRUE(isUnlocked(15));
}

TEST_F(QuestsTest, TheFallenManCannotBeLeftUnsearched)
{
    startAt("dead_man");
    const GameObject& man = pilot.object(heroPlace() + "/items/dead_man");
    // A copy, not a reference, as the man's own position changes when he falls.
    const Vec3 sitting = man.localPosition;
    pilot.click("dead_man/sitting");
    EXPECT_TRUE(isUnlocked(28));
    EXPECT_TRUE(Audio::get().loudnessOf("dead_man_falls").has_value()) << "he is heard to fall";
    // Escape must not close the window here: the click on the fallen man that follows needs it
    // still open.
    pilot.key(Key::Escape);
    pilot.click("dead_man/fallen");
    collect();
    EXPECT_TRUE(isUsed("dead_man"));
    // What he carries may be an item or a journal note, so the two tables are counted together,
    // and exactly one thing must have come.
    EXPECT_EQ(db().count("character_inventory") + db().count("journal"), 1u);
    // He shifts 20 to the left of where he sat and comes down to a height of 0, whatever his
    // height was before.
    EXPECT_EQ(man.localPosition.xy(), (Vec2{sitting.x - 20, 0})) << "he has slumped to the floor";
}

TEST_F(QuestsTest, TheGuardRoomCanBeLookedAtAgain)
{
    startAt("guard_room");
    pilot.click("guard_room/close");
    EXPECT_TRUE(isUnlocked(27));
    open("guard_room");
    EXPECT_TRUE(pilot.isShown("Modal/guard_room"));
    pilot.key(Key::Escape);
    // The windows all hang under "Modal", so this says that none of them is left open, not just
    // the guard room.
    EXPECT_FALSE(pilot.isShown("Modal"));
}

TEST_F(QuestsTest, TheFrontDeskTakesOnlyItsChoicesAndPaysInExperience)
{
    startAt("pc_dialog");
    EXPECT_EQ(pilot.text("document/name"), "CHECKOUT.BAT");
    pilot.click("pc_dialog/document");
    enter("1");
    // The first answer has led to the second question. The wrong lines cover a number above the
    // choices, one below them, an empty line, one that merely begins with a valid choice, and a
    // word; each is turned down and the prompt comes back.
    for (const std::string line : {"3", "0", "", "11", "yes"}) {
        enter(line);
        EXPECT_THAT(console(), EndsWith("That isn't my bill.\n?")) << line;
    }

    // Looking away starts the talk over.
    pilot.click("pc_dialog/close");
    open("pc_dialog");
    pilot.click("pc_dialog/document");
    // The talk takes three answers: these two go by the Enter key, and the third goes by the
    // button.
    for (const std::string line : {"1", "1"})
        enter(line);
    // The button on the screen sends the line as the key does.
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("console/input"); }));
    pilot.type("1");
    pilot.click("console/enter");
    ASSERT_TRUE(pilot.stepUntil([this] { return console().ends_with("PRESS ANY KEY."); }));
    EXPECT_THAT(console(), HasSubstr("FIND THE PHOTOGRAPH"));
    // Read after the last answer but before the key is pressed, since the key is what ends the
    // talk and brings the pay.
    const auto before = experience();
    pilot.key(Key::Space);
    collect();
    ASSERT_EQ(before, std::pair(1, 0));
    EXPECT_EQ(experience(), std::pair(2, 50)) << "a hundred points: the first level's fifty, and fifty on";
    // This quest pays in points only, so nothing may have dropped into the bag.
    EXPECT_EQ(db().count("character_inventory"), 0u);
    EXPECT_TRUE(isUsed("pc_dialog"));
    EXPECT_TRUE(isUnlocked(12));
}

/// Each letter comes after a pause of a third to the whole of the longest, as the console's dice say.
TEST_F(QuestsTest, TheConsoleTypesAsFastAsItsDiceSay)
{
    startAt("pc_dialog");
    auto& terminal = pilot.object("Modal/pc_dialog").require<SpecialQuest_PCDialog>();
    for (const auto& [draw, typed] : {std::pair{0, 3}, {1, 6}, {2, 8}}) {
        SCOPED_TRACE(draw);
        // The dice are replaced before the document is clicked, because that click starts the
        // typing that draws from them.
        terminal.typingDice = Random(seedDrawing(draw, 10, 3));
        pilot.click("pc_dialog/document");
        pilot.wait(0.5f);
        // The count includes the first letter, which is shown at once: 3 means that two more were
        // typed in the half second.
        EXPECT_EQ(pilot.object("console/page/text").require<Label>().visibleCharacters, typed);
        // Closing and opening again clears the page, so the next draw is counted from its first
        // letter too.
        pilot.click("pc_dialog/close");
        open("pc_dialog");
    }
}

TEST_F(QuestsTest, OnlyTheExactPassPhraseChangesTheEnding)
{
    startAt("last_pc");
    pilot.click("last_pc/document");
    // Each line misses in its own way: nothing at all, the wrong case, the last letter left off,
    // and a space too many. None may be trimmed or folded into a match.
    for (const std::string line : {"", "KP.UVZRNALF", "kp.uvzrnal", "kp.uvzrnalf "})
        enter(line);
    EXPECT_EQ(CutscenesManager::getI().getCurrentCutscene(), "end_1");

    enter("kp.uvzrnalf");
    EXPECT_EQ(CutscenesManager::getI().getCurrentCutscene(), "end_3");
    EXPECT_THAT(console(), HasSubstr("Pell here."));
    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("Modal"));
    collect();
    EXPECT_EQ(countInBag("master_key"), 1);
}

TEST_F(QuestsTest, KeysMeantForThePhoneDoNotReachTheConsoleUnderIt)
{
    startAt("last_pc");
    pilot.click("last_pc/document");
    // Started directly rather than by a phone in the room, so that the message comes up on top of
    // the open console.
    QuestsManager::getI().startNextQuest(startFloor);
    pilot.step();
    // If these letters reached the console, the line sent below would read "junkkp.uvzrnalf",
    // which is not the exact phrase, and the ending would not change.
    pilot.type("junk");
    pilot.key(Key::Escape);
    enter("kp.uvzrnalf");
    EXPECT_EQ(CutscenesManager::getI().getCurrentCutscene(), "end_3");

    QuestsManager::getI().startNextQuest(startFloor);
    pilot.step();
    // Escape goes to the topmost window alone, so the phone closes and the computer under it
    // stays.
    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
    EXPECT_TRUE(pilot.isShown("Modal/last_pc"));
}

TEST_F(QuestsTest, TheRestoredReportSurvivesACrashAndIsPrinted)
{
    startAt("windows95");
    // The report appears on the desktop only after it has been restored from the basket.
    EXPECT_FALSE(pilot.isShown("windows95/document"));
    pilot.click("windows95/basket");
    pilot.click("windows95/start");
    // Clicking start has crashed the computer; its crash screen stays for a second before the
    // window closes.
    pilot.wait(1.1f);
    EXPECT_FALSE(pilot.isShown("Modal"));

    open("windows95");
    // The basket is not touched on this second visit, so the click works only if the restored
    // report was kept through the crash.
    pilot.click("windows95/document");
    pilot.click("print/cancel_btn");
    // Cancelling the print must leave the quest open, so that the document can be clicked again.
    EXPECT_FALSE(isUsed("windows95"));
    pilot.click("windows95/document");
    pilot.click("print/print_btn");
    collect();
    // A result of 0 or more counts as found.
    EXPECT_GE(hero().model().checkJournalContainsItem("EXPERIMENT_NOTE_1"), 0);
    EXPECT_TRUE(isUnlocked(31));
}

TEST_F(QuestsTest, PrintingAReportThatHeHasCrashesTheComputer)
{
    // The note goes into the journal before the house is loaded, so the hero comes to the computer
    // already holding what it would print.
    DbObject note("journal");
    note.setDataValue("identity", "EXPERIMENT_NOTE_1");
    db().insert(note);
    startAt("windows95");
    pilot.click("windows95/basket");
    // The same click opens the print window for a hero without the note; here it brings the crash,
    // and the thing stays unused.
    pilot.click("windows95/document");
    pilot.wait(1.1f);
    EXPECT_FALSE(pilot.isShown("Modal"));
    EXPECT_FALSE(isUsed("windows95"));
}

TEST_F(QuestsTest, AMessageLeftUnreadIsShownAgainAndAFinishedQuestStillPays)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheWakeUpCallUnread());
    // Read only after the quest has started. A code such as "goto_r_33" must show up in the
    // message as "floor 33".
    const std::string target = db().first("quests").getDataValue("a2");

    quitAndContinue();
    EXPECT_THAT(readMessage(), HasSubstr(fmt::format("floor {}", target.substr(7))));
    // A message that has been read and closed must not come back on the next start.
    quitAndContinue();
    EXPECT_FALSE(pilot.isShown("Modal/phone"));

    travel(target);
    // Reaching the room finishes the quest, but its last message is still unread, and the pay
    // waits for that.
    ASSERT_EQ(db().first("quests").getDataValue("state"), "finished");
    const auto before = experience();
    quitAndContinue();
    // Continuing shows the message again without paying yet; the points come when it is closed.
    EXPECT_EQ(experience(), before);
    readMessage();
    const auto paid = experience();
    EXPECT_GT(paid, before);
    quitAndContinue();
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
    // The finished quest has paid once, and another restart must not pay it again.
    EXPECT_EQ(experience(), paid);
}

/// The third message earns an achievement; one shown again on coming back is the same message, and counts for nothing.
TEST_F(QuestsTest, AMessageShownAgainOnContinueCountsTowardNothing)
{
    const auto count = [] { return db().require("achievement_vars", "name", "sms_count").getInt("value"); };
    // With one message already counted, the wake-up call becomes the second and the message on
    // arrival the third, which earns the achievement.
    db().require("achievement_vars", "name", "sms_count").saveValue("value", 1);
    ASSERT_NO_FATAL_FAILURE(leaveTheWakeUpCallUnread());
    const std::string target = db().first("quests").getDataValue("a2");
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(isUnlocked(32));

    quitAndContinue();
    readMessage();
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(isUnlocked(32));

    travel(target);
    ASSERT_EQ(db().first("quests").getDataValue("state"), "finished");
    // It counts as it arrives, before anyone opens it: 2 + 1 = 3.
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(isUnlocked(32));
    quitAndContinue();
    readMessage();
    EXPECT_EQ(count(), 3);
}

/// A store may hold more unread messages than the one phone shows at a time: each comes in turn, none is lost.
TEST_F(QuestsTest, UnreadMessagesAreShownAgainOneAfterAnother)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheWakeUpCallUnread());
    // The second quest is a copy of the first, so it is just as far along and its message just as
    // unread; only its name and target are changed.
    DbObject first = db().first("quests");
    DbObject second("quests");
    for (const auto& [field, value] : first.data())
        second.setDataValue(field, value);
    second.setDataValue("name", "quest_5");
    second.setDataValue("a2", "goto_r_33");
    db().insert(second);

    quitAndContinue();
    const std::string one = readMessage();
    const std::string other = readMessage();
    EXPECT_NE(one, other);
    // Both texts are searched together, because the order in which the two messages come is not
    // part of what is promised.
    EXPECT_THAT(one + other, HasSubstr("floor 33"));
    EXPECT_THAT(one + other, HasSubstr(fmt::format("floor {}", first.getDataValue("a2").substr(7))));
    // Leaves time for a third phone to come up, if there were one.
    pilot.wait(1);
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
    quitAndContinue();
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
}

// One hunt and what must be in the store after it is continued: the state in which the dead
// monster is kept, and whether an "enemy_3" is born from it.
struct FallingMonster {
    std::string quest;
    std::string kind;
    std::string_view corpse;
    bool givesBirth;

    // GoogleTest finds this by argument-dependent lookup and prints the quest's name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const FallingMonster& monster, std::ostream* out) { *out << monster.quest; }
};

/// A hunt that the player leaves while its monster falls.
class FallingHuntTest : public QuestsTest, public testing::WithParamInterface<FallingMonster> {};

TEST_P(FallingHuntTest, IsWonWhenContinued)
{
    constexpr int fertileFloor = 45; // Its targets lie below 50, where a swallower's corpse gives birth.
    const FallingMonster& monster = GetParam();
    keepOnlyQuest(monster.quest);
    placeHero(fertileFloor, "left");
    putObject(fertileFloor, "left", "qh_phone", 60, 60);
    loadHouse();
    open("qh_phone");
    readMessage();
    const std::string target = db().first("quests").getDataValue("a2");
    travel(target);

    const int floor = std::stoi(target.substr(7));
    auto& prey = room(floor, target[5] == 'l' ? "left" : "right").child<BaseEnemy>("enemies/" + monster.kind);
    // With so little health left, the next blow that lands kills; a miss only means another round
    // of the loop below.
    prey.health = 0.1f;
    // Each pass does one thing: it strikes if the attack window is open, or else clicks the
    // monster's panel to open it. The loop stops as soon as the monster counts as dead, which is
    // while it is still falling.
    ASSERT_TRUE(pilot.stepUntil([&] {
        if (pilot.isShown("Modal/attack_zones"))
            pilot.click(fmt::format("zones_container/{}/zones/zone_0", monster.kind));
        else if (const auto panels = pilot.object("UI/enemies").children(); !panels.empty())
            clickIfShown(panels.front()->find("avatar"));
        return prey.isDead();
    }));
    // Still falling: nothing that its death brings has come yet.
    ASSERT_EQ(db().first("quests").getDataValue("state"), "3");
    const auto before = experience();
    // The quit falls between the death and its consequences, so the points, the quest's progress
    // and the birth must all be made up for on continuing.
    quitAndContinue();

    const auto isBorn = [] { return db().getDataFromTable("room_objects", "name", "enemy_3").has_value(); };
    // For the monster that gives no birth, the wait has to run out with nothing born.
    EXPECT_EQ(pilot.stepUntil(isBorn, 5), monster.givesBirth);
    EXPECT_EQ(db().require("room_objects", "name", monster.kind).getDataValue("state"), monster.corpse);
    EXPECT_GT(experience(), before);
    EXPECT_EQ(db().first("quests").getDataValue("state"), "finished");
    // Also a check: it records a failure if the last message does not come.
    readMessage();
}

// The monster's kind ends each test's name, as in "IsWonWhenContinued/enemy_1", so the kinds
// listed must differ.
INSTANTIATE_TEST_SUITE_P(Hunts, FallingHuntTest,
    testing::Values(FallingMonster{"quest_1", "enemy_1", EnemyState::corpse, false},
        FallingMonster{"quest_3", "enemy_2", EnemyState::searchedSecondCorpse, true}),
    [](const auto& test) { return test.param.kind; });

/// Plays one quest, from the ringing phone to its last message.
TEST_F(QuestsTest, AHuntCountsOnlyItsOwnMonsterInItsOwnRoom)
{
    DbObject hunt = db().require("quests", "name", "quest_1");
    hunt.setDataValue("a2", "goto_l_55");
    hunt.saveValue("state", 3); // After the message and the walk: waiting for the
                                // first kind of monster.
    for (DbObject& other : db().fetch("quests")) {
        if (other.getDataValue("name") != "quest_1")
            db().remove(other);
    }
    // Same kind of monster, wrong place: one is on another floor but on the same side, the other
    // on the same floor but on the other side.
    const std::pair<int, std::string> decoys[] = {{56, "left"}, {55, "right"}};
    for (const auto& [floor, word] : decoys)
        putMonster(floor, word, "enemy_1").saveValue("state", EnemyState::live);
    putMonster(55, "left", "enemy_1").saveValue("state", EnemyState::live);
    outlastAnyFight();
    // A level this long cannot be filled here, so the points never start over and the pay at the
    // end is a plain difference.
    db().first("character_specs").saveValue("experience_points_max", 100'000);
    placeHero(56);
    loadHouse();

    const auto kill = [this](int floor, const std::string& word) {
        walkTo(floor, word);
        auto& enemy = room(floor, word).child<BaseEnemy>("enemies/enemy_1");
        enemy.health = 0.1f;
        ASSERT_TRUE(pilot.stepUntil([&] {
            if (pilot.isShown("Modal/attack_zones"))
                pilot.click(*pilot.object("attack_zones/zones_container").find("enemy_1/zones/zone_0"));
            else if (const auto panels = pilot.object("UI/enemies").children();
                     !panels.empty() && pilot.reach(*panels.front()->find("avatar")))
                pilot.click(*panels.front()->find("avatar"));
            return enemy.isDead();
        }));
        // The death's consequences come only after the fall, so the quest's state is read after
        // this pause.
        pilot.wait(3);
    };
    for (const auto& [floor, word] : decoys) {
        kill(floor, word);
        // Still waiting at step 3: a kill elsewhere must neither advance the hunt nor finish it.
        EXPECT_EQ(db().first("quests").getInt("state"), 3) << floor << " " << word;
    }
    kill(55, "left");
    EXPECT_EQ(db().first("quests").getDataValue("state"), "finished");

    // Taken after the three kills have paid their own points, so only the quest's hundred lies
    // between this and the last check.
    const int paidBefore = experience().second;
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("Modal/phone"); }, 10));
    pilot.click("new_message/open");
    pilot.click("message/close");
    EXPECT_EQ(experience().second, paidBefore + 100) << "paid as the phone closes";
}

// Plays one quest by its own script: the row's "state" gives the step it waits at, and the fields
// "a1", "a2" and so on hold what each step asks for.
class WholeQuestTest : public QuestsTest, public testing::WithParamInterface<std::string> {
protected:
    /// A special quest is renamed when it starts, but it is the only one here.
    static DbObject quest() { return db().first("quests"); }
    static std::string code(int step) { return quest().getDataValue(fmt::format("a{}", step)); }

    // Strikes at whatever can be reached until the phone comes up. Running out of time is not
    // reported here; the test's next readMessage then fails for want of a message.
    void fight()
    {
        pilot.stepUntil(
            [&] {
                if (pilot.isShown("Modal/attack_zones")) {
                    const auto layouts = pilot.object("attack_zones/zones_container").children();
                    const auto shown = std::ranges::find_if(layouts, &GameObject::isActive);
                    // An exception, because the lambda returns a bool, and GoogleTest's fatal
                    // assertions work only in functions that return nothing.
                    if (shown == layouts.end())
                        throw GameError("The attack window shows no zones");
                    clickIfShown((*shown)->child("zones").children().back());
                } else if (const auto panels = pilot.object("UI/enemies").children(); !panels.empty()) {
                    clickIfShown(panels.front()->find("avatar"));
                }
                return pilot.isShown("Modal/phone");
            },
            300);
    }

    // Each step begins with a restart and a walk. A "goto" step is done by arriving; the others
    // take place where the step before them led, so the code before them must be a "goto".
    void takeStep()
    {
        const int step = quest().getInt("state");
        const std::string wanted = code(step);
        travel(wanted.starts_with("goto") ? wanted : code(step - 1));
        if (wanted.starts_with("enemy")) {
            fight();
        } else if (wanted == "dead_man") {
            open(wanted);
            pilot.click("dead_man/sitting");
            pilot.click("dead_man/fallen");
            collect();
        } else if (wanted.starts_with("special_")) {
            // "special_" is 8 characters long, so "special_pc_dialog" opens "pc_dialog".
            open(wanted.substr(8));
        }
    }
};

TEST_P(WholeQuestTest, IsFinishedAcrossRestartsAndPays)
{
    keepOnlyQuest(GetParam());
    // A special quest needs its thing standing somewhere in the tower before the house is loaded.
    if (GetParam().starts_with("special_"))
        putObject(startFloor - 3, "left", GetParam().substr(8));
    putObject(startFloor, "left", "qh_phone", 60, 60);
    outlastAnyFight();
    loadHouse();
    open("qh_phone");

    // A round reads the waiting message and does what the quest then asks. When the loop ends, the
    // last message is still unread, so its pay can be measured below.
    for (int messages = 1; quest().getDataValue("state") != "finished"; ++messages) {
        // Four rounds at most; a quest that never finishes fails here instead of looping forever.
        ASSERT_LT(messages, 5) << "Stuck at step " << quest().getDataValue("state");
        ASSERT_NO_FATAL_FAILURE(readMessage());
        takeStep();
    }
    const auto before = experience();
    readMessage();
    EXPECT_GT(experience(), before);
    EXPECT_EQ(isUnlocked(38), GetParam() == "quest_7") << "the dancing teacher's quest alone";
}

INSTANTIATE_TEST_SUITE_P(Every, WholeQuestTest,
    testing::Values("quest_1", "quest_2", "quest_3", "quest_4", "quest_5", "quest_6", "quest_7", "quest_8",
        "special_change_man", "special_dead_man", "special_pc_dialog", "special_last_pc", "special_windows95"),
    [](const auto& test) { return test.param; });

TEST_F(QuestsTest, AThingWhoseQuestIsDoneLosesItsMarkerAndOpensNothingMore)
{
    putObject(startFloor, "left", "dead_man");
    loadHouse();
    // Gives the marker over the thing time to appear.
    pilot.wait(1);
    EXPECT_TRUE(pilot.isShown("dead_man/action_icon"));
    open("dead_man");
    pilot.click("dead_man/sitting");
    pilot.key(Key::Escape);
    pilot.click("dead_man/fallen");
    collect();
    ASSERT_TRUE(isUsed("dead_man"));
    EXPECT_FALSE(pilot.isShown("dead_man/action_icon"));
    open("dead_man");
    EXPECT_FALSE(pilot.isShown("Modal/dead_man"));
}

// The old computer shows its loading screen for a second before the desktop, an emptied basket once the report is
// restored, and its crash screen for a second before it closes.
TEST_F(QuestsTest, TheOldComputerShowsEachOfItsScreensForItsTime)
{
    putObject(startFloor, "left", "windows95");
    loadHouse();
    // Clicked directly and not through open, whose 1.2 s would already have passed the loading
    // screen.
    pilot.click(fmt::format("{}/items/windows95", heroPlace()));
    pilot.step();
    const GameObject& computer = pilot.object("Modal/windows95");
    const auto screen = [&] { return computer.child<Sprite>("screen").spriteName(); };
    struct Step {
        float wait;
        std::string screen;
        bool showsDesktop;
    };
    // The waits add up to 0, 0.9 and 1.1 s after opening, which puts the last two checks on either
    // side of the one-second change.
    for (const auto& [wait, shown, showsDesktop] : {Step{0, "windows95_loading", false},
             Step{0.9f, "windows95_loading", false}, Step{0.2f, "windows95_desktop", true}}) {
        SCOPED_TRACE(wait);
        pilot.wait(wait);
        EXPECT_EQ(screen(), shown);
        EXPECT_EQ(computer.child("basket").isActive(), showsDesktop);
    }
    pilot.click("windows95/basket");
    EXPECT_EQ(pilot.object("windows95/basket").require<Sprite>().spriteName(), "windows95_basket_empty");
    EXPECT_TRUE(pilot.isShown("windows95/document"));

    pilot.click("windows95/computer");
    EXPECT_EQ(screen(), "windows95_deathscreen");
    EXPECT_FALSE(computer.child("document").isActive());
    // Again the checks stand on both sides of a second: still open at 0.9 s, closed at 1.1 s.
    pilot.wait(0.9f);
    EXPECT_TRUE(pilot.isShown("Modal/windows95"));
    pilot.wait(0.2f);
    EXPECT_FALSE(pilot.isShown("Modal"));
}

// A line typed and not sent is gone when the computer is looked at again.
TEST_F(QuestsTest, ALineLeftUnsentIsGoneWhenTheComputerIsOpenedAgain)
{
    startAt("pc_dialog");
    pilot.click("pc_dialog/document");
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("console/input"); }));
    // No Enter follows, so the line stays in the input when the window is closed.
    pilot.type("12");
    pilot.click("pc_dialog/close");
    open("pc_dialog");
    pilot.click("pc_dialog/document");
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("console/input"); }));
    EXPECT_EQ(pilot.object("console/input").require<TextInput>().text, "");
}

/// The trader's offer shows what he asks and what he gives, each by its own picture and name.
TEST_F(QuestsTest, TheTradersOfferShowsThePriceAndTheWareEachByItsOwnPictureAndName)
{
    startAt("change_man");
    const auto& trader = pilot.object("Modal/change_man").require<SpecialQuest_ChangeMan>();
    pilot.click("change_man/ask");
    for (const auto& [side, item] : {std::pair{"need", &trader.needItem}, {"have", &trader.haveItem}}) {
        SCOPED_TRACE(side);
        const std::string identity = item->getDataValue("identity");
        EXPECT_EQ(pilot.object(fmt::format("offer/{}/icon", side)).require<Sprite>().spriteName(), identity);
        EXPECT_EQ(pilot.text(fmt::format("offer/{}/name", side)),
            localize("InventoryItemName: " + item->getDataValue("dysplay_name")));
        // The comparison above would also hold if both names were empty, so this rules that out.
        EXPECT_NE(pilot.text(fmt::format("offer/{}/name", side)), "");
    }
}

/// A phone sleeps with its room while a monster of it lives, as every thing does: a click on it then neither answers
/// it nor starts a quest, and once the monster is dead it rings and is answered.
TEST_F(QuestsTest, APhoneIsNotAnsweredWhileAMonsterOfItsRoomLives)
{
    keepOnlyQuest("quest_8");
    putObject(startFloor, "left", "qh_phone", 60, 60);
    putMonster(startFloor, "left", "enemy_1").saveValue("state", EnemyState::live);
    outlastAnyFight();
    loadHouse();
    const GameObject& phone = pilot.object(heroPlace() + "/items/qh_phone");
    EXPECT_FALSE(phone.child("anim").isActive());
    pilot.click(phone);
    pilot.wait(1);
    EXPECT_FALSE(isUsed("qh_phone"));
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
    // The store must agree with the screen: the click has not started the quest.
    EXPECT_EQ(db().require("quests", "name", "quest_8").getDataValue("state"), "0");

    // The blow is dealt directly, without the attack window, and is meant to kill at once; the
    // pause after it lets the monster fall and the room wake.
    room(startFloor, "left").child<BaseEnemy>("enemies/enemy_1").attacked(1000);
    pilot.wait(3);
    EXPECT_TRUE(phone.child("anim").isActive());
    open("qh_phone");
    EXPECT_TRUE(isUsed("qh_phone"));
    EXPECT_TRUE(pilot.isShown("Modal/phone"));
}

/// The console starts typing with the first letter shown at once, shows the whole of each question and its choices
/// before it takes an answer, and ends with all of its closing line but the last character.
TEST_F(QuestsTest, TheConsoleShowsItsFirstLetterAtOnceAndStopsOneShortOfTheEnd)
{
    startAt("pc_dialog");
    pilot.click("pc_dialog/document");
    const auto& text = pilot.object("console/page/text").require<Label>();
    // Checked right after the click, with no wait in between, so it sees the very first letter.
    EXPECT_EQ(text.visibleCharacters, 1);
    for (const std::string line : {"1", "1", "1"}) {
        ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("console/input"); }));
        // The input line must not appear before the last letter of the question does.
        EXPECT_EQ(text.visibleCharacters, text.characterCount()) << "before answering " << line;
        enter(line);
    }
    ASSERT_TRUE(pilot.stepUntil([this] { return console().ends_with("PRESS ANY KEY."); }));
    // Unlike the questions, the closing line never shows its final character, though the label's
    // text holds it.
    EXPECT_EQ(text.visibleCharacters, text.characterCount() - 1);
}

/// A computer looked at again starts from its loading screen with nothing of the last visit on it, whether that visit
/// ended on the desktop or in the console: no page, no line to type in and no document, which comes back only with the
/// desktop.
TEST_F(QuestsTest, AComputerOpenedAgainShowsNoneOfItsLastVisit)
{
    for (const std::string thing : {"pc_dialog", "last_pc"}) {
        SCOPED_TRACE(thing);
        putObject(startFloor, "left", thing);
        loadHouse();
        // Closes the computer and opens it again with a single frame in between, so that the first
        // checks fall on the loading screen; open would wait until the desktop.
        const auto closeAndOpenAgain = [&](const std::string& left) {
            SCOPED_TRACE("left " + left);
            pilot.click(thing + "/close");
            pilot.click(fmt::format("{}/items/{}", heroPlace(), thing));
            pilot.step();
            ASSERT_TRUE(pilot.isShown("Modal/" + thing));
            for (const std::string part : {"console", "console/input", "console/enter", "document"})
                EXPECT_FALSE(pilot.isShown(thing + "/" + part)) << "while loading: " << part;
            // Past the one-second loading screen, the document must be back while the console
            // stays away.
            pilot.wait(1.2f);
            EXPECT_TRUE(pilot.isShown(thing + "/document"));
            for (const std::string part : {"console", "console/input", "console/enter"})
                EXPECT_FALSE(pilot.isShown(thing + "/" + part)) << "on the desktop: " << part;
        };
        open(thing);
        ASSERT_TRUE(pilot.isShown(thing + "/document"));
        closeAndOpenAgain("on the desktop");

        pilot.click(thing + "/document");
        // Waiting for the input line makes sure that page, line and button have all been on the
        // screen before the computer is closed.
        ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("console/input"); }));
        closeAndOpenAgain("in the console");
        // The window must be gone before the next thing in the room can be clicked.
        pilot.click(thing + "/close");
    }
}

} // namespace
} // namespace vantor
