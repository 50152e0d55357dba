#pragma once

#include "core/services/AchievementsManager.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "support/HouseTest.h"

namespace vantor {

/// The hero at home, with a hand on his bag.
class BagTest : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        AchievementsManager::getI().authenticate();
        loadHouse();
    }

    static void give(std::initializer_list<std::string_view> items)
    {
        for (const std::string_view identity : items)
            giveItem(identity);
    }

    static bool isUnlocked(int achievement)
    {
        return db().require("achievements", "id", fmt::format("achievement_{}", achievement)).getBool("is_unlocked");
    }

    void openBag(std::string_view page = "inventory")
    {
        if (!pilot.isShown("Modal/Inventory"))
            pilot.click("CharacterInfo/Bag");
        pilot.click(fmt::format("Inventory/tabs/{}", page));
    }

    void closeBag() { pilot.click("Inventory/close"); }

    void doubleClick(std::string_view path)
    {
        pilot.click(path);
        pilot.click(path);
    }

    /// Turns the wheel over the area as far as it goes.
    void scrollToEnd(std::string_view path)
    {
        pilot.move(pilot.object(path).require<BoxCollider>().worldBounds().center());
        pilot.wheel(-1000);
        pilot.step(2);
    }

    /// Whether the area cuts off nothing of the object's lower edge.
    bool isWhollyIn(std::string_view area, std::string_view path)
    {
        const GameObject& object = pilot.object(path);
        const Rect drawn = object.worldTransform().apply(object.require<Drawable>().bounds());
        return drawn.min.y >= pilot.object(area).require<Clip>().worldBounds().min.y - 0.5f;
    }
};

} // namespace vantor
