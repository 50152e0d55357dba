/*
 * Plays a small desktop on top of QuestComputer. The bin brings back the document, the document
 * opens the print dialog, and printing grants an achievement and completes the quest. The other
 * two controls lead to crash(), which shows a death screen for a moment and closes the quest.
 */
#include "ui/quests/SpecialQuest_Windows95.h"

#include "core/services/AchievementsManager.h"
#include "hotel/hero/Character.h"

namespace vantor {

void SpecialQuest_Windows95::onCreated()
{
    QuestComputer::onCreated();
    for (UiItem* fatal : {myComputerIcon.get(), startButton.get()})
        fatal->onDown.add(this, [this] { startRoutine(crash()); });
    basketIcon->onDown.add(this, &SpecialQuest_Windows95::restore);
    documentIcon->onDown.add(this, &SpecialQuest_Windows95::askToPrint);
    printDialog->child<UiItem>("print_btn").onDown.add(this, &SpecialQuest_Windows95::print);
    printDialog->child<UiItem>("cancel_btn").onDown.add(this, [this] { printDialog->setActive(false); });
}

void SpecialQuest_Windows95::clearScreen()
{
    for (const auto& icon : {myComputerIcon, basketIcon, documentIcon, startButton})
        icon->object().setActive(false);
    printDialog->setActive(false);
}

void SpecialQuest_Windows95::showDesktop()
{
    for (const auto& icon : {myComputerIcon, basketIcon, startButton})
        icon->object().setActive(true);
    // A document restored earlier is still there when the desktop is shown again; until then its
    // icon stays hidden.
    documentIcon->object().setActive(documentIsAdded);
}

Routine SpecialQuest_Windows95::crash()
{
    constexpr float crashSeconds = 1;
    // The controls go before the wait, so that none is left to press and start a second crash().
    clearScreen();
    screen->setSprite("windows95_deathscreen");
    co_await waitSeconds(crashSeconds);
    close();
}

void SpecialQuest_Windows95::restore()
{
    // showDesktop() reads this flag, so without it the icon would vanish the next time the desktop
    // is drawn.
    documentIsAdded = true;
    basketIcon->object().require<Sprite>().setSprite("windows95_basket_empty");
    documentIcon->object().setActive(true);
}

void SpecialQuest_Windows95::askToPrint()
{
    // Zero counts as found too, so the result must not be tested as a plain true or false.
    if (hero().model().checkJournalContainsItem("EXPERIMENT_NOTE_1") >= 0)
        startRoutine(crash());
    else
        printDialog->setActive(true);
}

void SpecialQuest_Windows95::print()
{
    unlockAchievement(Achievement::DocumentPrinted);
    complete();
}

void SpecialQuest_Windows95::describe(Fields& fields)
{
    QuestComputer::describe(fields);
    fields("myComputerIcon", myComputerIcon);
    fields("basketIcon", basketIcon);
    fields("startButton", startButton);
    fields("printDialog", printDialog);
}

} // namespace vantor
