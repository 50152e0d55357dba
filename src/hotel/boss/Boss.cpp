/*
 * Runs a boss fight as a state machine driven by clicks and by the hero's arrival at three
 * triggers. A click goes to stepTo, which looks up the move, changes the state at once and sends
 * the hero walking; the trigger that he reaches then plays what that state calls for. The winning
 * path is center, left, center, right, center, right. A wrong step kills the hero, and the fight
 * starts over from the revealed state through setUp and reveal, without the first meeting.
 */
#include "hotel/boss/Boss.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr float panSpeed = 1000;
constexpr float levelXAtBoss = -1086;
constexpr float revealDepth = 2;
constexpr float windUpSeconds = 0.5f;
constexpr float blowSeconds = 1.5f;
constexpr float lyingSeconds = 1;
constexpr float darknessSeconds = 1;
// The dead body falls across the way out, so the door is then drawn in front of all of it.
constexpr float exitDepthOverBody = -9;

} // namespace

using enum Boss::BossState;

void Boss::onCreated()
{
    levelViewer = Scenes::require("LevelViewer").require<LevelViewer>();
    leftTrigger->onCharHere_evnt.add(this, &Boss::heroAtLeft);
    centerTrigger->onCharHere_evnt.add(this, &Boss::heroAtCenter);
    rightTrigger->onCharHere_evnt.add(this, &Boss::heroAtRight);
    leftClickArea->onClick.add(this, [this] { stepTo(Spot::left); });
    centerClickArea->onClick.add(this, [this] { stepTo(Spot::center); });
    rightClickArea->onClick.add(this, [this] { stepTo(Spot::right); });
    setState(start);
    offer(false, false);
}

void Boss::setState(BossState state)
{
    currentState = state;
    // The door is active in the death state alone, so a restart or any other state shuts it.
    dourFromBoss->isActive = state == death;
}

void Boss::offer(bool center, bool sides)
{
    centerClickArea->object().setActive(center);
    leftClickArea->object().setActive(sides);
    rightClickArea->object().setActive(sides);
}

void Boss::stepTo(Spot spot)
{
    struct Step {
        BossState from;
        Spot spot;
        BossState to;
    };
    // The legal moves. The new state is set on the click, before the hero arrives: wounded and
    // death already hold while he walks to the right, and his arrival there sets off the blow.
    constexpr Step steps[] = {
        {revealed, Spot::center, toCenter},
        {firstChoice, Spot::left, dodged},
        {firstChoice, Spot::right, wrongStep},
        {dodged, Spot::center, secondChoice},
        {secondChoice, Spot::left, wrongStep},
        {secondChoice, Spot::right, wounded},
        {wounded, Spot::center, thirdChoice},
        {thirdChoice, Spot::left, wrongStep},
        {thirdChoice, Spot::right, death},
    };
    // Indexed by Spot, so the order must match its values.
    constexpr std::string_view waypoints[] = {"left_waypoint", "center_waypoint", "right_waypoint"};

    const auto step
        = std::ranges::find_if(steps, [&](const Step& known) { return known.from == state() && known.spot == spot; });
    // A click that fits no row for the present state is ignored.
    if (step == std::end(steps))
        return;
    setState(step->to);
    // Hidden while he walks, so that a second click cannot send him elsewhere; his arrival or the
    // routine that it starts offers the next choice.
    offer(false, false);
    hero().pathfinder->findPath(nullptr, &object().child(waypoints[static_cast<int>(spot)]));
    hero().walk();
}

void Boss::heroAtLeft()
{
    if (state() == start) {
        meet();
    } else if (state() == dodged) {
        headStrikes();
        offer(true, false);
    } else if (state() == wrongStep) {
        armStrikes();
        startRoutine(heroDies(windUpSeconds));
    }
}

void Boss::heroAtCenter()
{
    // Falls through to the next test on purpose: the first arrival becomes firstChoice and offers
    // the sides at once.
    if (state() == toCenter)
        setState(firstChoice);
    if (state() == firstChoice || state() == secondChoice || state() == thirdChoice)
        offer(false, true);
}

void Boss::heroAtRight()
{
    if (state() == wounded)
        armStrikes();
    // In the wounded state the arm strikes and the hero strikes back on the same arrival; in the
    // death state only he strikes.
    if (state() == wounded || state() == death) {
        startRoutine(heroStrikes());
    } else if (state() == wrongStep) {
        headStrikes();
        startRoutine(heroDies(0));
    }
}

void Boss::meet()
{
    // Only this once: a floor that came nearer at every new try would end up in front of the interface.
    object().localPosition.z -= revealDepth;
    setUp();
    // A wide window shows enough of the next floor for him to be sent there; only the door out lets him go.
    hero().hold(Hold::boss);
    if (GameObject* clouds = Scenes::find("clouds"))
        clouds->setActive(false);
    startRoutine(panToBoss());
}

// Shared by the first meeting and each retry. The state is set before the teleport to the left,
// where heroAtLeft does nothing while it is revealed.
void Boss::setUp()
{
    setState(revealed);
    offer(true, false);
    hero().pathfinder->teleport(object().child("left_waypoint"));
    hero().changeState(Character::ActionState::idle);
    hero().checkFlipX(false);
}

Routine Boss::panToBoss()
{
    // Moves about 16.7 units a frame and stops on the first step past the limit, so the level can
    // end up to one step beyond it.
    while ((levelViewer->levelX -= panSpeed * Time::delta) >= levelXAtBoss)
        co_await nextFrame();
    reveal();
}

void Boss::reveal()
{
    hero().eventSounds->send("fighting");
    object().child("unknown").setActive(false);
    leftPart->object().setActive(true);
    head->setSkin("2_heads");
    perform(*head, "appearance", "boss_appearance");
    perform(*leftPart, "appearance", "");
}

// Plays a part's animation once and then lets it rest in its idle loop; an empty sound name sends
// none.
void Boss::perform(SkeletonAnimation& part, std::string_view animation, std::string_view sound)
{
    part.play(animation, false);
    part.state.onEnd.add(this, [this, &part] { rest(part); });
    if (!sound.empty())
        evntSounds->send(sound);
}

void Boss::rest(SkeletonAnimation& part)
{
    part.play("idle", true);
    // Tied to the head alone, so that several parts coming to rest do not each send it.
    if (&part == head.get())
        evntSounds->send("boss_idle");
}

Routine Boss::heroStrikes()
{
    // One routine serves both blows: the first finds the state wounded, the second finds it death.
    const bool isFatal = state() == death;
    // leftPart is not among them, as it has no hurt animation here and joins only in the death.
    const std::array body{head, centerPart, centerTwoPart};
    hero().isNearBoss = hero().isNearEnemy = true;
    co_await waitSeconds(windUpSeconds);

    hero().changeState(Character::ActionState::hit);
    for (const auto& part : body)
        part->play(isFatal ? "death" : "hurt", false);
    if (isFatal)
        leftPart->play("death", false);
    evntSounds->send(isFatal ? "boss_death" : "boss_hurt");
    co_await waitSeconds(blowSeconds);

    hero().isNearEnemy = false;
    hero().weaponsControl->hideWeapon();
    hero().changeState(Character::ActionState::idle);
    if (isFatal) {
        hero().eventSounds->send("gameplay");
        dourFromBoss->object().localPosition.z = exitDepthOverBody;
        // The click areas stay hidden, as stepTo left them; only the door remains.
        co_return;
    }
    // Lasts until a retry, when reveal puts the two-headed skin back.
    head->setSkin("1_head");
    for (const auto& part : body)
        rest(*part);
    // The state is still wounded, from which the center leads to thirdChoice.
    offer(true, false);
}

// The delay leaves time for a blow to land: heroAtLeft passes 0.5 s after the arm strikes,
// heroAtRight passes 0 with the head.
Routine Boss::heroDies(float delaySeconds)
{
    if (delaySeconds > 0)
        co_await waitSeconds(delaySeconds);
    hero().pathfinder->stop();
    hero().eventSounds->send("hero_idle"); // Ends his footsteps.
    hero().changeState(Character::ActionState::death_battle);
    co_await waitSeconds(lyingSeconds);
    // Shown before the reset and taken away by reveal, so he is moved back to the left while it is
    // up.
    object().child("unknown").setActive(true);
    co_await waitSeconds(darknessSeconds);
    // Not meet, which would bring the object nearer again and repeat the pan.
    setUp();
    reveal();
}

void Boss::describe(Fields& fields)
{
    fields("head", head);
    fields("leftPart", leftPart);
    fields("centerPart", centerPart);
    fields("centerTwoPart", centerTwoPart);
    fields("leftClickArea", leftClickArea);
    fields("centerClickArea", centerClickArea);
    fields("rightClickArea", rightClickArea);
    fields("leftTrigger", leftTrigger);
    fields("centerTrigger", centerTrigger);
    fields("rightTrigger", rightTrigger);
    fields("evntSounds", evntSounds);
    fields("dourFromBoss", dourFromBoss);
}

} // namespace vantor
