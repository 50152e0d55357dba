/*
 * Draws the hero's level, experience and four skills from his stored specs, and lets him spend
 * points on the skills. Each row gets its handlers in onCreated; hovering over it or pressing it
 * shows what the skill does at its present level. Spending a point posts the stats event, which
 * brings control back to refresh, so the page keeps no copy of the numbers. Drawing the page also
 * settles the hero's name, and that can change the stored ending.
 */
#include "ui/bag/UI_PC_CharacterSpecifications.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TallPlace.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/UiItem.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/ExperienceManager.h"
#include "ui/bag/Items.h"
#include "ui/common/Palette.h"

namespace vantor {
namespace {

// The field serves three ways: as the column in the specs, as the name of the row's object and as
// the start of the description's text keys. All three must be renamed together.
struct Skill {
    std::string_view field;
    std::string_view titleKey;
};

constexpr std::array skills{
    Skill{"speed", "Speed"},
    Skill{"dexterity", "Dexterity"},
    Skill{"strength", "Strength"},
    Skill{"accuracy", "Accuracy"},
};

constexpr std::string_view freePoints = "free_skill_points";

std::string titled(std::string_view key, int value)
{
    return fmt::format("{}: {}", localize(key), value);
}

} // namespace

void UI_PC_CharacterSpecifications::onCreated()
{
    listen(Notifications::UPDATE_CHARACTER_STATS, this, &UI_PC_CharacterSpecifications::refresh);
    for (const Skill& each : skills) {
        // The view points at a string literal in the constant table, so the lambdas below may hold
        // it for as long as the page lives.
        const std::string_view skill = each.field;
        UiItem& row = object().child<UiItem>(skill);
        UiItem& plus = row.object().child<UiItem>("plus");
        const auto explain = [this, skill] { showDescription(skill); };

        row.onDown.add(this, explain);
        row.onUp.add(this, &UI_PC_CharacterSpecifications::hideDescription);
        // The plus gets the same hover handlers as its row, so the description also shows while
        // the pointer is on the button.
        for (UiItem* item : {&row, &plus}) {
            item->onHoverOver.add(this, explain);
            item->onHoverOut.add(this, &UI_PC_CharacterSpecifications::hideDescription);
        }
        plus.onClick.add(this, [this, skill] { spendPoint(skill); });
    }
}

void UI_PC_CharacterSpecifications::onEnabled()
{
    refresh();
}

void UI_PC_CharacterSpecifications::refresh()
{
    const DbObject specs = hero().model().getSpecs();
    const int points = specs.getInt(freePoints);
    for (const Skill& skill : skills) {
        const GameObject& row = object().child(skill.field);
        row.child<Label>("value").text = titled(skill.titleKey, specs.getInt(skill.field));
        // The plus shows only while there are points, and spendPoint relies on that rather than
        // counting them itself.
        row.child("plus").setActive(points > 0);
    }

    const int experience = specs.getInt("experience_points");
    const int nextLevelAt = specs.getInt("experience_points_max");
    // 30 points of 120 set the bar to 0.25. Both numbers are cast first, because integer division
    // would give 0 until the level was full.
    experienceBar->setValue(static_cast<float>(experience) / static_cast<float>(nextLevelAt));
    experienceText->text = fmt::format("{}/{}", experience, nextLevelAt);
    levelNum_txt->text = titled("Level", specs.getInt("level_num"));

    skillPoints_txt->text = titled("Skill points", points);
    skillPoints_txt->color = points > 0 ? Palette::teal : Palette::plate;
    skillsBorder->color = points > 0 ? Palette::darkTeal : Palette::plate;
    refreshName();
}

/// Looking at himself with the whole photograph in his bag, he knows who he is, and the ending changes.
void UI_PC_CharacterSpecifications::refreshName()
{
    const bool knowsHimself = hero().model().holds(Items::wholePhoto);
    characterName->text = localize(knowsHimself ? "Mechanic" : "The Guest");
    // Only "end_1" is replaced, so a later refresh finds "end_2" and leaves it alone, as it does
    // any other cutscene.
    if (knowsHimself && CutscenesManager::getI().getCurrentCutscene() == "end_1")
        CutscenesManager::getI().setCurrentCutscene("end_2");
}

void UI_PC_CharacterSpecifications::spendPoint(std::string_view skill)
{
    ExperienceManager::spendSkillPoint(skill, random);
    // The pointer is still on the plus, so no new hover comes to redraw the description; this
    // reads the specs again after the point is spent.
    showDescription(skill);
    post(Notifications::REFRESH_WEAPONS_CHANGER, this);
    post(Notifications::UPDATE_CHARACTER_STATS, this);
}

void UI_PC_CharacterSpecifications::showDescription(std::string_view skill)
{
    const DbObject specs = hero().model().getSpecs();
    const float level = specs.getFloat(skill);
    // A level of 4 with a factor of 2.5 gives 10. The factor's column is named after the skill,
    // such as "speed_factor".
    const std::string chance = floatText(level * specs.getFloat(fmt::format("{}_factor", skill)));
    const std::string effect = localize(fmt::format("{}_main_spec", skill));
    // For speed and strength the words come first and the line ends in "10%"; for the other two it
    // starts with "+10%" and the words follow.
    const bool isChanceLast = skill == "speed" || skill == "strength";
    descriptionParamOne->text
        = isChanceLast ? fmt::format("{}{}%", effect, chance) : fmt::format("+{}%{}", chance, effect);

    // Accuracy has no line about weapons, so its second label is hidden and no
    // "accuracy_weapon_spec" text is looked up.
    const bool helpsWeapons = skill != "accuracy";
    descriptionParamTwo->object().setActive(helpsWeapons);
    if (helpsWeapons) {
        descriptionParamTwo->text = fmt::format("+{}{}", floatText(level * specs.getFloat("weapon_bonus_factor")),
            localize(fmt::format("{}_weapon_spec", skill)));
    }
    // Beside the chosen row; an upright bag keeps it in the well under the rows, where it was laid out.
    if (!TallPlace::isUpright())
        description->localPosition.y = object().child(skill).localPosition.y;
    description->setActive(true);
    resting->setActive(false);
}

// Also run when the page is disabled, so that it does not open again with the description of the
// last row pointed at.
void UI_PC_CharacterSpecifications::hideDescription()
{
    description->setActive(false);
    resting->setActive(true);
}

void UI_PC_CharacterSpecifications::describe(Fields& fields)
{
    fields("characterName", characterName);
    fields("levelNum_txt", levelNum_txt);
    fields("experienceBar", experienceBar);
    fields("experienceText", experienceText);
    fields("skillPoints_txt", skillPoints_txt);
    fields("skillsBorder", skillsBorder);
    fields("description", description);
    fields("resting", resting);
    fields("descriptionParamOne", descriptionParamOne);
    fields("descriptionParamTwo", descriptionParamTwo);
}

} // namespace vantor
