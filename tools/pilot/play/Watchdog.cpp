/*
 * Inspects the game after each frame and keeps what it finds. Two tools do the work: limit counts
 * the frames a state lasts and throws Stuck when it outlasts its time, while expect notes a broken
 * rule and lets the run go on. watch must run on every frame, since the limits are counted in
 * calls. It also keeps the lowest floor and the latest threat to the hero, which the report reads
 * at the end. checkSave stands apart and is called by the policies, as it restarts the game.
 */
#include "pilot/play/Watchdog.h"

#include "core/db/DbManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "pilot/play/Sight.h"
#include "pilot/play/Stuck.h"

namespace vantor {
namespace {

constexpr int framesBetweenInspections = 30;

/// That floor is never stored, and the boss holds the hero there by rules of its own.
bool isAtBoss()
{
    return hero().pathfinder->currentWayPoint->parent()->name() == "floor_-4";
}

/// A monster that was still falling when the game was left brings its experience, and a new level's healing, when it
/// goes on.
bool isDeathPending()
{
    return std::ranges::any_of(db().fetch("room_objects"), [](const DbObject& record) {
        const std::string state = record.getDataValue("state");
        return state == EnemyState::dying || state == EnemyState::secondDying;
    });
}

/// What a player would miss if the save lost it; his growth only when nothing that the game owes him is pending.
std::string belongings(bool withGrowth)
{
    const CharacterData& body = hero().model();
    const DbObject specs = body.getSpecs();
    std::string text = fmt::format("{}, food {}", body.floorName(), body.food());
    // Both texts of a comparison must be made with the same choice, or they would differ by this
    // part alone.
    if (withGrowth) {
        text += fmt::format(", health {}, level {} and {}", body.health(), specs.getInt("level_num"),
            specs.getInt("experience_points"));
    }
    text += ", bag:";
    // Rows go in as they are fetched, so a changed order in the bag shows up as a difference as
    // well.
    for (const DbObject& row : db().fetch("character_inventory"))
        text += fmt::format(" {} {}", row.getInt("count"), row.getDataValue("identity"));
    return text;
}

} // namespace

Watchdog::Watchdog(Pilot& pilot)
    : pilot(pilot)
    , lowest(homeFloorNumber)
{
}

void Watchdog::watch()
{
    limit("A loading screen", Scenes::currentName().starts_with("load_"), 10);
    if (!Sight::isInHouse()) {
        // Outside the house the other states are not looked at, so their counts are dropped and
        // start from zero on return. The loading screen's count must stay, or it would never add
        // up.
        std::erase_if(framesIn, [](const auto& entry) { return entry.first != "A loading screen"; });
        return;
    }
    checkBody();
    checkWaits();
    checkRest();
    noteThreat();
    // While he stays where he was put, the floor does not count as reached. The first other floor
    // ends that for good, and a later return counts like any visit. With nothing put on, the
    // comparison is always unequal.
    if (const int floor = Sight::floor(); floor != putOnFloor) {
        putOnFloor.reset();
        lowest = std::min(lowest, floor);
    }

    // These rules read the database and the scene more widely, so they are tested on every
    // thirtieth frame.
    if (pilot.framesPlayed() % framesBetweenInspections == 0) {
        checkBag();
        checkPlace();
        pilot.takeLog();
    }
}

void Watchdog::checkBody()
{
    const CharacterData& body = hero().model();
    limit("Life without health", body.health() == 0, 1); // A ride in the lift kills him as he steps out.
    expect(body.health() >= 0 && body.health() <= body.maxHealth(), "Health is out of its range");
    expect(body.food() >= 0 && body.food() <= body.maxFood(), "Food is out of its range");
}

void Watchdog::checkWaits()
{
    const Pathfinder& walker = *hero().pathfinder;
    // The exchange gives back the number of the frame before. A new walk has a new number, which
    // sets the count to zero, so many short walks in a row do not add up to one endless walk.
    const bool isSameWalk = std::exchange(lastWalk, walker.walkNumber()) == walker.walkNumber();
    limit("A walk", walker.isMoving && isSameWalk, 90);
    limit("An exchange of blows", hero().isInExchange(), 20);
    limit("Running away", hero().isRunningAway(), 20);
}

/// Once the hero stands and no window is open, everything must soon agree on whether there is a fight.
void Watchdog::checkRest()
{
    constexpr float settlingSeconds = 8;
    const Character& character = hero();
    // While he is busy or a window is open, all the states below are false and their counts go
    // back to zero.
    const bool isAtRest = !Sight::isHeroBusy() && !Sight::window() && !isAtBoss();
    const bool isAlone = isAtRest && !Sight::foe();
    const std::string weapon = hero().model().currentWeapon();
    const std::pair<std::string_view, bool> states[] = {
        {"The hero's lock", isAtRest && character.isLockedForMoving()},
        {"Walking on the spot", isAtRest && character.currentState.starts_with("walk")},
        {"Facing a monster unready", isAtRest && !isAlone && !character.isReadyForAttack},
        {"Fighting with a lost weapon", isAtRest && !isAlone && weapon != bareHands && !hero().model().holds(weapon)},
        {"A fight with nobody", isAlone && character.fightingManager->fightingIsBegin()},
        {"Being on guard against nobody", isAlone && (character.isNearEnemy || character.isReadyForAttack)},
        {"The bag's absence", isAlone && !Scenes::at("UI/CharacterInfo/Bag")->isActive()},
        {"The panel of a monster that is gone", isAlone && Scenes::at("UI/enemies")->childCount() > 0},
        {"The choice of weapons", isAlone && Scenes::at("UI/WeaponsChanger")->isActive()},
    };
    // The states that do not hold are passed on too, because that is what resets their counts.
    for (const auto& [state, holds] : states)
        limit(state, holds, settlingSeconds);
}

void Watchdog::checkBag()
{
    for (const DbObject& row : db().fetch("character_inventory"))
        expect(row.getInt("count") > 0, "The bag holds none of something");
    expect(hero().model().getSpecs().getInt("free_skill_points") >= 0, "Skill points are overspent");
}

void Watchdog::checkPlace()
{
    // On the way between rooms his position and his stored room may rightly differ.
    if (Sight::isHeroBusy() || isAtBoss())
        return;
    const GameObject& room = Sight::herosRoom();
    // Compares where he is drawn with the standing point of the room he is stored in; less than
    // one unit apart counts as the same place.
    const Vec2 offset = hero().object().position().xy() - room.child(standingPointName).position().xy();
    expect(offset.length() < 1, "The hero stands in one place and is stored in another");
    expect(!room.require<AreaClick>().isLocked, "The hero is behind a locked door");
}

void Watchdog::noteThreat()
{
    const auto& foes = hero().fightingManager->currentEnemies();
    // Outside an exchange of blows the cause is sought in the hero himself, and hunger goes before
    // poison when both apply. The value is not touched after the house is left, so it still tells
    // the cause once the death scene is up.
    if (hero().isInExchange() && !foes.empty() && foes.front())
        lastThreat = foes.front()->enemyType;
    else
        lastThreat = hero().model().food() == 0 ? "hunger" : hero().model().isPoison() ? "poison" : "mishap";
}

void Watchdog::checkSave()
{
    // Settled once, before the restart, and used for both texts: a falling monster may finish
    // after loading, and asking again could give another answer.
    const bool isSettled = !isDeathPending();
    const std::string before = belongings(isSettled);
    pilot.restart();
    pilot.continueGame();
    if (const std::string after = belongings(isSettled); after != before)
        found.push_back(fmt::format("Saved as \"{}\" and loaded as \"{}\"", before, after));
}

void Watchdog::limit(std::string_view state, bool holds, float seconds)
{
    int& frames = framesIn[state];
    // A single frame without the state starts the count anew. If the time came to 600 frames, the
    // 601st in a row would throw.
    frames = holds ? frames + 1 : 0;
    if (frames > Time::framesIn(seconds))
        throw Stuck(fmt::format("{} does not end", state));
}

void Watchdog::expect(bool holds, std::string_view rule)
{
    // The stored text is the rule followed by its frame, so the beginning is compared. A rule
    // broken on frame 120 and again on 121 is told once, with frame 120.
    if (!holds && std::ranges::none_of(found, [rule](const std::string& told) { return told.starts_with(rule); }))
        found.push_back(fmt::format("{} (frame {})", rule, pilot.framesPlayed()));
}

std::vector<std::string> Watchdog::problems()
{
    for (std::string& logged : pilot.takeProblems()) {
        // What the pilot logged joins the same list, without exact repeats. The list itself stays
        // here and a copy is handed out.
        if (std::ranges::count(found, logged) == 0)
            found.push_back(std::move(logged));
    }
    return found;
}

} // namespace vantor
