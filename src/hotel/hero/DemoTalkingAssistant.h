#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Random.h"

namespace vantor {

/// Makes the hero remark on rooms, monsters, wounds and hunger.
class DemoTalkingAssistant final : public Component {
public:
    Random rnd; ///< Which remark he makes, if any; a test loads them.

private:
    void onStart() override;
    void remarkOnArrival();
    void remarkOnEnemy();
    Routine watchVitals();
    bool remarkIfLow(float value, bool& hasRemarked, std::string_view stem);
    void sayOneOf(std::string_view stem, int count);

    bool isTalkAboutFood = false;
    bool isTalkAboutHealth = false;
};

} // namespace vantor
