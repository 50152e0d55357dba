#include "core/boot/SceneNames.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

class FilmsTest : public PilotTest {
protected:
    void SetUp() override { pilot.waitForScene("main_menu"); }

    /// Plays an ending as the end of a run does, in that language.
    const SkeletonAnimation& playEnding(std::string_view ending, std::string_view language)
    {
        LanguageManager::Instance().ChangeLanguage(language);
        auto& cutscenes = CutscenesManager::getI();
        cutscenes.cutsceneForShow = ending;
        cutscenes.isEnd = true;
        Scenes::load(SceneNames::cutscenesLoader);
        pilot.waitForScene("cutscenes_showcase");
        pilot.step();
        const auto films = pilot.object("Showcase").children();
        EXPECT_EQ(films.size(), 1U) << "the one that plays, and no other";
        return films.front()->require<SkeletonAnimation>();
    }
};

// A film speaks the player's language in its pictures, and in its voice where it has one of that language; the last
// ending is the same for all, and on every screen.
TEST_F(FilmsTest, AnEndingPlaysInTheLanguageOfTheGame)
{
    struct Case {
        std::string_view ending, language, film, skin, sound;
    };
    for (const Case& c :
        {Case{"end_2", "en", "end_2_phone", "ENG", "end_2"}, Case{"end_2", "ru", "end_2_phone", "RU", "end_2_ru"},
            Case{"end_3", "fr", "end_3_phone", "FRA", "end_3"}, Case{"end_4", "ru", "end_4", "", "end_4"}}) {
        SCOPED_TRACE(fmt::format("{} in {}", c.ending, c.language));
        const SkeletonAnimation& film = playEnding(c.ending, c.language);
        EXPECT_EQ(film.object().name(), c.film);
        EXPECT_EQ(film.skin(), c.skin);
        EXPECT_TRUE(Audio::get().loudnessOf(c.sound).has_value());
        pilot.restart();
        pilot.waitForScene("main_menu");
    }
}

// Behind another window the film and its sound wait together, and go on together when the player comes back.
TEST_F(FilmsTest, AFilmWaitsWithItsSoundWhileTheGameIsAway)
{
    const SkeletonAnimation& film = playEnding("end_2", "en");
    pilot.wait(1);
    ASSERT_GT(Audio::get().loudnessOf("end_2").value_or(0), 0);

    Runtime::current().setFocused(false);
    pilot.wait(1);
    EXPECT_EQ(film.timeScale, 0);
    EXPECT_EQ(Audio::get().loudnessOf("end_2"), 0);

    Runtime::current().setFocused(true);
    pilot.step();
    EXPECT_EQ(film.timeScale, 1);
    EXPECT_GT(Audio::get().loudnessOf("end_2").value_or(0), 0);
}

// A film's captions are drawn in the language of the game, whichever it is.
TEST_F(FilmsTest, AFilmsCaptionsReadInTheLanguageOfTheGame)
{
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        const SkeletonAnimation& film = playEnding("end_2", language);
        const auto& bones = SkeletonLibrary::get().load(film.skeletonName()).bones;
        const auto bone = std::ranges::find(bones, "caption_1", &SkeletonData::Bone::name);
        ASSERT_NE(bone, bones.end());
        ASSERT_TRUE(bone->caption);
        const std::string& key = bone->caption->key;
        EXPECT_NE(localize(key), key);
        EXPECT_EQ(SkeletonLibrary::get().translate(key), localize(key));
        pilot.restart();
        pilot.waitForScene("main_menu");
    }
}

} // namespace
} // namespace vantor
