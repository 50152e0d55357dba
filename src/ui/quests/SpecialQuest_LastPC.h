#pragma once

#include "ui/quests/QuestTerminal.h"

namespace vantor {

/// Dr. Pell's terminal. Its pass phrase makes the third ending the current one.
class SpecialQuest_LastPC final : public QuestTerminal {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void answer(const std::string& line) override;

    std::string introText = "ACCESS DENIED! \nENTER PASS: ";
    std::string rightAnswer;
};

} // namespace vantor
