/*
 * Runs a pass phrase prompt on a QuestTerminal. The document icon opens the console with
 * introText, and an entered line is judged in answer(). A wrong line adds a refusal and leaves the
 * input on; the right one turns it off, sets the current cutscene and adds a closing message.
 */
#include "ui/quests/SpecialQuest_LastPC.h"

#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"

namespace vantor {

namespace {

constexpr float typingPause = 0.1f;
constexpr std::string_view plea = "\n\nWhoever reads this: I want to wake up. Let me out.";
constexpr std::string_view denial = "\nYou know that road. You know exactly where it ends. "
                                    "And I know that's not where you want to be…\n\nACCESS DENIED! \nENTER PASS: ";

} // namespace

void SpecialQuest_LastPC::onCreated()
{
    QuestTerminal::onCreated();
    documentIcon->onClick.add(this, [this] {
        openConsole(introText);
        waitForAnswer(true);
    });
}

void SpecialQuest_LastPC::answer(const std::string& line)
{
    dialog->text += line;
    if (line != rightAnswer) {
        dialog->text += denial;
        // Kept so that opening the console again from the icon brings back the earlier attempts.
        introText = dialog->text;
        return;
    }
    waitForAnswer(false);
    questIsEnded = true;
    CutscenesManager::getI().setCurrentCutscene("end_3");
    dialog->text += plea;
    // Everything up to here shows at once, which leaves only the text added next for typeOn() to
    // reveal.
    dialog->visibleCharacters = dialog->characterCount();
    dialog->text += "\n \n" + localize("SECRET_ENDING_1");
    startRoutine(typeOn(typingPause));
}

void SpecialQuest_LastPC::describe(Fields& fields)
{
    QuestTerminal::describe(fields);
    fields("rightAnswer", rightAnswer);
}

} // namespace vantor
