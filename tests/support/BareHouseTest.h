#pragma once

#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "hotel/hero/Talker.h"
#include "support/HouseTest.h"

namespace vantor {

/// A tower of bare rooms, for a test to put just the thing that it is about in.
class BareHouseTest : public HouseTest {
protected:
    using HouseTest::HouseTest;

    void SetUp() override
    {
        HouseTest::SetUp();
        emptyTower();
    }

    void startAt(int floor, std::string_view room = "center")
    {
        placeHero(floor, room);
        loadHouse();
    }

    /// Counts that event from now on, until the scene ends.
    const int& countPosts(std::string_view event)
    {
        int& count = counts[std::string(event)];
        listen(event, &hero(), [&count] { ++count; });
        return count;
    }

    static std::string storedState(std::string_view kind)
    {
        return db().require("room_objects", "name", kind).getDataValue("state");
    }

    static bool hasHeroSaid(std::string_view phrase)
    {
        return hero().talker->currentText == localize("Talk: " + std::string(phrase));
    }

private:
    std::map<std::string, int> counts;
};

} // namespace vantor
