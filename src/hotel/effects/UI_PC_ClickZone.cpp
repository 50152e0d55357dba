/*
 * Checks on a timer whether its object should carry an action marker, then places and paints it or
 * hides it. The public fields are read afresh at each refresh, so a change from outside takes
 * effect at the next one. The setting for permanent markers is read at creation and then follows
 * the notification.
 */
#include "hotel/effects/UI_PC_ClickZone.h"

#include "core/events/NotificationCenter.h"
#include "core/saves/SettingsManager.h"
#include "core/services/HeroQueries.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace vantor {

namespace {

constexpr float firstDelaySeconds = 0.4f;
constexpr float refreshSeconds = 0.2f;
constexpr Vec3 iconOffset{0, 0, -15};
constexpr Color attackColor{1, 0, 0, 1};
constexpr std::string_view iconName = "action_icon";

bool isHeroAtEase()
{
    return HeroQueries::get().isAtEase();
}

} // namespace

void UI_PC_ClickZone::onCreated()
{
    showAlways = SettingsManager::getI().markers();
    listen(Notifications::UI_SHOW_MARKERS_CHANGED, this,
        [this](Object* menu) { showAlways = senderAs<MarkersChoice>(menu).toShowMarkers; });
}

void UI_PC_ClickZone::onEnabled()
{
    startRoutine(keepRefreshing());
}

Routine UI_PC_ClickZone::keepRefreshing()
{
    // Adds to the wait in the loop, so the first refresh comes about 0.6 seconds after enabling.
    co_await waitSeconds(firstDelaySeconds);
    for (;;) {
        co_await waitSeconds(refreshSeconds);
        refresh();
    }
}

void UI_PC_ClickZone::refresh()
{
    // The marker is placed by the collider's center, so an object without a collider gets none.
    const BoxCollider* box = isMarkerWanted() ? object().get<BoxCollider>() : nullptr;
    if (!box) {
        if (icon)
            icon->object().setActive(false);
        return;
    }

    if (!icon)
        makeIcon();
    icon->object().localPosition = box->center + iconOffset;
    // Only the appearance waits for the hero to be at ease; a marker already shown stays and is
    // still repainted.
    if (isHeroAtEase())
        icon->object().setActive(true);
    paintIcon();
}

bool UI_PC_ClickZone::isMarkerWanted() const
{
    if (!toShowActionIcon || !isActive || isLocked || cursorState == "arrow")
        return false;
    // Without the permanent setting, the marker shows only while Space or the right mouse button
    // is held.
    return showAlways || Input::get().isHeld(Key::Space) || Input::get().isHeld(Key::MouseRight);
}

void UI_PC_ClickZone::makeIcon()
{
    GameObject* holder = object().find(iconName);
    // An existing child of that name is reused as it is. A new one starts hidden, so that refresh
    // decides when it appears.
    if (!holder) {
        holder = &Scenes::instantiate("UI/action_icon", &object(), iconName);
        holder->setActive(false);
    }
    icon = holder->require<Sprite>();
}

void UI_PC_ClickZone::paintIcon()
{
    // A special state overrides the cursor: "sleep" gives "action_icon_sleep" untinted, even with
    // an "attack" cursor.
    const bool isAttack = specialActionState.empty() && cursorState == "attack";
    const std::string plainLook = isAttack ? "attack" : "eye";
    icon->setSprite(fmt::format("{}_{}", iconName, specialActionState.empty() ? plainLook : specialActionState));
    icon->color = isAttack ? attackColor : Color{};
}

void UI_PC_ClickZone::describe(Fields& fields)
{
    fields("cursorState", cursorState);
    fields("specialActionState", specialActionState);
    fields("toShowActionIcon", toShowActionIcon);
}

} // namespace vantor
