#pragma once

#include <string_view>

/// The scenes that lead from one part of the game to another, for `Scenes::load`.
namespace vantor::SceneNames {

constexpr std::string_view mainMenuLoader = "load_main_menu_scene";
constexpr std::string_view houseLoader = "load_house_scene";
constexpr std::string_view cutscenesLoader = "load_cutscenes_showcase_scene";
/// The gameplay scene, which the house's loader loads.
constexpr std::string_view house = "house";
/// The main menu, which its loader loads.
constexpr std::string_view mainMenu = "main_menu";

} // namespace vantor::SceneNames
