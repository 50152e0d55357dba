#include "ui/quests/QuestTerminal.h"

#include "engine/graphics/Clip.h"
#include "engine/input/Input.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor {

void QuestTerminal::onCreated()
{
    QuestComputer::onCreated();
    enterButton->onClick.add(this, &QuestTerminal::submit);
    consoleInputItem->onSubmit.add(this, &QuestTerminal::submit);
}

void QuestTerminal::clearScreen()
{
    questIsEnded = false;
    consoleInputItem->text.clear();
    waitForAnswer(false);
    blackScreen->setActive(false);
    documentIcon->object().setActive(false);
}

void QuestTerminal::showDesktop()
{
    documentIcon->object().setActive(true);
}

void QuestTerminal::openConsole(std::string text)
{
    documentIcon->object().setActive(false);
    blackScreen->setActive(true);
    dialog->text = std::move(text);
    dialog->visibleCharacters = Label::allCharacters;
}

void QuestTerminal::waitForAnswer(bool isWaiting)
{
    consoleInputItem->object().setActive(isWaiting);
    enterButton->object().setActive(isWaiting);
}

void QuestTerminal::submit()
{
    answer(std::exchange(consoleInputItem->text, {}));
}

Routine QuestTerminal::typeOn(float longestPause)
{
    while (++dialog->visibleCharacters < dialog->characterCount())
        co_await waitSeconds(longestPause / static_cast<float>(typingDice.next(1, 4)));
    onTyped();
}

// The phone may lie on top. Nothing typed meanwhile is meant for the console, and neither is the key that closes it.
void QuestTerminal::update()
{
    const bool hasKeyboard = GameUI_PC::hasKeyboard(*this);
    const bool isListening = std::exchange(hadKeyboard, hasKeyboard) && hasKeyboard;
    consoleInputItem->setEnabled(isListening);
    if (questIsEnded && isListening && Input::get().wasAnyPressed()) {
        Input::get().takePress(Key::Escape); // Or it would go on to open the pause menu.
        finish();
    } else {
        QuestComputer::update();
    }
}

// A long talk scrolls off the top of the page.
void QuestTerminal::lateUpdate()
{
    const float pageHeight = dialog->object().parent()->require<Clip>().size.y;
    dialog->object().localPosition.y = std::max(0.f, dialog->bounds().size().y - pageHeight);
}

void QuestTerminal::describe(Fields& fields)
{
    QuestComputer::describe(fields);
    fields("blackScreen", blackScreen);
    fields("dialog", dialog);
    fields("documentName", documentName);
    fields("consoleInputItem", consoleInputItem);
    fields("enterButton", enterButton);
}

} // namespace vantor
