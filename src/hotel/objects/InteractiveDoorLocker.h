#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

class AreaClick;

/// A lock in the hall that bars a side room until the hero has its key, the master key or a lockpick.
class InteractiveDoorLocker : public BaseInteractiveComponent {
public:
    void action() override;
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void checkState() override;
    void listNeeds(ContentNeeds& needs) const override;

protected:
    void createClickZone() override;

    std::string roomForLock;

private:
    void onDoorTried();
    std::string_view lockedPhrase() const;
    void openRoom();
    /// "" when the hero holds none that fits.
    std::string keyInBag() const;
    AreaClick& room() const;
};

class InteractiveDoorLockerLeft final : public InteractiveDoorLocker {
public:
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
};

class InteractiveDoorLockerRight final : public InteractiveDoorLocker {
public:
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
};

} // namespace vantor
