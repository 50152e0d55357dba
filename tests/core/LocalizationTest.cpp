/*
 * Checks that texts are found by key, that only a usable language is switched to and kept for the
 * next start, and that labels follow the switch. The fixture writes JSON tables into the test's
 * folder and starts a runtime on it, so a test can rewrite a file and start anew to see the
 * effect. A lookup tries the current language's table, then the English one, and then gives back
 * the key itself. Two components carry the result to a Label: one sets its text, the other its
 * font.
 */
#include "CoreTest.h"
#include "core/localization/LanguageManager.h"
#include "core/localization/LocalizationMultiTypeText.h"
#include "core/localization/LocalizationService.h"
#include "core/localization/LocalizedLabelText.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public CoreTest {
protected:
    void SetUp() override
    {
        write("LocalizationSettings", "{}");
        write("Data/en", R"({"entries": [{"key": "door", "value": "Door"}, {"key": "bed", "value": "Bed"}]})");
        // The key door stands here twice, and the later entry wins. The raw string gives JSON two
        // backslashes before the n, so the stored value holds a backslash and an n, not a line
        // break.
        write("Data/ru", R"({"entries": [{"key": "door", "value": "old"}, {"key": "door", "value": "дверь\\nтут"}]})");
        // Neither an entry without a key nor a bare number yields a text, and the French table
        // below breaks off inside its array. Both languages therefore count as not found.
        write("Data/de", R"({"entries": [{"value": "Tür"}, 7]})");
        write("Data/fr", R"({"entries": [)");
        runtime.emplace(RuntimeOptions{.dataFolder = folder.path(), .userFolder = folder.path(), .components = {}});
    }

    void write(const std::string& name, std::string_view json) const
    {
        // replaceFile gives back something that tests true when it fails. An ASSERT in a helper
        // ends only the helper, so the test itself would run on.
        ASSERT_FALSE(replaceFile(folder.path() / "resources/Localization" / (name + ".json"), json));
    }
};

// The key lift is in neither table and is asked for under both languages, yet one warning comes,
// naming en as the last table tried. A text missing in Russian alone gives none, nor does the
// empty key.
TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheKeyWithOneWarning)
{
    EXPECT_EQ(localize("lift"), "lift");
    LanguageManager::Instance().ChangeLanguage("ru");
    EXPECT_EQ(localize("bed"), "Bed");
    EXPECT_EQ(localize("lift"), "lift");
    EXPECT_EQ(localize(""), "");
    EXPECT_THAT(takeProblems(), ElementsAre("[Localization] Missing key 'lift' for language 'en'."));
}

TEST_F(LocalizationTest, OnlyAnotherUsableLanguageChangesAnything)
{
    Object watcher;
    LanguageManager& languages = LanguageManager::Instance();
    languages.OnChangeLanguage.add(&watcher, [] { ADD_FAILURE(); });
    // Neither the current language in capitals nor a blank code may leave a problem behind: the
    // first round below expects exactly one, its own.
    languages.ChangeLanguage("EN");
    languages.ChangeLanguage(" ");
    // The last code, joined to the Data folder, would lead to the settings file that SetUp wrote.
    // It gets the same answer as the unknown xx.
    for (const char* code : {"de", "fr", "xx", "../LocalizationSettings"}) {
        languages.ChangeLanguage(code);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("was not found"))) << code;
    }
    EXPECT_EQ(languages.language(), "en");
    EXPECT_EQ(localize("door"), "Door");
}

/// With settings that keep the language, a start takes up the kept one, or the default where that one is gone,
/// and a switch is kept for the next start.
TEST_F(LocalizationTest, AKeptLanguageComesBackALostOneGivesWayToTheDefaultAndASwitchIsKept)
{
    write("LocalizationSettings", R"({"useInternalLanguagePersistence": true, "languagePrefKey": "language"})");
    // The Russian text is expected as a raw string, because localize hands out the stored
    // backslash and n unchanged.
    for (const auto& [kept, language, door] :
        {std::tuple{"ru", "ru", R"(дверь\nтут)"}, {"fr", "en", "Door"}, {"xx", "en", "Door"}}) {
        // The first start only provides preferences to put the kept code into; the second one is
        // the start under test.
        runtime.reset();
        runtime.emplace(RuntimeOptions{.dataFolder = folder.path(), .userFolder = folder.path(), .components = {}});
        preferences().setString("language", kept);
        runtime.reset();
        runtime.emplace(RuntimeOptions{.dataFolder = folder.path(), .userFolder = folder.path(), .components = {}});
        EXPECT_EQ(LocalizationService::Instance().CurrentLanguage(), language) << kept;
        EXPECT_EQ(localize("door"), door) << kept;
    }

    // A switch is kept in its turn, so the next start comes back to it.
    LanguageManager::Instance().ChangeLanguage("ru");
    // The loop's last round ended in English, so ru can come only from the switch above.
    runtime.reset();
    runtime.emplace(RuntimeOptions{.dataFolder = folder.path(), .userFolder = folder.path(), .components = {}});
    EXPECT_EQ(LocalizationService::Instance().CurrentLanguage(), "ru");
}

TEST(DeviceLanguage, MapsToTheGamesCodeOrElseToEnglish)
{
    for (const auto& [device, code] : std::initializer_list<std::pair<const char*, const char*>>{{"zh", "zh-CHS"},
             {"fr", "fr"}, {"de", "de"}, {"it", "it"}, {"ja", "ja"}, {"ko", "ko"}, {"pl", "pl"}, {"pt", "pt-BR"},
             {"ru", "ru"}, {"es", "es"}, {"en", "en"}, {"tr", "en"}, {"", "en"}})
        EXPECT_EQ(LanguageManager::codeForDeviceLanguage(device), code) << device;
}

TEST_F(LocalizationTest, ATableTakesOnlyTheTopEntriesAndTheirTexts)
{
    using Table = LanguageTables::Table;
    // A value that is missing or no string becomes an empty text, while an entry whose key is no
    // string is dropped. Of repeated names the last counts, so a second "entries" replaces the
    // first, even with a number that leaves the table empty. Text after the closing brace empties
    // the whole table.
    const std::vector<std::pair<std::string_view, Table>> cases = {
        {R"({"entries": [{"key": "a", "value": 5}, {"key": "b", "value": {"x": "y"}}, {"key": "c"}]})",
            {{"a", ""}, {"b", ""}, {"c", ""}}},
        {R"({"entries": [{"key": 3, "value": "x"}, {"key": {"key": "d"}, "value": "x"}, [{"key": "e"}], 7]})", {}},
        {R"({"entries": [{"key": "a", "value": "A", "key": "b", "n": {"key": "c", "value": "C"}}]})", {{"b", "A"}}},
        {R"({"entries": [{"key": "a", "value": "A"}], "entries": [{"key": "b", "value": "B"}]})", {{"b", "B"}}},
        {R"({"entries": [{"key": "a", "value": "A"}], "entries": 1})", {}},
        {R"({"other": [{"key": "a", "value": "A"}], "deeper": {"entries": [{"key": "b", "value": "B"}]}})", {}},
        {R"([{"key": "a", "value": "A"}])", {}},
        {R"({"entries": [{"key": "a", "value": "A"}]} and more)", {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A file name for each case keeps one case from being answered with another's table.
        const std::string name = fmt::format("Data/case_{}", i);
        write(name, cases[i].first);
        EXPECT_EQ(service<LanguageTables>().table("Localization/" + name), cases[i].second) << cases[i].first;
    }
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageEvenIfItWasHiddenAtTheTime)
{
    GameObject& sign = Scenes::create("sign");
    const auto& label = sign.add<Label>();
    auto& text = sign.add<LocalizedLabelText>();
    text.isUppercase = true;
    text.changeText("door");
    LanguageManager::Instance().ChangeLanguage("ru");
    // The label's component turns the stored backslash and n into a line break, even with capitals
    // on, where plain uppercasing would leave a backslash and an N.
    EXPECT_EQ(label.text, "ДВЕРЬ\nТУТ");

    sign.setActive(false);
    LanguageManager::Instance().ChangeLanguage("en");
    sign.setActive(true);
    EXPECT_EQ(label.text, "DOOR");
}

/// A label takes the face listed for the player's language, or else the first listed, and follows a change of it.
TEST_F(LocalizationTest, ALabelTakesTheFaceListedForTheLanguageOrTheFirst)
{
    using Face = TextStyle::Face;
    GameObject& sign = Scenes::create("sign");
    const auto& label = sign.add<Label>();
    auto& faces = sign.add<LocalizationMultiTypeText>();
    // The two lists are paired by position: en stands second in the first, so its face is the
    // second in the other, mono.
    faces.fontNames = {"de", "en", "ru"};
    faces.fontsData = {"body", "mono", "cjk"};
    faces.validate();
    // The first face is in place after one frame; the later ones are expected as soon as
    // ChangeLanguage returns.
    runtime->step();
    EXPECT_EQ(label.style.font, Face::Mono);
    LanguageManager::Instance().ChangeLanguage("ru");
    EXPECT_EQ(label.style.font, Face::Cjk);
    faces.fontNames = {"de", "en"};
    faces.fontsData = {"body", "heading"};
    LanguageManager::Instance().ChangeLanguage("en");
    EXPECT_EQ(label.style.font, Face::Heading);
    faces.fontNames = {"de"};
    faces.fontsData = {"body"};
    LanguageManager::Instance().ChangeLanguage("ru");
    EXPECT_EQ(label.style.font, Face::Body) << "the first listed";

    // Refused are lists of unequal length, 1 to 0 and 2 to 1, and a face name that is not known.
    for (const auto& [names, data] : {std::pair<std::vector<std::string>, std::vector<std::string>>{{"en"}, {}},
             {{"en", "ru"}, {"body"}}, {{"en"}, {"serif"}}}) {
        faces.fontNames = names;
        faces.fontsData = data;
        EXPECT_THROW(faces.validate(), GameError) << names.size() << " " << data.size();
    }
}

/// A label's text component that is switched off no longer follows the language: the text the label is given
/// stays until the component is switched on again.
TEST_F(LocalizationTest, ALabelsTextSwitchedOffLeavesTheLabelAlone)
{
    GameObject& sign = Scenes::create("sign");
    auto& label = sign.add<Label>();
    auto& text = sign.add<LocalizedLabelText>();
    text.changeText("door");
    text.setEnabled(false);
    label.text = "7";
    LanguageManager::Instance().ChangeLanguage("ru");
    EXPECT_EQ(label.text, "7");
    // Switching on takes the text of the language as it is now, Russian, not the one in force when
    // the component was switched off.
    text.setEnabled(true);
    EXPECT_EQ(label.text, "дверь\nтут");
}

} // namespace
} // namespace vantor
