#pragma once

#include "engine/scene/GameObject.h"

/// The notices that rise over a figure and fade. They remove themselves.
namespace vantor::FloatingText {

/// "-12.5", or "miss" for none.
void showDamage(const GameObject& figure, float damage);
void showInfo(const GameObject& figure, std::string_view text);
void showPoison(const GameObject& figure, std::string_view text);
void showLostItem(const GameObject& figure, std::string_view identity);

} // namespace vantor::FloatingText
