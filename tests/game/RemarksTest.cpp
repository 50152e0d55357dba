#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "engine/audio/Audio.h"
#include "engine/text/Label.h"
#include "hotel/hero/DemoTalkingAssistant.h"
#include "hotel/hero/Talker.h"
#include "hotel/loot/DropGeneragor.h"
#include "support/Dice.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// What the hero says of himself unasked, with the remarks' dice loaded by the test.
class RemarksTest : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        emptyTower();
        placeHero(60);
        loadHouse();
        listenToSpeech();
    }

    void listenToSpeech()
    {
        listen(Notifications::UI_TALKING_TEXT_SHOW, &hero(), [this] {
            said.push_back(fmt::format("{} for {} s", hero().talker->currentText, hero().talker->showTime));
        });
    }

    void loadDice(std::uint64_t seed) { pilot.object("Remarks").require<DemoTalkingAssistant>().rnd = Random(seed); }

    /// As the game shows it: "Talk: HEALTH_PHRASE_3" for so many seconds.
    static std::string line(const std::string& key, float seconds)
    {
        return fmt::format("{} for {} s", localize("Talk: " + key), seconds);
    }

    std::vector<std::string> said;
};

/// He says once that his health or his food runs low, below 5, and says it again only after it has risen above 5; his
/// health comes first, and his hunger at the next look, half a second later.
TEST_F(RemarksTest, HeSaysOnceThatHisHealthOrFoodIsBelowFive)
{
    const struct {
        float health;
        float food;
        std::vector<std::string> stems; ///< Said within the next look.
    } steps[] = {
        {100, 100, {}},
        {4.9f, 100, {"HEALTH"}},
        {4.9f, 100, {}},
        {5, 100, {}},
        {4.9f, 100, {}}, // 5 was not enough to have him speak of it again.
        {5.1f, 100, {}},
        {4.9f, 100, {"HEALTH"}},
        {100, 5, {}},
        {100, 4.9f, {"HUNGER"}},
        {100, 100, {}},
        {4.9f, 4.9f, {"HEALTH", "HUNGER"}},
    };
    constexpr std::uint64_t seed = 7;
    loadDice(seed);
    Random dice(seed);
    for (const auto& step : steps) {
        SCOPED_TRACE(fmt::format("health {}, food {}", step.health, step.food));
        hero().model().setHealth(step.health);
        hero().model().setFood(step.food);
        said.clear();
        pilot.wait(1.01f); // Two looks.
        std::vector<std::string> expected;
        for (const std::string& stem : step.stems)
            expected.push_back(line(fmt::format("{}_PHRASE_{}", stem, dice.next(5) + 1), 4));
        EXPECT_THAT(said, ElementsAreArray(expected));
    }
}

/// On one arrival in a hundred and one, a draw of 0, he remarks on the place.
TEST_F(RemarksTest, OneArrivalInAHundredAndOneBringsARemarkOnThePlace)
{
    for (const int draw : {0, 1}) {
        SCOPED_TRACE(draw);
        const std::uint64_t seed = seedDrawing(draw);
        loadDice(seed);
        said.clear();
        walkTo(60, draw == 0 ? "right" : "left");
        Random dice(seed);
        dice.next(101);
        if (draw == 0) {
            EXPECT_THAT(said, ElementsAreArray({line(fmt::format("MISC_PHRASE_{}", dice.next(5) + 1), 4)}));
        } else {
            EXPECT_THAT(said, IsEmpty());
        }
    }
}

/// What he says when a door or a machine turns him down stays for four seconds.
TEST_F(RemarksTest, ARefusalStaysForFourSeconds)
{
    putObject(60, "center", "door_locker_2_left", 0);
    putObject(60, "right", "vending_food", 200);
    db().clearTable("character_inventory");
    quitAndContinue();
    listenToSpeech();
    loadDice(seedWhere([](Random& dice) { return dice.next(101) > 0 && dice.next(101) > 0; })); // No remark on arrival.
    walkTo(60, "left");
    walkTo(60, "right");
    pilot.click(room(60, "right").child("items/vending_food"));
    EXPECT_THAT(said, ElementsAreArray({line("KEY_PHRASE", 4), line("COINS_PHRASE", 4)}));
}

/// He is heard as he speaks, but not when he finds nothing.
TEST_F(RemarksTest, HeIsHeardSpeakingExceptWhenHeFindsNothing)
{
    for (const auto& [phrase, isHeard] : {std::pair{"KEY_PHRASE", true}, {"EMPTY_PHRASE", false}}) {
        SCOPED_TRACE(phrase);
        pilot.wait(3);
        ASSERT_FALSE(Audio::get().loudnessOf("talking").has_value());
        hero().talker->talk(phrase, 1);
        pilot.step();
        EXPECT_EQ(Audio::get().loudnessOf("talking").has_value(), isHeard);
        EXPECT_TRUE(pilot.isShown("UI/speech/graphix")) << "he is seen speaking all the same";
    }
}

/// The cue of a blow or a hurt draws a cry from him on a roll up to 60 of a hundred, one of three, and silence above;
/// a cry is seen but makes no speaking sound.
TEST_F(RemarksTest, ABlowOrAHurtDrawsACryUpToSixtyAndNothingAbove)
{
    for (const auto& [cue, stem] : {std::pair{"DIE!!!", "hit"}, {"hurt", "hurt"}}) {
        for (const int draw : {60, 61}) {
            SCOPED_TRACE(fmt::format("{} drawing {}", cue, draw));
            const std::uint64_t seed = seedDrawing(draw, 1, 100);
            hero().talker->rnd = Random(seed);
            said.clear();
            hero().talker->talk(cue, 2);
            Random dice(seed);
            dice.next(100);
            if (draw == 60) {
                EXPECT_THAT(said, ElementsAreArray({line(fmt::format("{}_text_{}", stem, dice.next(3) + 1), 2)}));
                EXPECT_FALSE(hero().talker->isSoundOn);
            } else {
                EXPECT_THAT(said, IsEmpty());
            }
        }
    }
}

/// What he says of a search, a remark on a find or the word that it was empty, stays for four seconds.
TEST_F(RemarksTest, WhatHeSaysOfASearchStaysForFourSeconds)
{
    auto& searched = Scenes::create("searched").add<DropGeneragor>();
    searched.getDrop("NOTE_1");
    const std::uint64_t seed = seedDrawing(0); // A remark on the find.
    searched.remarkDice.loaded = Random(seed);
    Random dice(seed);
    dice.next(101);
    said.clear();
    searched.getDrop("wood");
    searched.getDrop("NOTE_1"); // Read already: nothing is found.
    EXPECT_THAT(
        said, ElementsAreArray({line(fmt::format("LOOT_PHRASE_{}", dice.next(5) + 1), 4), line("EMPTY_PHRASE", 4)}));
}

/// What he says is typed a letter a frame from its first; a line said while the last is still being typed starts
/// again from its own first letter, at the same pace.
TEST_F(RemarksTest, HisWordsAreTypedALetterAFrameAndANewLineStartsAfresh)
{
    const auto shown
        = [this] { return pilot.object("UI/speech/graphix/bubble/text").require<Label>().visibleCharacters; };
    hero().talker->talk("KEY_PHRASE", 3);
    pilot.step();
    ASSERT_GT(pilot.object("UI/speech/graphix/bubble/text").require<Label>().characterCount(), 12);
    const int first = shown();
    EXPECT_LE(first, 2);
    pilot.step(4);
    EXPECT_EQ(shown(), first + 4);

    hero().talker->talk("COINS_PHRASE", 3);
    pilot.step();
    const int again = shown();
    EXPECT_LE(again, 2) << "the new line starts from its first letter";
    pilot.step(4);
    EXPECT_EQ(shown(), again + 4) << "and is typed by one routine alone";
}

} // namespace
} // namespace vantor
