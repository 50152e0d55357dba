#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "engine/audio/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "game/BagTest.h"
#include "support/Layout.h"
#include "ui/bag/Items.h"
#include "ui/bag/ScrollingText.h"

namespace vantor {
namespace {

class JournalTest : public BagTest {
protected:
    void findTape(int number)
    {
        db().require("dictaphone", "name", fmt::format("ROOF_ENDING_NOTE_{}", number)).saveValue("isKnown", true);
        post(Notifications::UI_DICTAPHONE_PLAY_LAST);
        pilot.step();
    }

    static bool isHeard(int tape)
    {
        return Audio::get().loudnessOf(fmt::format("play_ROOF_ENDING_NOTE_{}_en", tape)).has_value();
    }

    static float lengthOf(int tape) { return db().fetch("dictaphone").at(tape - 1).getFloat("en"); }
};

TEST_F(JournalTest, ANoteStaysRead)
{
    hero().model().addJournalItem("NOTE_1");
    openBag("journal");
    EXPECT_TRUE(pilot.isShown("new_messages"));
    pilot.click("Content/NOTE_1");
    EXPECT_EQ(pilot.text("journal_showcase/sheet/name_txt"), "Welcome");
    EXPECT_FALSE(pilot.reach(pilot.object("Inventory/close"))) << "the reader covers the bag";
    pilot.click("sheet/close");
    EXPECT_FALSE(pilot.isShown("journal_showcase"));
    EXPECT_FALSE(pilot.isShown("new_messages"));

    quitAndContinue();
    openBag("journal");
    EXPECT_EQ(pilot.text("Journal/count"), "1/52");
    EXPECT_FALSE(pilot.isShown("NOTE_1/new"));
}

TEST_F(JournalTest, AFullJournalAndALongNoteScrollToTheirEnds)
{
    const std::vector<DbObject> notes = db().fetch("game_items", "storage", "journal");
    for (const DbObject& note : notes)
        hero().model().addJournalItem(note.getDataValue("identity"));
    openBag("journal");
    EXPECT_TRUE(isUnlocked(4));
    const std::string oldest = "Content/" + notes.front().getDataValue("identity");
    scrollToEnd("list/ScrollableArea");
    EXPECT_TRUE(isWhollyIn("list/ScrollableArea", oldest));

    pilot.click(oldest);
    std::string shortLines;
    for (int line = 0; line < 40; ++line)
        shortLines += "Knock.\n";
    showScrollingText(pilot.object("items/text").require<Label>(), shortLines);
    scrollToEnd("sheet/ScrollableArea");
    EXPECT_TRUE(isWhollyIn("sheet/ScrollableArea", "items/text"));
}

TEST_F(JournalTest, AScrapOfPhotoIsReadInSilenceAndKept)
{
    give({"piece_of_photo_3"});
    Audio::get().setGroupVolume("hero", 0.7f);
    openBag();
    doubleClick("ITEMS/piece_of_photo_3");
    EXPECT_EQ(pilot.text("journal_showcase/sheet/name_txt"), "Photo scrap: the headline");
    EXPECT_EQ(Audio::get().groupVolume("hero"), 0);

    pilot.click("sheet/close");
    EXPECT_EQ(Audio::get().groupVolume("hero"), 0.7f);
    EXPECT_TRUE(pilot.isShown("ITEMS/piece_of_photo_3"));
}

TEST_F(JournalTest, ANewTapePlaysAtOnceAndToItsEnd)
{
    EXPECT_FALSE(pilot.isShown("TapePlayer"));
    findTape(1);
    pilot.wait(lengthOf(1) - 1);
    findTape(2);
    EXPECT_EQ(pilot.text("TapePlayer/counter"), "2/2");
    pilot.wait(3);
    EXPECT_TRUE(isHeard(2)) << "the end of the first must not stop it";
    EXPECT_THAT(pilot.text("TapePlayer/subs/text"), testing::StartsWith("Two tapes left."));
    pilot.wait(lengthOf(2));
    EXPECT_FALSE(pilot.isShown("TapePlayer/subs"));
}

TEST_F(JournalTest, TheBagPlaysOnlyKnownTapesAndOneAtATime)
{
    findTape(1);
    findTape(2);
    openBag("tapes");
    EXPECT_FALSE(pilot.reach(pilot.object("picker/tape_3")));
    pilot.click("picker/tape_2");
    EXPECT_FALSE(pilot.reach(pilot.object("player/next")));
    pilot.click("player/previous");
    const GameObject& reel = pilot.object("cassette/left_reel");
    pilot.wait(0.5f);
    EXPECT_EQ(reel.rotation, 0) << "still before the tape plays";
    pilot.click("player/play");
    pilot.wait(1);
    EXPECT_TRUE(isHeard(1));
    EXPECT_FALSE(isHeard(2));
    EXPECT_FALSE(pilot.isShown("TapePlayer/subs"));
    const float turned = reel.rotation;
    pilot.step();
    EXPECT_NE(reel.rotation, turned) << "the reels turn while it plays";
    EXPECT_EQ(pilot.object("player/play").require<Sprite>().spriteName(), "dictaphone_pause");
    pilot.click("player/play");
    pilot.step();
    EXPECT_EQ(reel.rotation, 0);

    closeBag();
    pilot.wait(1);
    EXPECT_FALSE(isHeard(1));
}

// Turning to another tape or leaving it silences the one that plays, and the next one waits for its own press.
TEST_F(JournalTest, EachPlayerStopsItsTapeWhenThePlayerTurnsAwayFromIt)
{
    // What the player presses while the second tape plays.
    for (const std::string_view away :
        {"player/next", "player/previous", "player/back", "TapePlayer/right", "TapePlayer/left"}) {
        SCOPED_TRACE(away);
        for (int tape = 1; tape <= 3; ++tape)
            db().require("dictaphone", "name", fmt::format("ROOF_ENDING_NOTE_{}", tape)).saveValue("isKnown", true);
        const bool isInTheBag = away.starts_with("player/");
        if (isInTheBag) {
            openBag("tapes");
            pilot.click("picker/tape_2");
            pilot.click("player/play");
        } else {
            post(Notifications::UI_DICTAPHONE_PLAY_LAST);
            pilot.step();
            pilot.click("TapePlayer/left");
            pilot.click("TapePlayer/icon");
        }
        pilot.wait(0.5f);
        ASSERT_TRUE(isHeard(2));

        pilot.click(away);
        pilot.wait(0.5f);
        for (int tape = 1; tape <= 3; ++tape)
            EXPECT_FALSE(isHeard(tape)) << tape;
        if (away == "player/back") {
            EXPECT_TRUE(pilot.isShown("Dictaphone/picker"));
            closeBag();
        } else if (isInTheBag) {
            EXPECT_EQ(pilot.object("Dictaphone/player/play").require<Sprite>().spriteName(), "dictaphone_play");
            closeBag();
        } else {
            EXPECT_FALSE(pilot.isShown("TapePlayer/icon/pause"));
            EXPECT_FALSE(pilot.isShown("TapePlayer/subs"));
        }
        pilot.restart();
        loadHouse();
    }
}

// An empty journal says so; a note read closes with a press of Space, but not while the player drags its text.
TEST_F(JournalTest, TheReaderClosesWithSpaceButNotWhileItsTextIsHeld)
{
    openBag("journal");
    EXPECT_TRUE(pilot.isShown("Journal/empty"));
    EXPECT_EQ(pilot.text("Journal/count"), "0/52");
    closeBag();

    hero().model().addJournalItem("NOTE_1");
    openBag("journal");
    EXPECT_FALSE(pilot.isShown("Journal/empty"));
    pilot.click("Content/NOTE_1");
    ASSERT_TRUE(pilot.isShown("journal_showcase"));
    pilot.move(pilot.object("sheet/ScrollableArea").require<BoxCollider>().worldBounds().center());
    pilot.step();
    pilot.press();
    pilot.step();
    pilot.key(Key::Space);
    EXPECT_TRUE(pilot.isShown("journal_showcase")) << "the text is held";
    pilot.release();
    pilot.step();
    pilot.key(Key::Space);
    EXPECT_FALSE(pilot.isShown("journal_showcase"));
    EXPECT_TRUE(pilot.isShown("Modal/Inventory")) << "back to the journal";
}

// A scrap of the photograph is read beside its picture, clear of it; a plain note shows no picture, and its sheet
// takes the picture's place.
TEST_F(JournalTest, AScrapIsReadBesideItsPictureAndANoteAlone)
{
    give({"piece_of_photo_3"});
    hero().model().addJournalItem("NOTE_1");
    const GameObject& reader = *Scenes::at("UI/Modal/journal_showcase");
    const auto sheet = [&] { return layout::drawn(reader.child("sheet")); };
    const auto photo = [&] { return reader.child<Sprite>("photo").spriteName(); };

    openBag();
    doubleClick("ITEMS/piece_of_photo_3");
    EXPECT_EQ(photo(), Items::photoOfNote(Items::photoNoteOf("piece_of_photo_3")));
    ASSERT_FALSE(photo().empty());
    const Rect picture = layout::drawn(reader.child("photo"));
    EXPECT_TRUE(layout::keepApart(sheet(), picture));
    pilot.click("sheet/close");

    openBag("journal");
    pilot.click("Content/NOTE_1");
    EXPECT_EQ(photo(), "");
    EXPECT_FALSE(layout::keepApart(sheet(), picture)) << "alone, the sheet stands where the picture was";
}

// In Japanese the reader guesses a note's length at 60 for every 30 characters, which for the longest note comes to
// more than its lines take; in English the lines' own height is more than the guess, and is what it scrolls by.
TEST_F(JournalTest, TheReaderScrollsByTheGuessForTheLanguageOrByTheLinesWhereTheyAreLonger)
{
    hero().model().addJournalItem("NOTE_10");
    for (const bool isJapanese : {true, false}) {
        SCOPED_TRACE(isJapanese ? "ja" : "en");
        LanguageManager::Instance().ChangeLanguage(isJapanese ? "ja" : "en");
        openBag("journal");
        pilot.click("Content/NOTE_10");
        const Label& text = pilot.object("items/text").require<Label>();
        const float lines = text.bounds().size().y;
        const float length = pilot.object("sheet/ScrollableArea").require<ScrollArea>().contentLength();
        if (isJapanese) {
            const auto guess = static_cast<float>(text.characterCount() / 30 * 60);
            ASSERT_GT(guess, lines) << "a note whose guess is the longer";
            EXPECT_EQ(length, guess);
        } else {
            ASSERT_GT(lines, static_cast<float>(text.characterCount() / 80 * 60))
                << "a note whose lines are the longer";
            EXPECT_EQ(length, lines);
        }
        pilot.click("sheet/close");
    }
}

// The journal's list scrolls only once it holds more notes than its five lines show, by a line for each note more.
TEST_F(JournalTest, TheListScrollsOnlyPastFiveNotesByALineForEachMore)
{
    const std::vector<DbObject> notes = db().fetch("game_items", "storage", "journal");
    int held = 0;
    for (const auto& [count, length] : {std::pair{5, 0.f}, {6, 101.f}, {7, 202.f}}) {
        SCOPED_TRACE(count);
        for (; held < count; ++held)
            hero().model().addJournalItem(notes.at(static_cast<size_t>(held)).getDataValue("identity"));
        openBag("journal");
        EXPECT_EQ(pilot.text("Journal/count"), fmt::format("{}/52", count));
        EXPECT_EQ(pilot.object("list/ScrollableArea").require<ScrollArea>().contentLength(), length);
        closeBag();
    }
}

/// Each line of the journal names its own note and marks it new until that note is read, whichever the other lines
/// hold; the tab's badge stays while any is still unread.
TEST_F(JournalTest, EachLineNamesItsNoteAndMarksItNewUntilRead)
{
    hero().model().addJournalItem("NOTE_1");
    hero().model().addJournalItem("NOTE_2");
    openBag("journal");
    const auto lines = [this] {
        std::vector<std::string> shown;
        for (const GameObject* line : pilot.object("Journal/list/ScrollableArea/Content").children())
            shown.push_back(pilot.text(line->path() + "/name_txt") + (line->child("new").isActive() ? " (new)" : ""));
        std::ranges::sort(shown);
        return shown;
    };
    EXPECT_THAT(lines(), testing::ElementsAre("The protocol (new)", "Welcome (new)"));
    pilot.click("Content/NOTE_2");
    pilot.click("sheet/close");
    EXPECT_THAT(lines(), testing::ElementsAre("The protocol", "Welcome (new)"));
    EXPECT_TRUE(pilot.isShown("new_messages"));
    closeBag();
    openBag("journal");
    EXPECT_THAT(lines(), testing::ElementsAre("The protocol", "Welcome (new)"));
}

/// The journal counts its notes against all 52, and the one that completes them earns the achievement when the
/// journal is opened; one short earns nothing.
TEST_F(JournalTest, TheFiftySecondNoteEarnsItsAchievementWhenTheJournalOpens)
{
    const std::vector<DbObject> notes = db().fetch("game_items", "storage", "journal");
    ASSERT_GE(notes.size(), 52u);
    for (size_t held = 0; held < 51; ++held)
        hero().model().addJournalItem(notes.at(held).getDataValue("identity"));
    openBag("journal");
    EXPECT_EQ(pilot.text("Journal/count"), "51/52");
    EXPECT_FALSE(isUnlocked(4));
    closeBag();

    hero().model().addJournalItem(notes.at(51).getDataValue("identity"));
    EXPECT_FALSE(isUnlocked(4)) << "not before he opens the journal";
    openBag("journal");
    EXPECT_EQ(pilot.text("Journal/count"), "52/52");
    EXPECT_TRUE(isUnlocked(4));
}

/// A note stored as new in either spelling of the word is marked new, and one stored as read in either is not; the
/// tab's badge follows.
TEST_F(JournalTest, ANoteIsNewInEitherSpellingOfTheStoredWord)
{
    for (const auto& [stored, isNew] : {std::pair{"True", true}, {"true", true}, {"false", false}, {"False", false}}) {
        SCOPED_TRACE(stored);
        db().clearTable("journal");
        hero().model().addJournalItem("NOTE_1");
        db().first("journal").saveValue("is_new", stored);
        openBag("journal");
        EXPECT_EQ(pilot.isShown("Content/NOTE_1/new"), isNew);
        EXPECT_EQ(pilot.isShown("new_messages"), isNew);
        closeBag();
    }
}

} // namespace
} // namespace vantor
