/*
 * Registers the component classes of the hotel folder, and does one piece of work that the other
 * groups do not: it has GameData tell the quests and the perks before the first add. allComponents
 * runs this after the engine and core groups and before the interface's. Application builds the
 * table while it fills in the options for its Runtime, so the whole function runs before that
 * Runtime exists. The blank lines part the classes into loose groups, which do not quite follow
 * the folders of the includes.
 */
#include "app/Components.h"
#include "hotel/boss/Boss.h"
#include "hotel/boss/DoorToBoss.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/building/Floor.h"
#include "hotel/building/LevelViewer.h"
#include "hotel/building/Lift.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/RoomObject.h"
#include "hotel/building/RoomTrigger.h"
#include "hotel/building/Sky.h"
#include "hotel/building/Teacher.h"
#include "hotel/building/WayPoint.h"
#include "hotel/effects/AnimatedImageAlpha.h"
#include "hotel/effects/AnimationExtension.h"
#include "hotel/effects/AttackDamageAnimatedText.h"
#include "hotel/effects/BaseLight.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/CharacterEffectsManager.h"
#include "hotel/effects/UI_CorrectUtil.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/effects/UI_PC_Hover.h"
#include "hotel/enemies/EnemyAnimsAssistant.h"
#include "hotel/enemies/EnemyEight.h"
#include "hotel/enemies/EnemyFirst.h"
#include "hotel/enemies/EnemyFive.h"
#include "hotel/enemies/EnemyFour.h"
#include "hotel/enemies/EnemySecond.h"
#include "hotel/enemies/EnemySeven.h"
#include "hotel/enemies/EnemySix.h"
#include "hotel/enemies/EnemyThird.h"
#include "hotel/enemies/NavigationManager.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/generation/GameData.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/CharacterData.h"
#include "hotel/hero/DemoTalkingAssistant.h"
#include "hotel/hero/Talker.h"
#include "hotel/hero/WeaponsControl.h"
#include "hotel/loot/DropGeneragor.h"
#include "hotel/loot/LootItem.h"
#include "hotel/loot/UI_PC_LootItemNamePopup.h"
#include "hotel/objects/Bed.h"
#include "hotel/objects/Bird.h"
#include "hotel/objects/DoctorWearContainer.h"
#include "hotel/objects/FinishGameObject.h"
#include "hotel/objects/Fish.h"
#include "hotel/objects/InteractiveContainer.h"
#include "hotel/objects/InteractiveDoorLocker.h"
#include "hotel/objects/InteractiveElectricityShield.h"
#include "hotel/objects/InteractiveTv.h"
#include "hotel/objects/SimpleInterativeObject.h"
#include "hotel/objects/SuperSecretEndingItem.h"
#include "hotel/objects/TradingMachine.h"
#include "hotel/objects/Workbranch.h"
#include "hotel/progression/Home.h"
#include "hotel/quests/QuestBeginer.h"
#include "hotel/quests/QuestHolderPhone.h"

namespace vantor {

// One line for each class; a longer list is no harder to read.
void addHotelComponents(ComponentTable& table) // NOLINT(readability-function-size)
{
    // Before any class can be made: the rooms, the hero, the things and the monsters tell the quests and the perks.
    GameData::tellQuestsAndPerks();
    table.add<AreaClick>();
    table.add<AreaObjects>();
    table.add<Floor>();
    // The call above needs no GameData object, as it is made on the class; here the class itself
    // joins the table like the others.
    table.add<GameData>();
    table.add<LevelViewer>();
    table.add<Lift>();
    table.add<NavigationManager>();
    table.add<RoomObject>();
    table.add<RoomTrigger>();
    table.add<Sky>();
    table.add<Teacher>();

    table.add<AnimatedImageAlpha>();
    table.add<AnimationExtension>();
    table.add<AttackDamageAnimatedText>();
    table.add<BaseLight>();
    table.add<BaseSkeletonAnimation>();
    table.add<CharacterEffectsManager>();
    table.add<UI_CorrectUtil>();
    // Both hover classes come without an include of their own names. There is no add for a plain
    // UI_PC_Hover.
    table.add<UI_PC_HoverImage>();
    table.add<UI_PC_HoverText>();

    table.add<EnemyAnimsAssistant>();
    // The eight enemies stand in the order of their spelling, not of their numbers: Eight comes
    // first and Third last. To look for a gap, count them as First, Second, Third, Four, Five,
    // Six, Seven, Eight.
    table.add<EnemyEight>();
    table.add<EnemyFirst>();
    table.add<EnemyFive>();
    table.add<EnemyFour>();
    table.add<EnemySecond>();
    table.add<EnemySeven>();
    table.add<EnemySix>();
    table.add<EnemyThird>();

    table.add<FightingManager>();

    table.add<RandomDataGenerator>();

    table.add<Character>();
    table.add<CharacterData>();
    table.add<DemoTalkingAssistant>();
    table.add<Talker>();
    table.add<WeaponsControl>();

    // The odd spelling is the class's own, as with SimpleInterativeObject and QuestBeginer below,
    // so a change of it has to be made in the class and its header as well.
    table.add<DropGeneragor>();
    table.add<LootItem>();
    table.add<UI_PC_LootItemNamePopup>();

    // These two have their headers in hotel/building, like the first group, but are listed apart
    // from it.
    table.add<Pathfinder>();
    table.add<WayPoint>();

    table.add<Bed>();
    table.add<Bird>();
    table.add<DoctorWearContainer>();
    // The door, the boss and its trigger are three separate classes, and BossTrigger has no
    // include of its own name.
    table.add<DoorToBoss>();
    table.add<Boss>();
    table.add<BossTrigger>();
    table.add<FinishGameObject>();
    table.add<Fish>();
    table.add<InteractiveContainer>();
    // The left and the right locker are classes of their own, both behind the include of
    // InteractiveDoorLocker.h. No class of that shorter name is added.
    table.add<InteractiveDoorLockerLeft>();
    table.add<InteractiveDoorLockerRight>();
    table.add<InteractiveElectricityShield>();
    table.add<InteractiveTv>();
    table.add<SimpleInterativeObject>();
    table.add<SuperSecretEndingItem>();
    table.add<TradingMachine>();
    // Its header is in hotel/effects, though it is listed among the objects.
    table.add<UI_PC_ClickZone>();
    table.add<Workbranch>();

    table.add<Home>();

    table.add<QuestBeginer>();
    table.add<QuestHolderPhone>();
}

} // namespace vantor
