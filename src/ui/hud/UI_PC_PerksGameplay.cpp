/*
 * Draws the run's two perks and lets the player use the active one. The perks are read from the
 * settings once, at the start, while the state of the active one is asked of PerksManager again at
 * every UI_UPDATE_PERKS. A click only passes the request on; the button's look changes when
 * `refresh` next runs.
 */
#include "ui/hud/UI_PC_PerksGameplay.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "hotel/hero/Perks.h"
#include "hotel/progression/PerksManager.h"

namespace vantor {

void UI_PC_PerksGameplay::describe(Fields& fields)
{
    fields("activePerkClicker", activePerkClicker);
    fields("passivePerkClicker", passivePerkClicker);
    fields("activeIcon", activeIcon);
    fields("passiveIcon", passiveIcon);
    fields("activeBack", activeBack);
    fields("activeText", activeText);
    fields("activeDesc", activeDesc);
    fields("passiveDesc", passiveDesc);
}

void UI_PC_PerksGameplay::onStart()
{
    const std::string active = SettingsManager::getI().activePerk();
    const std::string passive = SettingsManager::getI().passivePerk();
    activeIcon->setSprite(active);
    passiveIcon->setSprite(passive);
    // Without a passive perk the whole slot goes, not just the icon.
    passiveIcon->object().parent()->setActive(!passive.empty());
    explainOnHover(*activePerkClicker, *activeDesc, active);
    explainOnHover(*passivePerkClicker, *passiveDesc, passive);

    activePerkClicker->onClick.add(this, [] { PerksManager::getI().useActivePerk(); });
    listen(Notifications::UI_UPDATE_PERKS, this, &UI_PC_PerksGameplay::refresh);
    // Sets the first look, as no event need have come yet.
    refresh();
}

void UI_PC_PerksGameplay::explainOnHover(UiItem& clicker, GameObject& panel, const std::string& perk)
{
    // The perk's name is captured by copy, because the strings it comes from are locals of
    // `onStart` and are gone by the time the pointer arrives. The texts are localized at each
    // hover.
    clicker.onHoverOver.add(&panel, [&panel, perk] {
        panel.child<Label>("name").text = localize("perk_name: " + perk);
        panel.child<Label>("description").text = localize("perk_desc: " + perk);
        panel.setActive(true);
    });
    clicker.onHoverOut.add(&panel, [&panel] { panel.setActive(false); });
}

void UI_PC_PerksGameplay::refresh()
{
    constexpr float preparedScale = 1.2f;

    const std::string state = PerksManager::getI().getStateOfCurrentActivePerk();
    // A prepared perk stays clickable and is drawn at 1.2 of its size. In any state but ready and
    // prepared, the button is dimmed, takes no clicks and shows the state as its text.
    const bool isUsable = state == Perks::ready || state == Perks::prepared;
    const float scale = state == Perks::prepared ? preparedScale : 1;

    // Only the perks that never recharge are ever "used".
    activePerkClicker->object().setActive(!state.empty() && state != Perks::used);
    activePerkClicker->object().localScale = {scale, scale};
    activePerkClicker->setClickable(isUsable);
    activeBack->color = Color::bytes(64, 57, 54, isUsable ? 1 : 0.5f);
    activeIcon->color.a = isUsable ? 1 : 0.35f;
    activeText->text = state;
    activeText->object().setActive(!isUsable);
}

} // namespace vantor
