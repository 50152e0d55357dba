#pragma once

#include "core/db/DbManager.h"
#include "core/saves/SavesManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/hero/Character.h"
#include "support/PilotTest.h"

namespace vantor {

/// A new game with a generated tower and no tutorial. A test edits the records, calls `loadHouse`, and plays.
/// Rooms are "left", "center" and "right"; the penthouse is floor 100.
class HouseTest : public PilotTest {
protected:
    explicit HouseTest(std::uint64_t seed = 1, PixelSize screen = {1136, 640})
        : PilotTest("", seed, screen)
    {
    }

    void SetUp() override
    {
        SavesManager::getI().beginNewGame();
        db().first("settings").saveValue("tutorial", false);
        RandomDataGenerator::instance().generateData(topFloorNumber);
        ASSERT_TRUE(pilot.stepUntil(&RandomDataGenerator::isTowerStored));
    }

    /// Leaves bare rooms, with power and working lifts on every floor.
    static void emptyTower()
    {
        db().clearTable("room_objects");
        for (DbObject& floor : db().fetch("floors")) {
            floor.setDataValue("lift_enabled", true);
            floor.saveValue("shield_enabled", true);
        }
    }

    static DbObject floorRecord(int floor) { return db().require("floors", "name", floorNameOf(floor)); }

    /// The lobby and the basement floors need no room.
    static void placeHero(int floor, std::string_view room = "center")
    {
        const bool isOneRoom = floor == homeFloorNumber || floor <= groundFloorNumber;
        DbObject character = db().first("character");
        character.setDataValue("floor_name", floorNameOf(floor));
        character.saveValue("room_name", isOneRoom ? floorNameOf(floor) : roomNameOf(room));
    }

    /// Health that outlasts any fight; returns his record for whatever else a test sets.
    static DbObject outlastAnyFight()
    {
        DbObject character = db().first("character");
        character.setDataValue("max_health", 100'000);
        character.saveValue("health", 100'000);
        return character;
    }

    static DbObject putObject(int floor, std::string_view room, std::string name, float x = 20, float y = 0)
    {
        return insertRoomObject(floor, room, {std::move(name), floatText(x), floatText(y)});
    }

    static DbObject putMonster(int floor, const std::string& room, const std::string& kind)
    {
        return putObject(floor, room, kind, db().require("enemies", "name", kind).getFloat(room + "_x"));
    }

    /// Works before the house is loaded as well as after.
    static void giveItem(std::string_view identity, int count = 1)
    {
        if (Character* character = Character::getInstance()) {
            character->model().addInventoryItem(identity, count);
            return;
        }
        DbObject item("character_inventory");
        item.setDataValue("identity", identity);
        item.setDataValue("count", count);
        db().insert(item);
    }

    static int countInBag(std::string_view identity)
    {
        const auto item = db().getDataFromTable("character_inventory", "identity", identity);
        return item ? item->getInt("count") : 0;
    }

    /// Returns once the hero's room is awake.
    void loadHouse()
    {
        Scenes::load("house");
        pilot.wait(0.5f);
    }

    /// Quits, starts again on the same files, and loads the house.
    void quitAndContinue()
    {
        // A run's tower always holds something, and the game takes a bare one for a damaged save. Nothing is
        // placed in the lobby.
        if (db().count("room_objects") == 0)
            putObject(groundFloorNumber, "center", "armchair");
        pilot.restart();
        loadHouse();
    }

    /// The room's object, or the floor's own where it has only one room.
    static GameObject& room(int floor, std::string_view room = "center")
    {
        GameObject& holder = Scenes::require("Level").child(floorNameOf(floor));
        GameObject* found = holder.find(roomNameOf(room));
        return found ? *found : holder;
    }

    /// Clicks a room that is on the screen, as soon as the hero takes clicks again.
    void clickRoom(int floor, std::string_view word = "center")
    {
        pilot.stepUntil([] { return !hero().isMovingDelayNow; });
        pilot.click(room(floor, word));
    }

    void waitUntilHeroStands()
    {
        ASSERT_TRUE(pilot.stepUntil([] { return !hero().pathfinder->isMoving; }, 60));
        pilot.wait(0.25f); // The lift takes that long to notice him.
    }

    /// Clicks the room and waits until the hero stands, there or wherever he was stopped.
    void walkTo(int floor, std::string_view word = "center")
    {
        clickRoom(floor, word);
        waitUntilHeroStands();
    }

    /// Such as "floor_98/room_left", as the store has it.
    static std::string heroPlace() { return hero().model().floorName() + "/" + hero().model().roomName(); }

    /// The masks of the room walls that hold his shadow, such as "left_room_mask".
    static std::vector<std::string> shadowWalls()
    {
        std::vector<std::string> shown;
        for (const GameObject* mask : hero().object().child("shadow_masks").children()) {
            if (mask->isActive())
                shown.push_back(mask->name());
        }
        return shown;
    }
};

} // namespace vantor
