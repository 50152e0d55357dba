/*
 * Holds what clickable room objects have in common: a collider and a UiItem that turn a click into
 * `action`, a click zone, and a state kept in the database record or, without `toSaveStates`, in
 * memory. An object is usable only while `isActive` and `isChecked` are both set. `useUp` stores
 * the state and then calls `checkState`, where a derived class can bring its look and `isActive`
 * into line with helpers such as `followUsedState` and `showUsedSprite`. For saved states
 * `configurate` has to come first, since it supplies the record.
 */
#include "hotel/objects/BaseInteractiveComponent.h"

#include "core/db/DbManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/HouseNews.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"
#include "hotel/loot/DropGeneragor.h"

namespace vantor {

namespace {

constexpr Vec2 clickMargin{20, 20};
constexpr float questNoticeSeconds = 1;
constexpr size_t mostJournalRecordsForPaper = 50;

} // namespace

std::string BaseInteractiveComponent::state() const
{
    return toSaveStates ? dbObj.getDataValue("state") : unsavedState;
}

void BaseInteractiveComponent::setState(std::string_view state)
{
    if (toSaveStates)
        dbObj.saveValue("state", state);
    else
        unsavedState = state;
}

void BaseInteractiveComponent::onCreated()
{
    createHoverHighlights();
    createClickZone();
}

void BaseInteractiveComponent::createHoverHighlights()
{
    // A scene gives its own collider to an object that is painted into the background.
    if (!object().get<BoxCollider>()) {
        // Only a collider made here gets the margin; one from the scene keeps its size.
        BoxCollider& box = object().add<BoxCollider>();
        box.size = box.size + clickMargin;
    }
    UiItem& item = object().add<UiItem>();
    item.isHoverEnabled = false;
    item.onClick.add(this, &BaseInteractiveComponent::action);
}

void BaseInteractiveComponent::createClickZone()
{
    clickZone = object().get<UI_PC_ClickZone>();
    if (!clickZone)
        clickZone = object().add<UI_PC_ClickZone>();
    clickZone->toShowActionIcon = true;
}

void BaseInteractiveComponent::action()
{
    if (!isUsable())
        return;

    if (auto* sprite = object().get<Sprite>())
        sprite->color = {};
    clickZone->cursorState = "arrow";
    callAfter(questNoticeSeconds, &BaseInteractiveComponent::sendToQuestManager);
}

void BaseInteractiveComponent::sendToQuestManager()
{
    HouseNews::get().interactiveObjectUsed(name());
}

void BaseInteractiveComponent::nonActive()
{
    // This alone makes `isUsable` false, so the base `action` ignores clicks even where `isActive`
    // is still set.
    isChecked = false;
    nonActive_evnt.raise(*this);
}

void BaseInteractiveComponent::configurate(const DbObject& dbObject, bool)
{
    dbObj = dbObject;
}

void BaseInteractiveComponent::sleep(bool isSleep)
{
    // Waking doesn't revive a used-up object: the zone comes on only if `isActive` still holds.
    clickZone->isActive = !isSleep && isActive;
    if (!isSleep)
        removeIfSpentPaper();
}

void BaseInteractiveComponent::listNeeds(ContentNeeds& needs) const
{
    needs.component("RoomObject");
}

void BaseInteractiveComponent::needsLoot(ContentNeeds& needs)
{
    needs.component("DropGeneragor");
}

void BaseInteractiveComponent::needsSounds(ContentNeeds& needs, std::initializer_list<std::string_view> events)
{
    needs.component("EventSounds");
    for (const std::string_view event : events)
        needs.sound(std::string(event));
}

void BaseInteractiveComponent::removeIfSpentPaper()
{
    // With 50 records the paper stays; with 51 it goes.
    if (name() != "paper" || db().count("journal") <= mostJournalRecordsForPaper)
        return;
    db().remove(dbObj);
    // Listeners receive a reference to this component, so they are told before the object is
    // destroyed.
    nonActive();
    object().destroy();
}

void BaseInteractiveComponent::useUp()
{
    isActive = false;
    // The state is stored first, so that a `checkState` that reads it finds "used".
    setState(usedState);
    checkState();
}

bool BaseInteractiveComponent::followUsedState()
{
    // A state other than these two leaves `isActive` as it was and returns false.
    if (state() == notUsedState)
        isActive = true;
    if (state() != usedState)
        return false;
    isActive = false;
    nonActive();
    return true;
}

void BaseInteractiveComponent::playSound(std::string_view event)
{
    if (auto* sounds = object().get<EventSounds>())
        sounds->send(event);
}

void BaseInteractiveComponent::giveLoot(std::string_view identity)
{
    object().require<DropGeneragor>().getDrop(identity);
}

void BaseInteractiveComponent::takeFromHero(const std::string& identity)
{
    hero().model().removeInventoryItem(identity);
    hero().addLostItemInfo(identity);
}

void BaseInteractiveComponent::showUsedSprite()
{
    Sprite& sprite = object().require<Sprite>();
    if (const std::string used = sprite.spriteName() + "_used"; sprite.hasSprite(used))
        sprite.setSprite(used);
}

void BaseInteractiveComponent::describe(Fields& fields)
{
    fields("isActive", isActive);
    fields("toSaveStates", toSaveStates);
    fields("floorNum", floorNum);
}

} // namespace vantor
