#pragma once

#include "ui/quests/QuestTerminal.h"

#include <pugixml.hpp>

namespace vantor {

/// The front desk's computer, which talks through numbered answers. The talk is in "quests_data".
class SpecialQuest_PCDialog final : public QuestTerminal {
public:
    std::string reward() const override { return ""; }

private:
    void onCreated() override;
    void showDesktop() override;
    void answer(const std::string& line) override;
    void onTyped() override;
    void finish() override;

    void begin();
    void say(pugi::xml_node text);
    std::vector<pugi::xml_node> choices() const;

    pugi::xml_document data;
    pugi::xml_node currentQuest; ///< The question, and then the choice last made.
    bool areChoicesListed = false;
};

} // namespace vantor
