#pragma once

#include "engine/text/Label.h"
#include "engine/time/Random.h"
#include "engine/widgets/TextInput.h"
#include "ui/quests/QuestComputer.h"

namespace vantor {

/// A computer whose one document opens a console. Once the talk has ended, any key finishes the quest.
class QuestTerminal : public QuestComputer {
public:
    void describe(Fields& fields) override;

    Random typingDice; ///< How long each pause of the typing is; a test may load them.

protected:
    void onCreated() override;
    void clearScreen() override;
    void showDesktop() override;

    virtual void answer(const std::string& line) = 0;
    virtual void finish() { complete(); }
    virtual void onTyped() {}

    /// With this text, all of it visible.
    void openConsole(std::string text);
    void waitForAnswer(bool isWaiting);
    /// Reveals the rest of the text, pausing up to that long after each character, and then calls `onTyped`.
    Routine typeOn(float longestPause);

    Ref<Label> dialog;
    Ref<Label> documentName;
    bool questIsEnded = false;

private:
    void update() override;
    void lateUpdate() override;
    void submit();

    Ref<GameObject> blackScreen;
    Ref<TextInput> consoleInputItem;
    Ref<UiItem> enterButton;
    bool hadKeyboard = false;
};

} // namespace vantor
