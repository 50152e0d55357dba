/*
 * Registers the component classes of the game's interface other than the bag and the menus, which
 * have groups of their own. The desktop classes and those of the touch layout go into the same
 * table, whatever the device, as no condition parts them. So a layout is not chosen here, and both
 * sets of names have to stay distinct. Several classes of one layout have a near namesake in the
 * other, which makes the exact name matter when a line is added or removed.
 */
#include "app/Components.h"

#include "ui/common/AchievementNotice.h"
#include "ui/common/ClickSound.h"
#include "ui/common/CustomURLButton.h"
#include "ui/common/LocalizationText.h"
#include "ui/common/NoticeBoard.h"
#include "ui/common/UICursor.h"
#include "ui/common/UI_LockOverlay.h"
#include "ui/common/UI_PC_HoverButton.h"
#include "ui/common/UI_PC_NotificationWindow.h"
#include "ui/common/UI_PC_ScrollAreaExtension.h"
#include "ui/common/UI_PreloadOverlay.h"
#include "ui/dialogs/UI_PC_ElevatorDialog.h"
#include "ui/dialogs/UI_PC_ElevatorSureMenu.h"
#include "ui/dialogs/UI_PC_GameplaySystemMenu.h"
#include "ui/dialogs/UI_PC_LiftMenu.h"
#include "ui/dialogs/UI_PC_SleepScreen.h"
#include "ui/dialogs/UI_PC_SleepingManager.h"
#include "ui/dialogs/UI_PC_SpeedSwitcher.h"
#include "ui/dialogs/UI_PC_TradingMachineSureMenu.h"
#include "ui/fight/UI_PC_AttackZones.h"
#include "ui/fight/UI_PC_EnemyStats.h"
#include "ui/fight/ZoneButton.h"
#include "ui/hub/CharacterAllInfoUI.h"
#include "ui/hub/GameUI_PC.h"
#include "ui/hub/NotificationButton.h"
#include "ui/hub/UI_PC_Tutorial.h"
#include "ui/hud/StatGauge.h"
#include "ui/hud/UI_PC_CharacterInfo.h"
#include "ui/hud/UI_PC_PerksGameplay.h"
#include "ui/hud/UI_PC_TalkingText.h"
#include "ui/quests/SpecialQuest_ChangeMan.h"
#include "ui/quests/SpecialQuest_DeadMan.h"
#include "ui/quests/SpecialQuest_GuardRoom.h"
#include "ui/quests/SpecialQuest_LastPC.h"
#include "ui/quests/SpecialQuest_PCDialog.h"
#include "ui/quests/SpecialQuest_Phone.h"
#include "ui/quests/SpecialQuest_Windows95.h"
#include "ui/rewards/ClaimRewardGameplayBar.h"
#include "ui/rewards/ClaimRewardWindow.h"
#include "ui/touch/AttackZones.h"
#include "ui/touch/CharacterInfoUI.h"
#include "ui/touch/GameUI.h"
#include "ui/touch/GameplayUI.h"
#include "ui/touch/InvItem.h"
#include "ui/touch/Inventory.h"
#include "ui/touch/ObjectIcon.h"
#include "ui/touch/WeaponsChanger.h"

namespace vantor {

void addUiComponents(ComponentTable& table)
{
    table.add<CharacterAllInfoUI>();
    table.add<ClaimRewardGameplayBar>();
    table.add<ClaimRewardWindow>();
    table.add<ClickSound>();
    table.add<CustomURLButton>();
    // The desktop counterpart in name of GameUI in the touch list below; they are two classes with
    // two headers.
    table.add<GameUI_PC>();
    table.add<LocalizationText>();
    // Out of alphabetical order, as is NoticeBoard further down, so search for a name before
    // adding a line for it.
    table.add<AchievementNotice>();
    table.add<NotificationButton>();
    // Each special quest has a class and a header of its own, so a new one needs both an include
    // and an add here.
    table.add<SpecialQuest_ChangeMan>();
    table.add<SpecialQuest_DeadMan>();
    table.add<SpecialQuest_GuardRoom>();
    table.add<SpecialQuest_LastPC>();
    table.add<SpecialQuest_PCDialog>();
    table.add<SpecialQuest_Phone>();
    table.add<SpecialQuest_Windows95>();
    table.add<StatGauge>();
    table.add<UICursor>();
    table.add<UI_LockOverlay>();
    // A different class from AttackZones in the touch list, which comes from ui/touch and not from
    // ui/fight.
    table.add<UI_PC_AttackZones>();
    table.add<UI_PC_CharacterInfo>();
    table.add<UI_PC_ElevatorDialog>();
    table.add<UI_PC_ElevatorSureMenu>();
    table.add<UI_PC_EnemyStats>();
    table.add<UI_PC_GameplaySystemMenu>();
    table.add<UI_PC_HoverButton>();
    table.add<UI_PC_LiftMenu>();
    table.add<UI_PC_NotificationWindow>();
    table.add<NoticeBoard>();
    table.add<UI_PC_PerksGameplay>();
    table.add<UI_PC_ScrollAreaExtension>();
    table.add<UI_PC_SleepScreen>();
    table.add<UI_PC_SleepingManager>();
    table.add<UI_PC_SpeedSwitcher>();
    table.add<UI_PC_TalkingText>();
    table.add<UI_PC_TradingMachineSureMenu>();
    table.add<UI_PC_Tutorial>();
    table.add<UI_PreloadOverlay>();
    table.add<ZoneButton>();

    // The touch layout.
    table.add<AttackZones>();
    // One of three similar names: CharacterAllInfoUI comes from ui/hub, UI_PC_CharacterInfo from
    // ui/hud and this one from ui/touch.
    table.add<CharacterInfoUI>();
    table.add<GameUI>();
    table.add<GameplayUI>();
    table.add<InvItem>();
    // The bag's group adds UI_PC_Inventory and UI_PC_WeaponsChanger; this class and WeaponsChanger
    // below are separate from them.
    table.add<Inventory>();
    table.add<ObjectIcon>();
    table.add<WeaponsChanger>();
}

} // namespace vantor
