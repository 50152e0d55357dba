#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// An object's voice. Its loops end when the object is deactivated. The field `onStart` names an event to send then.
class EventSounds final : public Component {
public:
    void send(std::string_view event);

    void describe(Fields& fields) override;
    void validate() override;

private:
    void onStart() override;
    void onDisabled() override;

    std::string startEvent;
};

} // namespace vantor
