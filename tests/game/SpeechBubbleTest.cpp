#include "core/localization/LanguageManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/text/Label.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "support/HouseTest.h"
#include "support/Layout.h"

namespace vantor {
namespace {

/// Where the hero's speech bubble stands, what it holds and how long it stays.
class SpeechBubble : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        placeHero(homeFloorNumber);
        loadHouse();
    }

    /// Found whether or not it shows.
    bool isSpeaking() { return speech().child("graphix").isActiveInScene(); }
    GameObject& speech() { return pilot.object("UI/speech"); }
    Label& text() { return pilot.object("speech/graphix/bubble/text").require<Label>(); }
    Rect bubble() { return layout::drawn(pilot.object("speech/graphix/bubble")); }
};

// The first time he speaks, the bubble stands over his head, holds his words typed in a letter a frame, and goes when
// their time is up; words spoken before that give the bubble their own full time.
TEST_F(SpeechBubble, StandsOverHisHeadTypesHisWordsAndGoesWhenTheirTimeIsUp)
{
    ASSERT_FALSE(isSpeaking());
    hero().talker->talk("KEY_PHRASE", 2);
    pilot.step();
    ASSERT_TRUE(isSpeaking());
    EXPECT_EQ(speech().position().xy(), (hero().object().position().xy() + Vec2{0, 120}));
    EXPECT_EQ(text().text, localize("Talk: KEY_PHRASE"));
    const int letters = text().characterCount();
    ASSERT_GT(letters, 3);
    EXPECT_EQ(text().visibleCharacters, 2) << "typed a letter a frame, the first as he speaks";
    pilot.step(letters);
    EXPECT_EQ(text().visibleCharacters, letters);
    EXPECT_GT(bubble().min.y, hero().object().position().y) << "above where he stands";

    pilot.wait(1.5f);
    hero().talker->talk("COINS_PHRASE", 2);
    pilot.wait(1.5f);
    EXPECT_TRUE(isSpeaking()) << "the second words have their own two seconds";
    EXPECT_EQ(text().text, localize("Talk: COINS_PHRASE"));
    pilot.wait(0.7f);
    EXPECT_FALSE(isSpeaking());
}

// Words said at a place of their own stand there, and near either side of the window the bubble slides along its
// tail to stay whole in it.
TEST_F(SpeechBubble, StandsWhereItsWordsWereSaidAndStaysInTheWindow)
{
    const Rect view = View::get().visible();
    const float middle = (view.min.y + view.max.y) / 2;
    struct Case {
        const char* name;
        Vec2 place;
    };
    for (const auto& [name, place] : {Case{"in the middle", {(view.min.x + view.max.x) / 2, middle}},
             Case{"at the left edge", {view.min.x + 5, middle}}, Case{"at the right edge", {view.max.x - 5, middle}}}) {
        SCOPED_TRACE(name);
        hero().talker->talk("KEY_PHRASE", 2, true, place);
        pilot.step();
        ASSERT_TRUE(isSpeaking());
        EXPECT_EQ(speech().position().xy(), place);
        const Rect shown = bubble();
        EXPECT_GE(shown.min.x, view.min.x - layout::slack) << layout::show(shown);
        EXPECT_LE(shown.max.x, view.max.x + layout::slack) << layout::show(shown);
        EXPECT_TRUE(shown.min.x <= place.x && place.x <= shown.max.x) << "its tail still points at the place";
    }
}

} // namespace
} // namespace vantor
