#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class BaseSkeletonAnimation;

/// The weapon in the hero's hand: its picture, and the drawing and putting away of it.
class WeaponsControl final : public Component {
public:
    void configurate(BaseSkeletonAnimation& skeleton, std::string_view weapon);

    const std::string& currentWeaponName() const { return _currentWeaponName; }
    void setCurrentWeaponName(std::string_view weapon);
    /// The sound of an action ("pick", "hide" or "hit") with the current weapon.
    std::string soundOf(std::string_view action) const;

    /// Draws the weapon, first putting away another that is drawn.
    void changeWeapon(std::string weapon);
    void showCurrentWeapon() { changeWeapon(_currentWeaponName); }
    /// Drawn, and not in the middle of a change.
    bool isInHand() const { return isWithWeaponNow && motion == Motion::None; }
    bool isPuttingAway() const { return motion == Motion::PuttingAway; }
    void outWeapon();
    // These two take effect at once, cutting short whatever was under way.
    void holdWeapon();
    void hideWeapon();
    /// "" or bare hands for no picture.
    void changeAttachmentWeapon(std::string_view weapon);

    Event<> onWeaponIsChanged_evnt;
    Event<> onWeaponIsOutComplete_evnt;
    std::string currentWeaponType;
    bool isWithWeaponNow = false;

private:
    enum class Motion { None, HidingOld, Drawing, PuttingAway };

    void begin(Motion next);
    void draw();
    void onAnimationFinished();

    Ref<BaseSkeletonAnimation> animationGraphix;
    std::string _currentWeaponName;
    Motion motion = Motion::None;
};

} // namespace vantor
