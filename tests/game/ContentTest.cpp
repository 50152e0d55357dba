/*
 * Checks the game's content against the code that uses it, so that a missing picture, sound, text
 * or record shows up as a failed test. An interactive behaviour lists its needs, each is looked up
 * in the store for its kind, and the unmet ones come back as short strings. Some tests expect that
 * list to be empty; others spoil a record on purpose and expect certain strings, which proves that
 * the check can fail. The remaining tests compare the language files with English and with what
 * the game reads from them.
 */
#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/localization/LocalizationService.h"
#include "core/localization/LocalizedLabelText.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneReader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"
#include "hotel/objects/BaseInteractiveComponent.h"
#include "support/Kinds.h"
#include "support/PilotTest.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

namespace vantor {
namespace {

using Texts = std::map<std::string, std::string>;

/// The files of a content folder that begin with that XML element, as paths without their extension.
std::vector<std::string> filesWithRoot(std::string_view folder, std::string_view root)
{
    // The iterator's entries begin with this resolved folder, so taking them relative to it leaves
    // the bare path inside the folder. A folder that does not exist throws here.
    const Path top = std::filesystem::canonical(dataFolder() / folder);
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        pugi::xml_document document;
        if (entry.path().extension() != ".xml")
            continue;
        // A file that does not parse fails the test without stopping the walk, so one run names
        // every broken file.
        EXPECT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
        if (document.document_element().name() == root)
            paths.push_back(entry.path().lexically_relative(top).replace_extension());
    }
    return paths;
}

// Reads the language's file directly, not through the localization service, so that the two can be
// compared. A repeated key fails the test and the first value stays, since emplace does not
// overwrite.
Texts textsOf(const std::string& language)
{
    Texts texts;
    const auto table = nlohmann::json::parse(Resources::text("Localization/Data/" + language).value());
    for (const auto& entry : table.at("entries"))
        EXPECT_TRUE(texts.emplace(entry.at("key"), entry.at("value")).second) << language << " repeats " << entry;
    return texts;
}

// Counts matches that do not overlap, by recursing on what follows the first one: "XXX of XXX"
// finds one at 0, then one in " of XXX", and gives 2, while "XXXX" gives 1. The part must not be
// empty, or the recursion would never shorten the text.
size_t occurrences(std::string_view text, std::string_view part)
{
    const size_t first = text.find(part);
    return first == std::string_view::npos ? 0 : 1 + occurrences(text.substr(first + part.size()), part);
}

// The helpers are static so that lambdas which capture nothing can call them. They use EXPECT, so
// a test goes on to report further gaps after the first.
class Content : public PilotTest {
protected:
    Content()
        : PilotTest("")
    {
    }

    static void expectKey(const std::string& key) { EXPECT_TRUE(LocalizationService::Instance().hasText(key)) << key; }

    static void expectSprite(std::string_view collection, const std::string& name)
    {
        EXPECT_TRUE(SpriteLibrary::get().find(collection, name)) << collection << "/" << name;
    }

    /// What the kind's class needs and its template or the content lacks, each as "<kind of need> <name>".
    static std::vector<std::string> missingPiecesOf(const DbObject& kind)
    {
        const std::string templatePath = "Object_prefabs/" + kind.getDataValue("prefab");
        if (!Resources::exists(templatePath))
            return {"template " + templatePath};
        std::unique_ptr<GameObject> made = SceneReader::readTemplate(templatePath);
        // The name must be set before the needs are listed: the component is not given the record,
        // and needs such as "sound enemy_9_idle" follow from the object's name.
        made->setName(kind.getDataValue("name"));
        const std::string behaviour = kind.getDataValue("interactive_component");
        // The cast gives null for a component of another type as well as for none, and either is
        // reported as a missing class, since there are no needs to ask for.
        auto* component = dynamic_cast<BaseInteractiveComponent*>(made->add(behaviour));
        if (!component)
            return {"class " + behaviour};
        return missingNeedsOf(*component);
    }

    // Turns each unmet need into its kind's word and its name, such as "sprite
    // faces/avatar_enemy_9". The component's own object is passed along because components,
    // animations and child objects are searched for there, and the other kinds in the game's
    // shared stores.
    static std::vector<std::string> missingNeedsOf(const BaseInteractiveComponent& component)
    {
        ContentNeeds needs;
        component.listNeeds(needs);
        std::vector<std::string> missing;
        for (const auto& [need, name] : needs.needs) {
            if (!isThere(need, name, component.object()))
                missing.push_back(fmt::format("{} {}", needNames.at(need), name));
        }
        return missing;
    }

    /// Every behaviour that the file puts on an object, held to what its class needs.
    static void expectNeedsMetIn(GameObject& top)
    {
        top.walk([](GameObject& object) {
            for (const vantor::Component* part : object.components()) {
                // Only interactive behaviours can list needs, so other components are passed over.
                if (const auto* behaviour = dynamic_cast<const BaseInteractiveComponent*>(part)) {
                    EXPECT_THAT(missingNeedsOf(*behaviour), testing::IsEmpty()) << object.path();
                }
            }
            return true;
        });
    }

    // The form of the name depends on the kind: "folder/leaf" for sprites and records,
    // "object:part" for components and animations, and a plain name or path for the rest.
    static bool isThere(ContentNeeds::Kind need, const std::string& name, const GameObject& made)
    {
        using enum ContentNeeds::Kind;
        const auto [folder, leaf] = splitAtSlash(name);
        switch (need) {
        case Component: {
            // "main:stomach" splits into the object "main" and the part "stomach". Without a colon
            // both halves would be the whole name, because npos + 1 wraps round to 0.
            const size_t colon = name.find(':');
            const GameObject* holder = made.find(name.substr(0, colon));
            // The class has to be written with its namespace here, because the using enum above
            // brings in an enumerator that is also called Component.
            return holder && std::ranges::any_of(holder->components(), [&](const vantor::Component* part) {
                return part->className() == name.substr(colon + 1);
            });
        }
        case Sprite:
            return SpriteLibrary::get().find(folder, leaf) != nullptr;
        case Sound:
            return Audio::get().hasEvent(name);
        case Text:
            return LocalizationService::Instance().hasText(name);
        case Record:
            // For a record the folder is the table: "enemies/enemy_9" asks the table enemies for a
            // row whose name is enemy_9.
            return db().getDataFromTable(folder, "name", leaf).has_value();
        case Resource:
            return Resources::exists(name);
        case ZoneLayout:
            return zoneFigures().find(name + "/zones") != nullptr;
        case Animation: {
            const size_t colon = name.find(':');
            const GameObject* holder = made.find(name.substr(0, colon));
            const auto* skeleton = holder ? holder->get<SkeletonAnimation>() : nullptr;
            return skeleton && skeleton->hasAnimation(name.substr(colon + 1));
        }
        case Object:
            return made.find(name) != nullptr;
        }
        // A kind added to the enum without a case above ends up here and counts as missing.
        return false;
    }

    // Splits at the first slash only, so "a/b/c" gives "a" and "b/c". A name without a slash gets
    // an empty folder.
    static std::pair<std::string, std::string> splitAtSlash(const std::string& name)
    {
        const size_t slash = name.find('/');
        return slash == std::string::npos ? std::pair{std::string(), name}
                                          : std::pair{name.substr(0, slash), name.substr(slash + 1)};
    }

    static const GameObject& zoneFigures()
    {
        // Read on the first call and kept until the process ends, so the tests that follow share
        // one copy.
        static const std::unique_ptr<GameObject> figures = SceneReader::readTemplate("UI/attack/figures");
        return *figures;
    }

    // These words begin the strings that the tests expect, so changing one means changing those
    // too. A kind without an entry makes at() throw as soon as such a need is unmet.
    static inline const std::map<ContentNeeds::Kind, std::string_view> needNames{
        {ContentNeeds::Kind::Component, "component"},
        {ContentNeeds::Kind::Sprite, "sprite"},
        {ContentNeeds::Kind::Sound, "sound"},
        {ContentNeeds::Kind::Text, "text"},
        {ContentNeeds::Kind::Record, "record"},
        {ContentNeeds::Kind::Resource, "resource"},
        {ContentNeeds::Kind::ZoneLayout, "zone layout"},
        {ContentNeeds::Kind::Animation, "animation"},
        {ContentNeeds::Kind::Object, "object"},
    };

    static void expectKeysIn(GameObject& top)
    {
        top.walk([](GameObject& object) {
            // A label with an empty key asks for no text and is skipped.
            if (const auto* label = object.get<LocalizedLabelText>(); label && !label->localizationKey.empty())
                expectKey(label->localizationKey);
            return true;
        });
    }
};

// Reading checks every component, field, reference, sprite, skeleton and sound that a file names. Some behaviours are
// put in place by a file rather than by the tower's records: each has all that its class needs.
TEST_F(Content, EverySceneAndTemplateNamesOnlyWhatExists)
{
    const auto expectComplete = [](GameObject& top) {
        expectKeysIn(top);
        expectNeedsMetIn(top);
    };
    for (const std::string& scene : filesWithRoot("scenes", "scene"))
        guarded([&] {
            // The scene's path comes without its extension, which is why locate is given ".xml"
            // again.
            expectComplete(*SceneReader::read(readFile(*Resources::locate("scenes", scene, ".xml")).value(), scene));
        });
    for (const std::string& path : filesWithRoot("resources", "object"))
        guarded([&] { expectComplete(*SceneReader::readTemplate(path)); });
}

TEST_F(Content, EveryKindOfRoomObjectHasAllThatItsClassNeeds)
{
    for (const DbObject& kind : db().fetch("object_storage"))
        EXPECT_THAT(missingPiecesOf(kind), testing::IsEmpty()) << kind.getDataValue("name");
}

TEST_F(Content, AMonsterMissingAPieceFailsTheCheckBeforeItIsPlayed)
{
    // No content may exist under this name, or the list of missing pieces below would come out
    // shorter. Only the name changes, so the template and class are still found and just the needs
    // built from the name are unmet.
    const std::string newcomer = "enemy_9";
    DbObject kind = *db().getDataFromTable("object_storage", "name", "enemy_1");
    kind.setDataValue("name", newcomer);
    EXPECT_THAT(missingPiecesOf(kind),
        testing::UnorderedElementsAre("record enemies/enemy_9", "text enemy_name: enemy_9",
            "sprite faces/avatar_enemy_9", "sound enemy_9_idle", "sound enemy_9_hit", "sound enemy_9_hurt",
            "sound enemy_9_death", "zone layout enemy_9"));

    // Whatever its class, a monster needs all that every monster does.
    for (const std::string& model : monsterKinds()) {
        kind = *db().getDataFromTable("object_storage", "name", model);
        kind.setDataValue("name", newcomer);
        // A superset is enough here, because a kind may have further needs that are built from its
        // name.
        EXPECT_THAT(missingPiecesOf(kind),
            testing::IsSupersetOf(
                {"record enemies/enemy_9", "text enemy_name: enemy_9", "sprite faces/avatar_enemy_9"}))
            << model;
    }

    // A swallower put on another kind's skeleton, which cannot show it giving birth.
    kind = *db().getDataFromTable("object_storage", "name", "enemy_2");
    kind.setDataValue("prefab", "enemy_1");
    EXPECT_THAT(missingPiecesOf(kind), testing::Contains("animation main:stomach"));

    // A container put on the template that cannot give loot.
    kind = *db().getDataFromTable("object_storage", "interactive_component", "InteractiveContainer");
    // The record keeps its own name, so its other needs are still met and the list holds exactly
    // this one entry.
    kind.setDataValue("prefab", "AnyInteractiveObject");
    EXPECT_THAT(missingPiecesOf(kind), testing::ElementsAre("component .:DropGeneragor"));
}

TEST_F(Content, TheRoomRulesNameOnlyKnownObjectsAndBackgrounds)
{
    pugi::xml_document rules;
    ASSERT_TRUE(rules.load_string(Resources::text("random_editor/random_editor_data").value().c_str()));
    for (const auto& match : rules.select_nodes("//var")) {
        const std::string name = match.node().attribute("name").value();
        // A name in the rules may be a record or just a picture, so the sprite is asked for only
        // when no record has that name.
        if (!db().getDataFromTable("object_storage", "name", name))
            expectSprite("objects", name);
        // A missing attribute reads as "any", and "any" names no particular background, so neither
        // is looked up.
        if (const std::string background = match.node().attribute("bg").as_string("any"); background != "any")
            expectSprite("rooms", background);
    }
}

TEST_F(Content, PerksMonstersAchievementsAndNotesHaveTheirPicturesAndWords)
{
    for (const DbObject& perk : db().fetch("perks")) {
        expectSprite("perks", perk.getDataValue("name"));
        expectKey("perk_name: " + perk.getDataValue("name"));
        expectKey("perk_desc: " + perk.getDataValue("name"));
    }
    for (const DbObject& enemy : db().fetch("enemies")) {
        expectSprite("faces", "avatar_" + enemy.getDataValue("name"));
        expectKey("enemy_name: " + enemy.getDataValue("name"));
    }
    // Achievements are keyed by id and the notes below by identity, unlike perks and enemies,
    // which go by name.
    for (const DbObject& achievement : db().fetch("achievements")) {
        expectKey("achievement_name: " + achievement.getDataValue("id"));
        expectKey("achievement_desc: " + achievement.getDataValue("id"));
    }
    for (const DbObject& note : db().fetch("game_items", "storage", "journal"))
        expectKey("JournalText: " + note.getDataValue("identity"));
}

TEST_F(Content, EveryLanguageHasEveryTextWithItsBlanksItsCluesAndItsLetters)
{
    const Texts english = textsOf("en");
    for (const std::string& language : Resources::list("Localization/Data")) {
        expectSprite("flags", language);
        Texts texts = textsOf(language);
        // This has to come before the loop, where texts[key] adds an empty entry for a missing key
        // and so changes the size. Together with the check for empty texts it also rules out keys
        // that English does not have.
        EXPECT_EQ(texts.size(), english.size()) << language;

        std::set<char32_t> characters;
        for (const auto& [key, original] : english) {
            const std::string& text = texts[key];
            EXPECT_FALSE(text.empty()) << language << " lacks " << key;
            EXPECT_EQ(occurrences(text, "XXX"), occurrences(original, "XXX")) << language << ", " << key;
            for (const std::string scrap : {"kp.", "uvz", "rna", "lf"}) {
                // English must have the scrap in straight quotation marks, but the translation is
                // searched for the bare letters, since it may use other marks: «lf» passes for
                // "lf".
                const bool isLost = occurrences(original, '"' + scrap + '"') > 0 && occurrences(text, scrap) == 0;
                EXPECT_FALSE(isLost) << language << ", " << key << " has lost " << scrap;
            }
            std::ranges::copy(decodeUtf8(text), std::inserter(characters, characters.end()));
        }
        // A line break is not drawn, so no font has to have it.
        characters.erase(U'\n');
        for (const char32_t character : characters) {
            EXPECT_TRUE(Fonts::get().fontFor(character, TextStyle::Face::Body).has(character))
                << language << fmt::format(": no font has U+{:04X}", static_cast<unsigned>(character));
        }
    }
}

/// As the game reads each language, every text of its file is there, and is its own and not English's.
TEST_F(Content, EveryLanguageThatTheGameReadsGivesEachOfItsOwnTexts)
{
    for (const std::string& language : Resources::list("Localization/Data")) {
        LanguageManager::Instance().ChangeLanguage(language);
        // Without this, a switch that did not happen would show only as a long run of wrong texts.
        EXPECT_EQ(LanguageManager::Instance().language(), language);
        for (const auto& [key, text] : textsOf(language))
            EXPECT_EQ(localize(key), text) << language << ", " << key;
    }
}

/// A monster's own sounds, named after its kind, and the animations of its figure are each among what its class
/// needs, so that the check covers every sound and every move of its fight.
TEST_F(Content, EachOfAMonstersOwnSoundsAndMovesIsAmongWhatItsClassNeeds)
{
    for (const std::string& kind : monsterKinds()) {
        const DbObject record = *db().getDataFromTable("object_storage", "name", kind);
        std::unique_ptr<GameObject> made = SceneReader::readTemplate("Object_prefabs/" + record.getDataValue("prefab"));
        made->setName(kind);
        const auto* behaviour
            = dynamic_cast<BaseInteractiveComponent*>(made->add(record.getDataValue("interactive_component")));
        ASSERT_TRUE(behaviour) << kind;
        ContentNeeds needs;
        behaviour->listNeeds(needs);
        std::vector<std::string> needed;
        for (const auto& [need, name] : needs.needs) {
            // Only these two kinds are compared, because the list built below holds nothing but
            // sounds and animations.
            if (need == ContentNeeds::Kind::Sound || need == ContentNeeds::Kind::Animation)
                needed.push_back(name);
        }
        std::vector<std::string> own;
        for (const std::string& event : Audio::get().eventNames()) {
            // The underscore keeps kinds apart whose names begin alike: "enemy_10_hit" does not
            // begin with "enemy_1_".
            if (event.starts_with(kind + "_"))
                own.push_back(event);
        }
        // The prefix gives the animations the "object:part" form in which needs name them.
        for (const std::string& animation : made->child<SkeletonAnimation>("main").animationNames())
            own.push_back("main:" + animation);
        // This goes the opposite way to missingNeedsOf: there each need must exist, here each
        // existing sound and move must be a need. Needs beyond these are allowed, such as sounds
        // not named after the kind.
        EXPECT_THAT(needed, testing::IsSupersetOf(own)) << kind;
    }
}
/// Each thing that shows a picture of its own, put on a template that has none, fails the check.
TEST_F(Content, AThingThatShowsAPicturePutOnATemplateWithoutOneFailsTheCheck)
{
    for (const char* name : {"door_locker_2_left", "gramophone", "vending_food", "storage_locker", "fish"}) {
        DbObject kind = *db().getDataFromTable("object_storage", "name", name);
        // Only the template is exchanged; name and class stay. Other needs may be unmet as well,
        // so the list has only to contain the missing Sprite.
        kind.setDataValue("prefab", "bird");
        EXPECT_THAT(missingPiecesOf(kind), testing::Contains("component .:Sprite")) << name;
    }
}

} // namespace
} // namespace vantor
