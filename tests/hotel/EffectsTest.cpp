#include "core/catalogs/EnemiesManager.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/CharacterEffectsManager.h"
#include "hotel/effects/FloatingText.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The hero alone, in an empty scene.
class EffectsTest : public PilotTest {
protected:
    EffectsTest()
        : PilotTest("")
    {
        Scenes::instantiate("Character");
        pilot.step();
    }

    static BaseSkeletonAnimation& figure() { return *hero().animationGraphix; }
    static BaseSkeletonAnimation& shadow() { return *figure().connectedAnimation; }
    static CharacterEffectsManager& effects() { return hero().object().child<CharacterEffectsManager>("effects"); }

    /// The notices of that kind, newest last, as text and height.
    static std::vector<std::pair<std::string, float>> notices(std::string_view kind)
    {
        std::vector<std::pair<std::string, float>> shown;
        for (const GameObject* notice : Scenes::topObjects()) {
            if (notice->name() == kind && !notice->isDoomed())
                shown.emplace_back(notice->child<Label>("text").text, notice->localPosition.y);
        }
        return shown;
    }
};

TEST_F(EffectsTest, ABloodSplashLastsHalfASecondFromTheLastBlow)
{
    const GameObject& splash = hero().object().child("effects").child(CharacterEffectsManager::blood);
    EXPECT_FALSE(splash.isActive());
    effects().playEffect(CharacterEffectsManager::blood);
    EXPECT_TRUE(splash.isActive());
    pilot.wait(0.3f);
    EXPECT_TRUE(splash.isActive());
    effects().playEffect(CharacterEffectsManager::blood);
    pilot.wait(0.3f);
    EXPECT_TRUE(splash.isActive()) << "the first blow's end is forgotten";
    pilot.wait(0.3f);
    EXPECT_FALSE(splash.isActive());
}

TEST_F(EffectsTest, ABlowsFigureSaysMissForNothingAndPushesUpOnlyTheEarlierFiguresOverTheSameHead)
{
    GameObject& other = Scenes::create("other");
    other.moveTo(hero().object().position().xy() + Vec2{300, 0});

    FloatingText::showDamage(hero().object(), 12.5f);
    const float first = notices("damage_text").at(0).second;
    FloatingText::showInfo(hero().object(), "Ouch");
    FloatingText::showDamage(other, 3);
    FloatingText::showDamage(hero().object(), 0);

    const auto shown = notices("damage_text");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], std::pair(std::string("-12.5"), first + 24));
    EXPECT_EQ(shown[1], std::pair(std::string("-3"), first));
    EXPECT_EQ(shown[2], std::pair(localize("miss"), first));
    EXPECT_THAT(notices("info_text"), ElementsAre(std::pair(std::string("Ouch"), first)));
}

TEST_F(EffectsTest, TheShadowTurnsAndArmsWithTheFigure)
{
    for (const bool faceLeft : {true, true, false, false}) {
        figure().changeFlipX(faceLeft);
        for (const BaseSkeletonAnimation* body : {&figure(), &shadow()}) {
            EXPECT_EQ(body->object().localScale.x < 0, faceLeft) << body->object().name();
            EXPECT_GT(body->object().localScale.y, 0);
        }
    }
    figure().setAttachment("weapon", "");
    EXPECT_EQ(shadow().getSkeletonAnimation().attachment("weapon"), "");
    const std::string weapon = figure().getSkeletonAnimation().attachment("weapon");
    figure().setAttachment("weapon", "char_images/weapons/crowbar");
    EXPECT_EQ(shadow().getSkeletonAnimation().attachment("weapon"), "char_images/weapons/crowbar");
    EXPECT_NE(weapon, "char_images/weapons/crowbar");
}

TEST_F(EffectsTest, AFigurePlaysAtTheGamesSpeedUnlessPaused)
{
    EnemiesManager::getI().currentGameplaySpeed = 2;
    const auto speeds = [this] {
        pilot.step();
        return figure().getSkeletonAnimation().timeScale;
    };
    EXPECT_EQ(speeds(), 2);
    figure().pause();
    EXPECT_EQ(speeds(), 0);
    figure().play();
    EXPECT_EQ(speeds(), 2);
}

TEST_F(EffectsTest, AnAnimationAskedForAgainGoesOnUnlessHardAndAnUnknownOneChangesNothing)
{
    int passes = 0;
    figure().onAnimationFinished_evnt.add(&hero(), [&passes] { ++passes; });
    const std::vector<std::string> names = figure().getSkeletonAnimation().animationNames();
    ASSERT_FALSE(names.empty());
    const std::string& name = names.front();

    for (const bool isHard : {false, true}) {
        SCOPED_TRACE(isHard);
        figure().changeAnimation(name, false, true);
        const float duration = figure().getSkeletonAnimation().duration();
        passes = 0;
        pilot.wait(duration / 2);
        figure().changeAnimation(name, false, isHard);
        EXPECT_EQ(shadow().animationName(), name);
        pilot.wait(duration / 2 + 0.05f);
        EXPECT_EQ(passes, isHard ? 0 : 1);
        pilot.wait(duration / 2);
        EXPECT_EQ(passes, 1);
    }

    figure().changeAnimation("no_such_dance", true);
    EXPECT_EQ(figure().animationName(), name);
    EXPECT_THAT(pilot.takeProblems(), testing::Each(HasSubstr("no_such_dance")));
}

using DeathSceneTest = HouseTest;

TEST_F(DeathSceneTest, TheGlowOfTheDoorwayGoesOutAndComesBackEachTimeToAnotherBrightness)
{
    Scenes::load("Death");
    pilot.step();
    const Light& glow = pilot.object("DeathMenu/doorway").require<Light>();
    std::set<float> peaks;
    int darkSpells = 0;
    float last = glow.color.a;
    bool isRising = false;
    for (int frame = 0; frame < 600; ++frame) {
        pilot.step();
        const float alpha = glow.color.a;
        ASSERT_LE(alpha, 1);
        if (alpha > last) {
            isRising = true;
        } else if (alpha < last && std::exchange(isRising, false)) {
            peaks.insert(last);
        }
        darkSpells += alpha == 0 && last > 0;
        last = alpha;
    }
    EXPECT_GE(darkSpells, 4);
    EXPECT_GE(peaks.size(), 4u);
}

/// Each brightness of a steady pulse over its first 130 frames, with the frames that it lasts.
std::vector<std::pair<float, int>> spellsOfAPulse(Pilot& pilot, std::string_view holds)
{
    SceneTree::get().enter(
        *SceneReader::read(fmt::format(R"(<scene><object name="pulse"><Sprite image="rooms/lift_hover"/>
        <AnimatedImageAlpha alphaSpeed="0.25" isRandom="false" {}/></object></scene>)",
                               holds),
            "pulse.xml"));
    const Sprite& look = Scenes::require("pulse").require<Sprite>();
    std::vector<std::pair<float, int>> spells;
    for (int frame = 0; frame < 130; ++frame) {
        if (spells.empty() || spells.back().first != look.color.a)
            spells.emplace_back(look.color.a, 0);
        ++spells.back().second;
        pilot.step();
    }
    return spells;
}

/// Two turns of a pulse that fades at 0.25 a frame, holds its light for 0.25 s and stays dark for the frames given.
void expectPulseDarkFor(const std::vector<std::pair<float, int>>& spells, int framesDark)
{
    // A hold lasts its time and the frame that reached it; the first began with the pulse.
    const std::vector<std::pair<float, int>> cycle{
        {0.75f, 1}, {0.5f, 1}, {0.25f, 1}, {0, framesDark}, {0.25f, 1}, {0.5f, 1}, {0.75f, 1}, {1, 16}};
    ASSERT_GE(spells.size(), 1 + 2 * cycle.size());
    EXPECT_EQ(spells[0], std::pair(1.f, 15));
    for (size_t i = 0; i < 2 * cycle.size(); ++i)
        EXPECT_EQ(spells[1 + i], cycle[i % cycle.size()]) << i;
}

/// A steady pulse holds its light for its time on one, fades out at its speed, stays dark for its time on zero and
/// comes back at the same speed.
TEST_F(EffectsTest, APulseHoldsEachEndForItsOwnTimeAndFadesAtItsSpeed)
{
    expectPulseDarkFor(spellsOfAPulse(pilot, R"(delayOnZero="0.5" delayOnOne="0.25")"), 31);
}

/// A time left unsaid, as on the death screen's glow, is none: the light comes back the moment it is out.
TEST_F(EffectsTest, APulseWithNoTimeOnZeroComesBackAtOnce)
{
    expectPulseDarkFor(spellsOfAPulse(pilot, R"(delayOnOne="0.25")"), 2);
}

/// The marker over a thing is first looked at 0.6 s after the thing wakes and then every 0.2 s, and tells by its
/// picture what a click would do: a marker of the thing's own before an attack, an attack (in red) before a look.
TEST_F(EffectsTest, AMarkerComesAtItsTimeAndShowsWhatAClickWouldDo)
{
    SettingsManager::getI().setMarkers(true);
    SceneTree::get().enter(*SceneReader::read(R"(<scene><object name="thing"><BoxCollider size="50 50"/>
        <UI_PC_ClickZone toShowActionIcon="true"/></object></scene>)",
        "thing.xml"));
    UI_PC_ClickZone& zone = Scenes::require("thing").require<UI_PC_ClickZone>();
    zone.isActive = true;
    // Its picture, red for an attack.
    const auto marker = [] {
        const GameObject* icon = Scenes::require("thing").find("action_icon");
        if (!icon || !icon->isActive())
            return std::string();
        const Sprite& look = icon->require<Sprite>();
        return look.spriteName() + (look.color == Color{1, 0, 0, 1} ? " red" : "");
    };
    int frames = 0;
    for (; marker().empty() && frames < 60; ++frames)
        pilot.step();
    EXPECT_EQ(frames, 36);

    const struct {
        std::string cursor;
        std::string special;
        bool isLocked;
        std::string shown;
    } cases[] = {
        {"hand", "", false, "action_icon_eye"},
        {"attack", "", false, "action_icon_attack red"},
        {"attack", "repair", false, "action_icon_repair"},
        {"hand", "sleep", false, "action_icon_sleep"},
        {"arrow", "", false, ""},
        {"hand", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.cursor, c.special, c.isLocked));
        zone.cursorState = c.cursor;
        zone.specialActionState = c.special;
        zone.isLocked = c.isLocked;
        pilot.step(12);
        EXPECT_EQ(marker(), c.shown);
    }
}

/// A monster dresses in any of its liveries but never in the default skin, which holds no pictures of its own.
TEST_F(EffectsTest, ARandomSkinIsAnyButTheDefault)
{
    SceneTree::get().enter(*SceneReader::read(R"(<scene><object name="porter"><SkeletonAnimation skeleton="enemy_1"/>
        <BaseSkeletonAnimation/></object></scene>)",
        "porter.xml"));
    pilot.step();
    auto& porter = Scenes::require("porter").require<BaseSkeletonAnimation>();
    std::set<std::string> worn;
    // Each of the three is left out of 60 draws about once in 10^10 runs.
    for (int draw = 0; draw < 60; ++draw) {
        porter.randomSkin();
        worn.insert(porter.getSkeletonAnimation().skin());
    }
    EXPECT_THAT(worn, ElementsAre("day", "lift", "night"));
}

/// A look that answers the pointer is tinted and grown while the pointer is over it, and is itself again once the
/// pointer leaves or the look is hidden meanwhile.
TEST_F(EffectsTest, AHoveredLookIsTintedAndGrownUntilThePointerLeavesOrItIsHidden)
{
    SceneTree::get().enter(*SceneReader::read(R"(<scene>
        <object name="button" at="300 300" scale="0.8"><Sprite image="ui/white" size="50 50" color="c53636"/>
          <BoxCollider size="50 50"/><UiItem/><UI_PC_HoverImage hoverScale="1.25" hoverColor="ffffff"/></object>
        <object name="away" at="800 300"><Sprite image="ui/white" size="50 50"/><BoxCollider size="50 50"/><UiItem/>
        </object></scene>)",
        "hover.xml"));
    GameObject& button = Scenes::require("button");
    const auto look = [&button] {
        const Color tint = button.require<Sprite>().color;
        return fmt::format("{:.2f} {}", button.localScale.x, tint == Color{1, 1, 1, 1} ? "white" : "own");
    };
    pilot.step();
    EXPECT_EQ(look(), "0.80 own");
    pilot.hover(button);
    EXPECT_EQ(look(), "1.00 white");
    pilot.hover(Scenes::require("away"));
    EXPECT_EQ(look(), "0.80 own");

    pilot.hover(button);
    button.setActive(false);
    EXPECT_EQ(look(), "0.80 own") << "hidden while hovered";
    button.setActive(true);
    pilot.hover(Scenes::require("away"));
    EXPECT_EQ(look(), "0.80 own");
}

/// A thing pinned to an anchor of the view stands on it from its first frame; one that follows it stays on it as the
/// window changes, and one that does not stays where it stood. An anchor beyond the nine is a mistake in the scene.
TEST_F(EffectsTest, APinnedThingStandsOnItsAnchorAndFollowsItOnlyIfAsked)
{
    for (const auto& [anchor, follows] :
        {std::pair{Anchor::LowerCenter, true}, {Anchor::UpperRight, true}, {Anchor::UpperRight, false}}) {
        SCOPED_TRACE(fmt::format("anchor {}, {}", static_cast<int>(anchor), follows ? "following" : "staying"));
        View::get().setScreen({1136, 640});
        SceneTree::get().enter(*SceneReader::read(fmt::format(R"(<scene><object name="pinned">
            <UI_CorrectUtil numOfAnchor="{}" alwaysUpdate="{}"/></object></scene>)",
                                                      static_cast<int>(anchor), follows),
            "pinned.xml"));
        const GameObject& pinned = Scenes::require("pinned");
        const Vec2 first = View::get().anchor(anchor);
        EXPECT_EQ(pinned.position().xy(), first);
        View::get().setScreen({800, 1000});
        pilot.step();
        ASSERT_NE(View::get().anchor(anchor), first);
        EXPECT_EQ(pinned.position().xy(), follows ? View::get().anchor(anchor) : first);
        Scenes::require("pinned").destroy();
        pilot.step();
    }
    View::get().setScreen({1136, 640});
    for (const int anchor : {-1, 9}) {
        const auto read = [anchor] {
            SceneReader::read(
                fmt::format(
                    "<scene>\n<object name='pinned'>\n<UI_CorrectUtil numOfAnchor='{}'/></object></scene>", anchor),
                "pinned.xml");
        };
        EXPECT_THAT(read, testing::ThrowsMessage<GameError>(HasSubstr("pinned.xml:3: "))) << anchor;
    }
}

/// The hero's shadow on the wall leans towards the middle of the stage by 7% of his distance from it, wherever he
/// goes; a figure whose shadow does not follow it, as a monster's, leaves its shadow where the figure cast it.
TEST_F(EffectsTest, HisShadowLeansTowardsTheMiddleAndAShadowThatDoesNotFollowStaysPut)
{
    for (const auto& [x, shadowX] : {std::pair{100.f, 132.76f}, {568.f, 568.f}, {900.f, 876.76f}}) {
        hero().object().moveTo({x, 50});
        pilot.step();
        EXPECT_NEAR(shadow().object().position().x, shadowX, 0.01f) << x;
    }

    SceneTree::get().enter(*SceneReader::read(R"(<scene><object name="monster" at="100 50">
        <object name="main"><BaseSkeletonAnimation connectedAnimation="../shadow"/><SkeletonAnimation skeleton="hero"/>
        </object>
        <object name="shadow" at="26 3"><BaseSkeletonAnimation/><SkeletonAnimation skeleton="hero"/></object>
        </object></scene>)",
        "monster.xml"));
    GameObject& monster = Scenes::require("monster");
    pilot.step();
    monster.moveTo({900, 50});
    pilot.step();
    EXPECT_EQ(monster.child("shadow").position().xy(), (Vec2{926, 53}));
}

/// A notice of a lost thing stands 40 units above a blow's figure over the same head, and both stand higher over a
/// figure taller than the hero, by what it has over his 115.
TEST_F(EffectsTest, ALostThingsNoticeStandsAboveTheBlowsAndATallerFigureRaisesBoth)
{
    GameObject& tall = Scenes::create("tall");
    tall.add<BoxCollider>().size = {70, 150};
    tall.moveTo(hero().object().position().xy() + Vec2{300, 0});
    const auto heightOfNewest = [](std::string_view kind) {
        float height = 0;
        for (const GameObject* notice : Scenes::topObjects()) {
            if (notice->name() == kind)
                height = notice->position().y;
        }
        return height;
    };
    FloatingText::showDamage(hero().object(), 1);
    const float blow = heightOfNewest("damage_text");
    FloatingText::showLostItem(hero().object(), "knife");
    EXPECT_FLOAT_EQ(heightOfNewest("lost_item"), blow + 40);
    FloatingText::showDamage(tall, 1);
    EXPECT_FLOAT_EQ(heightOfNewest("damage_text"), blow + 35);
    FloatingText::showLostItem(tall, "knife");
    EXPECT_FLOAT_EQ(heightOfNewest("lost_item"), blow + 75);
}

} // namespace
} // namespace vantor
