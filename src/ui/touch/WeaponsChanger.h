#pragma once

#include "engine/scene/Component.h"
#include "hotel/hero/WeaponChoice.h"

namespace vantor {

/// Near a monster, cycles through every weapon that the hero carries.
class WeaponsChanger final : public Component, public WeaponChoice {
private:
    void onCreated() override;
    void show();
    void hide();
    void cycle(int step);
    void showWeapon();
    void showArrows(bool areShown);

    std::vector<std::string> weaponsList;
    int currentWeapon = 0;
};

} // namespace vantor
