#pragma once

#include "engine/time/Random.h"
#include "hotel/generation/RoomObjectRecord.h"
#include "platform/Files.h"
#include "platform/Geometry.h"

#include <pugixml.hpp>

#include <array>
#include <vector>

namespace vantor {

constexpr int leftRoomMode = 0;
constexpr int rightRoomMode = 1;
constexpr int centerRoomMode = 2;

struct GeneratedRoom {
    std::vector<RandomRoomGenerator_ObjectData> objects; ///< Each before the things that stand on it.
    std::string bg; ///< "" for a hall, and for a room left bare.
};

/// Furnishes a room from the room rules: points that each hold one of their candidates, which have points in turn.
class RandomRoomGenerator {
public:
    static RandomRoomGenerator& getI();
    /// "left", "right" or "center".
    static std::string checkRoomMode(int roomMode);
    /// The editor's copy of the rules. When it exists, it is used in place of the game's own.
    static Path editedRulesFile();

    /// The rules, read on first use: the editor's copy when it exists and is sound, or else the game's own. Rules set
    /// aside are named to the player.
    pugi::xml_document& data();

    /// `uniqueAddedList` holds the tower's unique objects so far, and is extended. Faulty rules throw a GameError.
    GeneratedRoom generateRoom(int roomMode, const std::vector<std::string>& enemiesList,
        std::vector<std::string>& uniqueAddedList, int floorNum);
    Random rnd; ///< What a room holds; a test loads them.

private:
    void loadData();
    void setEditedRulesAside(std::string_view fault);
    void fillMainPoint(int roomMode, std::vector<std::string>& uniqueAddedList);
    /// An empty node when the point stays empty.
    pugi::xml_node drawVar(pugi::xml_node point);
    pugi::xml_node drawMainVar(pugi::xml_node point, int roomMode, const std::vector<std::string>& uniqueAddedList);
    bool acceptsMainVar(pugi::xml_node var, int roomMode, const std::vector<std::string>& uniqueAddedList);
    void place(Vec2 origin, pugi::xml_node point, pugi::xml_node var);
    std::string generateRandomBg();

    void addEnemies(int roomMode, const std::vector<std::string>& enemiesList);
    void checkForDoors(int floorNum);
    void checkForBirds();
    void checkForQuests(int roomMode);

    pugi::xml_document rules;
    GeneratedRoom returnData;
    int uniqueObjectsCounter = 20; ///< Main rolls left before one may bring a unique object.
    int questCounter = 5; ///< Rooms without a monster left before one may have a phone.
    std::array<std::string, 3> lastMainVars;
    std::string lastRandomBg;
};

} // namespace vantor
