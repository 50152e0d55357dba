/*
 * Shows a found item as a picture that rises, flies to the bag and gives way to its name. `create`
 * builds the picture and fills in sprite, place and name; nothing moves until `take` starts the
 * `fly` routine, which goes on frame by frame and ends in `arrive`. There the object destroys
 * itself, so a reference from `create` must not be used past that point.
 */
#include "hotel/loot/LootItem.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "hotel/loot/UI_PC_LootItemNamePopup.h"

namespace vantor {
namespace {

constexpr float riseHeight = 100;
constexpr float extraStride = 2;
constexpr float bagReach = 1;

} // namespace

LootItem& LootItem::create(std::string_view identity, Vec2 place)
{
    const DbObject& item = GameItemsDataManager::getI().require(identity);
    GameObject& picture = Scenes::instantiate("LootItem", Scenes::at("UI"));
    picture.require<Sprite>().setSprite(item.getDataValue("sprite"));
    picture.moveTo(place);
    LootItem& loot = picture.require<LootItem>();
    loot.itemName = nameOf(item);
    return loot;
}

std::string LootItem::nameOf(const DbObject& item)
{
    const std::string_view kind = item.getDataValue("storage") == "journal" ? "JournalName: " : "InventoryItemName: ";
    return localize(std::string(kind) + item.getDataValue("dysplay_name"));
}

GameObject* LootItem::bagIcon()
{
    return Scenes::at("UI/CharacterInfo/Bag");
}

void LootItem::describe(Fields& fields)
{
    fields("popupTime", popupTime);
    fields("gotoBagTime", gotoBagTime);
}

void LootItem::take(float delay)
{
    startRoutine(fly(delay));
}

Routine LootItem::fly(float delay)
{
    const auto place = [this] { return object().position().xy(); };
    if (delay > 0)
        co_await waitSeconds(delay);

    // The stride is set once, from the frame in which the rise begins: at 0.02 seconds a frame,
    // 100 / 0.5 * 0.02 is 4 units, which takes 25 frames.
    const float stride = riseHeight / popupTime * Time::delta;
    for (float left = riseHeight; left > 0; left -= stride) {
        // The last step is cut to what is left, so that the rise adds up to `riseHeight`.
        object().localPosition.y += std::min(left, stride);
        co_await nextFrame();
    }

    // With no bag icon the target is the picture's own place, so the loop below ends at once and
    // it arrives where it is.
    const Vec2 bag = bagIcon() ? bagIcon()->position().xy() : place();
    const float speed = (bag - place()).length() / gotoBagTime;
    const float growth = Time::delta / gotoBagTime / Time::framesPerSecond;
    while ((bag - place()).length() > bagReach) {
        object().moveTo(moveTowards(place(), bag, speed * Time::delta + extraStride));
        object().localScale = object().localScale + Vec2{growth, growth};
        co_await nextFrame();
    }
    arrive();
}

void LootItem::arrive()
{
    object().localScale = {};
    object().destroy();
    if (isTape)
        post(Notifications::UI_DICTAPHONE_PLAY_LAST, this);
    else
        UI_PC_LootItemNamePopup::add(itemName);
}

} // namespace vantor
