/*
 * Runs the hero's perks: passive ones act at the start of play and on his steps, the active one
 * when the player uses it. The "state" field of a perk's record drives most of this, holding
 * either a word such as ready or a number, which for the active perk is the steps left until it is
 * ready again and for the depth perk the lowest floor rewarded. New perks are first marked by
 * depth, then granted or dropped through getNewPerks or dontAddNewPerks.
 */
#include "hotel/progression/PerksManager.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/Runtime.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"
#include "hotel/progression/ExperienceManager.h"
#include "hotel/progression/VipUpgradesManager.h"

namespace vantor {
namespace {

constexpr int stepsBetweenLeaks = 10;
constexpr int startingSkill = 5;
constexpr std::array<std::string_view, 4> skills{"speed", "dexterity", "accuracy", "strength"};

// Empty when the settings name no perk that is in the table, so callers test it before use.
std::optional<DbObject> activePerkRecord()
{
    return db().getDataFromTable("perks", "name", SettingsManager::getI().activePerk());
}

int heroFloor()
{
    return floorNumberOf(hero().model().floorName());
}

bool isAtHomeOrInLobby()
{
    return heroFloor() == homeFloorNumber || heroFloor() == groundFloorNumber;
}

GameObject* floorObject(int number)
{
    return Scenes::require("Level").find(floorNameOf(number));
}

void addHealth(float amount)
{
    hero().model().setHealth(hero().model().health() + amount);
}

// The amount may be negative, as from the magic box; food stops at 0.
void addFood(float amount)
{
    hero().model().setFood(std::max(0.f, hero().model().food() + amount));
}

void setFullHealth(float maximum)
{
    hero().model().setMaxHealth(maximum);
    hero().model().setHealth(maximum);
}

void rewardDepth()
{
    constexpr int capAtTheBottom = 150;
    DbObject perk = db().require("perks", "name", Perks::depthHealth);
    const int floor = heroFloor();
    // Floor numbers fall as he goes down, so a floor at or above the one in "state" has had its
    // reward already.
    if (isAtHomeOrInLobby() || floor >= perk.getInt("state"))
        return;
    // Grows by 10 for every ten floors: floor 89 gives 150 - 80 = 70, floor 47 gives 110, floor 9
    // gives 150. Reaching a higher cap also refills his health.
    const auto cap = static_cast<float>(capAtTheBottom - (floor - floor % 10));
    if (hero().model().maxHealth() < cap)
        setFullHealth(cap);
    perk.saveValue("state", floor);
}

// Clears the item from both fighting slots and from his hand. When that would leave both slots
// empty, bare hands go into one of them, even if the same item filled the two.
void letGoOf(const std::string& identity)
{
    CharacterData& model = hero().model();
    if (model.fightingItemFirst() == identity) {
        model.setFightingItemFirst("");
        if (model.fightingItemSecond().empty())
            model.setFightingItemSecond(bareHands);
    }
    if (model.fightingItemSecond() == identity) {
        model.setFightingItemSecond("");
        if (model.fightingItemFirst().empty())
            model.setFightingItemFirst(bareHands);
    }
    if (model.currentWeapon() == identity) {
        // The model, the weapon control's name and the visible attachment have to change together.
        model.setCurrentWeapon(bareHands);
        hero().weaponsControl->setCurrentWeaponName(bareHands);
        hero().weaponsControl->changeAttachmentWeapon(bareHands);
    }
}

void revealFloor(int number)
{
    auto record = Floor::recordOf(number);
    // Needs both a saved record and an object in the level; a floor without either is skipped.
    const GameObject* floor = record ? floorObject(number) : nullptr;
    if (!floor)
        return;
    for (const std::string& room : {leftRoomName, centerRoomName, rightRoomName}) {
        record->saveValue(knownFieldOf(roomWordOf(room)), true);
        if (GameObject* fog = floor->find(room + "/unknown"))
            fog->destroy();
    }
}

void revealFloorsAround()
{
    const int middle = heroFloor();
    for (int floor = middle - 1; floor <= middle + 1; ++floor) {
        // Leaves out the ground floor and numbers beyond the top, so near the ends fewer than
        // three floors are revealed.
        if (floor > groundFloorNumber && floor <= topFloorNumber)
            revealFloor(floor);
    }
}

bool canTeleport()
{
    Character& traveller = hero();
    return !traveller.isLockedForMoving() && !traveller.isNearEnemy && !traveller.recheckNearEnemy()
        && !traveller.isInFight() && heroFloor() >= groundFloorNumber;
}

/// Its hunger step is told as a change of his stats: taken to the hall that he stands in, he enters no room, whose step
/// would tell it, and a last step must still kill him.
void teleportToMiddleFloor()
{
    const std::string floor = floorNameOf(50);
    GameObject& waypoint = Scenes::require("Level").child(floor).child(centerRoomName).child(standingPointName);
    hero().changeState(Character::ActionState::idle);
    // Floor and room are set before the lift notification, so that its listeners already find him
    // on the new floor.
    hero().model().setFloorName(floor);
    hero().model().setRoomName(centerRoomName);
    post(Notifications::LIFT_ITERATION);
    hero().pathfinder->teleport(waypoint);
}

void resetSkills()
{
    DbObject specs = db().first("character_specs");
    int points = specs.getInt("free_skill_points");
    for (const std::string_view skill : skills) {
        // Gives back what was put in above the start: skills of 8, 5, 6 and 5 with 2 points free
        // make 2 + 3 + 0 + 1 + 0 = 6.
        points += specs.getInt(skill) - startingSkill;
        specs.setDataValue(skill, startingSkill);
    }
    // Under random skills a point may have raised a skill by up to 8, so the skills no longer tell
    // how many were spent. The level does, at one point for each level after the first: level 5
    // gives 4.
    specs.saveValue("free_skill_points", Perks::has(Perks::randomSkills) ? specs.getInt("level_num") - 1 : points);
}

// Perks marked as new but not yet granted; both conditions must hold.
std::vector<DbObject> markedPerks()
{
    db().addEqualCriteria("is_available", boolText(false));
    return db().fetch("perks", "is_new", boolText(true));
}

} // namespace

PerksManager& PerksManager::getI()
{
    return service<PerksManager>();
}

void PerksManager::startWithPerks()
{
    constexpr float frailHealth = 60;
    passivePerkSixIterator = stepsBetweenLeaks;
    // Not yet gone down: at home. A hero below it whose first room after a load has not yet counted his depth has gone
    // down all the same, and a Continue there must not heal him.
    if (Perks::has(Perks::depthHealth) && heroFloor() == homeFloorNumber
        && db().require("perks", "name", Perks::depthHealth).getInt("state") == homeFloorNumber) {
        // The perk's price: he begins with 60 at most, and rewardDepth raises that as he goes
        // down.
        setFullHealth(frailHealth);
        post(Notifications::UPDATE_CHARACTER_STATS, this);
    }
    if (Perks::has(Perks::oldFilm)) {
        unlockAchievement(Achievement::OpeningNightPlayed);
        View::get().isGrayscale = true;
        View::get().isNoisy = true;
    }
}

// Called as the hero moves on. The leak counter runs only while he has the leaky bag, and every
// tenth call costs him an item.
void PerksManager::characterPathIteration()
{
    if (Perks::has(Perks::leakyBag) && --passivePerkSixIterator <= 0) {
        passivePerkSixIterator = stepsBetweenLeaks;
        leakItem();
    }
    if (Perks::has(Perks::depthHealth))
        rewardDepth();
    updatePerkCounters();
}

void PerksManager::leakItem()
{
    const auto bag = hero().model().getInventory();
    if (bag.empty())
        return;
    // Picks among the bag's records, so a stack of five counts as one entry.
    const DbObject& lost = rnd.pick(bag);
    const std::string identity = lost.getDataValue("identity");
    // Another of the same stays in his hand.
    if (lost.getInt("count") == 1)
        letGoOf(identity);
    hero().model().removeInventoryItem(identity);
    hero().addLostItemInfo(identity);
}

void PerksManager::updatePerkCounters()
{
    auto perk = activePerkRecord();
    if (!perk)
        return;
    // Only a number counts down: 2 becomes 1, and 1 becomes ready. The words, a used perk's among
    // them, do not parse and stay as they are.
    if (Converter::tryParseFloat(perk->getDataValue("state"))) {
        if (const int stepsLeft = perk->getInt("state") - 1; stepsLeft > 0)
            perk->saveValue("state", stepsLeft);
        else
            perk->saveValue("state", Perks::ready);
    }
    post(Notifications::UI_UPDATE_PERKS, this);
}

std::string PerksManager::getStateOfCurrentActivePerk() const
{
    // Without an active perk the state is "", which useActivePerk takes as not charged.
    const auto perk = activePerkRecord();
    return perk ? perk->getDataValue("state") : "";
}

void PerksManager::setStateForCurrentActivePerk(std::string_view state)
{
    if (auto perk = activePerkRecord())
        perk->saveValue("state", state);
}

void PerksManager::useActivePerk()
{
    // One row for each active perk. A number in newState is the recharge in steps, Perks::used
    // ends the perk, and a row without an effect only changes the state.
    struct Power {
        std::string_view perk;
        std::string_view newState;
        std::function<void()> effect{};
        bool changesStats = false;
        Achievement achievement = Achievement::None;
    };
    const std::string state = getStateOfCurrentActivePerk();
    // Perks that wait for their moment are switched on and off: ready becomes prepared, and a
    // second use takes it back.
    const std::string_view toggled = state == Perks::prepared ? Perks::ready : Perks::prepared;
    const std::array<Power, 10> powers{{
        {Perks::freeSteps, "100", {}, false, Achievement::SleepwalkerUsed},
        {Perks::meal, Perks::used, [] { addFood(100); }, true},
        {Perks::firstAid, Perks::used, [] { addHealth(50); }, true},
        {Perks::homeUpgrade, Perks::used, [this] { upgradeHome(); }},
        {Perks::lockpick, toggled},
        {Perks::revealFloors, "50", revealFloorsAround, false, Achievement::FloorPlanUsed},
        {Perks::teleport, "100", teleportToMiddleFloor, true, Achievement::ExpressCarUsed},
        {Perks::sureKill, toggled},
        {Perks::skillReset, Perks::used, resetSkills, true},
        {Perks::magicBox, "50", [this] { openMagicBox(); }, true, Achievement::LuckyDipUsed},
    }};

    const auto power = std::ranges::find(powers, SettingsManager::getI().activePerk(), &Power::perk);
    const bool isCharged = state == Perks::ready || state == Perks::prepared;
    // A teleport refused by canTeleport keeps its charge, as the state is changed only inside this
    // branch.
    if (power != powers.end() && isCharged && (power->perk != Perks::teleport || canTeleport())) {
        // Spent before the effect runs, so whatever the effect sets off already sees the new
        // state.
        setStateForCurrentActivePerk(power->newState);
        if (power->effect)
            power->effect();
        if (power->changesStats)
            post(Notifications::UPDATE_CHARACTER_STATS, this);
        if (power->achievement != Achievement::None)
            unlockAchievement(power->achievement);
    }
    post(Notifications::UI_UPDATE_PERKS, this);
}

void PerksManager::upgradeHome()
{
    VipUpgradesManager& upgrades = VipUpgradesManager::getI();
    std::vector<std::string> recipes;
    for (const std::string_view upgrade : {"bed", "table", "door", "kitchen"}) {
        const int level = upgrades.getNextLevelByUpgradeName(upgrade);
        // Offers the step after the present level, and only below the maximum: a bed at 2 of 3
        // gives "bed_3".
        if (level < upgrades.getMaxLevelByUpgradeName(upgrade))
            recipes.push_back(fmt::format("{}_{}", upgrade, level + 1));
    }
    if (recipes.empty())
        return;
    // Takes the same way as a crafted upgrade, so REFRESH_HOME must follow here too for the
    // furniture to change.
    upgrades.crafted(rnd.pick(recipes));
    post(Notifications::REFRESH_HOME, this);
}

void PerksManager::openMagicBox()
{
    // Steps of 25: portions(4) gives 25, 50, 75 or 100, portions(2) gives 25 or 50. It rolls when
    // the chosen surprise runs, not while the list is built.
    const auto portions = [this](int most) { return 25.f * static_cast<float>(rnd.next(1, most + 1)); };
    const std::array<std::function<void()>, 7> surprises{
        [&] { addHealth(portions(4)); },
        [&] { addHealth(-portions(2)); },
        [&] { addFood(portions(2)); },
        [&] { addFood(-portions(2)); },
        [] { ExperienceManager::getI().addExperience(100); },
        [] { hero().poisoned(); },
        [this] {
            DbObject specs = db().first("character_specs");
            const std::string_view skill = rnd.pick(skills);
            // A gift that uses no free skill point.
            specs.saveValue(skill, specs.getInt(skill) + 1);
        },
    };
    rnd.pick(surprises)();
}

void PerksManager::checkForNewPerks()
{
    if (isAtHomeOrInLobby())
        return;
    for (DbObject& perk : db().fetch("perks", "is_available", boolText(false))) {
        const std::string name = perk.getDataValue("name");
        // The number at the end of the name sets the depth: a perk ending in _3 is marked below
        // floor 110 - 30 = 80, so from 79 down. Marking does not make it available yet.
        const int number = Converter::ParseInt(name.substr(name.rfind('_') + 1));
        if (heroFloor() < 110 - 10 * number)
            perk.saveValue("is_new", true);
    }
}

std::vector<DbObject> PerksManager::getNewPerks()
{
    auto granted = markedPerks();
    for (DbObject& perk : granted) {
        // With the mark cleared and the perk available, a second call no longer finds it. The
        // returned records already hold the new values.
        perk.setDataValue("is_new", false);
        perk.saveValue("is_available", true);
    }
    return granted;
}

// Drops the marks but leaves the perks unavailable, so checkForNewPerks can mark them again on a
// later descent.
void PerksManager::dontAddNewPerks()
{
    for (DbObject& perk : markedPerks())
        perk.saveValue("is_new", false);
}

} // namespace vantor
