/*
 * Runs the hero's weapon through its motions, one at a time. A method starts an animation and
 * notes the motion; when the skeleton reports the end, onAnimationFinished() takes the next step
 * or raises an event. configurate() has to come first, since the other methods work through the
 * skeleton that it sets.
 */
#include "hotel/hero/WeaponsControl.h"

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/audio/EventSounds.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/hero/CharacterData.h"

namespace vantor {

void WeaponsControl::configurate(BaseSkeletonAnimation& skeleton, std::string_view weapon)
{
    animationGraphix = skeleton;
    skeleton.onAnimationFinished_evnt.addUnique(this, &WeaponsControl::onAnimationFinished);
    setCurrentWeaponName(weapon);
}

void WeaponsControl::setCurrentWeaponName(std::string_view weapon)
{
    currentWeaponType = InventoryItemsConfigsBase::getI().getConfigForItem(weapon).getDataValue("weapon_type");
    _currentWeaponName = weapon;
}

std::string WeaponsControl::soundOf(std::string_view action) const
{
    // Types that begin with "cold" share their sounds: "hit" gives "hero_cold_hit" for each of
    // them.
    return fmt::format("hero_{}_{}", currentWeaponType.starts_with("cold") ? "cold" : currentWeaponType, action);
}

void WeaponsControl::changeWeapon(std::string weapon)
{
    if (isWithWeaponNow && weapon == _currentWeaponName)
        return;
    const bool mustHideOld = isWithWeaponNow;
    // Must run before the new name is set, as begin() picks the animation by the current type. If
    // the old weapon is already on its way out, only the name changes, and the last one asked for
    // is drawn.
    if (mustHideOld && motion != Motion::HidingOld)
        begin(Motion::HidingOld);
    setCurrentWeaponName(weapon);
    if (!mustHideOld)
        draw();
}

void WeaponsControl::draw()
{
    // Goes before begin(), because it resets the motion to None.
    holdWeapon();
    begin(Motion::Drawing);
}

void WeaponsControl::outWeapon()
{
    isWithWeaponNow = false;
    begin(Motion::PuttingAway);
}

void WeaponsControl::holdWeapon()
{
    motion = Motion::None;
    isWithWeaponNow = true;
    changeAttachmentWeapon(_currentWeaponName);
}

// Puts the weapon away at once, with no animation and no event.
void WeaponsControl::hideWeapon()
{
    motion = Motion::None;
    isWithWeaponNow = false;
    changeAttachmentWeapon("");
}

void WeaponsControl::changeAttachmentWeapon(std::string_view weapon)
{
    const bool hasPicture = !weapon.empty() && weapon != bareHands;
    animationGraphix->setAttachment("weapon", hasPicture ? fmt::format("char_images/weapons/{}", weapon) : "");
}

void WeaponsControl::begin(Motion next)
{
    motion = next;
    const std::string_view action = next == Motion::Drawing ? "pick" : "hide";
    animationGraphix->changeAnimation(fmt::format("{}_{}", currentWeaponType, action), false, true);
    object().require<EventSounds>().send(soundOf(action));
}

// A blow may have cut the motion short; it then ends with the animation that took its place.
void WeaponsControl::onAnimationFinished()
{
    // Cleared before the step is taken, so that the Drawing which draw() sets is kept.
    switch (std::exchange(motion, Motion::None)) {
    case Motion::HidingOld:
        draw();
        break;
    case Motion::Drawing:
        onWeaponIsChanged_evnt.raise();
        break;
    case Motion::PuttingAway:
        hideWeapon();
        onWeaponIsOutComplete_evnt.raise();
        break;
    case Motion::None:
        break;
    }
}

} // namespace vantor
