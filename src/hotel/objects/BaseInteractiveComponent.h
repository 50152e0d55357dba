#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"
#include "hotel/objects/ContentNeeds.h"

namespace vantor {

class UI_PC_ClickZone;

inline const std::string usedState = "used";
inline const std::string notUsedState = "not_used";

/// Anything in a room that can be clicked. It keeps its state in its record, and sleeps while the hero is elsewhere.
class BaseInteractiveComponent : public Component {
public:
    Event<BaseInteractiveComponent&> nonActive_evnt;

    bool isActive = true; ///< It can still be used.
    bool isChecked = false; ///< The hero is in its room.
    bool toSaveStates = true; ///< False for an object that has no record.
    int floorNum = 0;
    DbObject dbObj;
    Ref<UI_PC_ClickZone> clickZone;
    std::string needItemName; ///< What it takes to use it, for the dialog that it opens.

    std::string state() const;
    void setState(std::string_view state);

    /// A click. This one tells the quests about the use a second later.
    virtual void action();
    /// It is used up.
    virtual void nonActive();
    virtual void configurate(const DbObject& dbObject, bool isKnownRoom);
    /// Makes its look follow its state.
    virtual void checkState() {}
    virtual void sleep(bool isSleep);
    /// What a kind of this class needs of its template and of the content. An override adds to its base's list.
    virtual void listNeeds(ContentNeeds& needs) const;

    void describe(Fields& fields) override;

protected:
    void onCreated() override;
    /// Adds the collider, and the UiItem whose click calls `action`.
    virtual void createHoverHighlights();
    virtual void createClickZone();

    bool isUsable() const { return isActive && isChecked; }
    /// Stores the state "used", and takes that look.
    void useUp();
    /// Makes `isActive` follow the states "not_used" and "used". True when it is used up.
    bool followUsedState();
    void playSound(std::string_view event);
    /// Gives that item, or by default whatever the search turns up. Its template needs a `DropGeneragor`.
    void giveLoot(std::string_view identity = "NOTHING");
    /// For `listNeeds`: what `giveLoot` and `playSound` take.
    static void needsLoot(ContentNeeds& needs);
    static void needsSounds(ContentNeeds& needs, std::initializer_list<std::string_view> events);
    /// Takes one from the hero's bag, and shows him losing it.
    void takeFromHero(const std::string& identity);
    /// Shows "<sprite>_used" if there is such a picture.
    void showUsedSprite();
    /// Once the journal holds every note, a sheet of paper has nothing to give and vanishes.
    void removeIfSpentPaper();

private:
    void sendToQuestManager();

    std::string unsavedState;
};

} // namespace vantor
