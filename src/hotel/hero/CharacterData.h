#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

/// The weapon that is always there, and has no picture.
constexpr std::string_view bareHands = "hands";

/// All that the store keeps about the hero. Every setter writes through at once.
class CharacterData final : public Component {
public:
    static constexpr int normalMoveSpeed = 2;

    CharacterData& configurate();

    float health() const { return _charDbData.getFloat("health"); }
    /// Capped at the maximum and rounded to a tenth, but not raised to 0. In the basement it never falls.
    void setHealth(float value);
    float maxHealth() const { return _charDbData.getFloat("max_health"); }
    void setMaxHealth(float value) { _charDbData.saveValue("max_health", value); }
    float food() const { return _charDbData.getFloat("food"); }
    /// Capped at the maximum, but not raised to 0.
    void setFood(float value) { _charDbData.saveValue("food", std::min(value, maxFood())); }
    float maxFood() const { return _charDbData.getFloat("max_food"); }
    void setMaxFood(float value) { _charDbData.saveValue("max_food", value); }
    float hungeFactor() const { return _charDbData.getFloat("hunge_factor"); }
    void setHungeFactor(float value) { _charDbData.saveValue("hunge_factor", value); }
    float hungeToHealthFactor() const { return _charDbData.getFloat("hunge_to_health_factor"); }
    void setHungeToHealthFactor(float value) { _charDbData.saveValue("hunge_to_health_factor", value); }
    float damage() const { return _charDbData.getFloat("damage"); }
    void setDamage(float value) { _charDbData.saveValue("damage", value); }
    float attackFactor() const { return _charDbData.getFloat("attack_factor"); }
    void setAttackFactor(float value) { _charDbData.saveValue("attack_factor", value); }
    bool isPoison() const { return Converter::ParseBool(_charDbData.getDataValue("is_poison")); }
    void setIsPoison(bool value) { _charDbData.saveValue("is_poison", value); }

    /// "Home" or "floor_50".
    std::string floorName() const { return _charDbData.getDataValue("floor_name"); }
    void setFloorName(std::string_view value);
    /// "room_left", "room_center" or "room_right"; on a floor of one room, its name; at home, "" or "Home".
    std::string roomName() const { return _charDbData.getDataValue("room_name"); }
    void setRoomName(std::string_view value) { _charDbData.saveValue("room_name", value); }

    std::string currentWeapon() const { return _charDbData.getDataValue("current_weapon"); }
    void setCurrentWeapon(std::string_view value) { _charDbData.saveValue("current_weapon", value); }
    void useWeapon(const DbObject& item) { setCurrentWeapon(item.getDataValue("name")); }
    // The hand slots; "" is empty.
    std::string fightingItemFirst() const { return _charDbData.getDataValue("fighting_item_1"); }
    void setFightingItemFirst(std::string_view value) { _charDbData.saveValue("fighting_item_1", value); }
    std::string fightingItemSecond() const { return _charDbData.getDataValue("fighting_item_2"); }
    void setFightingItemSecond(std::string_view value) { _charDbData.saveValue("fighting_item_2", value); }

    /// A new kind of item goes to the front of the bag.
    void addInventoryItem(std::string_view identity, int count = 1);
    /// One unit, if there is one.
    void removeInventoryItem(std::string_view identity);
    void swapInventoryItems(std::string_view first, std::string_view second);
    /// Its place in the bag, or -1.
    int checkInventoryContainsItem(std::string_view identity) const;
    bool holds(std::string_view identity) const { return checkInventoryContainsItem(identity) >= 0; }
    /// Fetched anew; whoever changes the table behind this class's back calls it afterwards.
    std::vector<DbObject> getInventory();

    /// Does nothing when it is there already.
    void addJournalItem(std::string_view identity);
    /// Its place in the journal, or -1.
    int checkJournalContainsItem(std::string_view identity) const;
    std::vector<DbObject> getJournalItems() const;
    std::vector<DbObject> getRecipes() const;
    /// A fresh copy of his skills and experience, for the caller to change and save.
    DbObject getSpecs() const;

    Event<> onChangeFloor;
    Event<> onRemoveItem;
    int moveSpeed = normalMoveSpeed;

private:
    DbObject _charDbData;
    std::vector<DbObject> _inventory;
};

} // namespace vantor
