#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The touch layout's bars of health and food.
class CharacterInfoUI final : public Component {
private:
    void onCreated() override;
    void onStart() override { updateStats(); }
    void updateStats();
    void showStat(std::string_view row, float value, float maximum);
};

} // namespace vantor
