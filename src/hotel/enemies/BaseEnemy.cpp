/*
 * Carries a monster from its stored state through the fight to its corpse. `configurate` reads the
 * catalogue once, restores the stored state and leaves the monster asleep; `sleep` then wakes it
 * or lets it doze. A blow given or taken sets the phase through `enter` and starts an animation or
 * a timer, whose end reports to the fighting manager, so the turns wait on what is shown. `death`
 * stores the dying state at once, and the rewards follow when the death is settled: at the
 * animation's end, on an early search, or after a reload. The phase answers `isDead`, the stored
 * state answers `isDying`, and the two have to move together.
 */
#include "hotel/enemies/BaseEnemy.h"

#include "core/catalogs/EnemiesManager.h"
#include "core/events/NotificationCenter.h"
#include "core/saves/SavesManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/HouseNews.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/building/RoomObject.h"
#include "hotel/building/RoomTrigger.h"
#include "hotel/effects/CharacterEffectsManager.h"
#include "hotel/effects/FloatingText.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/effects/WallShadow.h"
#include "hotel/enemies/EnemyAnimsAssistant.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"
#include "hotel/progression/ExperienceManager.h"

namespace vantor {
namespace {

constexpr int mostZones = 3;
constexpr float dodgeSeconds = 0.5f;
constexpr std::string_view deadIconSuffix = "_dead";

// The stored states of one corpse, in the order it passes through them, and the picture a reloaded
// game shows for it.
struct Corpse {
    std::string_view dying;
    std::string_view unsearched;
    std::string_view searched;
    std::string_view picture;
};

constexpr std::array<Corpse, 2> corpses{{
    {EnemyState::dying, EnemyState::corpse, EnemyState::searchedCorpse, "dead"},
    {EnemyState::secondDying, EnemyState::secondCorpse, EnemyState::searchedSecondCorpse, "dead2"},
}};

// Any of a row's three states finds that row, so a later step of the same corpse can be read from
// it. Null means that the stored state is not a dead one.
const Corpse* corpseIn(std::string_view state)
{
    const auto found = std::ranges::find_if(corpses, [state](const Corpse& corpse) {
        return state == corpse.dying || state == corpse.unsearched || state == corpse.searched;
    });
    return found == corpses.end() ? nullptr : &*found;
}

/// The states whose animations play once, whatever is asked.
const std::map<std::string_view, std::string_view> singleAnimations{
    {"hurt", "hurt"}, {"attack", "hit"}, {"attack_2", "hit2"}, {"death", "death"}};

} // namespace

using namespace Notifications;

void BaseEnemy::configurate(const DbObject& record, bool)
{
    dbObj = record;
    // Has to come before the stored state is shown, which needs the click areas and the body found
    // here.
    initialize();
    showStoredState();
    // The suffix test keeps a repeated call from adding a second "_dead" to the icon.
    if (std::string& icon = object().require<RoomObject>().iconName; isDead() && !icon.ends_with(deadIconSuffix))
        icon += deadIconSuffix;
    flipX();
    post(REFRESH_ICON_FOR_ITEM, &object());
    sleep(true);
}

void BaseEnemy::initialize()
{
    // A repeated `configurate` stops here; otherwise health would be refilled and the zones
    // appended a second time.
    if (std::exchange(isInitialized, true))
        return;
    enemyType = zoneName = name();
    const DbObject& kind = EnemiesManager::getI().require(enemyType);
    const float difficulty = SavesManager::getI().currentDifficultyKoeff();
    // A base health of 25 at a difficulty of 1.25 gives 31.25, stored as 31. `baseHealth` keeps
    // the full amount while `health` falls.
    health = baseHealth = static_cast<float>(roundToInt(kind.getFloat("base_health") * difficulty));
    damage = nativeDamage = kind.getFloat("damage");
    exp = kind.getInt("exp");
    readZones(kind);

    animationGraphix = object().require<EnemyAnimsAssistant>().mainAnimation;
    animationGraphix->object().setActive(true);
    animationGraphix->randomSkin();
    createClickZone();
}

void BaseEnemy::readZones(const DbObject& kind)
{
    for (int zone = 1; zone <= mostZones; ++zone) {
        const float percent = kind.getFloat(fmt::format("zone_{}_prcnt", zone));
        // Zone 1 is kept even at 0 percent, but a later zone at 0 ends the list: 60, 0, 40 leaves
        // only the 60. The two lists stay equally long.
        if (zone > 1 && percent == 0)
            break;
        zonesPercents.push_back(percent);
        zonesDamageMods.push_back(kind.getFloat(fmt::format("zone_{}_koeff", zone)));
    }
}

void BaseEnemy::createClickZone()
{
    BaseInteractiveComponent::createClickZone();
    clickZone->cursorState = "attack";
    // These two colliders only lend their shapes: they are switched off here, and
    // `switchClickZone` copies the centre and size of one onto the monster's own collider.
    clickZoneAttack = object().child<BoxCollider>("touchzone_attack");
    clickZoneDead = object().child<BoxCollider>("touchzone_dead");
    clickZoneAttack->object().setActive(false);
    clickZoneDead->object().setActive(false);
    object().require<UiItem>().onClick.add(this, &BaseEnemy::action);
}

// A monster stored as dying comes back in the falling phase, already lying as a corpse but not
// clickable until its death is settled. An unsearched corpse can be clicked, a searched one
// cannot.
void BaseEnemy::showStoredState()
{
    const Corpse* corpse = corpseIn(state());
    if (!corpse) {
        switchClickZone(state() == EnemyState::live ? clickZoneAttack.get() : nullptr);
        return;
    }
    enter(state() == corpse->dying ? EnemyPhase::falling : EnemyPhase::dead);
    isActive = state() == corpse->unsearched;
    if (state() == corpse->searched)
        nonActive();
    switchClickZone(isActive ? clickZoneDead.get() : nullptr);
    animationGraphix->changeAnimation(corpse->picture, false, true);
    destroyShadow();
    // Its death settles once the hero stands in the whole tower again.
    if (isDying())
        listen(Notifications::GAME_DATA_READY, this, &BaseEnemy::settleStoredDeath);
}

// Asks the stored state, not the phase. By default settling moves that state on to the corpse, so
// a second attempt to settle finds nothing left to do.
bool BaseEnemy::isDying() const
{
    const Corpse* corpse = corpseIn(state());
    return corpse && state() == corpse->dying;
}

void BaseEnemy::switchClickZone(const BoxCollider* area)
{
    BoxCollider& own = object().require<BoxCollider>();
    own.setEnabled(area != nullptr);
    if (area) {
        own.center = area->center;
        own.size = area->size;
    }
}

void BaseEnemy::checkClickZone(bool isSleep)
{
    clickZone->isActive = isActive && !isSleep;
    clickZone->cursorState = isDead() ? "hand" : "attack";
}

void BaseEnemy::flipX()
{
    object().localScale = {room().name() == leftRoomName ? -1.f : 1.f, 1};
}

// A click searches a corpse, or opens the choice of body zones on a live monster, the latter only
// while neither side is in the middle of a blow.
void BaseEnemy::action()
{
    if (!isUsable())
        return;
    if (isDead())
        searchCorpse();
    else if (hero().isReadyForAttack && !isInAttackNow() && !hero().isInExchange())
        post(SHOW_ZONES_ATTACK_UI, this);
}

void BaseEnemy::searchCorpse()
{
    // A poisoner's corpse can be searched while it falls; its death is then settled first, so that it is never lost.
    if (isDying())
        settleDeath();
    getDrop();
    // Settling the death may just have set this to true through `makeSearchable`, so it is cleared
    // only afterwards.
    isActive = false;
    if (const Corpse* corpse = corpseIn(state()))
        setState(corpse->searched);
    nonActive();
    checkClickZone(false);
    switchClickZone(nullptr);
}

void BaseEnemy::getDrop()
{
    giveLoot();
}

void BaseEnemy::changeState(std::string_view stateName, bool isLoop)
{
    if (stateName == "idle")
        ownSound(idleSound);
    // The caller's loop flag is dropped for these. `attack` asks for a looping "attack" but gets
    // "hit" played once, and `finishBlow` depends on that animation ending.
    if (const auto single = singleAnimations.find(stateName); single != singleAnimations.end())
        animationGraphix->changeAnimation(single->second, false, true);
    else
        animationGraphix->changeAnimation(stateName, isLoop, true);
}

// A timer or an animation's end may ask for `waiting` after the monster has been killed; such a
// request is dropped here, so callers need not check first.
void BaseEnemy::enter(EnemyPhase next)
{
    // The dead stay dead; a fall only ends as a corpse.
    if (isDead() && !(fightPhase == EnemyPhase::falling && next == EnemyPhase::dead))
        return;
    fightPhase = next;
}

void BaseEnemy::idle()
{
    enter(EnemyPhase::waiting);
    changeState("idle", true);
}

void BaseEnemy::attack(bool isNative)
{
    // A miss just before may have left this timer running; it would set the phase back to waiting
    // in the middle of the blow.
    cancelCalls(&BaseEnemy::endDodge);
    enter(EnemyPhase::striking);
    if (isNative) {
        // `attackHard` leaves a multiplied value behind, so a native blow sets its damage afresh.
        damage = nativeDamage;
        changeState("attack", true);
        ownSound(blowSound);
    }
    animationGraphix->onAnimationEvent_evnt.addUnique(this, &BaseEnemy::onAttackMoment);
    animationGraphix->onAnimationFinished_evnt.addUnique(this, &BaseEnemy::finishBlow);
}

// With a native damage of 10 and a multiple of 2 the blow does 20; `nativeDamage` itself stays 10.
void BaseEnemy::attackHard(float multiple)
{
    damage = multiple * nativeDamage;
    changeState("attack_2", false);
    ownSound(hardBlowSound);
    // The qualified call goes past the override. A kind whose `attack(false)` calls `attackHard`
    // would otherwise call itself without end.
    BaseEnemy::attack(false);
}

// The blow lands at the animation's event, not at its end. The handler takes itself off first, so
// further events in the same animation do not strike again.
void BaseEnemy::onAttackMoment()
{
    animationGraphix->onAnimationEvent_evnt.remove(this, &BaseEnemy::onAttackMoment);
    post(ENEMY_ATTACK_MOMENT, this);
}

void BaseEnemy::finishBlow()
{
    animationGraphix->onAnimationFinished_evnt.remove(this, &BaseEnemy::finishBlow);
    onAttackComplete();
}

void BaseEnemy::onAttackComplete()
{
    report(FightReport::turnOver);
    idle();
    endAttackItaration();
}

void BaseEnemy::passTurn()
{
    report(FightReport::turnOver);
    endAttackItaration();
}

void BaseEnemy::standDown()
{
    enter(EnemyPhase::waiting);
}

// Without a hero there is no fight to tell, and the report is dropped.
void BaseEnemy::report(FightReport what)
{
    if (const Character* he = Character::getInstance())
        he->fightingManager->hear(*this, what);
}

// A hit reels until the "hurt" animation ends, a miss for half a second; both then report
// `blowTaken`. A deadly blow goes to `death` instead, whose new phase makes the return value true.
bool BaseEnemy::attacked(float amount)
{
    cancelCalls(&BaseEnemy::endDodge);
    enter(EnemyPhase::reeling);
    // Health keeps one decimal: 10 less 3.38 is 6.62, kept as 6.6. The text still shows the
    // unrounded amount.
    health = roundToTenth(health - amount);
    addAttackedDamageText(amount);
    if (health <= 0)
        death();
    else if (amount > 0)
        showHurt();
    else
        callAfter(dodgeSeconds, &BaseEnemy::endDodge);
    return isDead();
}

void BaseEnemy::showHurt()
{
    object().child<CharacterEffectsManager>("effects").playEffect(CharacterEffectsManager::blood);
    changeState("hurt", false);
    animationGraphix->onAnimationFinished_evnt.addUnique(this, &BaseEnemy::onAttackedByHeroComplete);
    ownSound(hurtSound);
}

void BaseEnemy::onAttackedByHeroComplete()
{
    animationGraphix->onAnimationFinished_evnt.remove(this, &BaseEnemy::onAttackedByHeroComplete);
    // Goes before the report: if the fight answered with the monster's own blow at once, a later
    // `idle` would cut it off.
    idle();
    report(FightReport::blowTaken);
}

// Does not call `idle`, because a miss leaves the running animation as it was.
void BaseEnemy::endDodge()
{
    enter(EnemyPhase::waiting);
    report(FightReport::blowTaken);
}

void BaseEnemy::addAttackedDamageText(float amount)
{
    FloatingText::showDamage(object(), amount);
}

void BaseEnemy::addInfoText(std::string_view text)
{
    FloatingText::showInfo(object(), text);
}

void BaseEnemy::death()
{
    if (hero().model().currentWeapon() == bareHands)
        unlockAchievement(Achievement::BareHandedKill);
    if (hero().fightingManager->isFirstPunch() && enemyType == newbornKind)
        unlockAchievement(Achievement::PlusOneKilledAtFirstBlow);

    post(REMOVE_ENEMY_UI, this);
    isActive = false;
    // The hold is taken before the shadow starts to shrink, since the end of that routine is what
    // lifts it.
    holdHero();
    health = 0;
    enter(EnemyPhase::falling);
    checkClickZone(false);
    switchClickZone(nullptr);
    startShrinkingShadow();
    // A blow or a hurt cut short by the death still has its handlers attached; they would strike
    // or report for a dead monster. `finishDying` is added only after this, or it would be removed
    // too.
    animationGraphix->onAnimationEvent_evnt.removeAll(this);
    animationGraphix->onAnimationFinished_evnt.removeAll(this);
    changeState("death", false);
    // Stored before the fall is over, so a game left now can settle the death when it is loaded.
    setState(EnemyState::dying);
    if (!isCountedWhenFallen()) {
        report(FightReport::death);
        sendEventAboutDeath();
    }
    animationGraphix->onAnimationFinished_evnt.add(this, &BaseEnemy::finishDying);
    ownSound(deathSound);
}

void BaseEnemy::finishDying()
{
    animationGraphix->onAnimationFinished_evnt.remove(this, &BaseEnemy::finishDying);
    // False if the hero has searched the corpse during the fall, as that has already settled the
    // death.
    if (isDying())
        settleDeath();
}

void BaseEnemy::settleDeath()
{
    enter(EnemyPhase::dead);
    afterDeath();
    if (isCountedWhenFallen())
        report(FightReport::death);
    giveWhatDeathBrings();
}

/// A game left while the monster fell: there is no fight to tell of it any more.
void BaseEnemy::settleStoredDeath()
{
    stopListening(Notifications::GAME_DATA_READY, this, &BaseEnemy::settleStoredDeath);
    if (!isDying())
        return;
    enter(EnemyPhase::dead);
    becomeCorpse();
    giveWhatDeathBrings();
}

// Has no guard of its own: each call adds the experience again, so callers check `isDying` first.
void BaseEnemy::giveWhatDeathBrings()
{
    HouseNews::get().enemyKilled(*this);
    post(CHECK_ROOMS_AROUND_FOR_LOCK, &room());
    ExperienceManager::getI().addExperience(exp);
}

void BaseEnemy::becomeCorpse()
{
    // Needs a stored state that belongs to a corpse; `secondDying`, for instance, becomes
    // `secondCorpse`.
    setState(corpseIn(state())->unsearched);
    makeSearchable();
}

void BaseEnemy::makeSearchable()
{
    isActive = true;
    // With the hero elsewhere the corpse stays inactive for clicks until `sleep(false)` is called
    // on his coming.
    isChecked = roomTrigger().charIsHere;
    checkClickZone(!isChecked);
    switchClickZone(clickZoneDead);
}

void BaseEnemy::sleep(bool isSleep)
{
    // Done before the early return, so that the cursor and clicks follow the room even in the
    // middle of a blow.
    checkClickZone(isSleep);
    // A room is shown again while the hero stands in it when a newborn comes or a runner leaves; that must not cut
    // into a blow.
    if (isInAttackNow() && hero().isInExchange())
        return;
    cancelCalls(&BaseEnemy::endDodge);
    if (!isDead())
        isSleep ? doze() : wake();
    else if (isSleep && shadow() && hero().pathfinder->isMoving)
        destroyShadow();
}

void BaseEnemy::doze()
{
    animationGraphix->pause();
    shadowRoutine.stop();
    if (GameObject* cast = shadow()) {
        // Left below 1 on purpose: `grow` starts again only from such a scale, and would merely
        // show a shadow of full size.
        cast->localScale = {WallShadow::smallestScale, WallShadow::smallestScale};
        cast->setActive(false);
    }
    playSound(muteSound);
}

void BaseEnemy::wake()
{
    // Two growths running on one shadow would both multiply its scale in each frame.
    shadowRoutine.stop();
    if (shadow())
        shadowRoutine = startRoutine(WallShadow::grow(shadow()));
    animationGraphix->play();
    idle();
}

GameObject* BaseEnemy::shadow() const
{
    const BaseSkeletonAnimation* cast = animationGraphix->connectedAnimation;
    return cast ? &cast->object() : nullptr;
}

void BaseEnemy::destroyShadow()
{
    shadowRoutine.stop();
    if (shadow())
        shadow()->destroy();
}

void BaseEnemy::startShrinkingShadow()
{
    shadowRoutine.stop();
    shadowRoutine = startRoutine(shrinkShadow());
}

/// The hero waits for this before he may move on.
Routine BaseEnemy::shrinkShadow()
{
    // The limit is relative to the present size: 1 shrinks to about 0.75 and 0.8 to about 0.6,
    // each in 29 frames. Without a shadow the loop ends after one frame, and the hero is still
    // released.
    const float smallest = shadow() ? shadow()->localScale.y * WallShadow::smallestScale : 0;
    do {
        co_await nextFrame();
    } while (shadow() && WallShadow::shrink(*shadow()) > smallest);

    // A live monster that has run off will need its shadow again, so it is only hidden.
    if (isDead())
        destroyShadow();
    else if (shadow())
        shadow()->setActive(false);
    if (!toLockHeroAfterDeath())
        releaseHero();
}

void BaseEnemy::holdHero()
{
    if (hero().isRunningAway())
        return; // He does not stop to watch on his way out.
    // On a walk he is held to its end.
    if (hero().pathfinder->isMoving)
        hero().hold(Hold::walk);
    else
        hero().hold(Hold::monster, this);
}

// Lifts the monster's hold only; the walk hold that `holdHero` may have taken instead is not ended
// here.
void BaseEnemy::releaseHero()
{
    hero().letGo(Hold::monster, this);
}

void BaseEnemy::CharacterChangeWeapon()
{
    hero().ClearWeaponOutEvent();
    // The flag is used up only when the hero is not ready, and then the change is asked for once
    // per monster.
    if (!hero().isReadyForAttack && !std::exchange(isShowWeapon, true))
        hero().changeWeapon(hero().weaponsControl->currentWeaponName());
}

void BaseEnemy::ownSound(std::string_view suffix)
{
    playSound(enemyType + std::string(suffix));
}

// Uses `name()` where `ownSound` uses `enemyType`, as the latter is empty until `initialize` has
// run.
void BaseEnemy::needsOwnSounds(ContentNeeds& needs, std::initializer_list<std::string_view> suffixes) const
{
    for (const std::string_view suffix : suffixes)
        needs.sound(name() + std::string(suffix));
}

// Has to cover what `changeState` and `ownSound` can ask for, by animation name: "hit", not
// "attack". Kinds that play more, such as "hit2", add it in their override.
void BaseEnemy::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsLoot(needs);
    needsSounds(needs, {muteSound});
    needsOwnSounds(needs, {idleSound, blowSound, hurtSound, deathSound});
    needsAnimations(needs, {"idle", "hurt", "hit", "death", corpses[0].picture});
    needs.record("enemies", name());
    needs.text("enemy_name: " + name());
    needs.sprite("faces", "avatar_" + name());
    for (std::string layout : zoneLayouts())
        needs.zoneLayout(std::move(layout));
    for (const std::string_view part : {"UiItem", "BoxCollider", "EnemyAnimsAssistant"})
        needs.component(part);
    needs.component("BoxCollider", "touchzone_attack");
    needs.component("BoxCollider", "touchzone_dead");
}

// The monster hangs under the room's "enemies" child, hence two steps up. After a change of parent
// this gives the new room.
GameObject& BaseEnemy::room() const
{
    return object().child("../..");
}

RoomTrigger& BaseEnemy::roomTrigger() const
{
    return room().parent()->child<RoomTrigger>(triggerNameOf(roomWordOf(room().name())));
}

bool BaseEnemy::heroStandsIn(const RoomTrigger& trigger)
{
    return trigger.charIsHere && !hero().pathfinder->isMoving && !hero().isRunningAway();
}

} // namespace vantor
