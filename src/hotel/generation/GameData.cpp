#include "hotel/generation/GameData.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "engine/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/building/Basement.h"
#include "hotel/building/Floor.h"
#include "hotel/building/HouseNews.h"
#include "hotel/building/LevelViewer.h"
#include "hotel/building/Lift.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/building/StoredRun.h"
#include "hotel/building/WayPoint.h"
#include "hotel/hero/Character.h"
#include "hotel/objects/RoomFurnishing.h"
#include "hotel/progression/PerksManager.h"
#include "hotel/progression/VipUpgradesManager.h"
#include "hotel/quests/QuestsManager.h"

namespace vantor {

namespace {

constexpr float floorHeight = 217;
constexpr Vec3 homePlace{45, 235, -20};
constexpr int bossFloor = -4;
// A frame's share: about three milliseconds on a slow machine.
constexpr size_t floorsPerFrame = 12;
// In front of everything in view, to hide the half-built tower and keep the pointer from it.
constexpr Vec3 curtainPlace{568, 320, -400};
constexpr Vec3 heroWaitingPlace{-100000, 0, 0};

std::map<int, std::vector<DbObject>> roomObjectsByFloor()
{
    std::map<int, std::vector<DbObject>> byFloor;
    for (DbObject& record : db().fetch("room_objects"))
        byFloor[record.getInt("floor_index")].push_back(std::move(record));
    return byFloor;
}

/// Each end of a flight keeps its last entry for the other.
void joinStairs(GameObject& upperExit, GameObject& top)
{
    WayPoint::link(top, top.require<WayPoint>().connectedPoints.size() - 1, upperExit);
    WayPoint::link(upperExit, upperExit.require<WayPoint>().connectedPoints.size() - 1, top);
}

} // namespace

// Before anything in the scene starts and reads the store.
void GameData::onCreated()
{
    repairStoredRun();
}

void GameData::tellQuestsAndPerks()
{
    HouseNews& news = HouseNews::get();
    news.heroComesToRoom
        = [](int floorNum, std::string_view room) { QuestsManager::getI().heroComesToRoom(floorNum, room); };
    news.enemyKilled = [](const BaseEnemy& enemy) { QuestsManager::getI().enemyKilled(enemy); };
    news.interactiveObjectUsed = [](std::string_view name) { QuestsManager::getI().interactiveObjectUsed(name); };
    news.checkForNewPerks = [] { PerksManager::getI().checkForNewPerks(); };
    news.characterPathIteration = [] { PerksManager::getI().characterPathIteration(); };
    news.getStateOfCurrentActivePerk = [] { return PerksManager::getI().getStateOfCurrentActivePerk(); };
}

void GameData::onStart()
{
    level = Scenes::require("Level");
    Scenes::instantiate("Character", &level->child("Character_container"), "Character");
    startRoutine(build());
}

// The tower is raised a few floors a frame, so that no frame stalls; play begins only once it all stands.
Routine GameData::build()
{
    const Ref<GameObject> curtain = &Scenes::instantiate("UI/shade", nullptr, "building_curtain");
    curtain->localPosition = curtainPlace;
    curtain->require<Sprite>().color.a = 1;
    // Out of every room's reach until he has his place, so that no room takes him for a visitor.
    hero().object().localPosition = heroWaitingPlace;

    const std::vector<DbObject> floors = db().fetch("floors");
    auto objects = roomObjectsByFloor();
    // The scene's own start fills the first frame.
    co_await nextFrame();
    Ref<GameObject> upperExit = level->child("Home/waypoint_out");

    // The first record is the penthouse's.
    for (size_t i = 1; i < floors.size(); ++i) {
        const int number = homeFloorNumber - static_cast<int>(i);
        GameObject& floor = raiseFloor(number);
        if (number == groundFloorNumber) {
            joinStairs(*upperExit, floor.child("waypoint_out"));
            openBasementIfUnlocked(floor);
            break;
        }
        joinStairs(*upperExit, floor.child("other_waypoints/point_hall_top"));
        upperExit = floor.child("other_waypoints/point_hall_out_down");
        furnish(floor, floors[i], objects[number]);
        if (i % floorsPerFrame == 0)
            co_await nextFrame();
    }
    level->child("Floor").destroy();
    placeHero();
    curtain->destroy();
    ready = true;

    post(Notifications::GAME_DATA_READY, this);
    PerksManager::getI().startWithPerks();
    VipUpgradesManager::getI().loadCraftData();
    guarded(&QuestsManager::tellNews);
}

GameObject& GameData::raiseFloor(int number)
{
    GameObject& floor = number == groundFloorNumber ? level->child("first_floor") : level->child("Floor").copy(level);
    floor.setName(floorNameOf(number));
    floor.localPosition = homePlace - Vec3{0, floorHeight * static_cast<float>(homeFloorNumber - number), 0};
    floor.setActive(true);
    floor.require<Floor>().index = number;
    floor.require<Floor>().checkElectrecity();
    return floor;
}

void GameData::furnish(GameObject& floor, const DbObject& floorData, const std::vector<DbObject>& objects)
{
    const int number = floor.require<Floor>().index;
    for (const std::string side : {"left", "right"}) {
        // A room that the rules left bare keeps the wallpaper of the template.
        if (const std::string background = floorData.getDataValue(side + "_background"); !background.empty())
            floor.child<Sprite>(roomNameOf(side) + "/room_background").setSprite(background);
    }

    Lift& lift = floor.child<Lift>("lift");
    lift.floorNum = number;
    lift.refresh();
    floor.child<Label>("hall_floor_number").text = std::to_string(number);

    for (const std::string_view room : roomWords) {
        if (floorData.getBool(knownFieldOf(room)))
            floor.child(roomNameOf(room) + "/unknown").destroy();
    }
    // One broken record must not cost the player the rest of the tower.
    for (const DbObject& record : objects)
        guarded([&] { addRoomObject(floor, record, number, &floorData); });
}

GameObject& GameData::addRoomObject(
    GameObject& floorObj, const DbObject& objData, int needleIndex, const DbObject* currentFloorData)
{
    return placeRoomObject(floorObj, objData, needleIndex, currentFloorData);
}

void GameData::placeHero()
{
    CharacterData& model = hero().model();
    if (model.floorName() == floorNameOf(bossFloor)) {
        // The encounter is not stored, and begins only by the door on the floor before.
        model.setFloorName(floorNameOf(bossFloor + 1));
        model.setRoomName(model.floorName());
    }

    const std::string floorName = model.floorName();
    const GameObject& floor = level->child(floorName);
    GameObject* waypoint = floorName == homeName ? &floor.child(standingPointName)
                                                 : floor.require<Floor>().getWaypointByRoomName(model.roomName());
    if (!waypoint)
        waypoint = floor.require<Floor>().centerWaypoint;
    hero().pathfinder->teleport(*waypoint);

    if (floorNumberOf(floorName) < bossFloor)
        Scenes::require("LevelViewer").require<LevelViewer>().levelX = LevelViewer::levelXBeyondBoss;
}

void GameData::onDestroyed()
{
    NotificationCenter::getI().flush();
    db().save(SaveMoment::houseEnded);
}

void GameData::onApplicationPause(bool)
{
    db().save(SaveMoment::pause);
}

void GameData::onApplicationQuit()
{
    logInfo("application quit");
    db().save(SaveMoment::quit);
    logInfo("end save");
}

} // namespace vantor
