/*
 * Runs a branching talk read from XML, with currentQuest as the place reached in it. say() types a
 * text, and onTyped() then either lists the numbered choices or, where there are none, ends the
 * talk. Once the list is typed too, the input opens, and answer() moves currentQuest to the picked
 * choice and calls say() again.
 */
#include "ui/quests/SpecialQuest_PCDialog.h"

#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/resources/Resources.h"
#include "hotel/progression/ExperienceManager.h"

namespace vantor {

namespace {

constexpr float typingPause = 0.2f;
constexpr size_t mostChoices = 3;
constexpr int experience = 100;

} // namespace

void SpecialQuest_PCDialog::onCreated()
{
    QuestTerminal::onCreated();
    // currentQuest is only a handle into this document, so it is valid only while the document
    // stays loaded.
    if (!data.load_string(Resources::text("quests_data").value_or("").c_str()))
        throw GameError("quests_data is missing or malformed");
    documentIcon->onDown.add(this, &SpecialQuest_PCDialog::begin);
}

void SpecialQuest_PCDialog::showDesktop()
{
    QuestTerminal::showDesktop();
    // XPath counts from 1, so this is the sixth question under its parent. Selecting it here also
    // puts the talk back to its start.
    currentQuest = data.select_node("//questions/question[6]").node();
    documentName->text = localize(std::string("Quest PC bat name: ") + currentQuest.attribute("bat_name").value());
}

void SpecialQuest_PCDialog::begin()
{
    openConsole("");
    dialog->visibleCharacters = 0;
    say(currentQuest.child("text"));
}

void SpecialQuest_PCDialog::say(pugi::xml_node text)
{
    dialog->text += localize(std::string("Quest PC Text: ") + text.child_value());
    areChoicesListed = false;
    startRoutine(typeOn(typingPause));
}

void SpecialQuest_PCDialog::onTyped()
{
    // The exchange gives the old flag: false when a text has just been typed, true when its list
    // of choices has been typed as well.
    if (std::exchange(areChoicesListed, true)) {
        waitForAnswer(true);
    } else if (choices().empty()) {
        dialog->text += "\n\n" + localize("Quest PC press any key");
        dialog->visibleCharacters = dialog->characterCount() - 1;
        questIsEnded = true;
    } else {
        for (int number = 1; const pugi::xml_node choice : choices())
            dialog->text += fmt::format("\n{}. {}", number++, localize(choice.attribute("text").value()));
        dialog->text += "\n?";
        startRoutine(typeOn(typingPause));
    }
}

void SpecialQuest_PCDialog::answer(const std::string& line)
{
    const auto offered = choices();
    for (size_t index = 0; index < std::min(offered.size(), mostChoices); ++index) {
        // The choices are numbered from 1, so "2" takes offered[1]. A line that matches no number
        // leaves the prompt as it was.
        if (line != std::to_string(index + 1))
            continue;
        waitForAnswer(false);
        dialog->text += line + "\n";
        currentQuest = offered[index];
        say(currentQuest.first_child());
    }
}

std::vector<pugi::xml_node> SpecialQuest_PCDialog::choices() const
{
    // Without an "answers" child pugixml gives a null node with an empty range, and the empty
    // result is what ends the talk.
    const pugi::xml_node answers = currentQuest.child("answers");
    return {answers.begin(), answers.end()};
}

void SpecialQuest_PCDialog::finish()
{
    unlockAchievement(Achievement::FrontDeskTalkFinished);
    complete();
    ExperienceManager::getI().addExperience(experience);
}

} // namespace vantor
