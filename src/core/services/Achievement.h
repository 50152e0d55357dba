/*
 * Numbers the achievements and declares the shortcut that unlocks one. The number alone makes the
 * key, so `LevelSeven`, 33, becomes "achievement_33". Renaming a value is harmless to the keys,
 * but renumbering it would point it at another achievement's record and platform identifier.
 */
#pragma once

namespace vantor {

/// The achievements by what earns them; each number is that of its key, "achievement_<number>".
enum class Achievement {
    // Has no identifier, as the dictionary counts from 1.
    None = 0,
    BareHandedKill = 1,
    EveryFloorPowered = 2,
    AntidoteTaken = 3,
    EveryNoteRead = 4,
    WeaponCrafted = 5,
    FrontDoorLeft = 6,
    MechanicEnding = 7,
    SleeperEnding = 8,
    BirdPickedUp = 9,
    PlusOneKilledAtFirstBlow = 10,
    BestDoor = 11,
    FrontDeskTalkFinished = 12,
    SpoiledFoodSickness = 13,
    HardcoreFinished = 14,
    TraderSwap = 15,
    FightWonBelowFiveHealth = 16,
    TenMopKillsInARow = 17,
    DoorOpenedWithKey = 18,
    FirstDeath = 19,
    ExpressCarUsed = 20,
    BestBed = 21,
    TwoKillsInOneFight = 22,
    DishWithBestKitchen = 23,
    ThreeFirstAidKitsCrafted = 24,
    FinishedWithoutAnimalFood = 25,
    BestWorkbench = 26,
    GuardRoomSeen = 27,
    DeadManPushed = 28,
    ThreeDodgesInARow = 29,
    TelevisionOn = 30,
    DocumentPrinted = 31,
    ThreeMessages = 32,
    LevelSeven = 33,
    PowerfulBlow = 34,
    FloorFifty = 35,
    DeathNearTheEnd = 36,
    EveryRoomDiscovered = 37,
    DancingTeacherSatisfied = 38,
    FuseBoxBodged = 39,
    TwentyDeaths = 40,
    LuckyDipUsed = 41,
    CounterweightStrike = 42,
    FloorPlanUsed = 43,
    OpeningNightPlayed = 44,
    SleepwalkerUsed = 45,
    // Equals `achievementCount` in the dictionary. A further achievement must raise that too, or
    // the lookups stop before reaching it.
    HundredDeaths = 46,
};

/// Short for `AchievementsManager::getI().achievementUnlocked` with the achievement's key.
void unlockAchievement(Achievement achievement);

} // namespace vantor
