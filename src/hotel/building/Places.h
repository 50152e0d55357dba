#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// How floors and rooms are named, in the scene and in the store.

constexpr int homeFloorNumber = 100;
constexpr int topFloorNumber = 99;
constexpr int groundFloorNumber = 1;

constexpr std::array<std::string_view, 3> roomWords{"left", "center", "right"};

inline const std::string homeName = "Home";
inline const std::string leftRoomName = "room_left";
inline const std::string centerRoomName = "room_center";
inline const std::string rightRoomName = "room_right";
/// Where a figure stands in a room, or on a floor of one room.
inline const std::string standingPointName = "waypoint";

/// "floor_50" for 50, and "Home" for 100.
std::string floorNameOf(int number);
/// -3 for "floor_-3", and 100 for "Home". Throws a GameError at any other kind of name.
int floorNumberOf(std::string_view floorName);
/// As `floorNumberOf`, and nothing for any other kind of name.
std::optional<int> findFloorNumber(std::string_view floorName);
/// "left" for "room_left".
std::string roomWordOf(std::string_view roomName);
/// "room_left" for "left".
std::string roomNameOf(std::string_view roomWord);
/// The field of a floor's record that says whether the hero has seen the room: "left_known" for "left".
std::string knownFieldOf(std::string_view roomWord);
/// "left_trigger", "right_trigger" or "hall_trigger", for a room's word.
std::string triggerNameOf(std::string_view roomWord);

} // namespace vantor
