/*
 * Brings the hero to life in his scene and ties him to the rest of the game. On creation he makes
 * himself the current hero, answers the questions of HeroQueries, finds and configures the
 * components he works with, and then subscribes to notifications and to those components' events.
 * On start he takes up his first visible state. His music and walking speed are handled here too,
 * the speed being kept both in the model and in the pathfinder.
 */
#include "hotel/hero/Character.h"

#include "core/events/NotificationCenter.h"
#include "core/services/HeroQueries.h"
#include "engine/Runtime.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/Clip.h"
#include "engine/input/Trigger.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/CharacterEffectsManager.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Perks.h"
#include "hotel/hero/SpeedChoice.h"
#include "hotel/hero/Talker.h"
#include "hotel/hero/WeaponsControl.h"

namespace vantor {
namespace {

constexpr float basementCeiling = -21240;

// A single slot, filled by onCreated and read by getInstance: a hero created later takes the place
// of the earlier one.
struct CurrentHero {
    Ref<Character> character;
};

} // namespace

Character* Character::getInstance()
{
    return service<CurrentHero>().character;
}

Character& hero()
{
    if (Character* character = Character::getInstance())
        return *character;
    throw GameError("There is no hero in this scene");
}

CharacterData& Character::model()
{
    // Loaded on first use, so whoever asks for the model gets it with its records already read.
    if (!_model)
        _model = object().require<CharacterData>().configurate();
    return *_model;
}

bool Character::IsLockHP()
{
    // Either sign is enough, the height or the stored floor, so he stays protected while the two
    // disagree. CharacterData::setHealth asks this before it lets health fall.
    return object().localPosition.y <= basementCeiling || floorNumberOf(model().floorName()) < groundFloorNumber;
}

void Character::onCreated()
{
    service<CurrentHero>().character = this;
    // These answers capture nothing and look up the hero at each call, so they do not cling to
    // this one. Without a hero, isAtEase is false but holds throws, so exists should be asked
    // first.
    HeroQueries::get().exists = [] { return !IsNull(); };
    HeroQueries::get().holds = [](std::string_view identity) { return hero().model().holds(identity); };
    HeroQueries::get().isAtEase = [] {
        const Character* character = getInstance();
        return character && character->state() == ActionState::idle && !character->isNearEnemy;
    };

    animationGraphix = object().child<BaseSkeletonAnimation>("main");
    effectsManager = object().child<CharacterEffectsManager>("effects");
    shadowClip = shadow().parent()->require<Clip>();
    weaponsControl = object().require<WeaponsControl>();
    fightingManager = object().require<FightingManager>();
    pathfinder = object().require<Pathfinder>();
    talker = object().require<Talker>();
    eventSounds = object().require<EventSounds>();

    // The steps from here on use the components found above, and listenToEvents subscribes through
    // three of them.
    weaponsControl->configurate(*animationGraphix, model().currentWeapon());
    fightingManager->configurate();
    pathfinder->moveSpeed = static_cast<float>(model().moveSpeed);
    listenToEvents();
    // Posted after subscribing, so that his own checkStats hears it too.
    post(Notifications::UPDATE_CHARACTER_STATS, this);
}

void Character::listenToEvents()
{
    using namespace Notifications;
    // A sender that is not a GameObject arrives in goToRoom as null.
    listen(AREA_CLICKED, this, [this](Object* room) { goToRoom(dynamic_cast<GameObject*>(room)); });
    listen(ENEMY_IN_ROOM, this, &Character::enemyInRoom);
    listen(NO_ENEMY_IN_ROOM, this, &Character::noEnemyInRoom);
    listen(HUNGER_ITERATION, this, &Character::hungeIteration);
    listen(LIFT_ITERATION, this, &Character::hunge);
    listen(WEAPON_CHANCHED_BY_CHANGER, this, &Character::weaponChangedByChanger);
    listen(UPDATE_CHARACTER_STATS, this, &Character::checkStats);
    listen(CLICKED_LOCKED_ROOM, this, &Character::lockedRoomClicked);
    listen(GAMEPLAY_SPEED_CHANGED, this, &Character::gameplaySpeedChanged);
    listen(NEW_EXPERIENCE_LEVEL, this, &Character::newLevelText);

    fightingManager->attackEnemyNow_evnt.add(this, &Character::attack);
    weaponsControl->onWeaponIsOutComplete_evnt.add(this, &Character::weaponIsOut);
    pathfinder->checkFlipX.add(this, &Character::checkFlipX);
    pathfinder->checkYDirection.add(this, &Character::checkYDirection);
    pathfinder->onMovingEnded.add(this, &Character::onMovingEnded);
    pathfinder->checkFloorAndWaypoint.add(
        this, [this](const WalkerPlace& place) { checkFloorAndWaypoint(place.floorName, place.roomName); });
}

void Character::onStart()
{
    playTrack(gameplayTrack);
    changeState(ActionState::idle);
    // He faces left in the left room and right in any other.
    checkFlipX(isInRoom("left"));
    object().require<TriggerBody>().setEnabled(true);
    checkShadowMasks();
    shadow().setActive(false);
    weaponsControl->hideWeapon();
    if (preferences().getString("doctor_wear_taked") == "True")
        animationGraphix->changeSkin("med");
}

void Character::gameplaySpeedChanged(Object* sender)
{
    // Reckoned from the normal speed and not from the present one, so changes do not pile up: a
    // scale of 2 gives 4, whatever was set before.
    model().moveSpeed = CharacterData::normalMoveSpeed * senderAs<SpeedChoice>(sender).currentGameplaySpeedScale;
    pathfinder->moveSpeed = static_cast<float>(model().moveSpeed);
}

void Character::playTrack(std::string_view track)
{
    // The plain name is kept even when the perk's variant is sent, so changeTrack can compare
    // names without knowing about the perk.
    currentGlobalTrack = track;
    eventSounds->send(Perks::has(Perks::oldFilm) ? fmt::format("{}_{}", track, Perks::oldFilm) : currentGlobalTrack);
}

void Character::changeTrack(std::string_view track)
{
    // Asking for the track that is already on does not start it again, as when one monster follows
    // another.
    if (currentGlobalTrack != track)
        playTrack(track);
}

bool Character::isInRoom(std::string_view roomWord)
{
    // Matches a part of the name, so "left" finds "room_left".
    return model().roomName().find(roomWord) != std::string::npos;
}

} // namespace vantor
